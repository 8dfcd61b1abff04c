// The dock that maps chosen categories of the current result per area: its lists, its messages,
// and the mapping of one or several features.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <memory>

#include "census_project.h"
#include "classification_model.h"
#include "feature_table.h"
#include "gui_test_main.h"
#include "hand_results.h"
#include "map_layers.h"
#include "map_test_support.h"
#include "multi_select_combo_box.h"
#include "segregation.h"
#include "vortab_map_config.h"

using namespace vortest::gui;

namespace {

// The tests compare these texts whole, spelling and blank lines included, so a rewording in the
// dock has to be repeated here.
const QString kNoArea = "Select at least one province, district, area or polygon";
const QString kNoFeature = "Define at least one feature you want to map.";
const QString kUnrelated =
    "It is not possible to map the data, because the layer map and the results are not related.\n\n"
    "Please, change the vortab map configuration, the output results or select another layer map.";
const QString kInvalid = "The selected features contain invalid data to be added";
const QString kNotFound = "The selected feature has not be found in the table results";
const QString kNoClass = "The classification algorithm is not yet implement";

QStringList itemsOf(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

QStringList messages() {
  QStringList texts;
  for (const RecordedPrompt& prompt : prompter().prompts()) texts << prompt.text;
  return texts;
}

// A count of persons by age group per province: PROVINCE, Young, Old, Total.
std::shared_ptr<OutputResult> ageCount(const QList<QStringList>& rows) {
  // Cells are handed over as text, so a row can hold a blank, a negative or a word where a count
  // belongs. The headings Young and Old equal the value labels that scene() gives PERSON.AGE,
  // which is how a chosen feature finds its column.
  return handResult({"PROVINCE", "Young", "Old", "Total"}, rows, {"PERSON.AGE"}, "PROVINCE", "Persons by age");
}

}  // namespace

// Each test builds its own Scene, so no selection or mapping passes from one to the next. Most
// then choose areas and features, fire classify() and read either the recorded prompts or the
// dock's mapping.
class SegregationTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;

  // The census with value labels on PERSON.AGE, a layer of the given codes joined through CODE,
  // and a dock bound to the result.
  struct Scene {
    // Members are destroyed from the last to the first. The dock therefore goes before the config,
    // table and census that it or its config points to; keep it last when adding members.
    OpenCensus census;
    std::unique_ptr<FeatureTable> table;
    std::unique_ptr<VortabMapConfig> config;
    std::shared_ptr<OutputResult> current;
    Segregation dock;
  };
  // Returns null when the layer can not be added. The value labels are appended before setData(),
  // because the dock fills its category list from them on that call.
  std::unique_ptr<Scene> scene(const std::string& layer, const std::shared_ptr<OutputResult>& result) {
    auto s = std::make_unique<Scene>();
    DictionaryUtil util;
    TVpEntity* person = util.findEntityByName("PERSON", &s->census.root());
    for (TVpVariable* variable : *person->getVariables())
      if (variable->getName() == "AGE")
        *variable->getValueLabelElementList() << new ValueLabelElement("1", "Young") << new ValueLabelElement("2", "Old");
    cl::DataManagement::ShapeView* view = freshView();
    if (!view->layers().addLayer(fixtures_.folder() + "/" + layer + ".shp")) return nullptr;
    s->table = std::make_unique<FeatureTable>(view, view->layers().begin());
    s->config = std::make_unique<VortabMapConfig>(s->table.get(), &view->layers().source(view->layers().begin()));
    s->config->selectMapKey("CODE");
    s->current = result;
    // The Scene lives on the heap, so this address stays good when the unique_ptr is returned. The
    // source reads current anew on each call, which lets a test swap or reset the result after the
    // dock has been set up.
    Scene* raw = s.get();
    s->dock.setResultSource([raw] { return raw->current; });
    s->dock.setData(result, s->config.get());
    s->dock.setLayerName("areas");
    return s;
  }

  // Emits the signal directly instead of clicking, so the button need not be visible or enabled.
  // The dock's reaction has run by the time this returns, and tests check the outcome at once.
  static void classify(Segregation& dock) { emit dock.classifyButton()->pressed(); }

 private slots:
  void initTestCase() {
    // Both layers have three areas. "letters" repeats A1 and has codes that are not numbers, for
    // the test of alphanumeric and equal codes.
    writeAreaLayer(fixtures_.folder(), "areas", {"11", "12", "13"});
    writeAreaLayer(fixtures_.folder(), "letters", {"A1", "B2", "A1"});
  }
  void init() { prompter().reset(); }
  // Runs after each data row too. An answer still queued means that a prompt the test counted on
  // never came up.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void listsAndSelectAll() {
    auto s = scene("areas", ageCount({{"11", "1", "2", "3"}}));
    Segregation& dock = s->dock;
    QCOMPARE(dock.objectName(), QString("Segregation"));
    QCOMPARE(dock.features(), QDockWidget::DockWidgetMovable);
    // The order matters as well as the texts: other tests choose by index, such as type 1 for
    // Quantiles.
    QCOMPARE(itemsOf(dock.indicatorList()),
             (QStringList{"-", "Minority", "Majority", "Majority weight", "Weight difference", "Absolute difference",
                          "Minority percentage"}));
    QCOMPARE(itemsOf(dock.classificationTypeList()), (QStringList{"Equal Intervals", "Quantiles", "Unique Values"}));
    // Filling the hidden entity list brought the variables and their categories along.
    QCOMPARE(itemsOf(dock.variableList()), QStringList{"PERSON.AGE"});
    dock.featureList()->setCurrentText(QStringList{"Young", "Old"});
    QCOMPARE(dock.featureList()->selectedTexts(), (QStringList{"Young", "Old"}));

