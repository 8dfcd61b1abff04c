/*
 * Connects the File page's commands to the windows of the work area and to the recent lists in
 * TfrmProject. A command gets its path from a dialog, a project chooser or a recent entry, opens
 * the window through a factory in workbenchWindows(), then updates the matching list and emits
 * openedFile. Windows that save report back later through the saved...Closed slots, which update
 * the same lists. A factory may be unset, and then no window opens.
 */
#include "file_page_actions.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "file_page_rules.h"
#include "filedialog/vortab_file_dialog.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "tfrm_project.h"
#include "vortabx_selector_file.h"
#include "work_area.h"
#include "workbench_windows.h"

namespace {

// A dictionary opened without a project: files are chosen anywhere on disk.
bool dictionaryAlone() {
  // Kinds 1 and 2 are Dicx and Vxdb in OpenedFileKind; the project kinds are 0 and 3.
  const int kind = TfrmProject::openedFileKind();
  return kind == 1 || kind == 2;
}

// The file a selection window was opened from, kept on the window.
constexpr char kSelectionFile[] = "selectionFile";

// The recent lists keep "/" separators.
QString listed(const QString& path) { return QDir::fromNativeSeparators(path); }

}  // namespace

// The work area is the parent, which frees this object with it and lets of() find it again.
FilePageActions::FilePageActions(QMdiArea* area) : QObject(area), area_(area) {}

FilePageActions* FilePageActions::of(QMdiArea* area) {
  // The search is by type, with no name, and stays among direct children, so actions belonging to
  // a work area nested deeper are not picked up. Later calls return the same object, which keeps
  // the existing connections valid.
  if (auto* actions = area->findChild<FilePageActions*>(QString(), Qt::FindDirectChildrenOnly)) return actions;
  return new FilePageActions(area);
}

// Takes the factory's result as it is, including null. The handler differs by caller so that a
// saved program and a saved execute set reach their own recent lists.
void FilePageActions::showProgram(ProgramWindowFrame* window, void (FilePageActions::*onSaved)(const QString&)) {
  if (window == nullptr) return;
  connect(window, &ProgramWindowFrame::savedTabToClose, this, onSaved);
  workarea::open(area_, window);
}

void FilePageActions::openProgram(const QString& path) {
  if (workbenchWindows().programEditor)
    showProgram(workbenchWindows().programEditor(path), &FilePageActions::savedCommandClosed);
}

void FilePageActions::openExecuteSetWindow(const QString& path) {
  if (workbenchWindows().executeSet)
    showProgram(workbenchWindows().executeSet(path), &FilePageActions::savedExecuteClosed);
}

// An empty path requests a window without a file.
void FilePageActions::newCommandSet() { openProgram(QString()); }

void FilePageActions::newExecuteSet() { openExecuteSetWindow(QString()); }

void FilePageActions::newSelection() {
  if (!workbenchWindows().selectionBuilder) return;
  SelectionWindowFrame* builder = workbenchWindows().selectionBuilder(QString());
  if (builder == nullptr) return;
  if (builder->hasDictionaryError()) {
    // The builder has not been handed to the work area yet, so it is deleted here.
    delete builder;
    return;
  }
  connect(builder, &SelectionWindowFrame::savedWinToClose, this, &FilePageActions::savedSelectionClosed);
  workarea::open(area_, builder);
}

void FilePageActions::closeMapViewers() {
  // subWindowList() returns a copy, so removing sub-windows inside the loop does not disturb it.
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    auto* viewer = qobject_cast<MapViewerFrame*>(sub->widget());
    // The cast gives null for an empty sub-window or another widget type; the object name then
    // narrows the match further.
    if (viewer == nullptr || viewer->objectName() != "ShapeFileViewer") continue;
    // Done while the viewer is still in place, before its sub-window is taken out and scheduled
    // for deletion.
    viewer->clearSharedLayers();
    area_->removeSubWindow(sub);
    // Removed from the area the sub-window has no owner left.
    sub->deleteLater();
  }
}

void FilePageActions::newMaps() {
  // Old viewers go before the factory is asked for a new one, so two never stand side by side.
  closeMapViewers();
  if (!workbenchWindows().mapViewer) return;
  MapViewerFrame* viewer = workbenchWindows().mapViewer(QString());
  if (viewer == nullptr) return;
  connect(viewer, &MapViewerFrame::newmap, this, &FilePageActions::mapEvent);
  workarea::open(area_, viewer);
}

