#pragma once

// What the dictionary document tests share: the workbench's start-up with the document installed,
// scratch copies of the fixture databases, a main window that opens them, and the records and
// prompts the tests look at.

#include <QString>
#include <QStringList>

#include <memory>

#include "scratch_dir.h"

class MainWindow;
class QDockWidget;
class TfrmDictionary;
class TVpEntity;
class TVpVariable;

namespace vortest::gui {

// Names, settings, resources, the engine and the document as the dictionary controller.
void startDocument();

struct DocumentWindow {
  DocumentWindow();
  ~DocumentWindow();

  // A path inside the scratch copy of the fixture folder ("census.vxdb", "legacy/census.dicx").
  QString path(const QString& name) const;
  // Opens the file as the main window does and waits until a .dicx check has ended; the document,
  // or null when none was made.
  TfrmDictionary* open(const QString& name);
  TfrmDictionary* document() const;
  // The main window's docks of that object name.
  QList<QDockWidget*> docks(const QString& name) const;
  // The entity of that name in the open record tree, and one of its variables.
  TVpEntity* entity(const QString& name) const;
  TVpVariable* variable(const QString& entityName, const QString& name) const;
  // Closes the "Dictionary" dock as the user does and lets deferred deletions run.
  void closeDictionaryDock();

  ScratchDir scratch;
  QString root;
  std::unique_ptr<MainWindow> window;
};

// "title: text" of every message box shown so far.
QStringList shownBoxes();
// The next prompt is an error box with `text`, answered with Ok.
void expectError(const QString& text);
// Writes `bytes` to `path`, making its folder.
void writeFile(const QString& path, const QByteArray& bytes);
// A JSON project naming `dictionary`, its work folder `workDir`.
void writeProject(const QString& path, const QString& dictionary, const QString& workDir);

}  // namespace vortest::gui
