/*
 * Adds a widget to an MDI area as a sub-window, shows it, and then fits the sub-window into the
 * area's viewport.
 */
#include "work_area.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace workarea {

QMdiSubWindow* open(QMdiArea* area, QWidget* widget, const QSize& size, Qt::WindowFlags flags) {
  if (area == nullptr || widget == nullptr) return nullptr;
  QMdiSubWindow* sub = area->addSubWindow(widget, flags);
  if (size.isValid()) sub->resize(size);
  widget->show();
  keepInside(sub);
  return sub;
}

void keepInside(QMdiSubWindow* sub) {
  if (sub == nullptr || sub->isMaximized() || sub->isMinimized()) return;
  QMdiArea* area = sub->mdiArea();
  if (area == nullptr || !area->isVisible()) return;
  const QRect room = area->viewport()->rect();
  if (room.isEmpty()) return;
  const QSize fitted = sub->size().boundedTo(room.size());
  // `fitted` is never wider than the room, so the upper bound is at least 0: room 800, window 300
  // and x 700 give x 500.
  const int x = qBound(0, sub->x(), room.width() - fitted.width());
  const int y = qBound(0, sub->y(), room.height() - fitted.height());
  sub->setGeometry(x, y, fitted.width(), fitted.height());
}

}  // namespace workarea
