/*
 * Offers completions from a replaceable string list. Both constructors apply the same matching
 * settings, and setWords and loadWordFile end in setList, which changes the model but not
 * wordList.
 */
#include "vortab_completer.h"

#include <QApplication>
#include <QFile>
#include <QStringListModel>

#include "qvorx_completer.h"

namespace {

// The wait cursor for as long as a file is read, taken back on every way out.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  // A copy would restore the cursor a second time, so copying is ruled out.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

VortabCompleter::VortabCompleter(QObject* parent)
    : QCompleter(parent), wordList(QVorxCompleter::sortedReservedWords()) {
  useCompletionSettings();
  setList(wordList);
  setWrapAround(true);
}

VortabCompleter::VortabCompleter(const QStringList& words, bool wrapAround, QObject* parent)
    : QCompleter(parent), wordList(words) {
  useCompletionSettings();
  setWrapAround(wrapAround);
}

QStringList VortabCompleter::words() const { return wordList; }

void VortabCompleter::setWords(const QStringList& list) { setList(list); }

void VortabCompleter::loadWordFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    setList({});
    return;
  }
  QStringList lines;
  {
    const WaitCursor wait;
    while (!file.atEnd()) {
      const QByteArray line = file.readLine();
      // A blank line still holds its line break when tested, so it enters the list as an empty
      // string.
      if (!line.isEmpty()) lines << QString::fromUtf8(line.trimmed());
    }
  }
  setList(lines);
}

void VortabCompleter::useCompletionSettings() {
  setCompletionColumn(0);
  // Lists are not sorted here: callers and word files must supply them in this order.
  setModelSorting(QCompleter::CaseInsensitivelySortedModel);
  setCaseSensitivity(Qt::CaseInsensitive);
}

// The completer is the model's parent, so QCompleter deletes the old model when a new one is set.
void VortabCompleter::setList(const QStringList& list) { setModel(new QStringListModel(list, this)); }
