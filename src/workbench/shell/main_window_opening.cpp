// The main window's opening of projects and dictionaries, and its recent-project menu.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <exception>

#include "app_settings.h"
#include "builders/tool_tip_button_menu.h"
#include "dictionary_controller.h"
#include "file_opener.h"
#include "filedialog/vortab_file_dialog.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "main_window.h"
#include "recent_projects.h"
#include "text/path_string.h"
#include "tfrm_project.h"

// Closes what is open, lets FileOpener choose by extension, then refreshes the status label and
// the ribbon. The path is taken by value because rebuildRibbon() refills recentProjects_, the list
// openRecentProject() takes its path from.
void MainWindow::readingDictionary(QString path, QString extension) {
  // The open file goes first, through its controller's own close: its questions may keep it.
  DictionaryController* current = DictionaryController::current();
  const bool somethingOpen = TfrmProject::isProjectLoaded() || TfrmProject::isDictionaryLoaded();
  // A dictionary file that does not open leaves the open one as it is.
  const OpenedFileKind kind = openedFileKindOf(extension);
  if (current != nullptr && somethingOpen && (kind == OpenedFileKind::Dicx || kind == OpenedFileKind::Vxdb) &&
      !DictionaryController::readAhead(this, path))
    return;
  // A false return means the open file stays: takeRead() is called for this path, its result
  // unused, and the label and ribbon are left alone.
  if (current != nullptr && somethingOpen && !current->closeDictionary()) {
    DictionaryController::takeRead(path);
    return;
  }
  // The label is blanked before opening, so a failed open or a lone dictionary leaves no old
  // project path or frame behind.
  statusLabel_->clear();
  statusLabel_->setFrameStyle(QFrame::NoFrame);
  FileOpener::Hooks hooks;
  hooks.openDictionary = [this](const QString& dictionary) { return openProjectDictionary(dictionary); };
  hooks.readLegacyProject = &TfrmProject::openLegacyProject;
  FileOpener(std::move(hooks)).open(path, extension);
  if (TfrmProject::isProjectLoaded()) {
    statusLabel_->setText(TfrmProject::projectFile());
    statusLabel_->setFrameShape(QFrame::Panel);
    statusLabel_->setFrameShadow(QFrame::Sunken);
  }
  // The ribbon takes the loaded state when it is built, so it is rebuilt even when nothing was
  // opened.
  rebuildRibbon();
}

// The result tells whether something is loaded afterwards, so a file that stayed open counts too.
// completeSuffix() takes all after the first dot: "a.b.json" gives "b.json".
bool MainWindow::openFile(const QString& path) {
  readingDictionary(path, QFileInfo(path).completeSuffix());
  return TfrmProject::isProjectLoaded() || TfrmProject::isDictionaryLoaded();
}

bool MainWindow::openProjectDictionary(const QString& path) {
  if (path.isEmpty()) return false;
  DictionaryController* controller =
      workbenchWindows().dictionaryController ? workbenchWindows().dictionaryController(this, path) : nullptr;
  if (controller == nullptr) controller = new DictionaryController(this, path);
  // The old controller may still be inside one of its own handlers: it goes once control is back.
  DictionaryController* previous = DictionaryController::current();
  // The new controller becomes current and its dirty signal is connected before the file is
  // opened, so code that runs during the opening finds both in place.
  DictionaryController::setCurrent(controller);
  if (previous != nullptr) previous->deleteLater();
  connect(controller, &DictionaryController::signalDictIsDirty, this, &MainWindow::on_dictIsDirtyReceived);
  return controller->openDictionaryFile();
}

void MainWindow::openRecentProcessFile(const QString& pathFile) {
  readingDictionary(pathFile, QFileInfo(pathFile).completeSuffix());
}

void MainWindow::on_openRecentDictionary(const QString& path) { openRecentProcessFile(path); }

void MainWindow::openRecentProject(int id) {
  if (id < 0 || id >= recentProjects_.size()) return;
  openRecentProcessFile(recentProjects_[id]);
}

void MainWindow::openProjectDialog() {
  try {
    const QString filter = tr("Project") + "(*.json);;" + tr("Project") + "(*.prjx)";
    VortabFileDialog dialog(tr("Open Project"), "default_project_directory");
    dialog.setFilter(filter);
    dialog.selectOpenFile(true);
    if (!dialog.getFilePath().isEmpty()) readingDictionary(dialog.getFilePath(), dialog.getSuffix());
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %s sending event"), error.what());
  }
}

void MainWindow::buildRecentProjectsMenu() {
  recentProjectsMenu_->clear();
  // Pruning comes before reading, so files that have gone are neither listed nor counted against
  // the limit.
  RecentProjects::prune();
  recentProjects_ = RecentProjects::read();
  // The menu shows the leading part of recentProjects_, so an index in shown is also valid there:
  // with 12 stored and a limit of 8, entry 3 opens recentProjects_[3].
  const QStringList shown = RecentProjects::menuEntries(recentProjects_, recentProjectsMenu_->entryLimit());
  for (int i = 0; i < shown.size(); ++i) {
    const QString native = QDir::toNativeSeparators(shown[i]);
    QAction* entry = recentProjectsMenu_->addAction(vorxtext::getBetterPathString(native, 250, 10));
    entry->setToolTip(native);
    connect(entry, &QAction::triggered, this, [this, i] { openRecentProject(i); });
  }
}
