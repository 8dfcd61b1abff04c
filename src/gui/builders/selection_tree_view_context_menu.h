#pragma once

// The right-click menu of the selection builder's area tree. It offers the builder's tool-bar
// commands again: the entries copy the enabled and checked states of the builder's actions, found
// by object name, and emit signals the builder connects to the same slots as those actions. A
// missing action leaves its entry disabled. The menu is built only on a unit.

#include <QMenu>
#include <QModelIndex>

class QAbstractItemView;
class QAction;
class SelectionTreeUnit;

class SelectionTreeViewContextMenu : public QMenu {
  Q_OBJECT

 public:
  SelectionTreeViewContextMenu(QAbstractItemView* tree, SelectionTreeUnit* unit, QWidget* toolBar,
                               QWidget* statusBar, QWidget* parent = nullptr);

 signals:
  void quickView(QModelIndex currentIndex);
  void markState(bool state);
  void saveSelection();
  void saveAsSelection();
  void clearSelection();
  void expandSelection(bool state, QModelIndex index);
  void completeCode(bool show);
  void entityName(bool show);
  void statusBarState(bool state);
  void groupDefinition();

 public slots:
  void onItemClick();
  void onQuickView();
  void onSelectArea();
  void onExpandSelection();
  void onClearAll();
  void onSave();
  void onSaveAs();
  void onCompleteCode();
  void onEntityName();
  void onDefGroup();
  void onToolBar();
  void onStatusBar();

 private:
  // The builder's action of that object name, or null.
  QAction* toolBarAction(const char* objectName) const;

  SelectionTreeUnit* unit;
  QModelIndex currentIndex;
  QWidget* toolBar;
  QWidget* statusBar;
  bool clearArea = false;
  QAction* completeCodeEntry = nullptr;
  QAction* entityNameEntry = nullptr;
  QAction* toolBarEntry = nullptr;
  QAction* statusBarEntry = nullptr;
};
