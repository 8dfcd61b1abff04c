#pragma once

#include <QCompleter>
#include <QString>
#include <QStringList>

// The configurable completer: built on the reserved words or on a caller's list, its model later
// replaced by another list or by the lines of a word file.
class VortabCompleter : public QCompleter {
  Q_OBJECT

 public:
  explicit VortabCompleter(QObject* parent = nullptr);
  // No model is set: the caller fills it later.
  VortabCompleter(const QStringList& words, bool wrapAround, QObject* parent = nullptr);

  // The list given at construction, whatever the model holds now.
  QStringList words() const;
  void setWords(const QStringList& list);
  // The lines of the file, trimmed, in file order; a file that does not open gives an empty list.
  void loadWordFile(const QString& fileName);

 private:
  void useCompletionSettings();
  void setList(const QStringList& list);

  QStringList wordList;
};
