#pragma once

#include <QCompleter>
#include <QStringList>

// The code editor's completer: the command language's reserved words.
class QVorxCompleter : public QCompleter {
  Q_OBJECT

 public:
  explicit QVorxCompleter(QObject* parent = nullptr);

  // The reserved words without regard to case, the order the completer's prefix search needs:
  // the engine's table is not wholly alphabetical.
  static QStringList sortedReservedWords();
};
