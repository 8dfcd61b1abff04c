/*
 * The open dictionary as a document: it checks and reads the file, shows its entities and
 * variables in docks, and writes it back. A dicx file is validated on a thread of its own and goes
 * on in on_finishedValidation; a vxdb file goes there directly. The engine's entities are mirrored
 * in a tree of TVpEntity objects, which the docks show. Choosing an entity fills the variables
 * dock and the properties panel. The dictionary and the tree's root are shared through
 * TfrmProject's static state, so closing clears them there too.
 */
#include "tfrm_dictionary.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QThread>

#include <exception>
#include <stdexcept>
#include <string>

#include "app_settings.h"
#include "closable_qdocked_widget.h"
#include "dictionary_logging.h"
#include "dictionary_tree_model.h"
#include "dock_sizes.h"
#include "filedialog/vortab_file_dialog.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "main_window.h"
#include "preferences.h"
#include "settings/json_settings_store.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "vor_tree_view.h"
#include "vor_variables_table_view.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "workers/threaded_worker.h"
#include "xml_dicx_dictionary.h"

namespace {

const char* const kSchemaUrl = kDicxSchemaUrl;
const char* const kDictionaryDock = "Dictionary";
const char* const kVariablesDock = "Variables";
const char* const kEntityPropertiesDock = "Entity Properties";
const char* const kVariablePropertiesDock = "Variable Properties";
// Where the save-as chooser starts and what it remembers.
const char* const kFolderKind = "default_dictionary_directory";

// The last suffix in lower case, so SURVEY.DICX is taken as dicx.
QString lastSuffix(const QString& path) { return QFileInfo(path).suffix().toLower(); }

QDockWidget* findDock(const QMainWindow* window, const QString& name) {
  for (QDockWidget* dock : window->findChildren<QDockWidget*>())
    if (dock->objectName() == name) return dock;
  return nullptr;
}

// The dock of the chosen entity's variables names itself, in the language in use, for as long as
// it lives: it may outlive the document that made it.
class VariablesDock : public QDockWidget {
 public:
  VariablesDock() {
    setObjectName(kVariablesDock);
    retranslate();
  }

 protected:
  void changeEvent(QEvent* event) override {
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
  }

 private:
  void retranslate() { setWindowTitle(QCoreApplication::translate("TfrmDictionary", "Variables")); }
};

}  // namespace

TfrmDictionary::TfrmDictionary(MainWindow* mainWindow, const QString& path)
    : DictionaryController(mainWindow, path), mainWindow_(mainWindow) {
  connect(mainWindow, &MainWindow::saveAsClick, this, &TfrmDictionary::on_saveAsDictionary);
}

TfrmDictionary::~TfrmDictionary() {
  // A check still running reports to nobody; its thread ends and deletes itself all the same.
  if (worker_) disconnect(worker_, nullptr, this, nullptr);
  // A panel with a parent is deleted by that parent; one without would be left behind.
  if (properties_ && properties_->parent() == nullptr) delete properties_.data();
  // The shared root is cleared only if it is still this document's, so a document opened since
  // keeps its own.
  if (rootEntity_ != nullptr && TfrmProject::rootEntity() == rootEntity_) TfrmProject::setRootEntity(nullptr);
}

// For dicx, true means that the check has started, not that the dictionary is open; the outcome
// arrives in on_finishedValidation. For vxdb the reading is done on return and the result is
// final.
bool TfrmDictionary::openDictionaryFile() {
  const QString suffix = lastSuffix(path());
  if (suffix == "dicx") {
    XmlDicxDictionary checker(mainWindow_, kSchemaUrl, path());
    if (!checker.checkFiles()) {
      // The checker is silent about the schema; a refusal without a word would look like nothing happened.
      if (!checker.schemaError().isEmpty()) {
        mainWindow_->setBusy(tr("Invalid Dictionary"), false);
        UtilForms::showErrorMessage(tr("Invalid Dictionary") + "\n" + checker.schemaError());
      }
      return false;
    }
    mainWindow_->setBusy(tr("Loading..."), true);
    auto* thread = new QThread();
    auto* worker = new ThreadedWorker();
    QFile* file = checker.file();
    // The checker is a local and goes at the end of this block; as the worker's child, the file
    // outlives it. This comes before moveToThread, which takes children along to the new thread.
    file->setParent(worker);
    worker->setSchema(kSchemaUrl);
    worker->setDevice(file);
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &ThreadedWorker::validateDictionary);
    connect(worker, qOverload<>(&ThreadedWorker::finished), thread, &QThread::quit);
    // The worker lives in the other thread, so its signals are queued and these slots run in this
    // object's thread, where widgets may be touched.
    connect(worker, &ThreadedWorker::validated, this, &TfrmDictionary::on_finishedValidation);
    connect(worker, qOverload<QString>(&ThreadedWorker::finishedError), this, &TfrmDictionary::on_finishedErrorThread);
    // Worker and thread are deleted once the thread has finished, not by this document, so closing
    // during a check pulls nothing from under it.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    worker_ = worker;
    thread_ = thread;
    thread->start(QThread::InheritPriority);
    return true;
  }
  if (suffix == "vxdb") {
    mainWindow_->setBusy(tr("Loading..."), true);
    on_finishedValidation(true);
    return rootEntity_ != nullptr;
  }
  return false;
}

