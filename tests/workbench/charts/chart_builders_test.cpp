// Chart builders on census results and small hand-made results: series, sets, slices and axes per
// chart kind, left-out rows and columns, area-list windows and re-plots, titles and tooltips.
#include <QtTest/QtTest>

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>

#include <functional>
#include <memory>

#include "chart_cell_value.h"
#include "chart_description.h"
#include "chart_fixtures.h"
#include "chart_kinds.h"
#include "gui_test_main.h"
#include "graphics_director.h"
#include "graphics_type.h"

using namespace QtCharts;
using namespace vortest::charts;

namespace {

using MakeBuilder = std::function<GraphicBuilder*()>;

// Each call makes a new builder, so every chart is plotted by one that no other test has used. The
// builders are passed as functions, which lets a data row name the chart kind before any chart is
// built.
const MakeBuilder kLine = [] { return new LineGraphicBuilder(); };
const MakeBuilder kBar = [] { return new BarGraphicBuilder(); };
const MakeBuilder kHorizontal = [] { return new HorizontalBarGraphicBuilder(); };
const MakeBuilder kPie = [] { return new PieGraphicBuilder(); };
const MakeBuilder kStacked = [] { return new MultiBarGraphicBuilder(); };
const MakeBuilder kPyramid = [] { return new PyramidGraphicBuilder(); };

// A director with its builder and the chart it built; the chart belongs to the test.
struct Built {
  std::unique_ptr<GraphicsDirector> director = std::make_unique<GraphicsDirector>();
  // Declared after the director and therefore destroyed before it.
  std::unique_ptr<QChart> chart;
};

// The order of the calls counts: the builder and the chosen variable have to be in place when
// buildGraphic() plots, and the chart is fetched after that. The variable matters for area lists,
// which plot one variable at a time; the other results use 0.
std::unique_ptr<Built> build(const MakeBuilder& make, std::shared_ptr<const OutputResult> result, int variable = 0) {
  auto built = std::make_unique<Built>();
  built->director->setBuilder(make());
  built->director->setSelectedIndex(variable);
  built->director->buildGraphic(std::move(result));
  built->chart.reset(built->director->getChart());
  return built;
}

std::shared_ptr<const OutputResult> census(const std::string& name) {
  std::string error;
  std::shared_ptr<const OutputResult> result = censusResult(name, &error);
  // A census result that cannot be made stops the whole run with the engine's message, so no test
  // goes on to plot a null result.
  if (result == nullptr) qFatal("%s", error.c_str());
  return result;
}

// An area list with variables of 3, 1 and 2 columns after the code column.
std::shared_ptr<const OutputResult> smallAreaList(const std::string& entityName) {
  auto result = std::make_shared<OutputResult>();
  result->setType(5);
  result->setEntity("Area");
  result->setEntityName(entityName);
  result->setVariableLabels({"A", "B", "C"});
  // The sizes cut the six columns after the code into groups: A takes columns 1 to 3, B column 4,
  // and C columns 5 and 6. They must add up to the number of value columns.
  result->setDimensionSizes({3, 1, 2});
  result->setDimensionNames({"Code", "a1", "a2", "a3", "b1", "c1", "c2"});
  // The second row is ten times the first, so any plotted number tells which row and column it
  // came from: 50 can only be c1 of area 02.
  result->setCells({{"01", "1", "2", "3", "4", "5", "6"}, {"02", "10", "20", "30", "40", "50", "60"}});
  return result;
}

}  // namespace

// Lets a builder function be a column of test data. The macro has to stand outside the namespaces
// and before the first addColumn<MakeBuilder>().
Q_DECLARE_METATYPE(MakeBuilder)

class ChartBuildersTest : public QObject {
  Q_OBJECT