void FilePageActions::mapEvent() { emit openedFile(); }

void FilePageActions::tableStylesClick() {
  UtilForms::showNotInThisVersion(tr("Table Styles"));
}

void FilePageActions::graphStylesClick() {
  UtilForms::showNotInThisVersion(tr("Graph Styles"));
}

// The choice arrives in two ways. With a dictionary alone the dialog's path is read at once and
// passed to the handler directly, and an empty path calls nothing. With a project the chooser is
// only shown here, and the handler runs later from its signal.
void FilePageActions::chooseProgram(void (FilePageActions::*chosen)(const QString&)) {
  if (dictionaryAlone()) {
    VortabFileDialog dialog(tr("Open Program "), "default_program_directory");
    dialog.setFilter(tr("VorX Command Set (*.spc)"));
    dialog.selectOpenFile(true);
    if (!dialog.getFilePath().isEmpty()) (this->*chosen)(dialog.getFilePath());
    return;
  }
  showProjectChooser(tr("VorX Command Set (*.spc)") + ";;" + tr("All Files (*.*)"), chosen,
                     TfrmProject::programDirLabels(), TfrmProject::programDirLocations(), QString());
}

VortabxSelectorFile* FilePageActions::showProjectChooser(const QString& filter,
                                                         void (FilePageActions::*chosen)(const QString&),
                                                         const QStringList& labels, const QStringList& locations,
                                                         const QString& kind) {
  // The chooser has no parent and is freed by closing, so the returned pointer is good only for
  // immediate use, as in openMap. The connection and the folders are set before it is shown.
  auto* chooser = new VortabxSelectorFile(QString());
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  chooser->setFilter(filter);
  connect(chooser, &VortabxSelectorFile::selectionFile, this, chosen);
  chooser->setDirectories(labels, locations, kind);
  chooser->show();
  return chooser;
}

void FilePageActions::openCommandSet() { chooseProgram(&FilePageActions::progFileSelected); }

void FilePageActions::openExecuteSet() { chooseProgram(&FilePageActions::executeFileSelected); }

void FilePageActions::openSelection() {
  const QString filter = tr("VorX Selection Files (*.json)") + ";;" + tr("All Files (*.*)");
  if (dictionaryAlone()) {
    VortabFileDialog dialog(tr("Locate Selection files"), "default_outside_directory");
    dialog.setFilter(filter);
    dialog.selectOpenFile(true);
    if (!dialog.getFilePath().isEmpty()) selFileSelected(dialog.getFilePath());
    return;
  }
  showProjectChooser(filter, &FilePageActions::selFileSelected, TfrmProject::selectionDirLabels(),
                     TfrmProject::selectionDirLocations(), "selection");
}

void FilePageActions::openMap() {
  VortabxSelectorFile* chooser = showProjectChooser(tr("VorX Map Files (*.json)") + ";;" + tr("All Files (*.*)"),
                                                    &FilePageActions::mapFileSelected, TfrmProject::mapDirLabels(),
                                                    TfrmProject::mapDirLocations(), "map");
  // Maps use the chooser even without a project; it is then pointed at the map directory setting
  // after being shown.
  if (dictionaryAlone()) chooser->locateMapFiles("default_map_directory");
}

void FilePageActions::progFileSelected(const QString& path) {
  openProgram(path);
  // Only a file that exists on disk enters the recent list and refreshes the ribbon.
  if (!UtilFile::fileExists(path)) return;
  TfrmProject::insertLastProgram(listed(path));
  emit openedFile();
}

void FilePageActions::executeFileSelected(const QString& path) {
  openExecuteSetWindow(path);
  if (!UtilFile::fileExists(path)) return;
  TfrmProject::insertLastExecuter(listed(path));
  emit openedFile();
}

