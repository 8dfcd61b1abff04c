// Pictures of a chart window of each chart kind over census results, saved for review.
#include <QtTest/QtTest>

#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

#include "chart_fixtures.h"
#include "graphics_button.h"
#include "gui_test_main.h"
#include "process_graphics.h"
#include "screenshot.h"

// Each data row pairs a named census result with a chart kind and a picture name. The test builds
// the result, gives it to a GraphicsButton over an MDI area, triggers that kind's action and takes
// the window it opened from lastWindow(). The options panel is opened before the area is shown and
// saved as a picture.
class ChartsScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void eachKind_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("line") << "prov_sex" << int(GraphicsButton::Line) << "chart_line";
    QTest::newRow("bar") << "by_sex" << int(GraphicsButton::Bar) << "chart_bar";
    QTest::newRow("horizontal bar") << "prov_sex" << int(GraphicsButton::HorizontalBar) << "chart_horizontal_bar";
    QTest::newRow("pie") << "by_sex" << int(GraphicsButton::Pie) << "chart_pie";
    QTest::newRow("pyramid") << "prov_sex" << int(GraphicsButton::Pyramid) << "chart_pyramid";
    QTest::newRow("stacked bar") << "areas" << int(GraphicsButton::StackedBar) << "chart_stacked_bar";
  }
  void eachKind() {
    QFETCH(QString, result);
    QFETCH(int, kind);
    QFETCH(QString, name);
    std::string error;
    // The button is given a raw pointer, so this shared pointer is declared before the area and
    // the button and outlives both.
    std::shared_ptr<const OutputResult> shown = vortest::charts::censusResult(result.toStdString(), &error);
    QVERIFY2(shown != nullptr, error.c_str());
    QMdiArea area;
    GraphicsButton button(&area);
    button.setResult(shown.get());
    button.chartAction(GraphicsButton::Kind(kind))->trigger();
    ProcessGraphics* window = button.lastWindow();
    QVERIFY(window != nullptr);
    // With the options panel open, as a user sees it after pressing "Options".
    window->handleOptionsButton();
    area.resize(1000, 760);
    area.show();
    area.subWindowList().at(0)->showMaximized();
    // The picture is taken once the area is on screen; saved earlier, it could miss the final
    // layout.
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QVERIFY(vortest::gui::saveScreenshot(&area, name));
  }
};

VORX_GUI_TEST_MAIN(ChartsScreenshotTest)
#include "charts_screenshot_test.moc"
