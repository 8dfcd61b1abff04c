// The ribbon offscreen: titles, button modes and menus, the Home tab, corner actions.
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest/QtTest>

#include <memory>

#include "gui_test_main.h"
#include "ribbon_support.h"

using namespace vortest::gui;

namespace {

// Fills toolbars from the sample ribbon and checks them through the widgets a user would touch.
// Buttons are found by their default action, and null comes back when no button carries it. The
// sample owns the actions and menus while the bar merely shows them, so the tests declare the
// sample first and the bar goes away before it.
QToolButton* buttonOf(QWidget* root, QAction* action) {
  for (QToolButton* button : root->findChildren<QToolButton*>())
    if (button->defaultAction() == action) return button;
  return nullptr;
}

}  // namespace

class RibbonTest : public QObject {
  Q_OBJECT

 private slots:
  void titlesStyleAndGeometry() {
    SampleRibbon sample;
    tt::TabToolbar bar(nullptr, 75, 3);
    sample.fill(bar);
    QCOMPARE(bar.pageCount(), 3);
    QCOMPARE(bar.pageTitle(1), QString(" Project "));
    QCOMPARE(bar.pageTitle(2), QString("  Dictionary  "));
    bar.setPageTitle(2, " Diccionario ");
    QCOMPARE(bar.pageTitle(2), QString(" Diccionario "));
    QCOMPARE(bar.styleName(), QString("Kool"));
    // An unknown style name is refused with false and leaves the current style in place.
    QVERIFY(!bar.setStyleName("Shiny"));
    QCOMPARE(bar.styleName(), QString("Kool"));
    QCOMPARE(bar.groupMaxHeight(), 75);
    QCOMPARE(bar.groupRowCount(), 3);
    // Groups may exceed the height of 75 by up to 6 pixels, so 81 still passes.
    for (tt::Group* group : bar.findChildren<tt::Group*>()) QVERIFY(group->maximumHeight() <= 75 + 6);
  }

  void buttonsKeepTheirModesAndMenus_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hasMenu");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("plain") << 0 << int(QToolButton::DelayedPopup) << false << true;
    QTest::newRow("split") << 1 << int(QToolButton::MenuButtonPopup) << true << true;
    // This button is disabled because its action is: SampleRibbon switches recentFiles off.
    QTest::newRow("menu only") << 2 << int(QToolButton::InstantPopup) << true << false;
  }
  void buttonsKeepTheirModesAndMenus() {
    QFETCH(int, which);
    QFETCH(int, mode);
    QFETCH(bool, hasMenu);
    QFETCH(bool, enabled);
    SampleRibbon sample;
    tt::TabToolbar bar;
    sample.fill(bar);
    // The index "which" picks the action: 0 open, 1 save, 2 recentFiles.
    QAction* action = QList<QAction*>{sample.open, sample.save, sample.recentFiles}[which];
    QToolButton* button = buttonOf(&bar, action);
    QVERIFY(button != nullptr);
    QCOMPARE(int(button->popupMode()), mode);
    QCOMPARE(button->menu() != nullptr, hasMenu);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(button->text(), action->text());
  }

  void menusAndActionsSurviveARebuild() {
    SampleRibbon sample;
    auto bar = std::make_unique<tt::TabToolbar>();
    sample.fill(*bar);
    // A QPointer turns null when its object is deleted, so it shows whether destroying the bar
    // took the menu or the action along. Both must survive to fill a second bar.
    QPointer<QMenu> recent = sample.recent;
    QPointer<QAction> save = sample.save;
    bar.reset();
    QVERIFY(!recent.isNull());
    QVERIFY(!save.isNull());
    tt::TabToolbar again;
    sample.fill(again);
    QCOMPARE(buttonOf(&again, sample.recentFiles)->menu(), sample.recent);
  }

  void homeReturnsToThePreviousPage() {
    SampleRibbon sample;
    tt::TabToolbar bar;
    sample.fill(bar);
    QCOMPARE(bar.currentTab(), 1);
    QSignalSpy home(&bar, &tt::TabToolbar::specialTabClicked);
    bar.setCurrentTab(2);
    // Selecting tab 0 on the inner tab bar acts like a click on Home: the signal fires once and
    // the ribbon goes back to page 2, so Home never stays current.
    bar.findChild<QTabBar*>()->setCurrentIndex(0);
    QCOMPARE(home.size(), 1);
    QCOMPARE(bar.currentTab(), 2);
    // The page stack has to return together with the tab, or the title and the content would
    // disagree.
    QCOMPARE(bar.findChild<QStackedWidget*>()->currentIndex(), 2);
  }

  void cornerActionsFire() {
    SampleRibbon sample;
    tt::TabToolbar bar;
    sample.fill(bar);
    QSignalSpy preferences(sample.preferences, &QAction::triggered);
    QSignalSpy mode(sample.mode, &QAction::triggered);
    QToolButton* m = buttonOf(&bar, sample.mode);
    QVERIFY(m != nullptr);
    m->click();
    QCOMPARE(mode.size(), 1);
    // Clicking one corner button must not fire the action of the other.
    QCOMPARE(preferences.size(), 0);
    buttonOf(&bar, sample.preferences)->click();
    QCOMPARE(preferences.size(), 1);
  }
};

VORX_GUI_TEST_MAIN(RibbonTest)
#include "ribbon_test.moc"
