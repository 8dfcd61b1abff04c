// The project commands of the main window: new, open, open recent, save and save as, with the
// question about unsaved changes that comes before a project is replaced or the window closed.

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTreeView>

#include "business/admin_globals.h"
#include "business/project_file_writer.h"
#include "data_set_tool_bar.h"
#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "main_window.h"
#include "model/dictionary.h"
#include "model/util_files.h"
#include "model/util_strings.h"
#include "preferences.h"
#include "project_objects.h"
#include "prompt/ui_prompter.h"
#include "tfrm_dictionary.h"

namespace {

// The project in use while another file is read: what the application state named, put back when
// the file is refused.
struct SetAsideProject {
  // Borrowed, not owned: the window's project_ still owns what this names, so both ways of ending
  // the set-aside call release() before they delete the holder.
  ProjectObjects* objects;
  QString fileName;
  bool changed;
};

// Has to run before publishEmptyProject, which overwrites the file name and the save flag recorded
// here.
SetAsideProject setCurrentProjectAside(QObject* owner) {
  return {ProjectObjects::takePublished(owner), AdminGlobals::getProjectFileName(),
          AdminGlobals::getFlagSaveDictionary()};
}

void restoreProject(const SetAsideProject& previous) {
  previous.objects->publish();
  previous.objects->release();
  delete previous.objects;
  // The name and the flag were reset when the empty project was published, so a refused file would
  // otherwise leave the old project without its path and with its unsaved changes forgotten.
  AdminGlobals::setProjectFileName(previous.fileName);
  AdminGlobals::setFlagSaveDictionary(previous.changed);
}

// Once another project is read, what was set aside only named the objects the window owned.
void forgetSetAside(const SetAsideProject& previous) {
  previous.objects->release();
  delete previous.objects;
}

// An empty project in the application state, for a reader or a new dictionary: no file, no changes.
ProjectObjects* publishEmptyProject(QObject* owner) {
  // The new holder is published but not stored in project_; the caller decides whether it becomes
  // the window's project or is deleted.
  ProjectObjects* fresh = ProjectObjects::makeEmpty(owner);
  fresh->publish();
  AdminGlobals::setFlagSaveDictionary(false);
  AdminGlobals::setProjectFileName(QString());
  return fresh;
}

// The project file becomes the default folder's and the first of the recent projects.
void rememberProjectFile(const QString& path) {
  Preferences* preferences = Preferences::instance();
  // For /work/survey/main.json the default folder becomes /work/survey, while the whole path goes
  // to the recent projects.
  preferences->setLastDirectoryDefault(QFileInfo(path).absolutePath());
  preferences->clearFirstTimeUse();
  preferences->addRecentProject(path);
}

}  // namespace

// Connects the controller to the data-set bar that exists at this moment. The null test allows a
// controller to be made before the ribbon is built.
TfrmDictionary* MainWindow::newDictionaryWindow() {
  auto* controller = new TfrmDictionary(this);
  if (dataSetToolBar_ != nullptr)
    connect(controller, &TfrmDictionary::callCspro, dataSetToolBar_, &DataSetToolBar::onConnectCsPro);
  return controller;
}

// True means the caller may go on to replace the project or close the window. Without unsaved
// changes no question is asked, and "No" goes on with the save flag still set.
bool MainWindow::settleUnsavedChanges(const QString& title) {
  if (!AdminGlobals::getFlagSaveDictionary()) return true;
  PromptMessage request;
  request.parent = this;
  request.title = title;
  request.text = tr("The definition of the dictionary object has been changed. Save Changes?\n");
  request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  request.defaultButton = QMessageBox::No;
  const QMessageBox::StandardButton answer = uiPrompter().message(request);
  if (answer == QMessageBox::No) return true;
  if (answer != QMessageBox::Yes) return false;
  saveProjectJson();
  // The save reports nothing back, so the flag tells how it went: a cancelled file dialog or a
  // failed write leaves it set, and the caller then stops instead of losing the changes.
  return !AdminGlobals::getFlagSaveDictionary();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!settleUnsavedChanges(windowTitle())) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

// Builds the new project beside the old one: the empty objects are published first, the controller
// fills in the new dictionary, and the resulting root entity is handed to the holder that becomes
// project_.
void MainWindow::newProjectForm() {
  if (!settleUnsavedChanges(windowTitle())) return;
  endProject();
  ProjectObjects* fresh = publishEmptyProject(this);
  dictionaryWindow_ = newDictionaryWindow();
  dictionaryWindow_->newDictionary();
  fresh->adoptRoot(AdminGlobals::getRootEntity());
  // The old objects go after the docks that show them.
  if (project_ != nullptr) project_->deleteLater();
  project_ = fresh;
  if (TVpEntity* root = AdminGlobals::getRootEntity()) root->setSelectable(true);
  projectOpened_ = false;
  if (dataSetToolBar_ != nullptr) dataSetToolBar_->lockConnect(false);
}

