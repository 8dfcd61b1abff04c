#pragma once

// The right-click menu of the count table: moving the current row up or down and deleting the
// selected rows; the window does each of them.

#include <QList>
#include <QMenu>
#include <QModelIndex>

class QAbstractItemView;
class QAction;
class TVpVariable;

class StsCountContextMenu : public QMenu {
  Q_OBJECT

 public:
  StsCountContextMenu(QAbstractItemView* view, QList<TVpVariable*>* list, QWidget* parent = nullptr);

  QAction* upAction() const { return up; }
  QAction* downAction() const { return down; }
  QAction* deleteAction() const { return erase; }

 signals:
  void refreshListViewElements(QList<TVpVariable*>* list);
  void deleteViewVariable(QModelIndex index);
  void deleteVariables(QModelIndexList indexes);
  void moveItemDown();
  void moveItemUp();

 public slots:
  void onMoveUp();
  void onMoveDown();
  void onDelete();

 private:
  QAbstractItemView* view;
  QList<TVpVariable*>* list;
  QAction* up = nullptr;
  QAction* down = nullptr;
  QAction* erase = nullptr;
};
