#pragma once

// The commands of a common-function table: one for every Variables item and every choice of one
// item from each non-empty BY list, the Variables item changing slowest and the last list fastest.
// The weight and tally lines follow the last "by" line of each command.

#include <QList>
#include <QString>
#include <QStringList>

class CommonCommandSet {
 public:
  QString tableName;
  QString keyword;
  QStringList variables;
  // The BY lists in their order; empty lists take no part.
  QList<QStringList> byLists;
  QString weight;
  QString tally;

  // Command k is named tableName + "N" + k, counted from 1 in the order above.
  QStringList commands() const;
  // The line ends of the weight and tally that close a command: nothing for an empty text.
  static QString weightTallyLines(const QString& weight, const QString& tally);
  // The name of the k-th command (from 1).
  static QString commandName(const QString& tableName, int k);
};
