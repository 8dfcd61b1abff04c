// The chart menu, the chart window, its viewer and its options panel, on census results.
#include <QtTest/QtTest>

#include <QComboBox>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>

#include <memory>

#include "chart_description.h"
#include "chart_entry.h"
#include "chart_fixtures.h"
#include "graphic_options.h"
#include "graphics_button.h"
#include "graphics_viewer.h"
#include "gui_test_main.h"
#include "process_graphics.h"
#include "shell_resources.h"
#include "scratch_dir.h"
#include "workbench_windows.h"

using namespace QtCharts;
using namespace vortest::charts;

namespace {

// A failed lookup ends the program through qFatal, so callers need no null check. They may pass on
// the raw pointer from get() although this shared pointer is a temporary, because the static run
// in the fixtures keeps its own reference.
std::shared_ptr<const OutputResult> census(const std::string& name) {
  std::string error;
  std::shared_ptr<const OutputResult> result = censusResult(name, &error);
  if (result == nullptr) qFatal("%s", error.c_str());
  return result;
}

// The order of this list is the order of every expected list below: {true, true, true, true,
// false, false} means all kinds but the pyramid and the stacked bar.
QList<bool> enabledKinds(const GraphicsButton& button) {
  QList<bool> enabled;
  for (auto kind : {GraphicsButton::Line, GraphicsButton::Bar, GraphicsButton::HorizontalBar, GraphicsButton::Pie,
                    GraphicsButton::Pyramid, GraphicsButton::StackedBar})
    enabled << button.chartAction(kind)->isEnabled();
  return enabled;
}

// Opacity in hundredths: colours keep it in 16 bits.
int percent(const QColor& color) { return qRound(color.alphaF() * 100); }

// The first axis on the given side decides: when it is not a value axis the cast gives null, and
// no further axis is tried. The keyboard test checks for that before it reads ranges.
QValueAxis* axisAt(QChart* chart, Qt::Alignment side) {
  for (QAbstractAxis* axis : chart->axes(Qt::Horizontal | Qt::Vertical)) {
    if ((axis->alignment() & side) != 0) return qobject_cast<QValueAxis*>(axis);
  }
  return nullptr;
}

}  // namespace