    QVERIFY(dock.areaList()->selectedTexts().isEmpty());
    dock.selectAllBox()->setChecked(true);
    // The result has a row for province 11 only, yet three areas are selected: the list comes from
    // the layer's codes, not from the result's rows.
    QCOMPARE(dock.areaList()->selectedTexts().size(), 3);
    // The partial state is neither select nor clear, so the three areas chosen before must remain.
    dock.selectAllBox()->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(dock.areaList()->selectedTexts().size(), 3);
    dock.selectAllBox()->setChecked(false);
    QVERIFY(dock.areaList()->selectedTexts().isEmpty());
  }

  void messagesOfClassify_data() {
    QTest::addColumn<bool>("areas");
    QTest::addColumn<QStringList>("features");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    // The blank for 12 is deliberate. One blank among usable values is no error, so the last two
    // cases get past the data check and reach the message about the algorithm.
    const QList<QStringList> counts{{"11", "5", "1", "6"}, {"12", "", "2", "2"}, {"13", "7", "3", "10"}};
    // Areas and feature are both missing here, and only the area message may appear: the area
    // check comes first and ends the run.
    QTest::newRow("no area, no feature") << false << QStringList{} << true << counts << 0 << kNoArea;
    QTest::newRow("no feature") << true << QStringList{} << true << counts << 0 << kNoFeature;
    QTest::newRow("no current result") << true << QStringList{"Young"} << false << counts << 0 << kNoFeature;
    // The layer has 11, 12 and 13. The single unknown code 14 rejects the whole result, even
    // though 11 matches.
    QTest::newRow("code not in the layer")
        << true << QStringList{"Young"} << true << QList<QStringList>{{"11", "5", "1", "6"}, {"14", "1", "1", "2"}}
        << 0 << kUnrelated;
    // The only value is -5, and a negative count is refused as invalid just like the blank in the
    // next case.
    QTest::newRow("text feature") << true << QStringList{"Young"} << true
                                  << QList<QStringList>{{"11", "-5", "1", "6"}} << 0 << kInvalid;
    QTest::newRow("empty feature") << true << QStringList{"Young"} << true
                                   << QList<QStringList>{{"11", "", "1", "6"}} << 0 << kInvalid;
    QTest::newRow("quantiles") << true << QStringList{"Young"} << true << counts << 1 << kNoClass;
    QTest::newRow("unique values") << true << QStringList{"Old", "Young"} << true << counts << 2 << kNoClass;
  }
  void messagesOfClassify() {
    QFETCH(bool, areas);
    QFETCH(QStringList, features);
    QFETCH(bool, current);
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, type);
    QFETCH(QString, message);
    auto s = scene("areas", ageCount(rows));
    // Reset only after scene() has passed the result to setData(), so the lists are filled and
    // just the lookup made while classifying finds nothing.
    if (!current) s->current.reset();
    Segregation& dock = s->dock;
    dock.selectAllBox()->setChecked(areas);
    dock.featureList()->setCurrentText(features);
    dock.classificationTypeList()->setCurrentIndex(type);
    prompter().answer(QMessageBox::Ok);
    classify(dock);
    // Comparing the whole list also proves that one failure raises one message, not a chain of
    // them.
    QCOMPARE(messages(), QStringList{message});
    QCOMPARE(prompter().prompts()[0].title, QString("Error"));
    QVERIFY(dock.mappings().isEmpty());
  }

  // The result covers 11 and 12 but not the layer's 13, and the first run still maps: an area
  // without a row is accepted, unlike a row without an area. The failing second run must also drop
  // the mapping made by the first.
  void aFeatureMissingFromTheResultLeavesNoMapping() {
    auto s = scene("areas", ageCount({{"11", "5", "1", "6"}, {"12", "4", "2", "6"}}));
    Segregation& dock = s->dock;
    dock.selectAllBox()->setChecked(true);
    dock.featureList()->setCurrentText(QStringList{"Young"});
    classify(dock);
    QCOMPARE(dock.mappings().size(), 1);
    // The next result in view lacks the column.
    s->current = handResult({"PROVINCE", "Total"}, {{"11", "6"}}, {"PERSON.AGE"}, "PROVINCE");
    prompter().answer(QMessageBox::Ok);
    classify(dock);
    QCOMPARE(messages(), QStringList{kNotFound});
    QVERIFY(dock.mappings().isEmpty());
  }

  void oneIntegerFeature() {
    auto s = scene("areas", ageCount({{"11", "5", "1", "6"}, {"12", "", "2", "2"}, {"13", "9", "3", "12"}}));
    Segregation& dock = s->dock;
    QSignalSpy processed(&dock, &Segregation::processed);
    dock.selectAllBox()->setChecked(true);
    dock.featureList()->setCurrentText(QStringList{"Young"});
    dock.classCountBox()->setValue(2);
    // The indicators are labels only.
    dock.indicatorList()->setCurrentIndex(3);
    classify(dock);
    QVERIFY(prompter().prompts().isEmpty());
    QCOMPARE(processed.count(), 1);
    // The second argument of the signal is the name given through setLayerName().
    QCOMPARE(processed[0][1].toString(), QString("areas"));
    QCOMPARE(dock.selectedAreaCodes(), (QStringList{"11", "12", "13"}));
    QStringList areas;
    for (const MappingAreaEntry& area : dock.mappingEntries())
      areas << area.key + "=" + area.valueText + ":" + area.classText;
    // The values run from 5 to 9, so two equal intervals are (9 - 5) / 2 = 2 wide: 5.00 - 7.00
    // takes 11 and 7.00 - 9.00 takes 13. The blank of 12 stays out of the range and keeps an empty
    // value text.
    QCOMPARE(areas, (QStringList{"11=5:  5.00 - 7.00", "12=:No data", "13=9:  7.00 - 9.00"}));
    QCOMPARE(dock.mappingEntries()[1].brush.color(), QColor(128, 128, 128));
    // A second classification replaces the mapping: the viewer always finds exactly one.
    classify(dock);
    QCOMPARE(dock.mappings().size(), 1);
    QCOMPARE(processed.count(), 2);
  }

  void severalFeaturesAddUp_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("values");
    // A blank is skipped in the sum: 5 + 1 = 6, and blank + 2 = 2. Only when both cells are blank,
    // as for 13, does the sum become the marker -2.
    QTest::newRow("integers") << QList<QStringList>{{"11", "5", "1", "6"}, {"12", "", "2", "2"}, {"13", "", "", "0"}}
                              << QStringList{"6", "2", "-2"};
    // Decimals switch the output to two places: 1.25 + 2.5 = 3.75. A word spoils its area's sum,
    // so 0.5 + x gives -1.00, while the words under Total do no harm because that column is not
    // chosen.
    QTest::newRow("reals") << QList<QStringList>{{"11", "1.25", "2.5", "x"}, {"12", "0.5", "x", "x"}, {"13", "", "1", "x"}}
                           << QStringList{"3.75", "-1.00", "1.00"};
  }
  void severalFeaturesAddUp() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, values);
    auto s = scene("areas", ageCount(rows));
    Segregation& dock = s->dock;
    dock.selectAllBox()->setChecked(true);
    dock.featureList()->setCurrentText(QStringList{"Young", "Old"});
    classify(dock);
    QVERIFY2(prompter().prompts().isEmpty(), qPrintable(messages().join("|")));
    QStringList texts;
    for (const MappingAreaEntry& area : dock.mappingEntries()) {
      texts << area.valueText;
      // Valid sums here are not negative, so a leading minus can only be a marker, and exactly
      // those areas must fall into "No data".
      QCOMPARE(area.classText == "No data", area.valueText.startsWith('-'));
    }
    QCOMPARE(texts, values);
  }

  void alphanumericAndEqualAreaCodesClassify() {
    auto s = scene("letters", ageCount({{"A1", "5", "1", "6"}, {"B2", "8", "2", "10"}, {"A1", "2", "0", "2"}}));
    Segregation& dock = s->dock;
    dock.selectAllBox()->setChecked(true);
    dock.featureList()->setCurrentText(QStringList{"Young"});
    classify(dock);
    QVERIFY2(prompter().prompts().isEmpty(), qPrintable(messages().join("|")));
    QCOMPARE(dock.mappings().size(), 1);
    // There is one entry for each area of the layer, not for each distinct code, so the two A1
    // areas both count.
    QCOMPARE(dock.mappingEntries().size(), 3);
    QCOMPARE(dock.classificationModel()->table()->rowCount(), 5);
  }

  // Only the first setData() fills the lists. The second brings another variable, HOUSEHOLD.ROOMS,
  // and the area and variable lists must still show what the first one put there.
  void laterDataOnlyRebinds() {
    auto s = scene("areas", ageCount({{"11", "5", "1", "6"}}));
    Segregation& dock = s->dock;
    const int areas = dock.areaList()->count();
    dock.setData(handResult({"PROVINCE", "X"}, {{"11", "1"}}, {"HOUSEHOLD.ROOMS"}, "PROVINCE"), s->config.get());
    QCOMPARE(dock.areaList()->count(), areas);
    QCOMPARE(itemsOf(dock.variableList()), QStringList{"PERSON.AGE"});
  }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
VORX_GUI_TEST_MAIN(SegregationTest)
#include "segregation_test.moc"
