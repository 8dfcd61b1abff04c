/*
 * Splits the text at tabs and each entry at single blanks: "1 Male" gives "1" and "Male", while "2
 * Not stated" has its label words joined again.
 */
#include "category_rows.h"

#include <QStringList>

QList<CategoryRow> categoryRows(const QString& categories) {
  QList<CategoryRow> rows;
  for (const QString& entry : categories.split('\t')) {
    if (entry.isEmpty()) continue;
    const QStringList parts = entry.split(' ');
    QString label;
    if (parts.size() == 2) {
      label = parts.at(1).trimmed();
    } else {
      for (int i = 1; i < parts.size(); ++i) label += ' ' + parts.at(i);
      label = label.trimmed();
    }
    rows.append({parts.at(0).trimmed(), label});
  }
  return rows;
}
