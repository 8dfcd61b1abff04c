// The selection builder on screen with an expanded, partly marked tree.
#include <QtTest/QtTest>

#include "builders/selection_builder.h"
#include "builders/selection_tree_unit.h"
#include "gui_test_main.h"
#include "screenshot.h"
#include "selection_fixtures.h"

using namespace selectiontest;

// Opens the selection builder on the census tree, expands the root and unit 01, marks 01002 and
// 03, sets a label and saves a picture. Each unit is expanded before its children are looked up.
class SelectionBuilderScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void theBuilderDraws() {
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    SelectionTreeUnit* top = builder.topUnit();
    expand(builder, top);
    SelectionTreeUnit* aurora = child(top, "01");
    expand(builder, aurora);
    toggleMark(builder, child(aurora, "01002"));
    toggleMark(builder, child(top, "03"));
    builder.labelEdit()->setText("North and east");
    builder.show();
    // The picture is taken only once the window is actually on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&builder));
    QVERIFY(vortest::gui::saveScreenshot(&builder, "selection_builder"));
  }
};

VORX_GUI_TEST_MAIN(SelectionBuilderScreenshotTest)
#include "selection_builder_screenshot_test.moc"
