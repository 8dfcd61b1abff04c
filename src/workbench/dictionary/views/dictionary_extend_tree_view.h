#pragma once

// A tree view that turns F3, F8 and Ctrl+P on its current item into signals. Without a current
// item no key does anything, not even the standard ones.

#include <QModelIndex>
#include <QTreeView>

class DictionaryExtendTreeView : public QTreeView {
  Q_OBJECT

 public:
  explicit DictionaryExtendTreeView(QWidget* parent = nullptr);

 signals:
  void f3_PressEntityTreeView(QModelIndex index);
  void f8_PressEntityTreeView(QModelIndex index);
  void ctrlP_PressEntityTreeView(QModelIndex index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
