// Equal-interval classes, the class look-ups, the minimum and maximum of mapped values, and the
// mapping data with its legend.
#include <QTableWidget>
#include <QtTest/QtTest>

#include <memory>

#include "classification_ranges.h"
#include "gui_test_main.h"
#include "map_field_values.h"
#include "map_test_support.h"
#include "mapping_data.h"
#include "util_maps.h"

using Ranges = QList<QPair<double, double>>;

namespace {

// The bounds of contiguous ranges: each lower bound, then the last upper bound.
QList<double> boundsOf(const Ranges& ranges) {
  // Takes only the last upper bound, so {0, 10} and {10, 20} give 0, 10, 20. A gap between two
  // ranges would not show here, and an empty list gives no bounds at all.
  QList<double> bounds;
  for (const auto& range : ranges) bounds << range.first;
  if (!ranges.isEmpty()) bounds << ranges.last().second;
  return bounds;
}

// A ranges table as the classification fills it: a swatch in the class colour, then the range text.
void addClassRow(QTableWidget& table, const QColor& colour, const QString& text) {
  // The row has to exist before setItem can place anything in it. The table then owns both items
  // and deletes them.
  const int row = table.rowCount();
  table.setRowCount(row + 1);
  auto* swatch = new QTableWidgetItem;
  swatch->setBackground(QBrush(colour, Qt::SolidPattern));
  table.setItem(row, 0, swatch);
  table.setItem(row, 1, new QTableWidgetItem(text));
}

// Reduces a legend to its texts, so that order and content can be compared in one step; colours
// are checked separately.
QStringList textsOf(const QList<LegendEntry>& legend) {
  QStringList texts;
  for (const LegendEntry& entry : legend) texts << entry.text;
  return texts;
}

}  // namespace

// Covers the chain behind a map: ClassificationRanges computes the bounds, UtilMaps finds the
// class of a value, MapFieldValues supplies values and area labels, and buildMappingData joins
// them with the colours of the ranges table. The early tests check each link alone, the mapping
// tests the whole.
class ClassificationTest : public QObject {
  Q_OBJECT

