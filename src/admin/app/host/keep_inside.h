#pragma once

// Where a dialog dropped at `dialog` goes so that it stays inside the main window's frame
// `mainWindow`: pulled back 10 pixels from the right and left edges, lifted above the bottom edge
// by `bottomMargin` as far as the top edge allows, and never above the top. An axis on which the dialog is larger than the main
// window (or as wide) is left alone: it could never fit and would creep back and forth.
#include <QPoint>
#include <QRect>

QPoint keepInside(const QRect& dialog, const QRect& mainWindow, int bottomMargin);
