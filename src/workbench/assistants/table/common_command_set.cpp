/*
 * Expands the Variables items and BY lists into separate table commands, holding each unfinished
 * command as a pair of its item and its "by" lines.
 */
#include "common_command_set.h"

QString CommonCommandSet::weightTallyLines(const QString& weight, const QString& tally) {
  QString lines;
  if (!weight.isEmpty()) lines += "\tweight " + weight + "\n";
  if (!tally.isEmpty()) lines += "\ttally " + tally + "\n";
  return lines;
}

QString CommonCommandSet::commandName(const QString& tableName, int k) { return tableName + "N" + QString::number(k); }

QStringList CommonCommandSet::commands() const {
  // Each partial command keeps its Variables item; the "by" lines grow list by list.
  QList<QPair<QString, QString>> partial;
  for (const QString& variable : variables) partial.append({variable, QString()});
  // Each non-empty list multiplies the commands: two variables with lists of three, none and two
  // items give 2 * 3 * 2 = 12. Skipping the empty list matters, since extending by it would leave
  // no command.
  for (const QStringList& list : byLists) {
    if (list.isEmpty()) continue;
    QList<QPair<QString, QString>> extended;
    for (const auto& command : partial)
      for (const QString& item : list) extended.append({command.first, command.second + "\tby " + item + "\n"});
    partial = extended;
  }
  QStringList result;
  int k = 0;
  for (const auto& command : partial)
    result << "table " + commandName(tableName, ++k) + " " + keyword + " " + command.first + "\n" + command.second +
                  weightTallyLines(weight, tally);
  return result;
}