void TfrmDictionary::on_finishedValidation(bool valid) {
  std::string failure;
  if (valid) {
    try {
      // A dictionary handed over by takeRead is used as it is; if there is none, the file is read
      // here.
      std::shared_ptr<TVorDictionary> dictionary = takeRead(path());
      TfrmProject::setDictionary(dictionary ? dictionary : vor::readDictionary(path().toStdString(), nullptr, true));
      // Needs the dictionary set above, and fills treeModel_, which showDictionaryDock then gives
      // to the new view.
      loadEntityTree();
      recordRecentFile();
      mainWindow_->rebuildRibbon();
      showDictionaryDock();
      mainWindow_->setBusy(tr("Dictionary Loaded"), false);
      return;
    } catch (const std::exception& error) {
      qCDebug(lcWorkbenchDictionary).noquote() << "Dictionary not read:" << error.what();
      failure = error.what();
    }
  }
  // A failed check and a failed read both end here, the first with an empty failure text and the
  // second with the exception's message.
  if (variablesDock_) variablesDock_->close();
  // Nothing is open: the ribbon offers nothing that needs a dictionary.
  TfrmProject::setDictionaryLoaded(false);
  TfrmProject::setProjectLoaded(false);
  mainWindow_->rebuildRibbon();
  mainWindow_->setBusy(tr("Invalid Dictionary"), false);
  if (failure.empty())
    UtilForms::showErrorMessage(tr("Invalid Dictionary"));
  else
    showOpeningFailure(path(), std::runtime_error(failure));
}

void TfrmDictionary::on_finishedErrorThread(QString msg) {
  UtilForms::showErrorMessage(tr("Error validating Dictionary:") + "\n" + msg);
}

// Mirrors the engine's entities in a new TVpEntity tree and makes it the current one, here and in
// TfrmProject. The engine root is kept, because writeDictionary copies edits back into it.
void TfrmDictionary::loadEntityTree() {
  rootEngineEntity_ = TfrmProject::dictionary()->root();
  auto root = std::make_unique<TVpEntity>();
  TfrmProject::setRootEntity(util_.loadTreeViewNewStructure(rootEngineEntity_.get(), root.get(), path(), 1));
  rootEntity_ = root.get();
  // Earlier trees are kept until the document goes, because models, tables and selectedEntity_ may
  // still point into them.
  roots_.push_back(std::move(root));
  treeModel_ = new DictionaryTreeModel(this, TfrmProject::rootEntity());
  // On the first load there is no view yet; createDictionaryDock sets the model instead.
  if (treeView_) treeView_->setTreeModel(treeModel_);
}

void TfrmDictionary::refreshAfterRun() {
  const auto dictionary = TfrmProject::dictionary();
  // The tree is left alone unless the engine marks the dictionary as changed, so a plain run keeps
  // the user's place in it.
  if (dictionary == nullptr || !dictionary->dirty() || !treeView_) return;
  const bool selected = treeView_->selectionModel() != nullptr && !treeView_->selectionModel()->selectedIndexes().isEmpty();
  // The choice is carried over by name, since the rebuilt tree has new entity objects.
  const QString name = selected && selectedEntity_ != nullptr ? selectedEntity_->getName() : QString();
  loadEntityTree();
  // The slot ignores null, so a name that is no longer found changes nothing.
  if (!name.isEmpty()) on_selectedEntityVorTreeView(util_.getEntitiesDictionaryForName(rootEntity_, name));
}

// A dictionary opened by itself is listed under its own path, one opened through a project under
// the project file.
void TfrmDictionary::recordRecentFile() {
  if (TfrmProject::isDictionaryOnly())
    appSettings().addRecentFile(path(), "openedDictionary", "dictionary");
  else
    appSettings().addRecentFile(TfrmProject::projectFile(), "openedProject", "project");
}