// Unsaved changes are settled before the file dialog appears, so cancelling either question leaves
// the current project in use.
void MainWindow::readingProject() {
  if (!settleUnsavedChanges(windowTitle())) return;
  const QString path =
      uiPrompter().openFileName({this, tr("Open Project"), recentFiles_.defaultDirectory(), tr("Project (*.json)")});
  if (path.isEmpty()) return;
  AdminGlobals::setProjectDir(QDir(path));
  openProjectFile(path);
}

// The id is a position in recentProjects_, as set by the menu's signal mapper. The signal goes out
// for whatever id arrives; one outside the list then opens nothing.
void MainWindow::openRecentDictionary(int id) {
  emit recentProjectRequested(id);
  if (id < 0 || id >= recentProjects_.size()) return;
  if (!settleUnsavedChanges(windowTitle())) return;
  openProjectFile(recentProjects_.at(id));
}

// The ribbon is rebuilt last, when the recent list and projectOpened_ already reflect the opened
// project. The path may refer to an entry of recentProjects_, which the rebuild replaces, so it
// must not be read after that call.
void MainWindow::openProjectFile(const QString& path) {
  if (!loadProject(path)) return;
  checkLookupFiles();
  rebuildRibbon();
}

// The argument is the path of the project file. The new controller replaces dictionaryWindow_ only
// after a successful read; a refused file deletes it and leaves the earlier pointer in place.
bool MainWindow::doOpenDictionary(const QString& directory) {
  if (directory.isEmpty()) return false;
  auto* controller = newDictionaryWindow();
  if (!controller->readProject(directory)) {
    delete controller;
    return false;
  }
  dictionaryWindow_ = controller;
  return true;
}

// Works as a transaction on the application state: set the current project aside, publish an empty
// one, let the reader fill it, then either adopt the result or put everything back. Until the read
// succeeds project_ is not touched, and a refused file does not enter the recent projects.
bool MainWindow::loadProject(const QString& path) {
  // The reader publishes what it reads; the current project comes back when it refuses the file.
  const SetAsideProject previous = setCurrentProjectAside(this);
  ProjectObjects* empty = publishEmptyProject(this);
  if (!doOpenDictionary(path)) {
    // The empty holder is deleted before the previous project is published again, so the restored
    // state is the last one written.
    delete empty;
    restoreProject(previous);
    return false;
  }
  adoptReadProject(empty);
  forgetSetAside(previous);
  rememberProjectFile(path);
  showOpenedProject();
  return true;
}

// Collects what the reader left in the application state into a new holder. The empty holder and
// the old project may name some of the same objects, so each gives up what it shares with the new
// one before it is deleted.
void MainWindow::adoptReadProject(ProjectObjects* empty) {
  endProject();
  ProjectObjects* read = ProjectObjects::takePublished(this);
  empty->releaseShared(*read);
  delete empty;
  if (project_ != nullptr) {
    project_->releaseShared(*read);
    // Deletion waits for the event loop, as in newProjectForm, so the old objects outlast the
    // handler that is running.
    project_->deleteLater();
  }
  project_ = read;
}

void MainWindow::showOpenedProject() {
  projectOpened_ = true;
  // Reads the layout of a "CSPRO" source only; for other types the call returns at once.
  publishProjectLayout();
  if (TVpEntity* root = AdminGlobals::getRootEntity()) root->setSelectable(true);
}

void MainWindow::checkLookupFiles() {
  QList<LookupDictionary*>* lookups = AdminGlobals::getLookups();
  if (lookups == nullptr) return;
  for (LookupDictionary* lookup : *lookups) {
    // Lookups whose file is present raise no question. For the others, an answer other than "Yes"
    // moves on to the next lookup, so "Cancel" skips one and does not end the loop; a cancelled
    // file dialog keeps the old path.
    if (UtilFiles::FileExists(lookup->getFile())) continue;
    PromptMessage request;
    request.parent = this;
    request.title = windowTitle();
    request.text = tr("LookUp file: %1 does not exist. Do you want to load it?").arg(lookup->getFile());
    request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Yes;
    if (uiPrompter().message(request) != QMessageBox::Yes) continue;
    const QString chosen = uiPrompter().openFileName(
        {this, tr("Open LookUp"), recentFiles_.defaultDirectory(), tr("File (*.txt);;File (*.dat)")});
    if (!chosen.isEmpty()) lookup->setFile(QDir::toNativeSeparators(chosen));
  }
}

bool MainWindow::writeProjectFile(const QString& path) { return ProjectFileWriter().saveProjectFile(path); }

void MainWindow::saveProjectJson() {
  const QString name = AdminGlobals::getProjectFileName();
  // A project that has no file yet goes through the save-as dialog, which does its own writing,
  // flag handling and remembering.
  if (name.isEmpty()) {
    saveAsProjectJson();
    rebuildRibbon();
    return;
  }
  if (!writeProjectFile(name)) {
    UtilForms::showErrorMessage(tr("Error by saving JSON file"));
    return;
  }
  // Cleared only after a successful write, since settleUnsavedChanges reads this flag to learn
  // whether the save worked.
  AdminGlobals::setFlagSaveDictionary(false);
  rememberProjectLocation();
  updateDictionaryDockTitle();
  rebuildRibbon();
}

