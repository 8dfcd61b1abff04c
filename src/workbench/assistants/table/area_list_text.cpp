/*
 * Sorts the rows into those the level lists directly and those needing a helper table, then writes
 * the helper tables before the list that names them.
 */
#include "area_list_text.h"

#include "view_level.h"

QString AreaListText::text(const ViewLevel& level) const {
  QString prelude;
  QStringList plain;
  QStringList frequencies;
  for (const QString& fullName : rows) {
    if (level.accepts(fullName.section('.', 0, 0))) {
      plain << fullName;
      continue;
    }
    // The second refused row becomes t2, wherever it stands; helper tables follow all directly
    // listed variables.
    const QString name = "t" + QString::number(frequencies.size() + 1);
    prelude += "table " + name + (realRows.contains(fullName) ? " as average " : " as freq ") + fullName + "\n";
    frequencies << name;
  }
  QString text = prelude + "table " + tableName + " as " + method + " of " + outputLevel + ", " + plain.join(", ") +
                 (!plain.isEmpty() && !frequencies.isEmpty() ? ", " : "") + frequencies.join(", ") + "\n";
  if (sortSpecification != "default") text += (descending ? "sort desc " : "sort ") + sortSpecification + "\n";
  return text;
}
