#include "forms/screen_fit.h"

#include <QEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

namespace vorxgui {

namespace {

// Marks of the helpers below on the widgets they serve, so that each is installed once.
const char* const kFitOnShow = "vorxgui_fitOnShow";
const char* const kWholeSubWindows = "vorxgui_wholeSubWindows";

void fit(QWidget* window) {
  if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  const QRect frame = window->frameGeometry();
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr) screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QRect fitted = frameInside(frame, area);
  if (fitted == frame) return;
  // The frame's borders and title bar stay what they are; the window's own part takes the cut. A
  // minimum size larger than the work area keeps the window larger; its top left corner then
  // stays in view, with the title bar.
  const QSize borders = frame.size() - window->size();
  if (fitted.size() != frame.size()) window->resize(fitted.size() - borders);
  window->move(frameInside(QRect(fitted.topLeft(), window->size() + borders), area).topLeft());
}

// The borders a window manager adds are known only once the window shows: the first showing
// fits the window again, as soon as its frame is there.
class FitOnShow : public QObject {
 public:
  explicit FitOnShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      QPointer<QWidget> window = static_cast<QWidget*>(watched);
      watched->removeEventFilter(this);
      watched->setProperty(kFitOnShow, false);
      deleteLater();
      fit(window);
      QTimer::singleShot(0, window, [window] {
        if (window != nullptr) fit(window);
      });
    }
    return false;
  }
};

// Gives every sub-window that joins the area a minimum taken from its layout, kept up to date
// as its contents change (another language, a panel opened).
class WholeSubWindows : public QObject {
 public:
  explicit WholeSubWindows(QWidget* viewport) : QObject(viewport) { viewport->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ChildPolished) {
      auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child());
      if (sub != nullptr && sub->layout() != nullptr) sub->layout()->setSizeConstraint(QLayout::SetMinimumSize);
    }
    return false;
  }
};

class ScrollingTabRows : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish)
      if (auto* tabs = qobject_cast<QTabBar*>(watched)) {
        tabs->setUsesScrollButtons(true);
        tabs->setElideMode(Qt::ElideNone);
      }
    return false;
  }
};

}  // namespace

QRect frameInside(QRect frame, const QRect& area) {
  if (!area.isValid()) return frame;
  frame.setWidth(qMin(frame.width(), area.width()));
  frame.setHeight(qMin(frame.height(), area.height()));
  if (frame.right() > area.right()) frame.moveRight(area.right());
  if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
  if (frame.left() < area.left()) frame.moveLeft(area.left());
  if (frame.top() < area.top()) frame.moveTop(area.top());
  return frame;
}

void keepOnScreen(QWidget* window) {
  if (window == nullptr || !window->isWindow()) return;
  fit(window);
  if (!window->isVisible() && !window->property(kFitOnShow).toBool()) {
    window->setProperty(kFitOnShow, true);
    new FitOnShow(window);
  }
}

void keepSubWindowsWhole(QMdiArea* area) {
  if (area == nullptr || area->property(kWholeSubWindows).toBool()) return;
  area->setProperty(kWholeSubWindows, true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  new WholeSubWindows(area->viewport());
}

void scrollOverflowingTabRows() {
  static ScrollingTabRows* filter = nullptr;
  if (filter != nullptr || QCoreApplication::instance() == nullptr) return;
  filter = new ScrollingTabRows();
  filter->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace vorxgui
