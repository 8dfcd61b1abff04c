#pragma once

// The ribbon: a tool bar holding a row of tabs over a stack of pages; each page a row of groups
// of large buttons with their text under the icon. Buttons show actions and menus they do not own,
// so both survive a rebuild of the bar.

#include <QFrame>
#include <QList>
#include <QMenu>
#include <QString>
#include <QToolBar>
#include <QToolButton>

class QHBoxLayout;
class QStackedWidget;
class QTabBar;

namespace tt {

class Group : public QFrame {
  Q_OBJECT

 public:
  Group(const QString& title, int height, QWidget* parent);
  // A large button for `action` in `mode`, with `menu` (not owned) under its arrow when given.
  QToolButton* addAction(QToolButton::ToolButtonPopupMode mode, QAction* action, QMenu* menu = nullptr);

 private:
  QHBoxLayout* buttons_;
  int height_;
};

class Page : public QWidget {
  Q_OBJECT

 public:
  Page(int groupHeight, QWidget* parent);
  Group* addGroup(const QString& title);

 private:
  QHBoxLayout* groups_;
  int groupHeight_;
};

class TabToolbar : public QToolBar {
  Q_OBJECT

 public:
  explicit TabToolbar(QWidget* parent = nullptr, int groupMaxHeight = 75, int groupRowCount = 3);

  Page* addPage(const QString& title);
  // The registered styles: "Default" and "Kool"; false (nothing changes) for any other name.
  bool setStyleName(const QString& name);
  QString styleName() const { return style_; }
  static QStringList styleNames();
  // Tab 0 becomes a tab that shows no page of its own: clicking it returns to the page shown
  // before. Enabling it selects tab 1.
  void setSpecialTabEnabled(bool enabled);
  void addCornerAction(QAction* action);
  void setCurrentTab(int index);
  int currentTab() const;
  int pageCount() const;
  void setPageTitle(int index, const QString& title);
  QString pageTitle(int index) const;
  int groupMaxHeight() const { return groupMaxHeight_; }
  int groupRowCount() const { return groupRowCount_; }

 signals:
  void specialTabClicked();

 private:
  void onTabChanged(int index);
  void showPageSize();

  QTabBar* tabs_;
  QToolBar* corner_;
  QStackedWidget* pages_;
  QString style_;
  int groupMaxHeight_;
  int groupRowCount_;
  bool specialTab_ = false;
  int previousTab_ = -1;
};

}  // namespace tt
