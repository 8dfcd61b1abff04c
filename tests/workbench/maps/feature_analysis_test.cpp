// A result as per-area columns: the columns found by name, their value types, the areas with data
// and the per-area sums that a map classifies.
#include <QComboBox>
#include <QtTest/QtTest>

#include "census_project.h"
#include "feature_analysis.h"
#include "gui_test_main.h"
#include "hand_results.h"
#include "map_field_values.h"

using Labels = QList<QPair<QString, QString>>;

namespace {

// One column X (and Y) over the areas "a1", "a2", ... named by the dimensions CODE, X, Y.
std::shared_ptr<OutputResult> twoColumns(const QStringList& x, const QStringList& y) {
  QList<QStringList> rows;
  for (int j = 0; j < x.size(); ++j) rows << QStringList{"a" + QString::number(j + 1), x[j], y.value(j)};
  return handResult({"CODE", "X", "Y"}, rows);
}

}  // namespace

class FeatureAnalysisTest : public QObject {
  Q_OBJECT

 private slots:
  void columnsFoundByName() {
    const auto result = handResult({"CODE", "A", "Total", "B", "A"}, {{"01", "1", "9", "x", "7"}, {"02", "", "9", "4", "8"}});
    FeatureAnalysis analysis(result, nullptr);
    const auto values = analysis.featureValues({"B", "NOPE", "A"});
    QCOMPARE(analysis.textColumnCount(), 3);
    QCOMPARE(analysis.textColumns()[1].column, 3);
    // A name met twice among the dimensions is its first column.
    QCOMPARE(analysis.textColumns()[2].column, 1);
    QCOMPARE(values.size(), 3);
    QCOMPARE(values[0]->labels(), (Labels{{"01", "01"}, {"02", "02"}}));
    QCOMPARE(values[1]->codes(), (QList<int>{-1, 4}));
    QCOMPARE(values[1]->labels(), (Labels{{"01", "x"}, {"02", "4"}}));
    QCOMPARE(values[2]->codes(), (QList<int>{1, -1}));
    QCOMPARE(analysis.featureTypes(), (QList<int>{3, 1}));
    QCOMPARE(analysis.areasWithData(), (QList<bool>{true, true}));

    analysis.featureValues({"NOPE"});
    QCOMPARE(analysis.textColumnCount(), 1);
    QVERIFY(analysis.featureTypes().isEmpty());
    QVERIFY(analysis.areasWithData().value(0) == false);
  }

  void typeOfAColumn_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("type");
    QTest::newRow("first cell empty, then digits") << QStringList{"", "3", "x"} << 1;
    QTest::newRow("integral real") << QStringList{"2.0", "1.5", ""} << 1;
    QTest::newRow("leading point") << QStringList{".5", "", ""} << 2;
    QTest::newRow("minus sign") << QStringList{"-3", "", ""} << 3;
    QTest::newRow("decimal comma") << QStringList{"1,5", "", ""} << 3;
    QTest::newRow("boolean any case") << QStringList{"", "", "fAlse"} << 4;
    QTest::newRow("all empty") << QStringList{"", "", ""} << 0;
  }
  void typeOfAColumn() {
    QFETCH(QStringList, cells);
    QFETCH(int, type);
    FeatureAnalysis analysis(twoColumns(cells, {}), nullptr);
    analysis.featureValues({"X"});
    QCOMPARE(analysis.featureTypes(), QList<int>{type});
    QCOMPARE(FeatureAnalysis::areNumericTypes(analysis.featureTypes()), type == 1 || type == 2);
  }

  void sumsPerArea_data() {
    QTest::addColumn<QStringList>("x");
    QTest::addColumn<QStringList>("y");
    QTest::addColumn<QStringList>("sums");
    // Integer sums: an empty cell counts 0, an area without data -1 per column, a cell that does
    // not read leaves the area missing instead of lowering its sum.
    QTest::newRow("integers") << QStringList{"2", "", "x", "", "2.0", "4"}
                              << QStringList{"3", "3", "3", "", "1", "-1"}
                              << QStringList{"5", "3", "-1", "-2", "3", "-1"};
    QTest::newRow("reals") << QStringList{"1.25", "0.5", "", ""} << QStringList{"2.5", "x", "", "1"}
                           << QStringList{"3.75", "-1.00", "-2.00", "1.00"};
    // The sum keeps to the first feature's type: a real column beside an integer one is left out.
    QTest::newRow("integer then real") << QStringList{"2", "7"} << QStringList{"1.5", ""} << QStringList{"2", "7"};
  }
  void sumsPerArea() {
    QFETCH(QStringList, x);
    QFETCH(QStringList, y);
    QFETCH(QStringList, sums);
    FeatureAnalysis analysis(twoColumns(x, y), nullptr);
    analysis.featureValues({"X", "Y"});
    const QList<int> types = analysis.featureTypes();
    const auto values = types.value(0) == 1 ? analysis.integerSum(analysis.areasWithData(), types)
                                            : analysis.realSum(analysis.areasWithData(), types);
    QStringList texts;
    for (const auto& label : values->labels()) texts << label.second;
    QCOMPARE(texts, sums);
    QCOMPARE(values->labels().value(0).first, QString("a1"));
    // Missing areas stay out of the range the classes span.
    if (types.value(0) == 1) {
      QVERIFY(values->hasMissing() == sums.join("").contains('-'));
      QVERIFY(values->minCode() >= 0);
    }
  }

  void aSingleIntegerColumnReadsIntegralReals() {
    FeatureAnalysis analysis(twoColumns({"2.0", "x", "", "7"}, {}), nullptr);
    const auto values = analysis.featureValues({"X"});
    QCOMPARE(values[1]->codes(), (QList<int>{2, -1, -1, 7}));
    // Classified by the integer it reads as.
    QCOMPARE(values[1]->labels().value(0).second, QString("2"));
    QCOMPARE(values[1]->minCode(), 2);
    QCOMPARE(values[1]->maxCode(), 7);
  }

  void areasAndCodesOfTheDatabase() {
    OpenCensus census;
    FeatureAnalysis analysis(handResult({"PROVINCE"}, {}, {"PROVINCE.PAREA"}), nullptr);
    const QStringList labels = analysis.areaLabels();
    QCOMPARE(labels.size(), 3);
    // In the order of the area list, not of the labels asked for.
    QCOMPARE(analysis.codesOfLabels({labels[2], labels[0]}), (QStringList{"11", "13"}));
    analysis.setSelectedAreas({labels[1]});
    QCOMPARE(analysis.selectedAreaCodes(), QStringList{"12"});
    QCOMPARE(analysis.entityNames(), QStringList{"PROVINCE"});
    // PAREA has no label, so its key stands for it.
    QCOMPARE(analysis.variableNames(), QStringList{"PROVINCE.PAREA"});
  }

  void fillsAComboBox() {
    QComboBox combo;
    combo.addItems({"old"});
    FeatureAnalysis::fillComboBox(&combo, {"a", "b"}, 0);
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.itemText(1), QString("b"));
  }
};

VORX_GUI_TEST_MAIN(FeatureAnalysisTest)
#include "feature_analysis_test.moc"
