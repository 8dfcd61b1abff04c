#pragma once

// The table that names the sources of a database creation, for the creation report's HTML, text
// and PDF forms.

#include <QList>
#include <QPair>
#include <QString>

struct CreationSources {
  // The file of the project dictionary's data source.
  QString dictionarySource;
  // The source file of the creation's database settings.
  QString dataSource;
  QString projectFile;
  QString databaseFolder;
  QString project;
  QString dictionaryName;
};

// The six label and value rows of the sources, paths in native separators.
QList<QPair<QString, QString>> creationSourceLines(const CreationSources& sources);

// The six rows as a table; paths in native separators, every text escaped before it enters markup.
QString creationSourcesHtml(const CreationSources& sources);
