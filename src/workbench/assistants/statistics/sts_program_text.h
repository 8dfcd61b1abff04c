#pragma once

// The text of a basic-statistics program: one RUNDEF section first (filter, area selection,
// NOWEIGHT) when any of them is set, then each table command with its own weight, tally and title
// lines. Pure functions of the window's choices, so tests read the programs without widgets.
// Names from the dictionary must be plain names; typed titles, selection files and inline codes
// go in as string literals. A piece that cannot be written answers an error message instead.

#include <QList>
#include <QString>
#include <QStringList>

namespace stsprogram {

enum class Weight { Automatic, Specific, None };
enum class Sort { Natural, Ascending, Descending };

// What the run and advanced halves of a window hold.
struct RunOptions {
  QString filter;
  // The chosen selection file; empty for all areas.
  QString selectionFile;
  // The inline selection: an entity and the complete code of one of its areas.
  bool inlineSelection = false;
  QString inlineEntity;
  QString inlineCode;
  Weight weight = Weight::Automatic;
  QString weightText;
  bool tally = false;
  QString tallyText;
  // The typed title; empty for the table's default title.
  QString title;
};

// One table: its command lines (without the final line end), the title it gets when none is
// typed, and lines written after its title.
struct Table {
  QString command;
  QString defaultTitle;
  QString trailer;
};

// A text, or the message that refuses it.
struct Text {
  QString text;
  QString error;
  bool ok() const { return error.isEmpty(); }
};

// One listed item of an area list: its full name and its own name; `listed` when the output level
// may list it itself, otherwise it gets a table of its own: a frequency, or for a `real` variable,
// whose values are no categories an area list can show, its average.
struct AreaItem {
  QString fullName;
  QString name;
  bool listed = true;
  bool real = false;
};

// The items trimmed and joined with ", ".
QString joinTrimmed(const QStringList& items);

QString filterClause(const RunOptions& options);
Text selectionClause(const RunOptions& options);
QString weightClause(const RunOptions& options);
QString tallyClause(const RunOptions& options);
Text titleClause(const RunOptions& options, const QString& defaultTitle);
// "RUNDEF \n", the filter, selection and NOWEIGHT lines and an empty line; empty when none is set.
Text rundefSection(const RunOptions& options);
// The whole program over the tables, in order.
Text program(const QList<Table>& tables, const RunOptions& options);

// Empty when every part of every dotted name is a plain name, else the refusal of the first.
QString refusedName(const QStringList& dottedNames);

// The keyword and the full names joined with ", ".
Table listTable(const QString& keyword, const QStringList& fullNames, const QString& titlePrefix);
// One table per row and column, rows outside.
QList<Table> crossTables(const QString& keyword, const QStringList& rows, const QStringList& columns,
                         const QString& titlePrefix);
// One table per calculated variable, by each row and each column when they are given; none for
// columns without rows or without calculated variables.
QList<Table> functionTables(const QString& keyword, const QStringList& calculated, const QStringList& rows,
                            const QStringList& columns, const QString& titlePrefix);
// A table "T_Area_<name>" per item the output level cannot list, then the area list
// over the output level. Table names repeat no name: a second item of the same name gets "_2".
Table areaListTable(const QString& keyword, const QString& outputLevel, const QList<AreaItem>& items,
                    const QString& titlePrefix);
// A count variable per entity at the output level, their area list and, unless natural, the sort
// by the count of `sortEntity`.
Table countTable(const QString& keyword, const QString& outputLevel, const QStringList& entities,
                 const QString& titlePrefix, Sort sort, const QString& sortEntity);

}  // namespace stsprogram
