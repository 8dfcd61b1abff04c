#pragma once

// The General panel's values of a project. Shared by every panel and model that shows the same
// project, so a switch between the tabs and the wizard never frees what the other window shows.

#include <QDate>
#include <QString>

struct ProjectGeneralData {
  // Where the values came from; empty for a new project.
  QString projectFile;
  QString name;
  QString author;
  QString label;
  QString workDir;
  QString resultDir;
  QString dictionaryLocation;
  QString dictionaryLabel;
  QString created;
  QString updated;
  bool modified = false;
};

// Today's local date as eight digits, year first, with no separators.
inline QString projectDateText() { return QDate::currentDate().toString("yyyyMMdd"); }