void TfrmDictionary::removeDocks() {
  if (properties_ && properties_->parent() == nullptr) properties_->deleteLater();
  properties_ = nullptr;
  for (const char* name : {kDictionaryDock, kVariablesDock, kEntityPropertiesDock, kVariablePropertiesDock}) {
    // Goes on after a match, so a second dock of the same name is removed as well.
    for (QDockWidget* dock : mainWindow_->findChildren<QDockWidget*>()) {
      if (dock->objectName() != QLatin1String(name)) continue;
      // The dock may be inside its own close: it goes once control is back.
      mainWindow_->removeDockWidget(dock);
      // Deletion waits for the event loop; without its name, the old dock is not taken by findDock
      // for a new one made in the meantime.
      dock->setObjectName(QString());
      dock->deleteLater();
    }
  }
  // Other methods test these pointers to learn whether a dock is there, and the docks are still
  // alive at this point.
  dictionaryDock_ = nullptr;
  variablesDock_ = nullptr;
  treeView_ = nullptr;
  tableView_ = nullptr;
}

ClosableQDockedWidget* TfrmDictionary::createDictionaryDock() {
  auto* dock = new ClosableQDockedWidget();
  dock->setObjectName(kDictionaryDock);
  dock->setWindowTitle(TfrmProject::dictionaryLabel());
  dock->setMinimumWidth(appSettings().getSizeSetting("size", "dictionaryWidget").first);
  connect(dock, &ClosableQDockedWidget::closeEventCall, this, &TfrmDictionary::on_closeTreeView);
  auto* view = new VorTreeView(mainWindow_);
  if (treeModel_) view->setTreeModel(treeModel_);
  connect(view, &VorTreeView::selectedEntity, this, &TfrmDictionary::on_selectedEntityVorTreeView);
  connect(view, &VorTreeView::entityChanged, this, &TfrmDictionary::on_entityChanged);
  dock->setWidget(view);
  return dock;
}

// Builds the docks afresh for the dictionary just loaded. The old ones go first, and so does the
// chosen entity, which belonged to the previous tree.
void TfrmDictionary::showDictionaryDock() {
  removeDocks();
  selectedEntity_ = nullptr;
  properties_ = new TfrmProperties(mainWindow_);
  connect(properties_, &TfrmProperties::modifiedChanged, this, &TfrmDictionary::on_propertiesModified);
  dictionaryDock_ = createDictionaryDock();
  treeView_ = qobject_cast<VorTreeView*>(dictionaryDock_->widget());
  mainWindow_->addLeftDockWidget(dictionaryDock_);
  // Here the dock is titled with the file's path instead of the label that createDictionaryDock
  // gave it.
  if (TfrmProject::openedFileKind() != 0) {
    const QString title = QDir::toNativeSeparators(path());
    dictionaryDock_->setFullTitle(title);
    dictionaryDock_->setWindowTitle(title);
  }
  dictionaryDock_->show();
  dictionaryDock_->raise();
  // The minimum was there to open the dock at its remembered size; lifted now, it lets the user
  // make the dock smaller.
  if (dictionaryDock_->minimumWidth() != 0) dictionaryDock_->setMinimumSize(0, 0);
}

QDockWidget* TfrmDictionary::variablesDock() const { return variablesDock_; }

ClosableQDockedWidget* TfrmDictionary::dictionaryDock() const { return dictionaryDock_; }

// The first choice creates the variables dock, later ones refill it. It is also called by
// refreshAfterRun, to restore a choice in a rebuilt tree.
void TfrmDictionary::on_selectedEntityVorTreeView(TVpEntity* entity) {
  if (entity == nullptr) return;
  // Set before the dock is built, because buildVariablesPanel reads it.
  selectedEntity_ = entity;
  if (variablesDock_) {
    // A filter typed for the previous entity would hide variables of the new one.
    tableView_->filterEdit()->clear();
    // The root is passed again because a run or a save-as may have replaced the tree.
    tableView_->setRootEntity(TfrmProject::rootEntity());
    tableView_->setEntity(entity);
    tableView_->setVariables();
  } else {
    variablesDock_ = new VariablesDock();
    const QPair<int, int> size = appSettings().getSizeSetting("size", "propertyWidget");
    variablesDock_->setMinimumSize(size.first, size.second + 20);
    connect(variablesDock_, &QDockWidget::visibilityChanged, this, &TfrmDictionary::on_visibilityVariableTabChange);
    buildVariablesPanel();
    mainWindow_->addLeftDockWidget(variablesDock_);
  }
  if (properties_) properties_->showEntityProperties(entity);
  // Follows the properties call, as only a dock that is already in the window can be tabbed. If
  // there is none of that name, nothing happens.
  tabifyVariablesWith(kEntityPropertiesDock);
  variablesDock_->show();
  variablesDock_->raise();
  variablesDock_->setMinimumSize(0, 0);
}

