// The menu base of the recent-file menus: its entry limit, its path entries and the tool tip of
// the hovered entry.
#include <QAction>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QtTest/QtTest>

#include "builders/tool_tip_button_menu.h"
#include "gui_test_main.h"
#include "text/gui_fonts.h"
#include "text/path_string.h"

using namespace vortest::gui;

// Exercises the menu class directly, without a recent-file list behind it. A path entry shows a
// text shortened to fit a pixel width but keeps the whole path as its tool tip, and the menu
// displays that tip itself when a help event arrives over the active entry. The last test covers
// deferred deletion.
class ToolTipButtonMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void pathEntriesAreShortenedButKeepTheWholePath() {
    ToolTipButtonMenu menu(nullptr, 7);
    QCOMPARE(menu.entryLimit(), 7);
    QVERIFY(menu.fileList().isEmpty());
    const QString shortPath = "/data/a.spc";
    const QString longPath = "/data/surveys/2026/census/provinces/programs/households_by_province.spc";
    QAction* shortEntry = menu.addPathEntry(shortPath);
    QAction* longEntry = menu.addPathEntry(longPath);
    QCOMPARE(shortEntry->text(), shortPath);
    QCOMPARE(shortEntry->toolTip(), shortPath);
    QVERIFY(longEntry->text().contains("..."));
    QVERIFY(longEntry->text().endsWith("households_by_province.spc"));
    // The expected text is computed with the same width and font because the cut depends on font
    // metrics, which differ between machines.
    QCOMPARE(longEntry->text(), vorxtext::shortenPath(longPath, 200, QFontMetrics(GuiFonts::font("Arial", 10))));
    QCOMPARE(longEntry->toolTip(), longPath);
  }

  void theHoveredEntryShowsItsToolTip() {
    ToolTipButtonMenu menu(nullptr, 10);
    QAction* entry = menu.addPathEntry("/data/surveys/census.vxdb");
    QAction* bare = menu.addAction("New");
    bare->setToolTip(" ");
    // popup() returns at once, where exec() would block the test until the menu closed.
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    // The entry is made active by hand, as no real mouse hovers over it; the event position is its
    // centre, given in both menu and screen coordinates.
    menu.setActiveAction(entry);
    QHelpEvent request(QEvent::ToolTip, menu.actionGeometry(entry).center(),
                       menu.mapToGlobal(menu.actionGeometry(entry).center()));
    QCoreApplication::sendEvent(&menu, &request);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("/data/surveys/census.vxdb"));

    // Any other event hides it.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&menu, &leave);
    QTRY_VERIFY(!QToolTip::isVisible());
    menu.close();
  }

  void aMenuDeletedLaterIsNotReadAfterItsDeletion() {
    QPointer<ToolTipButtonMenu> menu = new ToolTipButtonMenu(nullptr, 10);
    menu->addPathEntry("/data/a.spc");
    menu->deleteLater();
    // Delivers the pending deletion right here instead of waiting for an event loop. QPointer then
    // turns null, which is how the deletion is observed.
    QCoreApplication::sendPostedEvents(menu.data(), QEvent::DeferredDelete);
    QVERIFY(menu.isNull());
  }
};

VORX_GUI_TEST_MAIN(ToolTipButtonMenuTest)
#include "tool_tip_button_menu_test.moc"