// The result speaks of the file, not the window: it is false only when the type check fails.
// selectionFile relies on this to decide whether a recent entry stays.
bool FilePageActions::openSelectionFile(const QString& path) {
  if (!filepage::checkTypedJson(path, "selection")) return false;
  if (!workbenchWindows().selectionBuilder) return true;
  // A file already open in the work area is shown where it is, not opened a second time.
  const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    // A window without the property yields an empty string, which does not equal a real path, so
    // programs, maps and new selections are passed over.
    if (sub->widget() == nullptr || sub->widget()->property(kSelectionFile).toString() != file) continue;
    area_->setActiveSubWindow(sub);
    // Only a minimized window is restored; a maximized one keeps its size.
    if (sub->isMinimized()) sub->showNormal();
    return true;
  }
  SelectionWindowFrame* builder = workbenchWindows().selectionBuilder(QDir::toNativeSeparators(path));
  if (builder == nullptr) return true;
  if (builder->hasDictionaryError()) {
    delete builder;
    // The dictionary failed here, not the file, so the file still counts as a selection.
    return true;
  }
  // Must store the same cleaned form that the loop above compares, or a second opening would not
  // find this window.
  builder->setProperty(kSelectionFile, file);
  connect(builder, &SelectionWindowFrame::savedWinToClose, this, &FilePageActions::savedSelectionClosed);
  workarea::open(area_, builder);
  return true;
}

void FilePageActions::selFileSelected(const QString& path) {
  if (!openSelectionFile(path)) return;
  TfrmProject::insertLastSelection(listed(path));
  emit openedFile();
}

// Does not check the file's type; both callers run checkTypedJson first.
void FilePageActions::openMapViewer(const QString& path) {
  closeMapViewers();
  if (workbenchWindows().mapViewer) workarea::open(area_, workbenchWindows().mapViewer(path));
  TfrmProject::addLastMap(listed(path));
  emit openedFile();
}

void FilePageActions::mapFileSelected(const QString& path) {
  if (filepage::checkTypedJson(path, "map")) openMapViewer(path);
}

void FilePageActions::commandFile(const QStringList& files, int i) {
  if (files.isEmpty()) {
    openCommandSet();
    return;
  }
  // An index outside the list or a file no longer on disk gives an empty path, and nothing is
  // opened or recorded.
  const QString path = filepage::existingEntry(files, i);
  if (path.isEmpty()) return;
  openProgram(path);
  TfrmProject::addLastProgram(listed(path));
  emit openedFile();
}

void FilePageActions::executeCommandFile(const QStringList& files, int i) {
  if (files.isEmpty()) {
    openExecuteSet();
    return;
  }
  const QString path = filepage::existingEntry(files, i);
  if (path.isEmpty()) return;
  openExecuteSetWindow(path);
  TfrmProject::addLastExecuter(listed(path));
  emit openedFile();
}

void FilePageActions::selectionFile(const QStringList& files, int i) {
  if (files.isEmpty()) {
    openSelection();
    return;
  }
  const QString path = filepage::existingEntry(files, i);
  if (path.isEmpty()) return;
  // A file that fails the type check is taken off the recent list. The list is touched either way,
  // so openedFile follows both branches.
  if (openSelectionFile(path))
    TfrmProject::addLastSelection(listed(path));
  else
    TfrmProject::removeLastSelection(listed(path));
  emit openedFile();
}

void FilePageActions::mapFile(const QStringList& files, int i) {
  if (files.isEmpty()) {
    openMap();
    return;
  }
  const QString path = filepage::existingEntry(files, i);
  if (path.isEmpty()) return;
  if (filepage::checkTypedJson(path, "map")) {
    openMapViewer(path);
    // openMapViewer has already added the map and emitted openedFile, but before this move; the
    // emit below lets the ribbon show the final order.
    TfrmProject::moveLastMapToFront(listed(path));
  } else {
    TfrmProject::removeLastMap(listed(path));
  }
  emit openedFile();
}

void FilePageActions::savedCommandClosed(const QString& path) {
  // A path with no file behind it is not recorded.
  if (!UtilFile::fileExists(path)) return;
  TfrmProject::addLastProgram(listed(path));
  emit openedFile();
}

void FilePageActions::savedExecuteClosed(const QString& path) {
  if (!UtilFile::fileExists(path)) return;
  TfrmProject::addLastExecuter(listed(path));
  emit openedFile();
}

void FilePageActions::savedSelectionClosed(const QString& path) {
  if (!UtilFile::fileExists(path)) return;
  TfrmProject::addLastSelection(listed(path));
  emit openedFile();
}