void TfrmDictionary::buildVariablesPanel() {
  tableView_ = new VorVariablesTableView(mainWindow_);
  tableView_->setRootEntity(TfrmProject::rootEntity());
  tableView_->setEntity(selectedEntity_);
  tableView_->setVariables();
  connect(tableView_, &VorVariablesTableView::selectedItem, this, &TfrmDictionary::on_selectedVariableTableView);
  connect(tableView_, &VorVariablesTableView::tableInfoChange, this, &TfrmDictionary::on_tableVariablesInfoChange);
  connect(tableView_, &VorVariablesTableView::signalShowVariablesProperties, this,
          &TfrmDictionary::showVariablePropertiesDock);
  auto* layout = new QFormLayout();
  layout->addRow(tableView_->filterEdit());
  layout->addRow(tableView_);
  auto* container = new QWidget();
  container->setLayout(layout);
  variablesDock_->setWidget(container);
}

void TfrmDictionary::tabifyVariablesWith(const QString& dockName) {
  QDockWidget* other = findDock(mainWindow_, dockName);
  // Leaves out the variables dock itself, which cannot share a tab group with itself.
  if (other != nullptr && variablesDock_ && other != variablesDock_) mainWindow_->tabifyDockWidget(variablesDock_, other);
}

void TfrmDictionary::showVariablePropertiesDock() {
  QDockWidget* properties = findDock(mainWindow_, kVariablePropertiesDock);
  if (properties == nullptr) return;
  tabifyVariablesWith(kVariablePropertiesDock);
  properties->show();
  // A dock that is already its window's last child ignores raise(); lowered first, it becomes the
  // current tab of its group.
  properties->lower();
  properties->raise();
}

void TfrmDictionary::on_selectedVariableTableView(TVpVariable* variable) {
  if (variable == nullptr || !variablesDock_) return;
  if (properties_) properties_->showVariableProperties(variable);
  // Groups the variables with the variable's properties and then raises the variables, so the
  // table the user is working in stays in front.
  tabifyVariablesWith(kVariablePropertiesDock);
  variablesDock_->show();
  variablesDock_->raise();
}

void TfrmDictionary::on_tableVariablesInfoChange(bool modified) {
  dirty_ = modified;
  emit signalDictIsDirty(modified);
}

// The ribbon's save button follows the document's dirty signal; the panel's first edit enables it.
void TfrmDictionary::on_propertiesModified(bool modified) {
  // A panel without edits is not passed on as clean, since the table or the tree may still hold
  // unsaved changes.
  if (modified) emit signalDictIsDirty(true);
}

void TfrmDictionary::on_entityChanged(TVpEntity* entity) {
  dirty_ = true;
  emit signalDictIsDirty(true);
  if (treeView_) treeView_->viewport()->update();
  // The panel is filled again only when it shows this very entity, so a change elsewhere in the
  // tree does not switch it.
  if (properties_ && entity != nullptr && entity == selectedEntity_) properties_->showEntityProperties(entity);
}

void TfrmDictionary::on_visibilityVariableTabChange(bool visibility) {
  qCDebug(lcWorkbenchDictionary) << "VISIBLE " << visibility;
}

// Changes are tracked in two places, dirty_ for tree and table and the panel's own flag; saving
// has to reset both.
bool TfrmDictionary::isDirty() const { return dirty_ || (properties_ && properties_->isModified()); }

bool TfrmDictionary::isDicxFormat() const {
  // Judged by the dictionary's stored location, which loadDictionary changes on a save-as.
  return lastSuffix(QString::fromStdString(TfrmProject::dictionaryLocation())) == "dicx";
}