 private slots:
  // A cell counts as a number only if the whole text is one in plain notation. Everything else
  // becomes 0 and is not an error, so a label in a value column plots as 0.
  void cellValues_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "12" << 12.0;
    QTest::newRow("decimal") << "12.5" << 12.5;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("comma") << "1,234" << 0.0;
    // A general number parser would read 100000 here; the chart takes 0.
    QTest::newRow("exponent without point") << "1e5" << 0.0;
    QTest::newRow("trailing letter") << "12a" << 0.0;
    QTest::newRow("negative") << "-3" << -3.0;
    // The value does not fit a 32-bit integer, so a conversion by way of int would lose it.
    QTest::newRow("past 32 bits") << "5000000000" << 5e9;
    QTest::newRow("label text") << "1 Yes" << 0.0;
  }
  void cellValues() {
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a tiny relative difference, but no nonzero value passes as equal to
    // 0, so the rows that expect 0 are exact.
    QCOMPARE(chartCellValue(text), value);
  }

  // A result of averages and a null result both give Unknown, so callers need no null check of
  // their own. The braces turn the enum value into std::int32_t, since QCOMPARE wants the same
  // type on both sides.
  void graphicTypes() {
    QCOMPARE(GraphicsType::getType(census("by_sex").get()), std::int32_t{GraphicsType::Frequency});
    QCOMPARE(GraphicsType::getType(census("prov_sex").get()), std::int32_t{GraphicsType::Crosstab});
    QCOMPARE(GraphicsType::getType(census("areas").get()), std::int32_t{GraphicsType::Arealist});
    QCOMPARE(GraphicsType::getType(census("mean_income").get()), std::int32_t{GraphicsType::Unknown});
    QCOMPARE(GraphicsType::getType(nullptr), std::int32_t{GraphicsType::Unknown});
  }

  // The expected text lists the axes first and then the series with their points or sets. That
  // ties down which side each axis is on, its title and its categories, as well as the numbers.
  void kindsOfCensusCounts_data() {
    QTest::addColumn<MakeBuilder>("make");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("chart");
    // The total row and the total, missing and not-applicable columns are left out; x values keep
    // the row's place in the table, so the provinces after the total row start at 2.
    QTest::newRow("line of one variable")
        << kLine << "by_sex"
        << "axis bottom QtCharts::QCategoryAxis 'Sex' [1. Male@1, 2. Female@2]\n"
           "axis left QtCharts::QValueAxis '# Cases'\n"
           "line '' (1,158) (2,142)";
    // With one variable every row becomes a set of its own, holding one value, and the category
    // axis stays empty. With two variables the rows become categories and the columns give the
    // sets.
    QTest::newRow("bar of one variable")
        << kBar << "by_sex"
        << "axis bottom QtCharts::QCategoryAxis '' []\n"
           "axis left QtCharts::QValueAxis '# Cases'\n"
           "QtCharts::QBarSeries '1. Male' [158] '2. Female' [142]";
    // The same data as the upright bars with the axes exchanged: categories on the left, values at
    // the bottom.
    QTest::newRow("horizontal bar of one variable")
        << kHorizontal << "by_sex"
        << "axis left QtCharts::QCategoryAxis '' []\n"
           "axis bottom QtCharts::QValueAxis '# Cases'\n"
           "QtCharts::QHorizontalBarSeries '1. Male' [158] '2. Female' [142]";
    // A pie has no axes, so the slices are the whole description.
    QTest::newRow("pie of one variable") << kPie << "by_sex" << "pie '1. Male' 158 '2. Female' 142";
    // The total row is first in this table and takes place 1 without being drawn. The provinces
    // therefore stand at 2, 3 and 4, and each column after the labels becomes a line.
    QTest::newRow("line of two variables")
        << kLine << "prov_sex"
        << "axis bottom QtCharts::QCategoryAxis 'Province code' [01@2, 02@3, 03@4]\n"
           "axis left QtCharts::QValueAxis '# Cases'\n"
           "line '1 Male' (2,47) (3,67) (4,44)\n"
           "line '2 Female' (2,47) (3,56) (4,39)";
    // Here each sex is a series of its own with a single set, while the stacked bar below puts
    // both sets into one series, as stacking requires.
    QTest::newRow("bar of two variables")
        << kBar << "prov_sex"
        << "axis bottom QtCharts::QBarCategoryAxis 'Province code' [01, 02, 03]\n"
           "axis left QtCharts::QValueAxis '# Cases'\n"
           "QtCharts::QBarSeries '1 Male' [47, 67, 44]\n"
           "QtCharts::QBarSeries '2 Female' [47, 56, 39]";
    QTest::newRow("horizontal bar of two variables")
        << kHorizontal << "prov_sex"
        << "axis left QtCharts::QBarCategoryAxis 'Province code' [01, 02, 03]\n"
           "axis bottom QtCharts::QValueAxis '# Cases'\n"
           "QtCharts::QHorizontalBarSeries '1 Male' [47, 67, 44]\n"
           "QtCharts::QHorizontalBarSeries '2 Female' [47, 56, 39]";
    QTest::newRow("stacked bar of two variables")
        << kStacked << "prov_sex"
        << "axis bottom QtCharts::QBarCategoryAxis 'Province code' [01, 02, 03]\n"
           "axis left QtCharts::QValueAxis '# Cases'\n"
           "QtCharts::QStackedBarSeries '1 Male' [47, 67, 44] '2 Female' [47, 56, 39]";
    // Column 3 is odd: its values extend to the left.
    QTest::newRow("pyramid of two variables")
        << kPyramid << "prov_sex"
        << "axis left QtCharts::QBarCategoryAxis '# Cases' [01, 02, 03]\n"
           "axis bottom QtCharts::QValueAxis 'Province code'\n"
           "QtCharts::QHorizontalStackedBarSeries '1 Male' [47, 67, 44] '2 Female' [-47, -56, -39]";
    // An empty text means a chart with neither axes nor series: a result of averages must leave it
    // blank.
    QTest::newRow("average is not charted") << kLine << "mean_income" << "";
    QTest::newRow("stacked average is not charted") << kStacked << "mean_income" << "";
  }
  void kindsOfCensusCounts() {
    QFETCH(MakeBuilder, make);
    QFETCH(QString, result);
    QFETCH(QString, chart);
    // The result of build() is kept in a variable because it owns the chart that describeChart()
    // reads.
    const auto built = build(make, census(result.toStdString()));
    QCOMPARE(describeChart(built->chart.get()), chart);
  }

  // Several lines share one value axis: it spans every point, not just the first line's.
  void lineValueAxisSpansEveryLine_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("variable");
    // The axis must cover both columns here: the line for men reaches 67, the one for women 56.
    QTest::newRow("two variables") << "prov_sex" << 0;
    QTest::newRow("area list") << "areas" << 1;
  }
  // Finds the lowest and highest value over all lines and compares them with the ends of the axis,
  // which may reach further but not less far.
  void lineValueAxisSpansEveryLine() {
    QFETCH(QString, result);
    QFETCH(int, variable);
    const auto built = build(kLine, census(result.toStdString()), variable);
    // The bounds start crossed over, far outside any count, so the first point replaces both.
    qreal low = 1e300;
    qreal high = -1e300;
    for (QAbstractSeries* series : built->chart->series()) {
      for (const QPointF& point : qobject_cast<QLineSeries*>(series)->points()) {
        low = qMin(low, point.y());
        high = qMax(high, point.y());
      }
    }
    // Guards against a chart without points. The bounds would then still be at their starting
    // values, and the range check below would pass for any axis.
    QVERIFY(high > 0);
    const QList<QAbstractAxis*> left = built->chart->axes(Qt::Vertical);
    // A second vertical axis would mean that the lines are drawn on different scales.
    QCOMPARE(left.size(), 1);
    auto* values = qobject_cast<QValueAxis*>(left.at(0));
    QVERIFY2(values->min() <= low && values->max() >= high,
             qPrintable(QString("%1..%2 for %3..%4").arg(values->min()).arg(values->max()).arg(low).arg(high)));
  }

  void titles() {
    // The title is put together from the labels of the variables: the first one alone, or "first
    // by second" for two.
    QCOMPARE(build(kLine, census("by_sex"))->chart->title(), QString("Frequency of Sex"));
    QCOMPARE(build(kBar, census("prov_sex"))->chart->title(), QString("Frequency of Province code by Sex"));
    // An area list has no title of its variables: only its TITLE names it.
    QCOMPARE(build(kBar, census("areas"), 1)->chart->title(), QString("Provinces"));
    // This area list has no TITLE, so the chart stays without one and no title is made up from its
    // variables.
    QCOMPARE(build(kBar, census("plain_areas"), 1)->chart->title(), QString());
  }

  // Hand-made tables put the special rows and columns in places where the census results do not
  // have them. A missing answer is written as "__na__".
  void leftOutRowsAndColumnsOfHandResults_data() {
    QTest::addColumn<MakeBuilder>("make");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QList<QStringList>>("cells");
    QTest::addColumn<QString>("chart");
    // Female keeps x = 3, her row in the table, and nothing stands at 2 where the "__na__" row
    // was. The Total row, last this time, is dropped too.
    QTest::newRow("not-applicable row in the middle leaves a gap")
        << kLine << QStringList{"Sex"} << QStringList{"Sex", "count"}
        << QList<QStringList>{{"Male", "5"}, {"__na__", "1"}, {"Female", "7"}, {"Total", "13"}}
        << "axis bottom QtCharts::QCategoryAxis 'Sex' [Male@1, Female@3]\n"
           "axis left QtCharts::QValueAxis '# Cases'\n"
           "line '' (1,5) (3,7)";
    // Bars close the gap that a line keeps: the two remaining rows are neighbouring categories.
    // The Total column is left out by its heading, although its numbers equal those of Young.
    QTest::newRow("not-applicable row has no bar category")
        << kBar << QStringList{"Sex", "Age"} << QStringList{"Sex", "Young", "Total"}
        << QList<QStringList>{{"Male", "5", "5"}, {"__na__", "1", "1"}, {"Female", "7", "7"}}
        << "axis bottom QtCharts::QBarCategoryAxis 'Sex' [Male, Female]\n"
           "axis left QtCharts::QValueAxis '# Cases'\n"
           "QtCharts::QBarSeries 'Young' [5, 7]";
    // With three variables column 1 holds labels: it is plotted, its texts counting as 0.
    QTest::newRow("second label column of three variables")
        << kStacked << QStringList{"Sex", "Literate", "Education"}
        << QStringList{"PERSON.SEX", "PERSON.LITERATE", "1 None"}
        << QList<QStringList>{{"1 Male", "1 Yes", "4"}, {"2 Female", "1 Yes", "3"}}
        << "axis bottom QtCharts::QBarCategoryAxis 'Sex' [1 Male, 2 Female]\n"
           "axis left QtCharts::QValueAxis '# Cases'\n"
           "QtCharts::QStackedBarSeries 'PERSON.LITERATE' [0, 0] '1 None' [4, 3]";
    // Without rows the axes and the series object are still made, but the axis has no categories
    // and the series no sets.
    QTest::newRow("crosstab without rows has no series")
        << kPyramid << QStringList{"Sex", "Age"} << QStringList{"Sex", "Men", "Women"} << QList<QStringList>{}
        << "axis left QtCharts::QBarCategoryAxis '# Cases' []\n"
           "axis bottom QtCharts::QValueAxis 'Sex'\n"
           "QtCharts::QHorizontalStackedBarSeries";
  }
  // The data columns hold Qt types, so everything is converted to standard strings before
  // handResult() builds the table from it.
  void leftOutRowsAndColumnsOfHandResults() {
    QFETCH(MakeBuilder, make);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, headings);
    QFETCH(QList<QStringList>, cells);
    QFETCH(QString, chart);
    std::vector<std::string> labelTexts;
    for (const QString& label : labels) labelTexts.push_back(label.toStdString());
    std::vector<std::string> headingTexts;
    for (const QString& heading : headings) headingTexts.push_back(heading.toStdString());
    std::vector<std::vector<std::string>> cellTexts;
    for (const QStringList& row : cells) {
      // A new row is started before its cells are added, so a row without cells would still count
      // as a row.
      cellTexts.emplace_back();
      for (const QString& cell : row) cellTexts.back().push_back(cell.toStdString());
    }
    const auto built = build(make, handResult(labelTexts, headingTexts, cellTexts));
    QCOMPARE(describeChart(built->chart.get()), chart);
  }

  // Variables of 3, 1 and 2 columns: each variable plots its own group; an index past the last
  // variable plots nothing. The entity is unknown, so no area label is given and the axis shows
  // the bars' numbers.
  void areaListColumnWindows_data() {
    // The group of a variable starts after the code column and the groups before it. For the third
    // variable that is column 1 + 3 + 1 = 5, which gives c1 and c2.
    QTest::addColumn<int>("variable");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("categories");
    QTest::newRow("first") << 0 << "QtCharts::QBarSeries 'a1' [1, 10] 'a2' [2, 20] 'a3' [3, 30]" << "[1, 2]";
    QTest::newRow("second") << 1 << "QtCharts::QBarSeries 'b1' [4, 40]" << "[1, 2]";
    QTest::newRow("third") << 2 << "QtCharts::QBarSeries 'c1' [5, 50] 'c2' [6, 60]" << "[1, 2]";
    // The index is one too high. The chart must come out with an empty series and no categories,
    // not with columns of the last variable.
    QTest::newRow("past the last") << 3 << "QtCharts::QBarSeries" << "[]";
  }
  void areaListColumnWindows() {
    QFETCH(int, variable);
    QFETCH(QString, series);
    QFETCH(QString, categories);
    const auto built = build(kBar, smallAreaList("NO_SUCH_ENTITY"), variable);
    // Axes and titles are the same for every variable; only the categories and the sets come from
    // the row.
    QCOMPARE(describeChart(built->chart.get()), "axis bottom QtCharts::QBarCategoryAxis 'Area' " + categories +
                                                    "\naxis left QtCharts::QValueAxis '# Cases'\n" + series);
  }

  // The list is sorted by name downwards, not in record order: each category must carry the name
  // of the area whose code starts its row, which the run also wrote in column 1.
  void areaLabelsFollowTheCodes_data() {
    // The kinds that can plot an area list with named categories. This data also serves the
    // re-plot test below.
    QTest::addColumn<MakeBuilder>("make");
    QTest::newRow("line") << kLine;
    QTest::newRow("bar") << kBar;
    QTest::newRow("horizontal bar") << kHorizontal;
    QTest::newRow("stacked bar") << kStacked;
  }
  void areaLabelsFollowTheCodes() {
    QFETCH(MakeBuilder, make);
    const std::shared_ptr<const OutputResult> areas = census("areas");
    const auto built = build(make, areas, 1);
    QStringList names;
    // Column 0 of a row is the code and column 1 the name, so this reads the names in the order of
    // the table.
    for (const auto& row : areas->getCells()) names << QString::fromStdString(row[1]);
    // Fixes the order before it is used: if the run returned the areas in record order, the
    // comparison below would no longer show that labels follow the codes.
    QCOMPARE(names, (QStringList{"Lagos; Ribera Este", "Cañada Alta", "Aurora"}));
    QStringList categories;
    for (QAbstractAxis* axis : built->chart->axes()) {
      // Line charts keep their labels in a QCategoryAxis and bar charts in a QBarCategoryAxis.
      // Neither class derives from the other, so no axis is read twice, and the value axis matches
      // neither cast.
      if (auto* line = qobject_cast<QCategoryAxis*>(axis)) categories << line->categoriesLabels();
      if (auto* bars = qobject_cast<QBarCategoryAxis*>(axis)) categories << bars->categories();
    }
    QCOMPARE(categories, names);
    // Rooms 1 to 7; the rooms' total is left out, and MV and NA, empty in every area, draw nothing.
    QStringList plotted;
    for (QAbstractSeries* series : built->chart->series()) {
      // The common base class covers upright, horizontal and stacked bars. Their columns are named
      // by the sets, those of a line chart by the series, so both are gathered into one list.
      if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
        for (QBarSet* set : bars->barSets()) plotted << set->label();
      } else {
        plotted << series->name();
      }
    }
    QCOMPARE(plotted, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
  }

  // Choosing variables again and again leaves only the axes and series of the last choice.
  void areaListReplotKeepsOneSetOfAxes_data() { areaLabelsFollowTheCodes_data(); }
  // Goes from variable 1 to 2, chooses 2 a second time and returns to 1. The director re-plots
  // into the chart it built, so built->chart stays the one to look at throughout.
  void areaListReplotKeepsOneSetOfAxes() {
    QFETCH(MakeBuilder, make);
    const auto built = build(make, census("areas"), 1);
    const QString rooms = describeChart(built->chart.get());
    built->director->receiveIndex(2);
    // Choosing the same variable again must replace the plot as well and not add to it.
    built->director->receiveIndex(2);
    const QString sexes = describeChart(built->chart.get());
    // One category axis and one value axis. If the three plots so far had piled up, there would be
    // six.
    QCOMPARE(built->chart->axes().size(), 2);
    // The quotes are part of the description, so '7' finds a set or line of that name and not a
    // digit in some number.
    QVERIFY2(sexes.contains("'Male'") && sexes.contains("'Female'") && !sexes.contains("'7'"), qPrintable(sexes));
    built->director->receiveIndex(1);
    // The first description has to come back word for word, which also rules out anything left
    // over from variable 2.
    QCOMPARE(describeChart(built->chart.get()), rooms);
  }

  // The signals are emitted by hand, so the tests need neither a visible chart nor a mouse, and
  // they choose exactly which bar, point or slice is meant.
  void tooltips() {
    auto built = build(kPyramid, census("prov_sex"));
    auto* pyramid = qobject_cast<QHorizontalStackedBarSeries*>(built->chart->series().at(0));
    QVERIFY(pyramid != nullptr);
    // Index 1 of the second set is -56. The tooltip shows the value as plotted, with the minus
    // sign that turns the bar to the left.
    emit pyramid->hovered(true, 1, pyramid->barSets().at(1));
    QCOMPARE(built->chart->toolTip(), QString("2 Female => -56"));
    // Leaving a bar keeps the last tooltip.
    emit pyramid->hovered(false, 0, pyramid->barSets().at(0));
    QCOMPARE(built->chart->toolTip(), QString("2 Female => -56"));

    // Assigning a new result destroys the previous chart, so the pyramid pointer must not be used
    // from here on.
    built = build(kLine, census("by_sex"));
    auto* line = qobject_cast<QLineSeries*>(built->chart->series().at(0));
    // The point lies slightly above the plotted 142: the tooltip gives the position that was
    // passed and does not look up the nearest value.
    emit line->hovered(QPointF(2, 142.5), true);
    QCOMPARE(built->chart->toolTip(), QString("2 => 142.5"));

    built = build(kPie, census("by_sex"));
    auto* pie = qobject_cast<QPieSeries*>(built->chart->series().at(0));
    // The first slice is the first row that is not left out, shown with its label and its count.
    emit pie->hovered(pie->slices().at(0), true);
    QCOMPARE(built->chart->toolTip(), QString("1. Male => 158"));
  }
};

VORX_GUI_TEST_MAIN(ChartBuildersTest)
#include "chart_builders_test.moc"
