/*
 * Shows the layer names of the shared map view in a dock and turns mouse actions on them into view
 * changes or a menu. The rows hold only text, so a double click looks its layer up by name and
 * does nothing when that layer is gone. Nothing here watches the layers: refill() has to be called
 * after they change. Moving the current row changes the list alone, not the order of the layers.
 */
#include "sidebar.h"

#include <QEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "layer_map_context_menu.h"
#include "shape_view.h"

using cl::DataManagement::ShapeView;

Sidebar::Sidebar(QWidget* parent, LayerMapViewer* viewer) : QDockWidget(parent), viewer_(viewer) {
  setObjectName(QStringLiteral("Sidebar"));
  retranslate();
  resize(200, 462);
  setMinimumSize(111, 141);
  setMaximumSize(200, 524287);
  setBaseSize(0, 0);
  // Movable is the only feature set, so the dock can be neither closed nor floated by the user.
  setFeatures(QDockWidget::DockWidgetMovable);
  setCursor(Qt::PointingHandCursor);

  auto* contents = new QWidget(this);
  contents->setObjectName(QStringLiteral("dockWidgetContents"));
  auto* layout = new QVBoxLayout(contents);
  layout->setObjectName(QStringLiteral("verticalLayout"));
  list_ = new QListWidget(contents);
  list_->setObjectName(QStringLiteral("listWidget"));
  list_->setAutoFillBackground(true);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(list_);
  setWidget(contents);

  connect(list_, &QListWidget::itemDoubleClicked, this, &Sidebar::doubleClickItem);
  connect(list_, &QListWidget::itemClicked, this, &Sidebar::clickItem);
  connect(list_, &QListWidget::customContextMenuRequested, this, &Sidebar::on_ContextMenuRequested);
}

void Sidebar::retranslate() { setWindowTitle(tr("Layers")); }

void Sidebar::changeEvent(QEvent* event) {
  QDockWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// Clearing deletes the items and the selection with them, so item pointers obtained earlier must
// not be used after a refill.
void Sidebar::refill() {
  list_->clear();
  int row = 0;
  for (const std::string& name : ShapeView::instance()->layers().layerNames())
    list_->insertItem(row++, QString::fromStdString(name));
}

QList<QListWidgetItem*> Sidebar::items() const {
  QList<QListWidgetItem*> all;
  for (int row = 0; row < list_->count(); ++row) all << list_->item(row);
  return all;
}

QListWidgetItem* Sidebar::firstItem() const { return list_->count() > 0 ? list_->item(0) : nullptr; }

QListWidgetItem* Sidebar::lastItem() const { return list_->count() > 0 ? list_->item(list_->count() - 1) : nullptr; }

QList<QListWidgetItem*> Sidebar::selectedItems() const { return list_->selectedItems(); }

// A move needs at least two rows. An empty selection passes this test as well; only a multiple
// selection fails it.
bool Sidebar::canMoveSelection() const { return list_->count() >= 2 && list_->selectedItems().size() <= 1; }

// With row 2 current, row 1 becomes current and 2 is returned. Row 0, or no current row (-1), has
// nowhere to go.
int Sidebar::moveCurrentUp() {
  const int row = list_->currentRow();
  if (row <= 0) return -1;
  list_->setCurrentRow(row - 1);
  return row;
}

// In a list of three, row 1 moves to 2 and returns 1, while row 2 is the last and gives -1.
int Sidebar::moveCurrentDown() {
  const int row = list_->currentRow();
  if (row == -1 || row == list_->count() - 1) return -1;
  list_->setCurrentRow(row + 1);
  return row;
}

void Sidebar::selectFirstRow() { list_->setCurrentRow(0); }

void Sidebar::doubleClickItem(QListWidgetItem* item) {
  ShapeView* view = ShapeView::instance();
  cl::LayerIterator layer = view->layers().findLayer(item->text().toStdString());
  if (view->layers().isEnd(layer)) return;
  view->view().fitToLayer(layer);
  if (auto* observer = view->view().observer()) observer->refreshView();
}

void Sidebar::clickItem(QListWidgetItem*) {}

void Sidebar::on_ContextMenuRequested(const QPoint& pos) {
  // The menu deletes itself when it closes.
  auto* menu = new LayerMapContextMenu(viewer_, nullptr);
  // The position is relative to the list but is mapped from the dock, so y is shifted first: (10,
  // 20) is mapped as (10, 65).
  const QPoint global = mapToGlobal(QPoint(pos.x(), pos.y() + 45));
  // The call returns while the menu is still open, so the signal below goes out with a live menu.
  menu->popup(global);
  emit contextMenuShown(menu, global);
}
