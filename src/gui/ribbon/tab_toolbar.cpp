/*
 * Builds a tool bar with a row of tabs and a corner tool bar above a stack of pages. A tab and its
 * page share one index: addPage appends to both, and onTabChanged carries a change of tab over to
 * the stack, so selection starts at tabs_. While tab 0 is special, onTabChanged answers it with a
 * signal and goes back to previousTab_. The stack sits in a PageStrip, which grows while its
 * scroll bar is shown.
 */
#include "ribbon/tab_toolbar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace tt {

namespace {

const char* const kDefaultStyle = "";
// Style sheets write the :: of a namespace as --, so renaming tt, TabToolbar or Group means
// changing these selectors too.
const char* const kKoolStyle =
    "tt--TabToolbar { background: #f3f5f8; border-bottom: 1px solid #b8c4d6; }"
    "QTabBar::tab { padding: 4px 12px; background: #e4e9f1; border: 1px solid #b8c4d6; border-bottom: none; }"
    "QTabBar::tab:selected { background: #ffffff; }"
    "tt--Group { background: #ffffff; border: 1px solid #d5dce7; border-radius: 3px; }"
    "QToolButton { border: none; padding: 2px; }"
    "QToolButton[popupMode=\"1\"] { padding-right: 14px; }"
    "QToolButton::menu-button { border: none; width: 12px; }"
    "QToolButton:hover { background: #dbe7f7; }";

// The pages in a strip that scrolls sideways where a page is wider than the window (longer texts,
// a larger font): the scroll bar then shows below the page, which keeps its whole height.
class PageStrip : public QScrollArea {
 public:
  PageStrip(QWidget* pages, int height, QWidget* parent) : QScrollArea(parent), height_(height) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page stretches with the strip and scrolls only when its minimum width exceeds the room.
    setWidgetResizable(true);
    setWidget(pages);
    horizontalScrollBar()->installEventFilter(this);
    setFixedHeight(height_);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == horizontalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
      // With the default group height, height_ is 75 + 14 = 89: a scroll bar 15 high makes the
      // strip 104, and hiding it brings back 89.
      setFixedHeight(height_ + (event->type() == QEvent::Show ? horizontalScrollBar()->sizeHint().height() : 0));
      // The tool bar that holds the ribbon keeps the height it has until told, with what lies
      // between.
      for (QWidget* above = parentWidget(); above != nullptr; above = above->parentWidget()) {
        above->updateGeometry();
        if (qobject_cast<QToolBar*>(above) != nullptr) break;
      }
    }
    // QScrollArea filters its own widget's events to follow size changes, so everything is passed
    // on, the scroll bar's events included.
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  int height_;
};

}  // namespace

Group::Group(const QString& title, int height, QWidget* parent) : QFrame(parent), height_(height) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(0);
  buttons_ = new QHBoxLayout();
  buttons_->setSpacing(2);
  layout->addLayout(buttons_);
  if (!title.isEmpty()) {
    auto* label = new QLabel(title, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
  }
  setMaximumHeight(height + 6);
}

QToolButton* Group::addAction(QToolButton::ToolButtonPopupMode mode, QAction* action, QMenu* menu) {
  auto* button = new QToolButton(this);
  button->setDefaultAction(action);
  // Set after the default action, because setDefaultAction chooses a popup mode itself for an
  // action that has a menu.
  button->setPopupMode(mode);
  if (menu != nullptr) button->setMenu(menu);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // The icon gets what the text line and 16 pixels of spacing leave: 75 with a 15 pixel font gives
  // 44. A height of 40 would leave 9, so the lower limit of 16 applies.
  const int icon = qMax(16, height_ - fontMetrics().height() - 16);
  button->setIconSize(QSize(icon, icon));
  button->setFixedHeight(height_);
  button->setAutoRaise(true);
  buttons_->addWidget(button);
  return button;
}

Page::Page(int groupHeight, QWidget* parent) : QWidget(parent), groupHeight_(groupHeight) {
  groups_ = new QHBoxLayout(this);
  groups_->setContentsMargins(4, 2, 4, 2);
  groups_->setSpacing(4);
  groups_->addStretch(1);
}

Group* Page::addGroup(const QString& title) {
  auto* group = new Group(title, groupHeight_, this);
  // The stretch from the constructor must stay last to keep the groups on the left. With it alone
  // count() is 1, so the first group goes in at 0, the next at 1.
  groups_->insertWidget(groups_->count() - 1, group);
  return group;
}

