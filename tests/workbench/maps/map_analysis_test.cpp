// The thematic analysis dialog: the groups and fields it offers, the values each field loads, the
// checks before classifying, and the mapping and record it hands the viewer.
#include <QComboBox>
#include <QKeyEvent>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <memory>

#include "census_project.h"
#include "classification.h"
#include "classification_model.h"
#include "feature_table.h"
#include "gui_test_main.h"
#include "hand_results.h"
#include "map_field_values.h"
#include "map_layers.h"
#include "map_test_support.h"
#include "vortab_map_analysis.h"
#include "vortab_map_config.h"

using namespace vortest::gui;

// QSignalSpy keeps signal arguments as QVariant, so the pointer type must be a metatype before
// value<>() can take the model back out of a recorded signal.
Q_DECLARE_METATYPE(std::shared_ptr<VortabMapAnalysisModel>)

namespace {

const QString kGroup = "Define the group you want to map.";
const QString kMethod = "Define the classification type you want to use.";
const QString kField = "Define the field you want to map.";
// The tests compare this text whole, so the blank line between its two paragraphs counts too.
const QString kEntityUnrelated =
    "It is not possible to map the data, because the layer map and the selected entity are not related.\n\n"
    "Please, change the vortab map configuration or select another layer map.";
const QString kResultUnrelated =
    "It is not possible to map the data, because the layer map and the results are not related.\n\n"
    "Please, change the vortab map configuration, the output results or select another layer map.";

QStringList itemsOf(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// Gives the texts of the recorded prompts in order. Comparing the whole list also proves that no
// further message was shown.
QStringList messages() {
  QStringList texts;
  for (const RecordedPrompt& prompt : prompter().prompts()) texts << prompt.text;
  return texts;
}

}  // namespace

// Drives the dialog the way a user does: choosing a group fills the field list and loads values,
// classifying fills the ranges table, and accepting emits processed with the record of the
// analysis. Each test opens its own layer, while the fixture folder is shared by all of them.
// Answers to message boxes are queued before the step that raises the box.
class MapAnalysisTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;

  // A layer with its attribute table object and a hidden join configuration.
  struct Layer {
    // Members are destroyed in reverse order, so the configuration goes before the table whose raw
    // pointer it was given. Keep the table declared first.
    std::unique_ptr<FeatureTable> table;
    // Not owned: it points at the source held by the view's layer collection, so it is good only
    // while that layer stays in the view.
    const ShapeSource* source = nullptr;
    std::unique_ptr<VortabMapConfig> config;
  };
  // Builds the table first, then the configuration on it, and selects entity and key without
  // showing a window. If the layer cannot be added, all three members stay null, so a caller that
  // doubts the path should check one of them before use. The view is renewed on each call, so only
  // the Layer opened last should be used.
  Layer open(const std::string& path, const QString& entity = {}, const QString& key = "CODE") {
    Layer layer;
    cl::DataManagement::ShapeView* view = freshView();
    if (!view->layers().addLayer(path)) return layer;
    layer.table = std::make_unique<FeatureTable>(view, view->layers().begin());
    layer.source = &view->layers().source(view->layers().begin());
    layer.config = std::make_unique<VortabMapConfig>(layer.table.get(), layer.source);
    layer.config->selectEntity(entity);
    layer.config->selectMapKey(key);
    return layer;
  }
  Layer prov(const QString& entity = {}) { return open(fixtures_.path("prov.shp"), entity); }

  // Emits the classification widget's own signal in place of a button click, so the dialog runs
  // the same checks and classing that its connected slot runs for a user.
  static void classify(VortabMapAnalysis& dialog) { emit dialog.classification()->classify(); }

