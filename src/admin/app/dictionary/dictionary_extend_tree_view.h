#pragma once

// The entity tree of the dictionary window. F3 asks for the properties of the current entity;
// without a current entity the key is dropped.
#include <QModelIndex>
#include <QTreeView>

class DictionaryExtendTreeView : public QTreeView {
  Q_OBJECT

 public:
  explicit DictionaryExtendTreeView(QWidget* parent = nullptr);

 signals:
  void signalKeyPress(const QModelIndex& index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
