/*
 * Assembles a statistics program as strings in two stages. A table builder first turns the chosen
 * names into `Table` records; `program` then puts the RUNDEF section in front and adds weight,
 * tally and title lines to each table. Titles, selection file names and inline codes pass through
 * `literal` and come back as a `Text`, whose error ends the assembly at once. The table builders
 * check no names themselves, so dictionary names have to go through `refusedName` separately.
 */
#include "sts_program_text.h"

#include <QCoreApplication>
#include <QSet>

#include "names/command_names.h"

namespace stsprogram {

namespace {

// Gives the free functions a `tr` with the context StatisticsGuiBasis, so their translations must
// be filed under that name.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(StatisticsGuiBasis)
};

// `text` as a string literal, or the refusal naming what it is.
Text literal(const QString& text, const QString& what) {
  // The result is empty for a text that cannot be written as a literal; `what` then tells the user
  // which entry to change.
  const auto quoted = CommandNames::stringLiteral(text);
  if (!quoted)
    return {QString(), Texts::tr("The %1 cannot hold a double quote, a line break or a final backslash").arg(what)};
  return {*quoted, QString()};
}

}  // namespace

QString joinTrimmed(const QStringList& items) {
  QStringList trimmed;
  for (const QString& item : items) trimmed << item.trimmed();
  return trimmed.join(", ");
}

QString filterClause(const RunOptions& options) {
  return options.filter.isEmpty() ? QString() : "FILTER " + options.filter + "\n";
}

Text selectionClause(const RunOptions& options) {
  if (options.inlineSelection) {
    // The entity is written bare and so must be a plain name, while the code is quoted. An inline
    // selection takes precedence over a selection file.
    if (const QString refused = refusedName({options.inlineEntity}); !refused.isEmpty()) return {QString(), refused};
    const Text code = literal(options.inlineCode, Texts::tr("inline selection code"));
    if (!code.ok()) return code;
    return {"SELECTION " + options.inlineEntity + " == " + code.text + "\n", QString()};
  }
  // An empty `Text` has no error, so it counts as ok and adds nothing to the section.
  if (options.selectionFile.isEmpty()) return {};
  const Text file = literal(options.selectionFile, Texts::tr("selection file name"));
  if (!file.ok()) return file;
  return {"SELECTION  " + file.text + "\n", QString()};
}

QString weightClause(const RunOptions& options) {
  // Automatic writes no line, and None is written once for the whole program, as NOWEIGHT in
  // `rundefSection`.
  if (options.weight != Weight::Specific || options.weightText.isEmpty()) return {};
  return "WEIGHT " + options.weightText + "\n";
}

QString tallyClause(const RunOptions& options) {
  return options.tally && !options.tallyText.isEmpty() ? "TALLY " + options.tallyText + "\n" : QString();
}

Text titleClause(const RunOptions& options, const QString& defaultTitle) {
  const Text title = literal(options.title.isEmpty() ? defaultTitle : options.title, Texts::tr("title"));
  if (!title.ok()) return title;
  return {"TITLE " + title.text + "\n", QString()};
}

Text rundefSection(const RunOptions& options) {
  const Text selection = selectionClause(options);
  if (!selection.ok()) return selection;
  const QString items = filterClause(options) + selection.text +
                        (options.weight == Weight::None ? QStringLiteral("NOWEIGHT \n") : QString());
  if (items.isEmpty()) return {};
  return {"RUNDEF \n" + items + "\n", QString()};
}

Text program(const QList<Table>& tables, const RunOptions& options) {
  Text text = rundefSection(options);
  if (!text.ok()) return text;
  for (const Table& table : tables) {
    const Text title = titleClause(options, table.defaultTitle);
    // Returning the refused title drops the tables gathered so far, so the caller gets no
    // half-written program.
    if (!title.ok()) return title;
    // The command gets its line end here, while the trailer must bring its own. A typed title is
    // repeated for every table.
    text.text += table.command + "\n" + weightClause(options) + tallyClause(options) + title.text + table.trailer;
  }
  return text;
}