void MainWindow::saveAsProjectJson() {
  const QString path =
      uiPrompter().saveFileName({this, tr("Save json"), recentFiles_.defaultDirectory(), tr("json Files (*.json)")});
  if (path.isEmpty()) return;
  if (!writeProjectFile(path)) {
    UtilForms::showErrorMessage(tr("Error by saving JSON file"));
    return;
  }
  // The name changes only once the file is written, so a failed save-as leaves the project tied to
  // its earlier file. It must also precede the two calls below, which take the path from the
  // application state.
  AdminGlobals::setProjectFileName(path);
  AdminGlobals::setFlagSaveDictionary(false);
  updateDictionaryDockTitle();
  rememberProjectLocation();
}

void MainWindow::rememberProjectLocation() { rememberProjectFile(AdminGlobals::getProjectFileName()); }

namespace {

QDockWidget* dictionaryDock(QWidget* window) {
  // The order matters when both docks exist: "Dictionary" is found first and wins.
  for (const char* name : {"Dictionary", "NewDictionary"})
    if (auto* dock = window->findChild<QDockWidget*>(name)) return dock;
  return nullptr;
}

}  // namespace

void MainWindow::updateDictionaryDockTitle() {
  QDockWidget* dock = dictionaryDock(this);
  if (dock == nullptr) return;
  const QString native = QDir::toNativeSeparators(AdminGlobals::getProjectFileName());
  // The title is shortened for the dock's current width, while the tool tip keeps the full path.
  dock->setWindowTitle(UtilStrings::getBetterPathString(native, dock->width(), 10));
  dock->setToolTip(native);
}

// Does nothing without a dock, a tree view, a model or a first row, so it may be called when the
// tree is empty.
void MainWindow::selectRootEntity() {
  QDockWidget* dock = dictionaryDock(this);
  if (dock == nullptr) return;
  auto* view = dock->findChild<QTreeView*>("TreeViewDictionary");
  if (view == nullptr || view->model() == nullptr || view->model()->rowCount() == 0) return;
  const QModelIndex first = view->model()->index(0, 0);
  view->selectionModel()->clearSelection();
  // Selects the first row across all its columns; the current index is then set as well, so
  // keyboard movement starts from the root.
  view->selectionModel()->select(first, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  view->setCurrentIndex(first);
}

TfrmDictionary* MainWindow::dictionaryWindow() const { return dictionaryWindow_; }

namespace {

// Walks the entity and its descendants, adding to one shared set. A null entity adds nothing, but
// an existing one must have both its variable list and its child list.
void collectVariables(const TVpEntity* entity, QSet<TVpVariable*>& into) {
  if (entity == nullptr) return;
  for (TVpVariable* variable : *entity->getVariables()) into.insert(variable);
  for (const TVpEntity* child : *entity->getChildren()) collectVariables(child, into);
}

bool askYes(QWidget* parent, const QString& title, const QString& text) {
  PromptMessage request;
  request.parent = parent;
  request.title = title;
  request.text = text;
  request.buttons = QMessageBox::Yes | QMessageBox::No;
  request.defaultButton = QMessageBox::Yes;
  return uiPrompter().message(request) == QMessageBox::Yes;
}

}  // namespace

// Disconnects the data source and removes the variables joined to it. Objects taken out of the
// dictionary are handed to project_ through keepDropped and not deleted here.
void MainWindow::deleteJoinedVariables() {
  if (!askYes(this, windowTitle(), tr("Are you sure you want to delete the variables?\n"))) return;
  Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr ||
      dictionary->getMetadataDictionary()->getDatasource() == nullptr)
    return;
  MetadataDictionary* metadata = dictionary->getMetadataDictionary();
  metadata->getDatasource()->setFile(QString());
  metadata->getDatasource()->setType(QString());
  AdminGlobals::setDataProvider(nullptr);
  AdminGlobals::setFlagSaveDictionary(true);
  const bool keepLookups = askYes(this, windowTitle(), tr("Want to keep the lookups?\n"));
  if (!keepLookups) {
    // A set, because the metadata list and the application's list can name the same lookup, which
    // must be handed over once. The pointers are gathered before the lists are cleared.
    QSet<LookupDictionary*> dropped;
    for (QList<LookupDictionary*>* list : {metadata->getLookUp(), AdminGlobals::getLookups()})
      if (list != nullptr) {
        for (LookupDictionary* lookup : *list) dropped.insert(lookup);
        list->clear();
      }
    if (project_ != nullptr) project_->keepDropped(dropped.values());
  }
  // The clearing call does not say what it removed, so the variables are collected on both sides
  // of it. With a, b and c before and only a after, the difference hands b and c to the project.
  QSet<TVpVariable*> before;
  collectVariables(AdminGlobals::getRootEntity(), before);
  DictionaryUtil().clearVariableAllEntities(AdminGlobals::getRootEntity(), keepLookups);
  QSet<TVpVariable*> after;
  collectVariables(AdminGlobals::getRootEntity(), after);
  if (project_ != nullptr) project_->keepDropped((before - after).values());
  selectRootEntity();
}
