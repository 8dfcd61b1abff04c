#pragma once

// The document of the open dictionary: reads the file it was made for (a .dicx after its
// schema check on a worker thread, a .vxdb at once), builds the record tree and the "Dictionary"
// and "Variables" docks, follows the selections in them, saves by the file's real format, and on
// closing asks about unsaved changes, closes the work area and deletes itself.

#include <QPointer>
#include <QString>
#include <QThread>

#include <memory>
#include <vector>

#include "dictionary_controller.h"
#include "dictionary_util.h"
#include "tfrm_properties.h"
#include "vor_tree_view.h"
#include "vor_variables_table_view.h"

class ClosableQDockedWidget;
class DictionaryTreeModel;
class MainWindow;
class QCloseEvent;
class QDockWidget;
class ThreadedWorker;
class TVorEntity;
class TVpEntity;
class TVpVariable;

class TfrmDictionary : public DictionaryController {
  Q_OBJECT

 public:
  // For the dictionary file at `path`.
  TfrmDictionary(MainWindow* mainWindow, const QString& path);
  ~TfrmDictionary() override;

  // By the file's last suffix, without case: a .dicx that passes the synchronous check starts its
  // schema validation on a thread and answers true; a .vxdb is read at once and answers whether it
  // loaded; any other suffix answers false without a message.
  bool openDictionaryFile() override;
  // True after an edit in the variables table or the property docks, until a save.
  bool isDirty() const override;
  // Writes the records to the dictionary's own file; false, after an error box, when that failed.
  bool saveDictionary() override;
  // The close of the open file: dock sizes remembered, unsaved changes asked about (Cancel, or a
  // failed save, keeps everything open), a project's work area checked, then the work area closed
  // and the document deleted. False when it stays open.
  bool closeDictionary() override;

  // Replaces the document's docks by a fresh "Dictionary" dock over the tree.
  void showDictionaryDock();
  // A new "Dictionary" dock without parent, as wide as last time.
  ClosableQDockedWidget* createDictionaryDock();
  // Builds a new record tree from the engine dictionary; the records of earlier trees stay valid
  // while the document lives.
  void loadEntityTree();
  // After a run that changed the engine dictionary: the tree rebuilt and the selected entity, if
  // any, shown again from the new tree.
  void refreshAfterRun();

  TVpEntity* getSelectedEntity() const { return selectedEntity_; }
  TVpEntity* getRootEntity() const { return rootEntity_; }
  VorTreeView* treeView() const { return treeView_; }
  VorVariablesTableView* tableView() const { return tableView_; }
  QDockWidget* variablesDock() const;
  ClosableQDockedWidget* dictionaryDock() const;
  TfrmProperties* properties() const { return properties_; }
  // The schema check's thread while it runs; it deletes itself when it ends.
  QThread* validationThread() const { return thread_; }

 public slots:
  void on_finishedValidation(bool valid);
  void on_finishedErrorThread(QString msg);
  void on_selectedEntityVorTreeView(TVpEntity* entity);
  void on_closeTreeView(QCloseEvent* event);
  void on_selectedVariableTableView(TVpVariable* variable);
  void on_visibilityVariableTabChange(bool visibility);

 private slots:
  void on_tableVariablesInfoChange(bool modified);
  void on_propertiesModified(bool modified);
  // An entity stored by its properties dialog: the document is modified and the docks show it.
  void on_entityChanged(TVpEntity* entity);
  void on_saveAsDictionary();

 private:
  // True when the open dictionary was read from a .dicx file.
  bool isDicxFormat() const;
  // Writes the records by the real format: a .dicx through the workbench's writer, a container
  // through the engine (`path` empty: its own container). Every failure is shown; false then.
  bool writeDictionary(const QString& path);
  void saveAsAndReopen(const QString& path);
  // Reads the dictionary at `path` into the project state and builds its tree.
  void loadDictionary(const QString& path);
  void recordRecentFile();
  void buildVariablesPanel();
  void showVariablePropertiesDock();
  // Deletes the docks this document made.
  void removeDocks();
  void tabifyVariablesWith(const QString& dockName);

  MainWindow* mainWindow_;
  DictionaryUtil util_;
  bool dirty_ = false;
  bool closing_ = false;
  QPointer<ClosableQDockedWidget> dictionaryDock_;
  QPointer<QDockWidget> variablesDock_;
  QPointer<VorTreeView> treeView_;
  QPointer<VorVariablesTableView> tableView_;
  // Owned by its variable dock once a variable was shown, by the document before.
  QPointer<TfrmProperties> properties_;
  QPointer<DictionaryTreeModel> treeModel_;
  std::shared_ptr<TVorEntity> rootEngineEntity_;
  std::vector<std::unique_ptr<TVpEntity>> roots_;
  TVpEntity* rootEntity_ = nullptr;
  TVpEntity* selectedEntity_ = nullptr;
  QPointer<ThreadedWorker> worker_;
  QPointer<QThread> thread_;
};
