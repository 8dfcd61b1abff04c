#pragma once

// The right-click menu of a list of the frequency, cross-tabulation and function windows: the
// item's name, quick view, moving it up or down, cut and paste of rows through the clipboard,
// and delete, which the window does.

#include <QList>
#include <QMenu>
#include <QModelIndex>

class QAbstractItemView;
class QAction;
class TVpVariable;

class StsContextMenu : public QMenu {
  Q_OBJECT

 public:
  StsContextMenu(QAbstractItemView* view, QList<TVpVariable*>* list, QWidget* parent = nullptr);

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

 private:
  QAction* entry(const QString& text, const QString& icon, const char* slot,
                 const QKeySequence& shortcut = QKeySequence());
  // Moves the current item by `step` rows when the list and the selection allow it.
  void move(int step);

  QAbstractItemView* view;
  QList<TVpVariable*>* list;
  TVpVariable* current = nullptr;
};
