#pragma once

// Moves the current row of a list shown in an item view one place up or down.

#include <QAbstractItemView>
#include <QList>
#include <QObject>

#include <memory>

class UtilTableView : public QObject {
  Q_OBJECT

 public:
  template <typename T>
  struct Moved {
    QList<T*>* list;
    int row;
  };

  // Moves the item of the view's current row down (direction 1) or up (any other value). When
  // nothing moves, the list is unchanged and the row is 0.
  template <typename T>
  static std::unique_ptr<Moved<T>> moveItem(QAbstractItemView* view, QList<T*>* list, int direction) {
    const int row = movableRow(view, list->size(), direction);
    if (row < 0) return std::make_unique<Moved<T>>(Moved<T>{list, 0});
    const int target = direction == 1 ? row + 1 : row - 1;
    list->move(row, target);
    return std::make_unique<Moved<T>>(Moved<T>{list, target});
  }
  template <typename T>
  static std::unique_ptr<Moved<T>> moveItemDown(QAbstractItemView* view, QList<T*>* list) {
    return moveItem(view, list, 1);
  }
  template <typename T>
  static std::unique_ptr<Moved<T>> moveItemUp(QAbstractItemView* view, QList<T*>* list) {
    return moveItem(view, list, 0);
  }

 private:
  // The current row when it can move that way, else -1.
  static int movableRow(QAbstractItemView* view, int size, int direction);
};
