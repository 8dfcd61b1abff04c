#include "keep_inside.h"

#include <algorithm>

QPoint keepInside(const QRect& dialog, const QRect& mainWindow, int bottomMargin) {
  const int x = dialog.x();
  const int y = dialog.y();
  const int w = dialog.width();
  const int h = dialog.height();
  const int mx = mainWindow.x();
  const int my = mainWindow.y();
  const int mw = mainWindow.width();
  const int mh = mainWindow.height();
  QPoint target(x, y);
  if (w < mw) {
    if (x + w >= mx + mw)
      target.setX(x - 10);
    else if (x <= mx)
      target.setX(x + 10);
  }
  if (h <= mh) {
    // Lifted no higher than the top: a dialog as tall as the main window sits on its top edge.
    if (y + h >= my + mh + bottomMargin) target.setY(std::max(my, my + mh - h - bottomMargin));
    if (y <= my) target.setY(my);
  }
  return target;
}
