#pragma once

// The dictionary window's controller: the entity tree dock over the open project's root entity,
// its context menu and its structural edits. The main window makes a new one for every project
// command; it stays, parented to the main window, to serve the docks it built.

#include <QJsonObject>
#include <QMetaObject>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "entity_tree_commands.h"
#include "variable_clipboard.h"

class AppProperties;
class DataSourceLayout;
class DictionaryExtendTreeView;
class TVpDataProvider;
class QDockWidget;
class QLineEdit;
class VariableDiccionaryModel;
class VariablesDictionaryProxyModel;
class VariablesExtendTableView;
class AdminHost;
class QCloseDockWidget;
class QMenu;
class QItemSelection;
class TVpEntity;
class dictionaryTreeModel;

class TfrmDictionary : public QObject {
  Q_OBJECT

 public:
  explicit TfrmDictionary(AdminHost* window);
  ~TfrmDictionary() override;

  // A new dictionary: the root entity "...New" and the dock "Dictionary".
  void newDictionary();
  // Reads the project file into the application state and shows its tree; false, with the state
  // untouched, when the file is no project.
  bool readProject(const QString& path);
  // The tree of a project just read, in the dock "NewDictionary".
  void showProjectDictionaryDock(const QString& path);
  // The open dictionary tree as written to the project file; empty without a root entity.
  static QJsonObject rootEntityJson();
  // Deletes every dock of the main window when a dictionary dock is there.
  void closeDictionaryDocks();
  // A new lookup dock on the project's lookups in the main window's right area, in place of the
  // one before.
  void openLookupProperties();

  DictionaryExtendTreeView* treeView() const;
  // The entity behind the tree's current item, or null.
  TVpEntity* currentTreeEntity() const;
  // The entity menu for the current item (null without a selection); the caller owns it.
  QMenu* buildEntityMenu();
  const EntityTreeCommands& commands() const { return commands_; }

  // The Variables dock's parts (null before the dock exists).
  VariablesExtendTableView* variablesView() const;
  QLineEdit* filterEdit() const;
  VariableDiccionaryModel* variablesModel() const;
  VariablesDictionaryProxyModel* variablesProxy() const;
  TVpEntity* currentEntity() const { return currentEntity_; }
  const VariableClipboard& clipboard() const { return clipboard_; }
  // The variables menu for the current row; the caller owns it.
  QMenu* buildVariablesMenu();
  // The group submenu's entries: "blank" and then every group in use, sorted.
  QStringList groupNames() const { return groupNames_; }
  // The selected rows' variables in row order of the view.
  QList<TVpVariable*> selectedVariables() const;

  // The data source `file` of `kind` ("CSPRO", "CSV", "SPSS", "STATA"): its layout is read and its
  // properties dock shown in place of the one of that kind. Nothing is shown when it cannot be read.
  void openDataSourceDock(const QString& file, const QString& kind);
  // True when `dataProvider()` holds the source's layout. The published provider is taken only
  // when it was read from the same file as the same kind.
  bool openDSProperties(const QString& file, const QString& kind);
  // The provider of the project's CSV source, from its stored settings.
  bool buildCsvDataProvider();
  // Reads the layout of `file` through the importer made for it; false, with a box, when it has
  // no entry or the importer fails.
  bool importDataSourceLayout(const QString& file);
  // The provider's record types become the application state's.
  void collectRecordTypes(TVpDataProvider* provider);
  void showErrorBox(const QString& text, const QString& informativeText);
  // Tells why `file` could not be read and detaches it from the project.
  void reportDataSourceNotOpened(const QString& file, const QString& reason);
  // Deletes the main window's docks of that object name.
  void removeDocksNamed(const QString& name);
  TVpDataProvider* dataProvider() const { return dataProvider_; }
  // The docks of the data sources: leaving one resets the status bar.
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void signalKeyPress(const QModelIndex& index);
  void callCspro();

 public slots:
  void updateActions();
  QString formEntityName();
  void insertChild();
  void insertBrotherEntity();
  void renameEntity();
  void removeRow();
  void cutBranch();
  void pasteBranchUnder();
  void pasteBranchOver();
  void moveUpEntity();
  void moveDownEntity();
  void viewProperties();
  void viewProperties2(const QModelIndex& index);
  void slotCustomMenuRequested(const QPoint& pos);
  void slotTreeViewDictionaryClicked(const QModelIndex& index);
  void slotTreeViewDictionaryDoubleClicked(const QModelIndex& index);
  void on_displayMsgStatusBar(const QString& text);
  // Selects the first entity again, so that the variable view is rebuilt.
  void slotCallRefressVariable();

  // The Variables dock.
  void selectionChangedEntityTree();
  void filterChanged();
  void sectionClickedVariablesProperties(int logicalIndex);
  void slotVariablesTableViewClicked(const QModelIndex& index);
  void slotCustomVariableMenuRequested(const QPoint& pos);
  void selectVariableProperties();
  void renameVariableProperties();
  void renameVariableProperties2(const QModelIndex& index);
  void editVariableProperties();
  void editVariableProperties2(const QModelIndex& index);
  void copyVariableProperties();
  void cutVariableProperties();
  void pasteVariableProperties();
  void deleteVariablesProperties();
  void setGroupVariableSelect(int indexGroup);

 private:
  void connectTreeSignals();
  // Rebuilds the tree and sets the changed flag when `changed`.
  void afterEdit(bool changed);
  // Docks the tree in `dock`, named `name`.
  void addTreeDock(QCloseDockWidget* dock, const QString& name);
  void buildVariablesDock();
  void loadVariablesTable();
  TVpVariable* currentVariable() const;
  void afterVariableEdit(bool changed);

  QPointer<AdminHost> window_;
  EntityTreeCommands commands_;
  QPointer<DictionaryExtendTreeView> treeView_;
  QPointer<dictionaryTreeModel> treeModel_;
  QPointer<QCloseDockWidget> dictionaryDock_;
  QPersistentModelIndex lastClickedIndex_;
  QList<QMetaObject::Connection> treeConnections_;

  const QString noGroupName_ = "blank";
  TVpEntity* currentEntity_ = nullptr;
  VariableClipboard clipboard_;
  QStringList groupNames_;
  QPointer<QDockWidget> variablesDock_;
  QPointer<VariablesExtendTableView> variablesView_;
  QPointer<VariableDiccionaryModel> variablesModel_;
  QPointer<VariablesDictionaryProxyModel> variablesProxy_;
  QPointer<QLineEdit> filterEdit_;

  // Every layout this window read or built, the last one's importer among them: a provider may
  // stay published after its dock went.
  std::vector<std::unique_ptr<DataSourceLayout>> layouts_;
  TVpDataProvider* dataProvider_ = nullptr;
  QPointer<AppProperties> csvDock_;
  QPointer<AppProperties> csproDock_;
  QPointer<AppProperties> spssDock_;
  QPointer<AppProperties> stataDock_;
};