 private slots:
  void equalIntervals_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("classes");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("method");
    QTest::addColumn<QList<double>>("bounds");
    QTest::newRow("0 to 10 in 5") << 0.0 << 10.0 << 5 << 2 << 0 << QList<double>{0, 2, 4, 6, 8, 10};
    // The step is (7 - 1) / 5 = 1.2, so the bounds are no integers even though the codes are.
    QTest::newRow("codes 1 to 7") << 1.0 << 7.0 << 5 << 2 << 0 << QList<double>{1, 2.2, 3.4, 4.6, 5.8, 7};
    // Steps of 1.5 give -1.5 and 1.5, which round to -2 and 2 with no decimals.
    QTest::newRow("halves away from zero") << -3.0 << 3.0 << 4 << 0 << 0 << QList<double>{-3, -2, 0, 2, 3};
    QTest::newRow("one decimal") << 0.5 << 1.25 << 3 << 1 << 0 << QList<double>{0.5, 0.8, 1.0, 1.3};
    QTest::newRow("thirds") << 0.0 << 1.0 << 3 << 2 << 0 << QList<double>{0, 0.33, 0.67, 1};
    // From here, equal or reversed bounds, a class count of zero and methods 1 and 2 give an empty
    // list rather than an error.
    QTest::newRow("minimum equals maximum") << 5.0 << 5.0 << 3 << 2 << 0 << QList<double>{};
    QTest::newRow("maximum below minimum") << 5.0 << 1.0 << 3 << 2 << 0 << QList<double>{};
    QTest::newRow("no class") << 0.0 << 10.0 << 0 << 2 << 0 << QList<double>{};
    QTest::newRow("quantiles") << 0.0 << 10.0 << 5 << 2 << 1 << QList<double>{};
    QTest::newRow("unique values") << 0.0 << 10.0 << 5 << 2 << 2 << QList<double>{};
    // A method number outside 0 to 2 is computed as equal intervals, unlike 1 and 2, which give no
    // ranges.
    QTest::newRow("method 7") << 0.0 << 10.0 << 5 << 2 << 7 << QList<double>{0, 2, 4, 6, 8, 10};
    QTest::newRow("method -1") << 0.0 << 10.0 << 5 << 2 << -1 << QList<double>{0, 2, 4, 6, 8, 10};
  }

  void equalIntervals() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, classes);
    QFETCH(int, decimals);
    QFETCH(int, method);
    QFETCH(QList<double>, bounds);
    ClassificationRanges ranges(minimum, maximum, classes);
    // The tests here set the decimals before the method and read the ranges after both; keep that
    // order when adding cases.
    ranges.setDecimals(decimals);
    ranges.setMethod(method);
    QCOMPARE(boundsOf(ranges.ranges()), bounds);
    // The getters return what was put in, even where no ranges result: method 7 stays 7, and a
    // maximum below the minimum is neither swapped nor corrected.
    QCOMPARE(ranges.method(), method);
    QCOMPARE(ranges.minimum(), minimum);
    QCOMPARE(ranges.maximum(), maximum);
  }

  // The running sum drifts: ten steps of 0.1 end just below 1, which four decimals still round to 1.
  void runningSumRounding() {
    ClassificationRanges ranges(0, 1, 10);
    ranges.setDecimals(4);
    ranges.setMethod(0);
    QCOMPARE(ranges.ranges().size(), 10);
    // Three steps of 0.1 add up to slightly more than 0.3 in binary; rounding to four decimals
    // brings the bound back to 0.3.
    QCOMPARE(ranges.ranges()[2].second, 0.3);
    QCOMPARE(ranges.ranges().last().second, 1.0);
  }

  void classLookUps_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<Ranges>("ranges");
    QTest::addColumn<int>("expected");
    // The two classes share the bound 10, so a look-up has to decide which one gets it.
    const Ranges whole{{0, 10}, {10, 20}};
    // Values with two decimals leave no hole here, since 2.35 directly follows 2.34; a third
    // decimal can fall between the classes.
    const Ranges split{{0, 2.34}, {2.35, 5}};
    // decimals -1: the integer look-up.
    QTest::newRow("shared bound goes to the first") << "10" << -1 << whole << 0;
    QTest::newRow("integer") << "12" << -1 << whole << 1;
    // The text must be an integer as a whole; 12.5 is not cut down to 12, which would give class
    // 1.
    QTest::newRow("not an integer") << "12.5" << -1 << whole << -1;
    QTest::newRow("missing value") << "-1" << -1 << whole << -1;
    QTest::newRow("above every class") << "21" << -1 << whole << -1;
    QTest::newRow("no number") << "abc" << -1 << whole << -1;
    // The value is rounded to the given decimals before the search: 2.346 becomes 2.35, the lower
    // bound of class 1.
    QTest::newRow("rounds up into class 1") << "2.346" << 2 << split << 1;
    // 2.344 becomes 2.34, the upper bound of class 0, and bounds belong to their class.
    QTest::newRow("rounds down into class 0") << "2.344" << 2 << split << 0;
    QTest::newRow("between the classes") << "2.345" << 3 << split << -1;
    // Only a decimal point is read, so the comma makes the text no number and gives -1, not class
    // 1.
    QTest::newRow("decimal comma") << "2,5" << 2 << split << -1;
    QTest::newRow("integer text as real") << "3" << 2 << split << 1;
  }

  void classLookUps() {
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(Ranges, ranges);
    QFETCH(int, expected);
    // The sign of the decimals picks the look-up, since the integer one takes no decimals.
    QCOMPARE(decimals < 0 ? UtilMaps::classOfInteger(text, ranges) : UtilMaps::classOfReal(text, ranges, decimals),
             expected);
  }

  void minimumAndMaximum_data() {
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<double>>("reals");
    QTest::addColumn<QList<double>>("expected");
    // -1 marks a missing value and is left out, so the minimum is 3.
    QTest::newRow("codes with a missing one") << QList<int>{3, -1, 7} << QList<double>{} << QList<double>{3, 7};
    QTest::newRow("codes") << QList<int>{3, 5, 7} << QList<double>{} << QList<double>{3, 7};
    // With nothing left after the missing ones, both ends are 0, the same as for an empty list.
    QTest::newRow("codes all missing") << QList<int>{-1, -1} << QList<double>{} << QList<double>{0, 0};
    QTest::newRow("no code") << QList<int>{} << QList<double>{} << QList<double>{0, 0};
    QTest::newRow("reals with a missing one") << QList<int>{} << QList<double>{0.5, -1.0, 2.25} << QList<double>{0.5, 2.25};
    QTest::newRow("reals") << QList<int>{} << QList<double>{4.5, 0.25, 2} << QList<double>{0.25, 4.5};
  }

  void minimumAndMaximum() {
    QFETCH(QList<int>, codes);
    QFETCH(QList<double>, reals);
    QFETCH(QList<double>, expected);
    // Rows without reals go to the constructor for codes, including the one where both lists are
    // empty.
    if (reals.isEmpty()) {
      MapFieldValues values(codes);
      QCOMPARE(values.hasMissing(), codes.contains(-1));
      // The outer parentheses are needed: the preprocessor does not treat braces as grouping and
      // would split the list at its comma.
      QCOMPARE((QList<double>{double(values.minCode()), double(values.maxCode())}), expected);
      // The pair for the other kind of value stays at 0, so a caller has to know whether the field
      // holds codes or reals.
      QCOMPARE((QList<double>{values.minValue(), values.maxValue()}), (QList<double>{0, 0}));
    } else {
      MapFieldValues values(reals);
      QCOMPARE((QList<double>{values.minValue(), values.maxValue()}), expected);
      QCOMPARE((QList<int>{values.minCode(), values.maxCode()}), (QList<int>{0, 0}));
    }
  }

  // Column 0 of a result holds the area codes; the chosen column gives each area its value text.
  void labelsFromResultColumns() {
    MapFieldValues values(QList<int>{4, 9});
    // The 2 selects MEN, so area 01 gets "1" and 02 gets "5"; the values of TOTAL, and the codes
    // given to the constructor, play no part.
    values.setLabelsFromColumns({{0, "PROV", {"01", "02"}}, {1, "TOTAL", {"4", "9"}}, {2, "MEN", {"1", "5"}}}, 2);
    QCOMPARE(values.labels(), (QList<QPair<QString, QString>>{{"01", "1"}, {"02", "5"}}));
  }

  void mappingDataGivesEachAreaAClass() {
    // Two classes over 0 to 20 give 0 to 10 and 10 to 20, matching the two rows added to the table
    // below.
    auto ranges = std::make_shared<ClassificationRanges>(0, 20, 2);
    ranges->setMethod(0);
    auto values = std::make_shared<MapFieldValues>(QList<int>{5, 15, -1});
    // The value texts decide the class: "5" falls in the first and is red, "15" in the second and
    // is blue, and "-1" in neither, so area 03 takes the yellow no-data colour.
    values->setLabels({{"01", "5"}, {"02", "15"}, {"03", "-1"}});
    QTableWidget table(0, 2);
    addClassRow(table, Qt::red, "  0.00 - 10.00");
    addClassRow(table, Qt::blue, "  10.00 - 20.00");
    std::shared_ptr<MappingData> mapping =
        UtilMaps::buildMappingData(table, values, ranges, false, Qt::yellow, 2);
    QVERIFY(mapping);
    // Both pointers are dropped before the checks, so the mapping must answer from what it keeps
    // itself.
    values.reset();
    ranges.reset();
    QCOMPARE(mapping->method(), 0);
    QCOMPARE(mapping->maximum(), 20.0);
    QCOMPARE(mapping->classTexts(), (QStringList{"  0.00 - 10.00", "  10.00 - 20.00"}));
    const QList<MappingAreaEntry>& areas = mapping->areaEntries();
    QCOMPARE(areas.size(), 3);
    QCOMPARE(areas[0].key, QString("01"));
    QCOMPARE(areas[0].brush.color(), QColor(Qt::red));
    QCOMPARE(areas[1].classText, QString("  10.00 - 20.00"));
    QCOMPARE(areas[2].classText, QString("No data"));
    QCOMPARE(areas[2].brush.color(), QColor(Qt::yellow));
    QCOMPARE(areas[2].brush.style(), Qt::SolidPattern);
    // Asked twice because the legend has to come out the same each time, with no second no-data
    // line and no reversed order.
    for (int ask = 0; ask < 2; ++ask)
      QCOMPARE(textsOf(mapping->legend()), (QStringList{"No data", "  10.00 - 20.00", "  0.00 - 10.00"}));
    QCOMPARE(mapping->legend()[0].colour, QColor(Qt::yellow));
    QCOMPARE(mapping->legend()[1].colour, QColor(Qt::blue));
  }

  void mappingWithoutMissingAreasHasNoNoDataLine() {
    auto ranges = std::make_shared<ClassificationRanges>(0, 3, 3);
    ranges->setDecimals(1);
    ranges->setMethod(0);
    auto values = std::make_shared<MapFieldValues>(QList<double>{0.5, 2.5});
    values->setLabels({{"01", "0.5"}, {"02", "2.5"}});
    QTableWidget table(0, 2);
    // The range texts are written with one decimal, like the ranges, and serve as the class texts
    // of the mapping.
    for (const char* text : {"  0.0 - 1.0", "  1.0 - 2.0", "  2.0 - 3.0"}) addClassRow(table, Qt::green, text);
    std::shared_ptr<MappingData> mapping = UtilMaps::buildMappingData(table, values, ranges, true, Qt::white, 1);
    QVERIFY(mapping);
    QVERIFY(!mapping->hasNoData());
    // 2.5 lies in the third class, so the second area takes the text of the third row.
    QCOMPARE(mapping->areaEntries()[1].classText, QString("  2.0 - 3.0"));
    // The middle class holds neither 0.5 nor 2.5 and still keeps its line: the legend lists
    // classes, not only those in use.
    QCOMPARE(mapping->legend().size(), 3);
    QVERIFY(!textsOf(mapping->legend()).contains("No data"));
  }

  void emptyRangesTableGivesNoMapping() {
    QTableWidget table(0, 2);
    // Without rows there are no colours or texts to assign, and the result is a null pointer that
    // callers have to test for.
    QVERIFY(!UtilMaps::buildMappingData(table, std::make_shared<MapFieldValues>(QList<int>{1}),
                                        std::make_shared<ClassificationRanges>(0, 1, 1), false, Qt::white, 2));
  }

  void sortLegend_data() {
    QTest::addColumn<QString>("noData");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ascending") << "No data" << false << QStringList{"No data", "  0 - 10", "  10 - 20"};
    QTest::newRow("descending") << "No data" << true << QStringList{"No data", "  10 - 20", "  0 - 10"};
    // The no-data line is recognised whatever its case, and its text is kept as written.
    QTest::newRow("upper case") << "NO DATA" << false << QStringList{"NO DATA", "  0 - 10", "  10 - 20"};
    QTest::newRow("lower case") << "no data" << true << QStringList{"no data", "  10 - 20", "  0 - 10"};
    QTest::newRow("none") << "" << false << QStringList{"  0 - 10", "  10 - 20"};
  }

  void sortLegend() {
    QFETCH(QString, noData);
    QFETCH(bool, descending);
    QFETCH(QStringList, expected);
    QList<LegendEntry> legend{{Qt::red, "  10 - 20"}, {Qt::blue, "  0 - 10"}};
    // Inserted between the two classes, so it reaches the front only if the sort moves it there.
    if (!noData.isEmpty()) legend.insert(1, {Qt::yellow, noData});
    MappingData::sortLegend(legend, descending);
    QCOMPARE(textsOf(legend), expected);
    // The colour has to travel with its text; sorting the texts alone would attach yellow to a
    // class.
    if (!noData.isEmpty()) QCOMPARE(legend[0].colour, QColor(Qt::yellow));
  }

  void fieldQuestions() {
    MapFixtures fixtures;
    std::shared_ptr<ShapeSource> source = ShapeSource::open(fixtures.path("prov.shp"));
    QVERIFY(source);
    const std::vector<std::string> names = source->fieldNames();
    QCOMPARE(UtilMaps::fieldDecimals(*source, names, "DENS"), 3);
    QVERIFY(UtilMaps::isRealField(*source, names, "AREA"));
    QCOMPARE(UtilMaps::fieldDecimals(*source, names, "POP"), 0);
    QVERIFY(!UtilMaps::isRealField(*source, names, "POP"));
    // Field names are matched by case, so "dens" is unknown and gives 0, the same answer as a
    // field without decimals.
    QCOMPARE(UtilMaps::fieldDecimals(*source, names, "dens"), 0);
    // An unknown field counts as not real instead of raising an error.
    QVERIFY(!UtilMaps::isRealField(*source, names, "NOPE"));
  }

  void names() {
    // The position of a name is its method number, as in the rows above: 0 equal intervals, 1
    // quantiles, 2 unique values. Reordering the list would change what a chosen index computes.
    QCOMPARE(UtilMaps::methodNames(), (QStringList{"Equal Intervals", "Quantiles", "Unique Values"}));
    QCOMPARE(UtilMaps::indicatorNames().size(), 7);
    // The first entry is a dash rather than an indicator, so real indicators start at index 1.
    QCOMPARE(UtilMaps::indicatorNames().first(), QString("-"));
    QCOMPARE(UtilMaps::indicatorNames().last(), QString("Minority percentage"));
  }
};

VORX_GUI_TEST_MAIN(ClassificationTest)
#include "classification_test.moc"