// Drives the chart button as a user would: give it a result, trigger a kind, then examine the
// window it opened last. Each test gets a new work area and button, while the census results and
// the prompter that answers dialogs are shared by all. Signals such as released and clicked are
// often emitted directly, so most tests never need the area on screen; those about tabs show it
// first.
class ChartWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vorxshell::initResources(); }
  // The area comes first because the button is constructed with a pointer to it.
  void init() {
    area_ = std::make_unique<QMdiArea>();
    button_ = std::make_unique<GraphicsButton>(area_.get());
  }
  // Reverse order of init: the button goes while the area it was given still exists.
  void cleanup() {
    button_.reset();
    area_.reset();
  }

  void menuOfSixKinds() {
    QCOMPARE(button_->text(), QString("Graphics"));
    QVERIFY(button_->isEnabled());
    QStringList texts;
    for (QAction* action : button_->menu()->actions()) texts << action->text();
    QCOMPARE(texts, (QStringList{"Line", "Bar", "Horizontal Bar", "Pie", "Pyramid", "Stacked Bar"}));
    // Before any result is set the button itself is enabled, but none of its kinds are.
    QCOMPARE(enabledKinds(*button_), (QList<bool>{false, false, false, false, false, false}));
    QVERIFY(!button_->icon().isNull());
    for (QAction* action : button_->menu()->actions()) QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
  }

  // Line and both plain bars go with every result here but the average. The pie needs the single
  // variable, the pyramid the crosstab, and the stacked bar goes with the crosstab and the area
  // list.
  void enabledKindsPerResult_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("one-variable count") << "by_sex" << QList<bool>{true, true, true, true, false, false};
    QTest::newRow("two-variable count") << "prov_sex" << QList<bool>{true, true, true, false, true, true};
    QTest::newRow("area list") << "areas" << QList<bool>{true, true, true, false, false, true};
    QTest::newRow("average") << "mean_income" << QList<bool>{false, false, false, false, false, false};
  }
  void enabledKindsPerResult() {
    QFETCH(QString, result);
    QFETCH(QList<bool>, enabled);
    // An earlier result's kinds do not linger.
    button_->setResult(census("prov_sex").get());
    // In the average row this call has to switch off the five kinds that prov_sex enabled, so a
    // setResult that only ever enables would fail.
    button_->setResult(census(result.toStdString()).get());
    QCOMPARE(enabledKinds(*button_), enabled);
  }

  void factoryMakesTheButton() {
    installGraphicsButton();
    // Parent of the action made below, so the action is deleted when this object leaves scope.
    QObject owner;
    QAction* action = workbenchWindows().graphicsButton(area_.get(), &owner);
    QVERIFY(dynamic_cast<GraphicsButton*>(action) != nullptr);
    QCOMPARE(action->parent(), &owner);
    // The result window hands the result it shows to the button through this entry.
    QVERIFY(static_cast<bool>(chartResultHandler()));
    // Both entries are reached through global functions and would outlast this test, so they are
    // emptied again.
    workbenchWindows().graphicsButton = nullptr;
    chartResultHandler() = nullptr;
  }

  // Sizes 1, 10 and 5: the name column is not offered, and the rooms come first.
  void areaListWindowOffersItsVariables() {
    button_->setResult(census("areas").get());
    button_->chartAction(GraphicsButton::Line)->trigger();
    ProcessGraphics* window = button_->lastWindow();
    QVERIFY(window != nullptr);
    QCOMPARE(area_->subWindowList().size(), 1);
    QComboBox* selector = window->variableSelector();
    QVERIFY(selector != nullptr);
    QCOMPARE(selector->count(), 2);
    QCOMPARE(selector->itemText(0), QString("Number of rooms"));
    // The item data is the variable's index in the area list, not its place in the selector: the
    // name column holds index 0, so the second entry carries 2.
    QCOMPARE(selector->itemData(1).toInt(), 2);
    // The spy has to exist before the selection changes. The signal must then arrive once and
    // carry the item data 2, not the selector position 1.
    QSignalSpy chosen(window, &ProcessGraphics::setResultVarSelectedIndex);
    selector->setCurrentIndex(1);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 2);
  }

  // Plain variables have a column each: the numeric one is offered and drawn, the names are not.
  void areaListOfPlainVariablesChartsItsNumbers() {
    button_->setResult(census("plain_areas").get());
    button_->chartAction(GraphicsButton::Bar)->trigger();
    ProcessGraphics* window = button_->lastWindow();
    QVERIFY(window != nullptr);
    QComboBox* selector = window->variableSelector();
    QVERIFY(selector != nullptr);
    QCOMPARE(selector->count(), 1);
    QCOMPARE(selector->itemText(0), QString("Population"));
    // PROVNAME is variable 0 and is left out, so the only entry stands at position 0 but carries
    // index 1.
    QCOMPARE(selector->itemData(0).toInt(), 1);
    const QString chart = describeChart(window->viewer()->chart());
    QVERIFY2(chart.contains("QBarSeries 'Population' ["), qPrintable(chart));
    // This is how describeChart writes a set of three bars that all stand at zero, as when a
    // column's values were not read.
    QVERIFY2(!chart.contains("[0, 0, 0]"), qPrintable(chart));
  }

  // The area list the Arealist window writes, of a category and an average: both can be charted,
  // the average by its values; the columns the console prints as "-" draw nothing.
  void areaListOfACategoryAndAnAverageChartsBoth() {
    button_->setResult(census("sex_income").get());
    button_->chartAction(GraphicsButton::Bar)->trigger();
    ProcessGraphics* window = button_->lastWindow();
    QVERIFY(window != nullptr);
    QComboBox* selector = window->variableSelector();
    QVERIFY(selector != nullptr);
    QStringList offered;
    for (int i = 0; i < selector->count(); ++i) offered << selector->itemText(i);
    QCOMPARE(offered, (QStringList{"Sex", "PERSON.INCOME"}));
    QString chart = describeChart(window->viewer()->chart());
    // The quotes belong to the match: describeChart puts them round a whole label, so a longer
    // label that merely contains "MV" is not taken for it.
    QVERIFY2(chart.contains("'Male'") && chart.contains("'Female'"), qPrintable(chart));
    QVERIFY2(!chart.contains("'MV'") && !chart.contains("'NA'"), qPrintable(chart));
    selector->setCurrentIndex(1);
    // The description is a snapshot, so it has to be taken again once the selection has re-plotted
    // the chart.
    chart = describeChart(window->viewer()->chart());
    QVERIFY2(chart.contains("'Average'") && !chart.contains("'MV'") && !chart.contains("'NA'"), qPrintable(chart));
    QVERIFY2(!chart.contains("[0, 0, 0]"), qPrintable(chart));
    QVERIFY(window->viewer()->chart()->title() != "Nothing to draw: no numeric values to chart");
  }

  void aChartWithNothingToDrawSaysSo() {
    button_->setResult(census("names_only").get());
    // The kind is enabled although the list has only names: that there are no numbers shows up
    // only when the chart is drawn.
    QVERIFY(button_->chartAction(GraphicsButton::Line)->isEnabled());
    button_->chartAction(GraphicsButton::Line)->trigger();
    ProcessGraphics* window = button_->lastWindow();
    QVERIFY(window != nullptr);
    // With no numeric variable to offer, the selector is absent altogether rather than empty, so
    // code that uses it must check for null.
    QVERIFY(window->variableSelector() == nullptr);
    QCOMPARE(window->viewer()->chart()->title(), QString("Nothing to draw: no numeric values to chart"));
    QVERIFY(window->viewer()->chart()->series().isEmpty());
  }

  // A crosstab gives one chart of the whole table, so there is no variable to choose and the
  // selector is null.
  void countWindowHasNoSelector() {
    button_->setResult(census("prov_sex").get());
    button_->chartAction(GraphicsButton::Pyramid)->trigger();
    QVERIFY(button_->lastWindow() != nullptr);
    QVERIFY(button_->lastWindow()->variableSelector() == nullptr);
  }

  // A choice in the older window re-plots the older chart only.
  void twoWindowsReplotIndependently() {
    button_->setResult(census("areas").get());
    button_->chartAction(GraphicsButton::Bar)->trigger();
    // A QPointer turns null when its window is deleted, which is what the wait near the end looks
    // for.
    QPointer<ProcessGraphics> older = button_->lastWindow();
    button_->chartAction(GraphicsButton::Bar)->trigger();
    QPointer<ProcessGraphics> newer = button_->lastWindow();
    QVERIFY(older != newer);
    QChart* olderChart = older->viewer()->chart();
    QChart* newerChart = newer->viewer()->chart();
    // Both windows start on the rooms, so one description serves as the baseline for the two
    // charts.
    const QString rooms = describeChart(newerChart);
    QCOMPARE(describeChart(olderChart), rooms);
    older->variableSelector()->setCurrentIndex(1);
    QVERIFY(describeChart(olderChart).contains("'Female'"));
    // A re-plot has to replace the axes: adding a new pair to the old would make four.
    QCOMPARE(olderChart->axes().size(), 2);
    QCOMPARE(describeChart(newerChart), rooms);
    // Closing a window takes its chart, builder and director along; the other stays usable.
    area_->subWindowList().at(0)->close();
    // The older window is at index 0, as the list is in creation order by default. Its deletion
    // may need a turn of the event loop, so the check is retried instead of made once.
    QTRY_VERIFY(older.isNull());
    newer->variableSelector()->setCurrentIndex(1);
    QVERIFY(describeChart(newerChart).contains("'Female'"));
  }

  // A chart opens in the tabs of the work area, which stay tabs, and its tab carries the chart's
  // title.
  void chartWindowCarriesItsChartsTitle() {
    area_->setViewMode(QMdiArea::TabbedView);
    area_->resize(700, 500);
    area_->show();
    QVERIFY(QTest::qWaitForWindowExposed(area_.get()));
    button_->setResult(census("by_sex").get());
    button_->chartAction(GraphicsButton::Bar)->trigger();
    const QString title = button_->lastWindow()->viewer()->chart()->title();
    // Without this check, an empty title on the chart, the window and the tab would pass the
    // comparisons below.
    QVERIFY(!title.isEmpty());
    QCOMPARE(area_->viewMode(), QMdiArea::TabbedView);
    QCOMPARE(area_->subWindowList().size(), 1);
    QCOMPARE(area_->subWindowList().first()->windowTitle(), title);
    // QMdiArea makes this tab bar itself in tabbed view and has no accessor for it, hence the
    // search among its children.
    auto* tabs = area_->findChild<QTabBar*>();
    QVERIFY(tabs != nullptr);
    QCOMPARE(tabs->tabText(0), title);
  }

  // An area list's chart has no title of its own: its tab carries the result's title, or the
  // result's name when it has none, never the form's.
  void anAreaListChartsTabCarriesItsResultsTitle_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("title");
    QTest::newRow("titled") << "areas" << "Provinces";
    QTest::newRow("untitled") << "plain_areas" << "plain_areas";
  }
  void anAreaListChartsTabCarriesItsResultsTitle() {
    QFETCH(QString, result);
    QFETCH(QString, title);
    area_->setViewMode(QMdiArea::TabbedView);
    area_->show();
    QVERIFY(QTest::qWaitForWindowExposed(area_.get()));
    button_->setResult(census(result.toStdString()).get());
    button_->chartAction(GraphicsButton::Bar)->trigger();
    auto* tabs = area_->findChild<QTabBar*>();
    QVERIFY(tabs != nullptr);
    // The newest window has the last tab, so the count gives its index.
    QCOMPARE(tabs->tabText(tabs->count() - 1), title);
    area_->closeAllSubWindows();
  }

  // The program's TITLE names the chart, of a table as of an area list; a table without one gets
  // the title made of its kind and its variables.
  void chartIsTitledByTheTablesTitle_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("title");
    QTest::newRow("titled table") << "titled_sex" << "Persons by sex";
    QTest::newRow("titled area list") << "areas" << "Provinces";
    QTest::newRow("untitled table") << "by_sex" << "Frequency of Sex";
  }
  void chartIsTitledByTheTablesTitle() {
    QFETCH(QString, result);
    QFETCH(QString, title);
    button_->setResult(census(result.toStdString()).get());
    button_->chartAction(GraphicsButton::Bar)->trigger();
    QVERIFY(button_->lastWindow() != nullptr);
    // The title is read from the chart itself, so the area needs neither tabs nor showing.
    QCOMPARE(button_->lastWindow()->viewer()->chart()->title(), title);
  }

  void optionsButtonShowsAndHidesThePanel() {
    button_->setResult(census("by_sex").get());
    button_->chartAction(GraphicsButton::Pie)->trigger();
    ProcessGraphics* window = button_->lastWindow();
    // isHidden reports the panel's own hidden flag. isVisible would be false throughout, because
    // the area is never shown in this test.
    QVERIFY(window->options()->isHidden());
    emit window->optionsButton()->released();
    QVERIFY(!window->options()->isHidden());
    emit window->optionsButton()->released();
    QVERIFY(window->options()->isHidden());
  }

  void themeChange() {
    button_->setResult(census("by_sex").get());
    button_->chartAction(GraphicsButton::Bar)->trigger();
    ProcessGraphics* window = button_->lastWindow();
    QComboBox* themes = window->options()->themeBox();
    QCOMPARE(themes->count(), 8);
    QCOMPARE(themes->itemText(0), QString("Light"));
    QCOMPARE(themes->currentIndex(), 0);
    QChart* chart = window->viewer()->chart();
    QCOMPARE(chart->theme(), QChart::ChartThemeLight);
    // Themes are found by their text, so only the first entry's place is fixed by this test.
    themes->setCurrentIndex(themes->findText("Dark"));
    QCOMPARE(chart->theme(), QChart::ChartThemeDark);
    // Checked after a theme has been applied, so the change must not cost the view its smooth
    // edges.
    QVERIFY(window->viewer()->displayView()->renderHints() & QPainter::Antialiasing);
    themes->setCurrentIndex(themes->findText("Blue Icy"));
    QCOMPARE(chart->theme(), QChart::ChartThemeBlueIcy);
  }

  // Also after a re-plot, whose series bring new markers.
  void legendMarkersHideAndShowTheirSeries() {
    button_->setResult(census("areas").get());
    button_->chartAction(GraphicsButton::Line)->trigger();
    ProcessGraphics* window = button_->lastWindow();
    // The markers are fetched after this choice, because those of the first plot belong to series
    // that the re-plot replaces.
    window->variableSelector()->setCurrentIndex(1);
    QChart* chart = window->viewer()->chart();
    // Male and Female: MV and NA, empty in every area, have no series.
    QList<QLegendMarker*> markers = chart->legend()->markers();
    QCOMPARE(markers.size(), 2);
    QLegendMarker* marker = markers.at(1);
    QVERIFY(marker->series()->isVisible());
    // The legend lays its new markers out on the next turn of the event loop.
    QCoreApplication::processEvents();
    QVERIFY(marker->isVisible());
    emit marker->clicked();
    QVERIFY(!marker->series()->isVisible());
    // Qt Charts hides a marker together with its series, so the click handler has to show it
    // again; otherwise nothing would be left to click to bring the series back.
    QVERIFY(marker->isVisible());
    // Half opacity on brush, pen and label marks the series as hidden; the second click has to
    // bring back full opacity.
    QCOMPARE(percent(marker->brush().color()), 50);
    QCOMPARE(percent(marker->pen().color()), 50);
    QCOMPARE(percent(marker->labelBrush().color()), 50);
    emit marker->clicked();
    QVERIFY(marker->series()->isVisible());
    QCOMPARE(percent(marker->brush().color()), 100);
    QCOMPARE(percent(marker->labelBrush().color()), 100);
  }

  // All slices belong to one series, with a marker for each slice. Hiding the series on a click
  // would empty the whole chart, so the click must change neither its visibility nor the marker's
  // colour.
  void pieMarkerChangesNothing() {
    button_->setResult(census("by_sex").get());
    button_->chartAction(GraphicsButton::Pie)->trigger();
    QChart* chart = button_->lastWindow()->viewer()->chart();
    QLegendMarker* marker = chart->legend()->markers().at(0);
    const QColor before = marker->brush().color();
    emit marker->clicked();
    QVERIFY(chart->series().at(0)->isVisible());
    QCOMPARE(marker->brush().color(), before);
  }

  void keysZoomAndScroll_data() {
    QTest::addColumn<int>("key");
    // Signs of the changes of the x minimum, x width, y minimum and y width.
    QTest::addColumn<QList<int>>("signs");
    // Zooming in raises the minimum and narrows the width on both axes; zooming out does the
    // reverse. Scrolling moves one minimum and keeps both widths.
    QTest::newRow("plus zooms in") << int(Qt::Key_Plus) << QList<int>{1, -1, 1, -1};
    QTest::newRow("minus zooms out") << int(Qt::Key_Minus) << QList<int>{-1, 1, -1, 1};
    QTest::newRow("left") << int(Qt::Key_Left) << QList<int>{-1, 0, 0, 0};
    QTest::newRow("right") << int(Qt::Key_Right) << QList<int>{1, 0, 0, 0};
    QTest::newRow("up") << int(Qt::Key_Up) << QList<int>{0, 0, 1, 0};
    QTest::newRow("down") << int(Qt::Key_Down) << QList<int>{0, 0, -1, 0};
  }
  void keysZoomAndScroll() {
    QFETCH(int, key);
    QFETCH(QList<int>, signs);
    button_->setResult(census("prov_sex").get());
    button_->chartAction(GraphicsButton::Line)->trigger();
    ProcessGraphics* window = button_->lastWindow();
    window->resize(900, 700);
    // Lets the resize take effect first, so the chart is laid out at its new size when the key
    // arrives.
    QCoreApplication::processEvents();
    QChart* chart = window->viewer()->chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    QValueAxis* x = axisAt(chart, Qt::AlignBottom);
    QValueAxis* y = axisAt(chart, Qt::AlignLeft);
    QVERIFY(x != nullptr && y != nullptr);
    // The four numbers stand in the order of the signs column, so index i means the same in all
    // three lists.
    const QList<qreal> before{x->min(), x->max() - x->min(), y->min(), y->max() - y->min()};
    QTest::keyClick(window->viewer(), Qt::Key(key));
    const QList<qreal> after{x->min(), x->max() - x->min(), y->min(), y->max() - y->min()};
    for (int i = 0; i < 4; ++i) {
      const qreal change = after[i] - before[i];
      // A scroll shifts both ends of an axis, and their difference can change by a rounding error
      // such as 1e-15. Changes below 1e-9 therefore count as none, which keeps an expected 0 from
      // failing.
      const int sign = qAbs(change) < 1e-9 ? 0 : (change > 0 ? 1 : -1);
      QVERIFY2(sign == signs[i], qPrintable(QString("value %1 moved by %2").arg(i).arg(change)));
    }
  }

  void saveGraphicWritesThePngOfTheView() {
    button_->setResult(census("prov_sex").get());
    button_->chartAction(GraphicsButton::StackedBar)->trigger();
    ProcessGraphics* window = button_->lastWindow();
    window->resize(900, 700);
    QCoreApplication::processEvents();
    ScratchDir scratch;
    // No suffix is added to the chosen name.
    const QString path = QString::fromStdString(scratch.path("chart"));
    // The answer is queued before the button is released, since the prompt is answered while the
    // signal is being handled. The callback checks what the user would have been asked.
    vortest::gui::prompter().answer(path, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("saveFileName"));
      QCOMPARE(prompt.title, QString("Save file"));
      QCOMPARE(prompt.filters, QString("Images (*.png)"));
    });
    emit window->options()->saveButton()->released();
    // The format is named because the file has no suffix to tell it.
    QImage image(path, "PNG");
    QVERIFY(!image.isNull());
    // The picture has the size of the inner display view, not of the whole window with its
    // options.
    QCOMPARE(image.size(), window->viewer()->displayView()->size());

    // Cancelled: nothing is written.
    const QString other = QString::fromStdString(scratch.path("other.png"));
    // A null string is what Qt's save dialog returns when the user cancels.
    vortest::gui::prompter().answer(QString());
    emit window->options()->saveButton()->released();
    QVERIFY(!QFile::exists(other));
    // Both queued answers were used, so each release of the button did ask for a name.
    QCOMPARE(vortest::gui::prompter().answersLeft(), 0);
  }

  void cancelledPrintPrintsNothing() {
    button_->setResult(census("by_sex").get());
    button_->chartAction(GraphicsButton::Bar)->trigger();
    int asked = 0;
    // The callback stands in for the user and rejects the dialog. It counts its calls through a
    // reference to the local variable, which shows that the button asked exactly once.
    vortest::gui::prompter().answerDialog([&asked](QDialog*) {
      ++asked;
      return int(QDialog::Rejected);
    });
    emit button_->lastWindow()->options()->printButton()->released();
    QCOMPARE(asked, 1);
  }

  void touchGuard() {
    button_->setResult(census("by_sex").get());
    button_->chartAction(GraphicsButton::Line)->trigger();
    GraphicsViewer* viewer = button_->lastWindow()->viewer();
    QVERIFY(!viewer->isTouching());
    // Sent to the viewport, where a scrolling view receives its mouse events. A release with no
    // touch before it must leave the series animations switched on.
    QTest::mouseRelease(viewer->viewport(), Qt::LeftButton);
    QCOMPARE(viewer->chart()->animationOptions(), QChart::SeriesAnimations);
  }

 private:
  // Declared before the button so that implicit destruction, which runs in reverse, also deletes
  // the button first.
  std::unique_ptr<QMdiArea> area_;
  std::unique_ptr<GraphicsButton> button_;
};

// The test class has Q_OBJECT but is defined in a source file, so the moc output has to be
// included below it.
VORX_GUI_TEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
