#pragma once

// The Layers dock of the map viewer: the layer names, top layer first. Its selection names the
// layer the window's operations act on; a double click fits the map to a layer; a right click
// opens the layer menu for the window.

#include <QDockWidget>
#include <QList>
#include <QPoint>

class LayerMapViewer;
class QListWidget;
class QListWidgetItem;

class Sidebar : public QDockWidget {
  Q_OBJECT

 public:
  // `viewer` receives the menu's entries; it is not owned.
  Sidebar(QWidget* parent, LayerMapViewer* viewer);

  void refill();
  QList<QListWidgetItem*> items() const;
  QListWidgetItem* firstItem() const;
  QListWidgetItem* lastItem() const;
  QList<QListWidgetItem*> selectedItems() const;
  bool canMoveSelection() const;
  // Make the row above (below) current; the row that was current, or -1 when there is no move.
  int moveCurrentUp();
  int moveCurrentDown();
  void selectFirstRow();
  QListWidget* list() const { return list_; }

 signals:
  // The layer menu just shown, at its screen position (tests find it here).
  void contextMenuShown(QWidget* menu, QPoint globalPos);

 protected:
  void changeEvent(QEvent* event) override;

 private slots:
  void doubleClickItem(QListWidgetItem* item);
  void clickItem(QListWidgetItem* item);
  void on_ContextMenuRequested(const QPoint& pos);

 private:
  void retranslate();

  QListWidget* list_;
  LayerMapViewer* viewer_;
};
