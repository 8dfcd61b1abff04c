#pragma once

// The table that names the sources of a database creation, for the creation report's HTML, text
// and PDF forms.

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct CreationSources {
  // The file of the project dictionary's data source.
  QString dictionarySource;
  // The source file of the creation's database settings.
  QString dataSource;
  QString projectFile;
  QString databaseFolder;
  QString project;
  QString dictionaryName;
  // The database file the engine wrote (its name lower-cased), in native separators.
  QString databaseFile;
};

// The creation report's own texts, in the interface language: the window, the workbook and the
// documents say the same.
class CreationReportTexts {
  Q_DECLARE_TR_FUNCTIONS(CreationReportTexts)

 public:
  // Date, start, end, duration and state.
  static QStringList timesHeadings();
  static QString success();
  static QString savedIn();
  // The six columns of the entity and variable rows.
  static QStringList columnTitles();
  // What the file column shows for an entity without a file of its own.
  static QString virtualFile();
};

// The label and value rows of the sources, paths in native separators.
QList<QPair<QString, QString>> creationSourceLines(const CreationSources& sources);

// The rows as a table; paths in native separators, every text escaped before it enters markup.
QString creationSourcesHtml(const CreationSources& sources);
