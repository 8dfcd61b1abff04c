#pragma once

// The dictionary window's controller: the entity tree dock over the open project's root entity,
// its context menu and its structural edits. The main window makes a new one for every project
// command; it stays, parented to the main window, to serve the docks it built.

#include <QJsonObject>
#include <QMetaObject>
#include <QModelIndex>
#include <QObject>
#include <QPointer>

#include "entity_tree_commands.h"

class DictionaryExtendTreeView;
class MainWindow;
class QCloseDockWidget;
class QMenu;
class QItemSelection;
class TVpEntity;
class dictionaryTreeModel;

class TfrmDictionary : public QObject {
  Q_OBJECT

 public:
  explicit TfrmDictionary(MainWindow* window);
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

  DictionaryExtendTreeView* treeView() const;
  // The entity behind the tree's current item, or null.
  TVpEntity* currentTreeEntity() const;
  // The entity menu for the current item (null without a selection); the caller owns it.
  QMenu* buildEntityMenu();
  const EntityTreeCommands& commands() const { return commands_; }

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

 private:
  void connectTreeSignals();
  // Rebuilds the tree and sets the changed flag when `changed`.
  void afterEdit(bool changed);
  void addTreeDock(const QString& title, const QString& name);

  QPointer<MainWindow> window_;
  EntityTreeCommands commands_;
  QPointer<DictionaryExtendTreeView> treeView_;
  QPointer<dictionaryTreeModel> treeModel_;
  QPointer<QCloseDockWidget> dictionaryDock_;
  QPersistentModelIndex lastClickedIndex_;
  QList<QMetaObject::Connection> treeConnections_;
};