// Writes in the format of the open dictionary, whatever suffix the path has. Failures while
// writing are shown here, so callers need only stop on false; with no dictionary open it returns
// false without a message.
bool TfrmDictionary::writeDictionary(const QString& path) {
  const auto dictionary = TfrmProject::dictionary();
  if (dictionary == nullptr || TfrmProject::rootEntity() == nullptr) return false;
  try {
    if (isDicxFormat()) {
      // An empty path means the document's own file.
      const QString target = path.isEmpty() ? DictionaryController::path() : path;
      if (!util_.saveDicxFile(target, dictionary, TfrmProject::rootEntity())) {
        UtilForms::showErrorMessage(tr("The dictionary could not be written to [%1].").arg(target));
        return false;
      }
      return true;
    }
    // Edits live in the TVpEntity tree, so they are copied into the engine's entities before the
    // engine writes them out.
    util_.updateEngineEntities(rootEngineEntity_.get(), TfrmProject::rootEntity());
    dictionary->setRoot(rootEngineEntity_);
    vor::saveDictionary(dictionary, path.toStdString());
    return true;
  } catch (const std::exception& error) {
    UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    return false;
  }
}

bool TfrmDictionary::saveDictionary() {
  // After a failed write the document stays marked as changed, so closing still asks about it.
  if (!writeDictionary(QString())) return false;
  dirty_ = false;
  if (properties_) properties_->setModified(false);
  return true;
}

void TfrmDictionary::on_saveAsDictionary() {
  // The chooser matches the format now open, so saving under a new name does not convert the
  // dictionary. The caller owns the dialog, hence the unique_ptr.
  const std::unique_ptr<VortabFileDialog> dialog(isDicxFormat() ? util_.saveDicxDialog(kFolderKind)
                                                                : util_.saveVxdbDialog(kFolderKind));
  if (dialog->getFilePath().isEmpty()) return;
  saveAsAndReopen(QDir::fromNativeSeparators(dialog->getFilePath()));
}

// Writes the dictionary to the path, then reads it back from there, so that the document continues
// on the new file.
void TfrmDictionary::saveAsAndReopen(const QString& path) {
  // Asked before loading, which moves the stored location to the new path.
  const bool dicx = isDicxFormat();
  if (!writeDictionary(path)) return;
  try {
    loadDictionary(path);
  } catch (const std::exception& error) {
    UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    return;
  }
  if (!dicx) TfrmProject::setOpenedFileKind(2);
  showDictionaryDock();
  const QString title = QDir::toNativeSeparators(path);
  dictionaryDock_->setFullTitle(title);
  dictionaryDock_->setWindowTitle(title);
  dictionaryDock_->setToolTip(title);
  dirty_ = false;
  // showDictionaryDock has just made a new panel, so the pointer is set here.
  properties_->setModified(false);
}

void TfrmDictionary::loadDictionary(const QString& path) {
  // Read before anything else changes: if this throws, the path, the location and the open
  // dictionary are still the old ones.
  auto dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
  setPath(path);
  TfrmProject::setDictionaryLocation(path.toStdString());
  // Has to come before loadEntityTree, which takes its root from the project's dictionary.
  TfrmProject::setDictionary(std::move(dictionary));
  loadEntityTree();
  recordRecentFile();
  mainWindow_->rebuildRibbon();
}

// Returns false when the document stays open. A call made while closing is already under way
// returns true at once.
bool TfrmDictionary::closeDictionary() {
  if (closing_) return true;
  // Sizes are taken before the question and while the docks exist; removeDocks below leaves
  // nothing to measure.
  rememberDockSizes(*mainWindow_);
  JsonSettingsStore().setValue("ftu", QVariant(Preferences::instance()->isFirstTimeUse()), "vorSystem");
  if (isDirty()) {
    const int answer = UtilForms::displayYesNoCancelMessageBox(
        dictionaryDock_, tr("Confirm"), tr("Dictionary has been modified. Save modifications?"));
    // Answer 2 keeps the document open; answer 0 writes first and also keeps it open if the write
    // fails; any other answer closes without writing.
    if (answer == 2 || (answer == 0 && !writeDictionary(QString()))) return false;
  } else if (!projectMayClose()) {
    return false;
  }
  // Set before the teardown, which may close the dictionary dock and so come back through
  // on_closeTreeView; without it the user could be asked twice.
  closing_ = true;
  TfrmProject::clear();
  TfrmProject::setRootEntity(nullptr);
  mainWindow_->closeWorkspace();
  removeDocks();
  // Deletion is deferred because this may be running inside the dock's close event, which returns
  // through on_closeTreeView.
  deleteLater();
  return true;
}

// Closing the dock closes the dictionary, so a refusal there ignores the event and the dock stays
// open.
void TfrmDictionary::on_closeTreeView(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  if (closeDictionary())
    event->accept();
  else
    event->ignore();
}
