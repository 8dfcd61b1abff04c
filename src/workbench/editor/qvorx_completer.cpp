/*
 * Completes reserved words from a model that holds a sorted copy of the list.
 */
#include "qvorx_completer.h"

#include <QStringListModel>

#include <algorithm>

#include "qutils.h"

QVorxCompleter::QVorxCompleter(QObject* parent) : QCompleter(parent) {
  setModel(new QStringListModel(sortedReservedWords(), this));
  setCompletionColumn(0);
  // With this promise the completer bisects the model, so the list must be sorted without regard
  // to case or matches are missed.
  setModelSorting(QCompleter::CaseInsensitivelySortedModel);
  setCaseSensitivity(Qt::CaseInsensitive);
  setWrapAround(true);
}

QStringList QVorxCompleter::sortedReservedWords() {
  QStringList words = QUtils::reservedWordList();
  std::sort(words.begin(), words.end(),
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  return words;
}
