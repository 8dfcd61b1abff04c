#pragma once

// The Window page: arranges the work area's sub-windows (side by side, one above the other,
// cascaded, minimised, as icons) and returns to tabs.

#include <QObject>

class QMdiArea;
namespace tt {
class Page;
}

class WindowToolBar : public QObject {
  Q_OBJECT

 public:
  WindowToolBar(tt::Page* page, QMdiArea* area, bool enabled);

 private slots:
  void on_vertical();
  void on_horizontal();
  void on_cascade();
  void on_minimizeAll();
  void on_arrangeIcons();
  void on_restore();

 private:
  QMdiArea* area_;
  // Set by Minimize All, so that Cascade restores every window first.
  bool allMinimized_ = false;
};