QString refusedName(const QStringList& dottedNames) {
  for (const QString& dotted : dottedNames)
    for (const QString& part : dotted.split('.'))
      if (!CommandNames::isPlainName(part)) return CommandNames::refusedName(dotted);
  return {};
}

Table listTable(const QString& keyword, const QStringList& fullNames, const QString& titlePrefix) {
  // The command keeps the names as given; only the title trims them.
  return {keyword + fullNames.join(", "), titlePrefix + joinTrimmed(fullNames), QString()};
}

QList<Table> crossTables(const QString& keyword, const QStringList& rows, const QStringList& columns,
                         const QString& titlePrefix) {
  QList<Table> tables;
  for (const QString& row : rows)
    for (const QString& column : columns) {
      const QString dimensions = row + " by " + column;
      tables << Table{keyword + dimensions, titlePrefix + dimensions, QString()};
    }
  return tables;
}

QList<Table> functionTables(const QString& keyword, const QStringList& calculated, const QStringList& rows,
                            const QStringList& columns, const QString& titlePrefix) {
  // Two calculated variables with three rows and two columns give 2 * 3 * 2 = 12 tables; without
  // columns they give 6, and without both they give 2.
  QStringList dimensions;
  for (const QString& value : calculated) {
    if (rows.isEmpty() && columns.isEmpty()) dimensions << value;
    for (const QString& row : rows) {
      if (columns.isEmpty()) dimensions << value + " by " + row;
      for (const QString& column : columns) dimensions << value + " by " + row + " by " + column;
    }
  }
  QList<Table> tables;
  for (const QString& dimension : dimensions) tables << Table{keyword + dimension, titlePrefix + dimension, QString()};
  return tables;
}

Table areaListTable(const QString& keyword, const QString& outputLevel, const QList<AreaItem>& items,
                    const QString& titlePrefix) {
  QStringList commands;
  QStringList listed;
  QStringList titleNames;
  QSet<QString> tableNames;
  for (const AreaItem& item : items) {
    titleNames << item.fullName;
    if (item.listed) {
      listed << item.fullName;
      continue;
    }
    // Names are compared in upper case: after AGE has taken T_Area_AGE, an item Age finds
    // T_AREA_AGE in the set and becomes T_Area_Age_2.
    QString table = "T_Area_" + item.name;
    for (int n = 2; tableNames.contains(table.toUpper()); ++n) table = "T_Area_" + item.name + "_" + QString::number(n);
    tableNames.insert(table.toUpper());
    commands << "TABLE " + table + (item.real ? " AVERAGE " : " FREQ ") + item.fullName;
    listed << table;
  }
  // The area list comes last because it names the tables written above it. The title still shows
  // the variables' full names, not the table names.
  commands << keyword + " " + outputLevel + ", " + listed.join(", ");
  return {commands.join("\n"), titlePrefix + joinTrimmed(titleNames), QString()};
}

Table countTable(const QString& keyword, const QString& outputLevel, const QStringList& entities,
                 const QString& titlePrefix, Sort sort, const QString& sortEntity) {
  QStringList commands;
  QStringList counted;
  for (const QString& entity : entities) {
    const QString variable = outputLevel + ".Count_" + entity;
    commands << "DEFINE " + variable + " as count " + entity;
    counted << variable;
  }
  commands << keyword + " " + outputLevel + ", " + counted.join(", ");
  // Stays empty for the natural order. Descending by HOUSE gives "SORT DESC Count_HOUSE", without
  // the output level that prefixes the defined variable.
  QString trailer;
  // The sort names the area list's column by the variable's own name; a column number is for
  // table columns only.
  if (sort != Sort::Natural) trailer = QString(sort == Sort::Descending ? "SORT DESC " : "SORT ") + "Count_" + sortEntity + "\n";
  return {commands.join("\n"), titlePrefix + joinTrimmed(entities), trailer};
}

}  // namespace stsprogram
