/*
 * Builds two groups of buttons on a ribbon page and carries out their actions on one QMdiArea.
 * Each arrangement takes the sub-windows in creation order, does nothing when there are none, and
 * puts the area into sub-window view; Restore goes back to tabs. Minimize All leaves a flag behind
 * that tells Cascade to bring the windows back first.
 */
#include "window_tool_bar.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "ribbon_page.h"

WindowToolBar::WindowToolBar(tt::Page* page, QMdiArea* area, bool enabled) : QObject(page), area_(area) {
  struct Button {
    const char* text;
    const char* icon;
    void (WindowToolBar::*handler)();
  };
  // QT_TR_NOOP only marks the labels for the translation tools; tr(button.text) below looks them
  // up at run time. Table order is button order.
  const Button arrange[] = {{QT_TR_NOOP("Tile vertical"), "48px-Win-Horizontal.png", &WindowToolBar::on_vertical},
                            {QT_TR_NOOP("Tile horizontal"), "48px-Win-Vertical.png", &WindowToolBar::on_horizontal},
                            {QT_TR_NOOP("Cascade"), "48px-Win-Cascade.png", &WindowToolBar::on_cascade},
                            {QT_TR_NOOP("Minimize All"), "48px-Win-Minimize.png", &WindowToolBar::on_minimizeAll},
                            {QT_TR_NOOP("Arrange Icons"), "48px-Win-Icons.png", &WindowToolBar::on_arrangeIcons}};
  tt::Group* group = page->addGroup("");
  for (const Button& button : arrange) {
    QAction* action = ribbonpage::action(this, tr(button.text), button.icon);
    group->addAction(QToolButton::DelayedPopup, action);
    connect(action, &QAction::triggered, this, button.handler);
  }
  QAction* restore = ribbonpage::action(this, tr("Restore"), "48px-Win-Tabs.png");
  page->addGroup("")->addAction(QToolButton::DelayedPopup, restore);
  // `enabled` governs this button alone, not the five arrangement buttons.
  restore->setEnabled(enabled);
  connect(restore, &QAction::triggered, this, &WindowToolBar::on_restore);
}

void WindowToolBar::on_vertical() {
  const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  area_->setViewMode(QMdiArea::SubWindowView);
  // Integer division: three windows in an area 1000 wide get 333 each, at x 0, 333 and 666. The
  // empty check above also keeps the divisor from being zero.
  const int width = area_->width() / windows.size();
  int x = 0;
  for (QMdiSubWindow* window : windows) {
    if (window->isMinimized()) window->showNormal();
    window->setGeometry(x, 0, width, area_->height());
    // Advances by the width the window really took, which a minimum size can make larger than its
    // share.
    x += window->width();
  }
}

void WindowToolBar::on_horizontal() {
  const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  area_->setViewMode(QMdiArea::SubWindowView);
  const int height = area_->height() / windows.size();
  int y = 0;
  for (QMdiSubWindow* window : windows) {
    if (window->isMinimized()) window->showNormal();
    window->setGeometry(0, y, area_->width(), height);
    y += window->height();
  }
  allMinimized_ = false;
}

void WindowToolBar::on_cascade() {
  const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  // Windows minimised one at a time do not set the flag, so they are not restored here.
  if (allMinimized_) {
    for (QMdiSubWindow* window : windows) window->showNormal();
    allMinimized_ = false;
  }
  area_->setViewMode(QMdiArea::SubWindowView);
  area_->cascadeSubWindows();
}

void WindowToolBar::on_minimizeAll() {
  const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  area_->setViewMode(QMdiArea::SubWindowView);
  for (QMdiSubWindow* window : windows) window->showMinimized();
  allMinimized_ = true;
}

// Ends with restored windows in a tiled grid, not with icons; creation order stays the area's
// activation order afterwards.
void WindowToolBar::on_arrangeIcons() {
  const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  for (QMdiSubWindow* window : windows) window->showNormal();
  area_->setActivationOrder(QMdiArea::CreationOrder);
  area_->setViewMode(QMdiArea::SubWindowView);
  area_->tileSubWindows();
}

void WindowToolBar::on_restore() { area_->setViewMode(QMdiArea::TabbedView); }
