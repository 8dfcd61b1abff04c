#pragma once

// How the workbench opens its windows in the main window's work area: each in a sub-window of its
// own that lies inside the area, in the view mode the user chose (tabs or sub-windows).

#include <QSize>
#include <Qt>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace workarea {

// Puts `widget` into a new sub-window of `area` with `flags`, of `size` when that is valid, shows
// it and keeps it inside the area. The area's view mode is left as it is.
QMdiSubWindow* open(QMdiArea* area, QWidget* widget, const QSize& size = QSize(),
                    Qt::WindowFlags flags = Qt::WindowFlags());

// A sub-window shown in its normal state is moved, and shrunk when it is larger, so that it lies
// inside the visible part of its area. Nothing while the area is hidden.
void keepInside(QMdiSubWindow* sub);

}  // namespace workarea
