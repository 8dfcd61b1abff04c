#pragma once

// The right-click menu of the area-list and view tables: quick view, moving the current row up or
// down, deleting the selected rows and editing a cell; the window does each of them.

#include <QList>
#include <QMenu>
#include <QModelIndex>

class QAbstractItemView;
class QAction;
class TVpVariable;

class StsAreaContextMenu : public QMenu {
  Q_OBJECT

 public:
  StsAreaContextMenu(QAbstractItemView* view, QList<TVpVariable*>* list, QWidget* parent = nullptr);

  QAction* quickAction() const { return quick; }
  QAction* upAction() const { return up; }
  QAction* downAction() const { return down; }
  QAction* deleteAction() const { return erase; }
  QAction* editAction() const { return edit; }

 signals:
  void quickViewVariable(TVpVariable* variable);
  void refreshListViewElements(QList<TVpVariable*>* list);
  void deleteViewVariable(QModelIndex index);
  void deleteVariables(QModelIndexList indexes);
  void moveItemDown();
  void moveItemUp();
  void editTableVariable(QModelIndex index);

 public slots:
  void onQuickView();
  void onMoveUp();
  void onMoveDown();
  void onDelete();
  void onEdit();

 private:
  QAbstractItemView* view;
  QList<TVpVariable*>* list;
  TVpVariable* variable = nullptr;
  QAction* quick = nullptr;
  QAction* up = nullptr;
  QAction* down = nullptr;
  QAction* erase = nullptr;
  QAction* edit = nullptr;
};
