#pragma once

// The right-click menu of a variable list of the assistants and statistics windows: quick view,
// moving a variable up or down, cut and paste of rows through the clipboard, and delete, which
// the window does.

#include <QList>
#include <QMenu>
#include <QModelIndex>

class QAbstractItemView;
class QAction;
class TVpVariable;

class ListViewContextMenu : public QMenu {
  Q_OBJECT

 public:
  ListViewContextMenu(QAbstractItemView* view, QList<TVpVariable*>* list, QWidget* parent = nullptr);

 signals:
  void quickViewVariable(TVpVariable* currentData);
  void refreshListViewElements(QList<TVpVariable*>* list);
  void deleteViewVariable(QModelIndex currentIndex);

 public slots:
  void onItemClick();
  void onQuickView();
  void onMoveUp();
  void onMoveDown();
  void onCut();
  void onPaste();
  void onDelete();

 protected:
  // Called by Cut with the cut indexes, sorted, before the rows leave the view; the base keeps
  // its list as it is.
  virtual void cutFromList(const QModelIndexList& indexes, QList<TVpVariable*>* list);

 private:
  // Moves the current variable by `step` rows when the list and the selection allow it.
  void move(int step);

  QAbstractItemView* view;
  QList<TVpVariable*>* list;
  TVpVariable* current = nullptr;
};
