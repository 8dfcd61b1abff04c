#pragma once

// Top-level windows open on the screen, never beyond its work area: whatever size and place they
// were given in code or restored from settings written on another, larger monitor.

#include <QRect>

class QMdiArea;
class QWidget;

namespace vorxgui {

// The frame `frame` moved into `area`, and cut to `area`'s size first where it is larger.
QRect frameInside(QRect frame, const QRect& area);

// Keeps the frame of the top-level `window` inside the available geometry of the screen it opens
// on (the one under its frame's centre, else its own, else the primary one): moved in, and
// shrunk to fit where the window is larger than that work area. A window not shown yet is fitted
// again when it first shows, once its borders are known. A child widget is left alone.
void keepOnScreen(QWidget* window);

// The sub-windows of `area` never become smaller than their contents need: each one's minimum
// follows its layout, and the area scrolls where a sub-window is larger than the room it has.
void keepSubWindowsWhole(QMdiArea* area);

// Every tab row of the program, those of the work area and of the dialogs included, scrolls with
// arrow buttons where its tabs are wider than the room it has, and shows each title whole, even
// under a style that prefers no arrows or cut titles. Called once, after the application exists.
void scrollOverflowingTabRows();

}  // namespace vorxgui