 private slots:
  void initTestCase() {
    qRegisterMetaType<std::shared_ptr<VortabMapAnalysisModel>>();
    // The codes 11 to 13 are those of the census areas, whereas prov.shp has 01 to 04. Tests that
    // run an area list on the database therefore need this layer, and the "entity unrelated" case
    // needs prov.
    writeAreaLayer(fixtures_.folder(), "areas", {"11", "12", "13"});
  }
  void init() { prompter().reset(); }
  // An answer left over means that an expected prompt never appeared, so queuing an answer is
  // itself a check.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void groupsOfferedByConfigurationAndResult_data() {
    QTest::addColumn<bool>("withConfig");
    QTest::addColumn<QString>("entity");
    QTest::addColumn<bool>("withResult");
    QTest::addColumn<QStringList>("groups");
    QTest::newRow("layer only") << false << "" << false << QStringList{"Layer attributes"};
    QTest::newRow("result without configuration") << false << "" << true
                                                  << QStringList{"Layer attributes", "Areas of A"};
    QTest::newRow("configuration naming no entity") << true << "" << true
                                                    << QStringList{"Layer attributes", "Areas of A"};
    QTest::newRow("configured entity") << true << "PROVINCE" << true
                                       << QStringList{"Layer attributes", "Configured Entity", "Areas of A"};
  }
  void groupsOfferedByConfigurationAndResult() {
    QFETCH(bool, withConfig);
    QFETCH(QString, entity);
    QFETCH(bool, withResult);
    QFETCH(QStringList, groups);
    OpenCensus census;
    Layer layer = prov(entity);
    // The first dimension names the area and A is the only value column. The title becomes the
    // text of the group.
    const auto result = withResult ? handResult({"CODE", "A"}, {{"01", "1"}}, {}, "PROVINCE", "Areas of A") : nullptr;
    VortabMapAnalysis dialog(withConfig ? layer.config.get() : nullptr, layer.table.get(), layer.source, result);
    QCOMPARE(dialog.windowTitle(), QString("Vortab Analysis"));
    QCOMPARE(itemsOf(dialog.groupList()), groups);
    QCOMPARE(dialog.groupList()->currentIndex(), -1);
    // The item data holds the group's number and not its position. Without a configured entity the
    // result stands at position 1 but still carries 2, and the layer's own group carries 0.
    QCOMPARE(dialog.groupList()->itemData(groups.size() - 1).toInt(), groups.size() == 1 ? 0 : 2);
    if (withResult) {
      // The area list of PROVINCE offers its fields only where PROVINCE is the configured entity.
      dialog.groupList()->setCurrentIndex(groups.size() - 1);
      QCOMPARE(itemsOf(dialog.fieldList()), entity.isEmpty() ? QStringList() : QStringList{"A"});
    }
  }

  void resultFieldsSkipTheAreaColumnAndTotals_data() {
    QTest::addColumn<QString>("resultEntity");
    QTest::addColumn<QStringList>("fields");
    // Entity names are compared without regard to case, so "province" still matches the configured
    // PROVINCE.
    QTest::newRow("same entity, other case") << "province" << QStringList{"A", "B"};
    QTest::newRow("other entity") << "HOUSEHOLD" << QStringList{};
    QTest::newRow("not an area list") << "" << QStringList{};
  }
  void resultFieldsSkipTheAreaColumnAndTotals() {
    QFETCH(QString, resultEntity);
    QFETCH(QStringList, fields);
    OpenCensus census;
    Layer layer = prov("PROVINCE");
    // CODE is left out as the area column and both Total columns are left out by name, which
    // leaves A and B.
    const auto result = handResult({"CODE", "A", "Total", "B", "Total"}, {{"01", "1", "1", "2", "2"}}, {}, resultEntity);
    VortabMapAnalysis dialog(layer.config.get(), layer.table.get(), layer.source, result);
    dialog.groupList()->setCurrentIndex(2);
    QCOMPARE(itemsOf(dialog.fieldList()), fields);
    // With no field to choose, classifying stops at the field check and shows that one message.
    if (fields.isEmpty()) {
      prompter().answer(QMessageBox::Ok);
      classify(dialog);
      QCOMPARE(messages(), QStringList{kField});
    }
  }

  void checksBeforeClassifying_data() {
    QTest::addColumn<QString>("entity");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("message");
    // Each row lacks one thing and has what the checks before it ask for, so the message tells
    // which check stopped the run.
    QTest::newRow("no group") << "" << -1 << 0 << kGroup;
    QTest::newRow("no method") << "" << 0 << -1 << kMethod;
    // The configuration names HOUSEHOLD but the result belongs to PROVINCE, so the result group is
    // offered with an empty field list.
    QTest::newRow("no field") << "HOUSEHOLD" << 2 << 0 << kField;
    // The area list of the database gives codes 11 to 13, none of which the layer has.
    QTest::newRow("entity unrelated") << "PROVINCE" << 1 << 0 << kEntityUnrelated;
    // Code 01 matches the layer and 99 does not: a single row without an area is enough to refuse
    // the whole result.
    QTest::newRow("result unrelated") << "PROVINCE" << 2 << 0 << kResultUnrelated;
  }
  void checksBeforeClassifying() {
    QFETCH(QString, entity);
    QFETCH(int, group);
    QFETCH(int, method);
    QFETCH(QString, message);
    OpenCensus census;
    Layer layer = prov(entity);
    // The layer's codes are 01 to 04: 99 is none of them.
    const auto result = handResult({"CODE", "A"}, {{"01", "5"}, {"99", "7"}}, {}, "PROVINCE");
    VortabMapAnalysis dialog(layer.config.get(), layer.table.get(), layer.source, result);
    // An index of -1 clears the selection, which is how the "no group" row gets its state.
    dialog.groupList()->setCurrentIndex(group);
    dialog.classification()->setMethodIndex(method);
    prompter().answer(QMessageBox::Ok);
    classify(dialog);
    QCOMPARE(messages(), QStringList{message});
    QCOMPARE(prompter().prompts()[0].title, QString("Error"));
    QCOMPARE(dialog.classification()->rangesTable()->rowCount(), 0);
  }

  void layerFieldsLoadAndMap() {
    Layer layer = prov();
    VortabMapAnalysis dialog(nullptr, layer.table.get(), layer.source, nullptr);
    QSignalSpy processed(&dialog, &VortabMapAnalysis::processed);
    dialog.groupList()->setCurrentIndex(0);
    QCOMPARE(itemsOf(dialog.fieldList()), (QStringList{"POP (INTERGER64) 10", "DENS (REAL) 11"}));
    // Choosing the group loads its first field at once.
    QVERIFY(dialog.values() != nullptr);
    QCOMPARE(dialog.values()->name(), QString("POP"));
    QCOMPARE(dialog.values()->codes(), (QList<int>{12, 48, 7, 0}));
    // An integer field still reports two decimals, which its class limits use: the classes of POP
    // are written like "0.00 - 16.00".
    QCOMPARE(dialog.values()->decimals(), 2);
    QVERIFY(!dialog.values()->isReal());

    dialog.classification()->setClassCount(4);
    classify(dialog);
    QCOMPARE(dialog.classification()->rangesTable()->rowCount(), 4);
    dialog.fieldList()->setCurrentIndex(1);
    // Another field empties the classes.
    QCOMPARE(dialog.classification()->rangesTable()->rowCount(), 0);
    QCOMPARE(dialog.values()->name(), QString("DENS"));
    QVERIFY(dialog.values()->isReal());
    QCOMPARE(dialog.values()->decimals(), 3);
    QCOMPARE(dialog.values()->realValues(), (QList<double>{3.142, -3.7, 0, 10}));

    dialog.setProgram("freq PERSON.AGE;");
    // Changing the field emptied the classes, so this accept has nothing to hand over and emits
    // nothing. The same call after classifying emits once.
    dialog.accept();
    QCOMPARE(processed.count(), 0);
    classify(dialog);
    dialog.accept();
    QCOMPARE(processed.count(), 1);
    QCOMPARE(processed[0][0].toInt(), 0);
    const auto model = processed[0][1].value<std::shared_ptr<VortabMapAnalysisModel>>();
    QCOMPARE(model->group(), 0);
    QCOMPARE(model->fieldIndex(), 1);
    QCOMPARE(model->field(), QString("DENS"));
    // The program set above is not recorded, because the values came from the layer and no program
    // is needed to load them again.
    QCOMPARE(model->program(), std::string());
    QCOMPARE(model->classification(), dialog.classification());
    // The class count of 4 was set while POP was chosen and survives the change to DENS.
    QCOMPARE(model->classCount(), 4);
    // The negative density is no value: its area gets no class.
    const QList<MappingAreaEntry> areas = dialog.areaEntries();
    QCOMPARE(areas.size(), 4);
    QCOMPARE(areas[1].key, QString("02"));
    QCOMPARE(areas[1].classText, QString("No data"));
    // The range runs from 0 to 10, so four classes are 2.5 wide and the last starts at 7.5. Had
    // -3.7 counted as the minimum, the width would be 3.425 and the last class would start at
    // 6.575.
    QCOMPARE(areas[3].classText, QString("  7.500 - 10.000"));
  }

  void mappingAndRecordOutliveTheDialog() {
    Layer layer = prov();
    std::shared_ptr<MappingData> mapping;
    std::shared_ptr<VortabMapAnalysisModel> model;
    {
      VortabMapAnalysis dialog(nullptr, layer.table.get(), layer.source, nullptr);
      // The signal's pointer is moved into a variable of the test, so the record is still held
      // when the block ends and the dialog is destroyed.
      connect(&dialog, &VortabMapAnalysis::processed, this,
              [&model](int, std::shared_ptr<VortabMapAnalysisModel> made) { model = std::move(made); });
      dialog.groupList()->setCurrentIndex(0);
      dialog.classification()->setClassCount(3);
      dialog.classification()->setPaletteIndex(4);
      dialog.classification()->setNoDataColor(QColor(9, 8, 7));
      classify(dialog);
      dialog.accept();
      // Taken before the block closes; from then on the test's shared pointer is what keeps the
      // mapping.
      mapping = dialog.mappingData();
    }
    QVERIFY(mapping && model);
    // The record must keep its classification usable without the dialog, since class count,
    // palette and colour are read from the record below.
    QVERIFY(model->classification() != nullptr);
    QCOMPARE(model->classCount(), 3);
    QCOMPARE(model->paletteIndex(), 4);
    QCOMPARE(model->noDataColor(), QColor(9, 8, 7));
    QCOMPARE(model->field(), QString("POP"));
    QCOMPARE(mapping->areaEntries().size(), 4);
    QCOMPARE(mapping->maximum(), 48.0);
    // One entry per class; areas without data add none.
    QCOMPARE(mapping->legend().size(), 3);
  }

  void resultWithZeroPaddedCodesMaps() {
    OpenCensus census;
    Layer layer = prov("PROVINCE");
    // The result has no row for the layer's code 03, and that is allowed: each row needs an area,
    // but not each area a row. The empty cell of 02 becomes "No data".
    const auto result =
        handResult({"CODE", "A", "Total"}, {{"01", "1.5", "x"}, {"02", "", "x"}, {"04", "3", "x"}}, {}, "PROVINCE");
    VortabMapAnalysis dialog(layer.config.get(), layer.table.get(), layer.source, result);
    QSignalSpy processed(&dialog, &VortabMapAnalysis::processed);
    dialog.setProgram("arealist PROVINCE, PROVINCE.PAREA");
    dialog.groupList()->setCurrentIndex(2);
    QCOMPARE(itemsOf(dialog.fieldList()), QStringList{"A"});
    // One cell with decimals makes the whole column real, although 04 holds the integer 3.
    QVERIFY(dialog.values()->isReal());
    QCOMPARE(dialog.values()->name(), QString("A"));
    classify(dialog);
    QVERIFY(prompter().prompts().isEmpty());
    // No class count was set, so the five rows are the dialog's default.
    QCOMPARE(dialog.classification()->rangesTable()->rowCount(), 5);
    dialog.accept();
    QCOMPARE(processed.count(), 1);
    const auto model = processed[0][1].value<std::shared_ptr<VortabMapAnalysisModel>>();
    QCOMPARE(model->group(), 2);
    QCOMPARE(model->field(), QString("A"));
    // Unlike the layer's own group, a result group records the program, which is needed to produce
    // the result again when the map is reopened.
    QCOMPARE(model->program(), std::string("arealist PROVINCE, PROVINCE.PAREA"));
    QStringList keys;
    for (const MappingAreaEntry& area : dialog.areaEntries()) keys << area.key + "=" + area.classText;
    // The values run from 1.5 to 3, so five classes are 0.3 wide: 1.5 falls in the first, 1.50 to
    // 1.80, and 3 in the last, 2.70 to 3.00.
    QCOMPARE(keys, (QStringList{"01=  1.50 - 1.80", "02=No data", "04=  2.70 - 3.00"}));
  }

  void configuredEntityRunsOneAreaListPerField() {
    OpenCensus census;
    Layer layer = open(fixtures_.folder() + "/areas.shp", "PROVINCE");
    // The path is put together by hand here, so a layer that failed to open is caught before its
    // null members are used.
    QVERIFY(layer.config);
    VortabMapAnalysis dialog(layer.config.get(), layer.table.get(), layer.source, nullptr);
    QSignalSpy processed(&dialog, &VortabMapAnalysis::processed);
    dialog.groupList()->setCurrentIndex(1);
    // A field reads as name, dash and label; PAREA has no label, so nothing follows the dash.
    QCOMPARE(itemsOf(dialog.fieldList()), QStringList{"PAREA - "});
    // The area list ran before the field list was touched.
    QVERIFY(dialog.values() != nullptr);
    QCOMPARE(dialog.values()->name(), QString("PAREA"));
    QCOMPARE(dialog.values()->realValues(), (QList<double>{100.5, 50, 0}));
    // The key is the area's code, and the value is written with two decimals, so 100.5 becomes
    // "100.50".
    QCOMPARE(dialog.values()->labels().value(0), qMakePair(QString("11"), QString("100.50")));
    dialog.classification()->setClassCount(2);
    classify(dialog);
    QVERIFY(prompter().prompts().isEmpty());
    dialog.accept();
    QCOMPARE(processed.count(), 1);
    const auto model = processed[0][1].value<std::shared_ptr<VortabMapAnalysisModel>>();
    QCOMPARE(model->group(), 1);
    QCOMPARE(model->field(), QString("PAREA"));
    QCOMPARE(model->program(), std::string());
  }

  void entityFieldsOfPersonsEachRunTheirOwnList() {
    OpenCensus census;
    Layer layer = open(fixtures_.folder() + "/areas.shp", "PERSON");
    VortabMapAnalysis dialog(layer.config.get(), layer.table.get(), layer.source, nullptr);
    dialog.groupList()->setCurrentIndex(1);
    QCOMPARE(itemsOf(dialog.fieldList()), (QStringList{"AGE - ", "INCOME - "}));
    QVERIFY(dialog.values() != nullptr);
    QCOMPARE(dialog.values()->name(), QString("AGE"));
    // Holding the first values keeps that object alive, so the second cannot be given its address
    // and the comparison below proves that a new one was made.
    const std::shared_ptr<MapFieldValues> first = dialog.values();
    dialog.fieldList()->setCurrentIndex(1);
    QVERIFY(dialog.values() != nullptr && dialog.values() != first);
    QCOMPARE(dialog.values()->name(), QString("INCOME"));
    QVERIFY(prompter().prompts().isEmpty());
  }

  void failedAreaListsShowTheirReasonOnce_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not in the database") << "GHOST" << "GHOST";
    QTest::newRow("not a plain name") << "BAD NAME" << "BAD NAME";
  }
  void failedAreaListsShowTheirReasonOnce() {
    QFETCH(QString, variable);
    QFETCH(QString, reason);
    OpenCensus census;
    // A variable the record tree lists but the engine cannot use.
    TVpEntity* province = census.root().getChildren()->value(0);
    QVERIFY(province != nullptr && province->getName() == "PROVINCE");
    auto* ghost = new TVpVariable;
    ghost->setName(variable);
    ghost->setType("REAL");
    // Put in front so that it is the first field: choosing the group loads the first field at once
    // and thereby runs the area list that fails.
    province->getVariables()->prepend(ghost);
    Layer layer = open(fixtures_.folder() + "/areas.shp", "PROVINCE");
    VortabMapAnalysis dialog(layer.config.get(), layer.table.get(), layer.source, nullptr);
    prompter().answer(QMessageBox::Ok);
    dialog.groupList()->setCurrentIndex(1);
    QCOMPARE(prompter().prompts().size(), 1);
    // Only the variable's name is looked for, so the rest of the wording is free to change.
    QVERIFY2(prompter().prompts()[0].text.contains(reason), qPrintable(prompter().prompts()[0].text));
    QVERIFY(dialog.values() == nullptr);
    // Classifying the field without values maps nothing and says nothing more.
    classify(dialog);
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(dialog.classification()->rangesTable()->rowCount(), 0);
  }

  void escapeKeepsTheDialogOpen() {
    Layer layer = prov();
    VortabMapAnalysis dialog(nullptr, layer.table.get(), layer.source, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QSignalSpy processed(&dialog, &VortabMapAnalysis::processed);
    // Accepting without classes still closes the dialog but emits nothing, so the viewer gets no
    // mapping.
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(processed.count(), 0);
  }

  void restoresAStoredAnalysis() {
    Layer layer = prov();
    // Declared before the dialog, and so destroyed after it: the dialog is given only a raw
    // pointer to this record.
    VortabMapAnalysisModel stored;
    stored.setMethodIndex(0);
    stored.setPaletteIndex(2);
    stored.setClassCount(3);
    stored.setNoDataColor("200,30,40");
    VortabMapAnalysis dialog(layer.config.get(), layer.table.get(), layer.source, nullptr);
    QSignalSpy processed(&dialog, &VortabMapAnalysis::processed);
    // Only the settings are taken over here. They must be in place before restoreSelection, which
    // classifies with them.
    dialog.setAnalysisModel(&stored);
    QCOMPARE(dialog.classification()->paletteIndex(), 2);
    QCOMPARE(dialog.classification()->noDataColor(), QColor(200, 30, 40));
    // Chooses the group and the field, classifies and accepts in one call, hence the single
    // processed signal without any click.
    dialog.restoreSelection(0, 0);
    QCOMPARE(processed.count(), 1);
    QVERIFY(dialog.mappingData() != nullptr);
    QStringList classes;
    for (const MappingAreaEntry& area : dialog.areaEntries()) classes << area.classText;
    // POP holds 12, 48, 7 and 0, so three classes over 0 to 48 are 16 wide. The maximum 48 belongs
    // to the last class, and the other three values fall in the first.
    QCOMPARE(classes, (QStringList{"  0.00 - 16.00", "  32.00 - 48.00", "  0.00 - 16.00", "  0.00 - 16.00"}));
    QCOMPARE(dialog.layerTable(), layer.table.get());
  }

  void restoringAResultGroupWithoutEntitySelectsNothing() {
    Layer layer = prov();
    const auto result = handResult({"CODE", "A"}, {{"01", "1"}}, {}, "PROVINCE");
    // The configuration names no entity, so only two groups exist: the layer at position 0 and the
    // result at position 1.
    VortabMapAnalysis dialog(layer.config.get(), layer.table.get(), layer.source, result);
    QSignalSpy processed(&dialog, &VortabMapAnalysis::processed);
    // Position 2 holds no group here; the layer's group chosen before is left with no field either.
    dialog.groupList()->setCurrentIndex(0);
    // The restore fails at the group check and shows its message, so one answer must be waiting.
    prompter().answer(QMessageBox::Ok);
    dialog.restoreSelection(2, 0);
    QCOMPARE(messages(), QStringList{kGroup});
    QCOMPARE(dialog.groupList()->currentIndex(), -1);
    QVERIFY(itemsOf(dialog.fieldList()).isEmpty());
    QCOMPARE(processed.count(), 0);
    QVERIFY(dialog.mappingData() == nullptr);
  }
};

VORX_GUI_TEST_MAIN(MapAnalysisTest)
#include "map_analysis_test.moc"
