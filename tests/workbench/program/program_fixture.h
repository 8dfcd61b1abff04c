#pragma once

// What the program windows' tests share: the workbench started the way main starts it, the
// fixture census opened as the project's dictionary, and the main window's status messages and
// result-table hand-offs recorded.

#include <QString>
#include <QStringList>

class QStatusBar;

namespace vortest::gui {

// Names, settings, resources and the engine, as main has them.
void startProgramTests();

// Opens `path` as the dictionary on its own, with `workDir` as the working folder; null `path`
// leaves no dictionary open.
void openCensus(const QString& path, const QString& workDir);
QString censusDatabase();

// The main window's non-empty status messages since the last clearRecords().
QStringList& statusLog();
// One line per result table asked for: "<outputs> outputs: <program text>".
QStringList& resultLog();
void clearRecords();

}  // namespace vortest::gui
