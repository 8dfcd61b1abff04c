#pragma once

// The text of an AREALIST: every listed variable the output level cannot list directly (its real
// entity is neither the output level nor above it) first gets a table of its own, t1, t2, ...,
// which the area list then names: a frequency, or for a real variable, whose values are no
// categories an area list can show, its average; an optional sort line follows. The text ends with a
// line feed, so the clauses after it start a line of their own.

#include <QString>
#include <QStringList>

class ViewLevel;

struct AreaListText {
  QString tableName;
  QString method;
  QString outputLevel;
  // The full names ENTITY.VARIABLE in table order.
  QStringList rows;
  // Those of `rows` that name real variables.
  QStringList realRows;
  // "default" writes no sort line.
  QString sortSpecification = "default";
  bool descending = false;

  QString text(const ViewLevel& level) const;
};