TabToolbar::TabToolbar(QWidget* parent, int groupMaxHeight, int groupRowCount)
    : QToolBar(parent), groupMaxHeight_(groupMaxHeight), groupRowCount_(groupRowCount) {
  setMovable(false);
  setFloatable(false);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* top = new QHBoxLayout();
  tabs_ = new QTabBar(body);
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  // A row of titles wider than the window scrolls, whatever the style prefers; titles stay whole.
  tabs_->setUsesScrollButtons(true);
  tabs_->setElideMode(Qt::ElideNone);
  corner_ = new QToolBar(body);
  corner_->setIconSize(QSize(20, 20));
  // The corner's actions stay in view; the row of titles gives way and scrolls.
  corner_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
  top->addWidget(tabs_);
  top->addStretch(1);
  top->addWidget(corner_);
  layout->addLayout(top);
  pages_ = new QStackedWidget();
  pages_->setFixedHeight(groupMaxHeight + 14);
  layout->addWidget(new PageStrip(pages_, groupMaxHeight + 14, body));
  addWidget(body);
  connect(tabs_, &QTabBar::currentChanged, this, &TabToolbar::onTabChanged);
  setStyleName("Default");
}

Page* TabToolbar::addPage(const QString& title) {
  auto* page = new Page(groupMaxHeight_, pages_);
  pages_->addWidget(page);
  // The first tab added becomes current and would emit currentChanged; with the special tab
  // enabled that would report a click nobody made. With signals blocked, previousTab_, the page
  // and the page sizes are brought into step by hand below.
  const QSignalBlocker blocker(tabs_);
  tabs_->addTab(title);
  if (tabs_->count() == 1) previousTab_ = 0;
  pages_->setCurrentIndex(tabs_->currentIndex());
  showPageSize();
  return page;
}

QStringList TabToolbar::styleNames() { return {"Default", "Kool"}; }

bool TabToolbar::setStyleName(const QString& name) {
  if (name == "Default")
    setStyleSheet(kDefaultStyle);
  else if (name == "Kool")
    setStyleSheet(kKoolStyle);
  else
    return false;
  style_ = name;
  return true;
}

void TabToolbar::setSpecialTabEnabled(bool enabled) {
  specialTab_ = enabled;
  // Moving off tab 0 runs onTabChanged, which leaves previousTab_ at 1, a tab with a page to
  // return to. With fewer than two tabs only the flag is set, and the selection stays as it is.
  if (enabled && tabs_->count() > 1) setCurrentTab(1);
}

void TabToolbar::addCornerAction(QAction* action) { corner_->addAction(action); }

// Works like a click: while the special tab is enabled, moving to index 0 emits specialTabClicked
// and the selection goes back.
void TabToolbar::setCurrentTab(int index) { tabs_->setCurrentIndex(index); }

int TabToolbar::currentTab() const { return tabs_->currentIndex(); }

int TabToolbar::pageCount() const { return tabs_->count(); }

void TabToolbar::setPageTitle(int index, const QString& title) { tabs_->setTabText(index, title); }

QString TabToolbar::pageTitle(int index) const { return tabs_->tabText(index); }

// With previousTab_ at 2, a click on the special tab emits the signal, sets the tab back to 2 and
// leaves pages_ alone. During the signal currentTab() still gives 0. previousTab_ is read only
// afterwards, so a tab that a directly connected slot selects is kept.
void TabToolbar::onTabChanged(int index) {
  if (specialTab_ && index == 0) {
    emit specialTabClicked();
    const QSignalBlocker blocker(tabs_);
    tabs_->setCurrentIndex(previousTab_);
    return;
  }
  previousTab_ = index;
  pages_->setCurrentIndex(index);
  showPageSize();
}

// Must run after each change of the stack's current index: a page shown while still set to Ignored
// would not claim its width, and the strip would squeeze it instead of scrolling.
void TabToolbar::showPageSize() {
  // Only the page shown asks for room: a narrow page needs no scrolling for a wide one hidden.
  for (int i = 0; i < pages_->count(); ++i)
    pages_->widget(i)->setSizePolicy(i == pages_->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                     QSizePolicy::Preferred);
}

}  // namespace tt
