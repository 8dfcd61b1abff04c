// The join of a layer to the database: the layer's key and numeric fields, the selectable
// entities, the generated area-list program and its run on the fixture census.
#include <QComboBox>
#include <QtTest/QtTest>

#include <memory>

#include "area_list_program.h"
#include "census_project.h"
#include "feature_table.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "map_test_support.h"
#include "output_result.h"
#include "result_analysis.h"
#include "util_maps.h"
#include "vortab_map_config.h"

using namespace vortest::gui;

namespace {

// Runs the join dialog and the area-list functions against fixture layers and a fixture census. A
// slot that needs a dictionary holds an OpenCensus local, and one that needs a layer calls open()
// and builds a VortabMapConfig from the table and source it returns. The generated program is
// checked in stages, first as text, then by the engine's compiler, then by its result cells, so a
// failure shows which stage broke. The prompter is shared between slots and is reset before each
// one.
QStringList itemsOf(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

}  // namespace

class MapJoinTest : public QObject {
  Q_OBJECT

  MapFixtures fixtures_;

  // Only the table is owned here. The source points into the view's layer list, so the layer must
  // stay in the view for as long as a config uses it.
  struct Layer {
    cl::DataManagement::ShapeView* view;
    std::unique_ptr<FeatureTable> table;
    const ShapeSource* source;
  };
  Layer open(const char* name) {
    cl::DataManagement::ShapeView* view = freshView();
    // A layer that cannot be added gives a null table and source, which is why slots verify the
    // table before they dereference it.
    if (!view->layers().addLayer(fixtures_.path(name))) return {view, nullptr, nullptr};
    // The view is fresh, so the first layer is the one just added.
    const cl::LayerIterator layer = view->layers().begin();
    return {view, std::make_unique<FeatureTable>(view, layer), &view->layers().source(layer)};
  }

 private slots:
  void init() { prompter().reset(); }

  void listsKeysNumericFieldsAndSelectableEntities() {
    OpenCensus census;
    Layer prov = open("prov.shp");
    QVERIFY(prov.table);
    VortabMapConfig config(prov.table.get(), prov.source);
    QCOMPARE(config.windowTitle(), QString("Join Database and Map"));
    // These entries leave out the combo's leading None, so CODE is entry 0 here but index 1 in the
    // combo, and NAME is index 2.
    QCOMPARE(config.mapKeyEntries(), (QStringList{"CODE (STRING) 8", "NAME (STRING) 40"}));
    QCOMPARE(config.numericFieldEntries(), (QStringList{"POP (INTERGER64) 10", "DENS (REAL) 11"}));
    const auto* entities = config.findChild<QComboBox*>("cbEntity");
    QVERIFY(entities != nullptr);
    // Pre-order from the root, which this census marks selectable; the virtual DWELLING is not.
    QCOMPARE(itemsOf(entities), (QStringList{"None", "CENSUS", "PROVINCE", "HOUSEHOLD", "PERSON"}));
    QCOMPARE(config.entityIndex(), 0);
    QCOMPARE(config.mapKeyIndex(), 0);
    // Index 0 is the None item, and its name is reported as an empty string rather than as "None".
    // Index 4 counts None, CENSUS, PROVINCE, HOUSEHOLD, PERSON from zero.
    QCOMPARE(config.entityName(), QString());
    config.setEntityIndex(4);
    QCOMPARE(config.entityName(), QString("PERSON"));
  }

  void withoutDictionaryOrCharacterFields() {
    Layer bare = open("bare.shp");
    QVERIFY(bare.table);
    VortabMapConfig config(bare.table.get(), bare.source);
    // With no census open only None remains in the entity list, and a table without character
    // fields leaves the key list the same way.
    QCOMPARE(itemsOf(config.findChild<QComboBox*>("cbEntity")), QStringList{"None"});
    QCOMPARE(itemsOf(config.findChild<QComboBox*>("cbMapKey")), QStringList{"None"});
    QVERIFY(config.mapKeyEntries().isEmpty());
    QVERIFY(config.numericFieldEntries().isEmpty());
    QCOMPARE(config.entityName(), QString());
  }

  // The entity column picks which of the two lists is searched, answer is the returned index, and
  // current is that list's index afterwards. An empty name returns 0 yet leaves the selection on
  // 2.
  void selectsByName_data() {
    QTest::addColumn<bool>("entity");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("current");
    // Both lists start on entry 2 (PROVINCE, NAME (STRING) 40).
    QTest::newRow("entity empty") << true << "" << 0 << 2;
    QTest::newRow("entity exact") << true << "PERSON" << 4 << 4;
    QTest::newRow("entity root") << true << "CENSUS" << 1 << 1;
    // An entity name that is not found returns -1 and also clears the selection to -1. The match
    // is exact, case included.
    QTest::newRow("entity case differs") << true << "person" << -1 << -1;
    QTest::newRow("entity not selectable") << true << "DWELLING" << -1 << -1;
    QTest::newRow("entity None entry") << true << "None" << 0 << 0;
    QTest::newRow("key empty") << false << "" << 0 << 2;
    QTest::newRow("key field name") << false << "CODE" << 1 << 1;
    // Keys are matched on the field name alone, so neither a prefix nor the whole entry text finds
    // CODE. Unlike an entity, a key that is not found returns 0 and the selection stays on 2.
    QTest::newRow("key prefix") << false << "COD" << 0 << 2;
    QTest::newRow("key whole entry") << false << "CODE (STRING) 8" << 0 << 2;
    QTest::newRow("key numeric field") << false << "POP" << 0 << 2;
  }
  void selectsByName() {
    QFETCH(bool, entity);
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(int, current);
    OpenCensus census;
    Layer prov = open("prov.shp");
    VortabMapConfig config(prov.table.get(), prov.source);
    // Starting both lists on 2 tells an untouched selection apart from one that was moved to 0.
    config.setEntityIndex(2);
    config.setMapKeyIndex(2);
    if (entity) {
      QCOMPARE(config.selectEntity(name), answer);
      QCOMPARE(config.entityIndex(), current);
      // Selecting in one list must not move the other.
      QCOMPARE(config.mapKeyIndex(), 2);
    } else {
      QCOMPARE(config.selectMapKey(name), answer);
      QCOMPARE(config.mapKeyIndex(), current);
      QCOMPARE(config.entityIndex(), 2);
    }
  }

  void areaListOfAnEntityVariableRuns() {
    OpenCensus census;
    // The stale text proves that success clears the message instead of leaving the caller's old
    // one.
    QString refusal = "stale";
    const QString program = areaListProgram("PROVINCE", "PAREA", &refusal);
    QCOMPARE(program, QString("arealist PROVINCE, PROVINCE.PAREA"));
    QVERIFY(refusal.isEmpty());
    QCOMPARE(compileWithEngine(program, census.path()), QStringList());

    QString failure = "stale";
    const std::shared_ptr<OutputResult> result = UtilMaps::runProgram(program, &failure);
    QVERIFY2(result, qPrintable(failure));
    QVERIFY(failure.isEmpty());
    QCOMPARE(QString::fromStdString(result->getEntityName()), QString("PROVINCE"));
    QStringList codes;
    // The first cell of a row holds the province code; the area is looked up by column name below.
    for (const auto& row : result->getCells()) codes << QString::fromStdString(row.at(0));
    QCOMPARE(codes, (QStringList{"11", "12", "13"}));
    // The row labels name the column that holds the variable's values.
    const QStringList dimensions = ResultAnalysis::toStringList(result->getDimensionNames());
    const QStringList labels = ResultAnalysis::toStringList(result->getVariableLabels());
    QVERIFY(!labels.isEmpty());
    const int column = dimensions.indexOf(labels.first());
    // indexOf gives -1 for a missing label, and column 0 holds the codes, so only a positive index
    // can be used to read the areas.
    QVERIFY2(column > 0, qPrintable(dimensions.join("|") + " / " + labels.join("|")));
    QStringList areas;
    for (const auto& row : result->getCells()) areas << QString::fromStdString(row.at(column));
    QCOMPARE(areas, (QStringList{"100.500000", "50.000000", "0.000000"}));
  }

  // Each row spoils one name and keeps the other plain. The names become part of the program text,
  // so a semicolon inside one would begin a second statement.
  void refusesNamesThatAreNotPlain_data() {
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("variable");
    QTest::newRow("blank in variable") << "PROVINCE" << "PA REA";
    QTest::newRow("leading digit") << "1PROV" << "PAREA";
    QTest::newRow("reserved word") << "PROVINCE" << "value";
    QTest::newRow("statement in entity") << "PROVINCE; freq PERSON.AGE;" << "PAREA";
    QTest::newRow("empty") << "" << "PAREA";
  }
  void refusesNamesThatAreNotPlain() {
    QFETCH(QString, entity);
    QFETCH(QString, variable);
    QString refusal;
    // A refusal shows in two ways at once, an empty program and a reason in the last argument.
    QCOMPARE(areaListProgram(entity, variable, &refusal), QString());
    QVERIFY(!refusal.isEmpty());
  }

  void runFailuresGiveNoResultAndTheirReason() {
    QString failure;
    // This run has to come before the census is opened, since it expects the message for having no
    // dictionary.
    QVERIFY(!UtilMaps::runProgram("arealist PROVINCE, PROVINCE.PAREA", &failure));
    QCOMPARE(failure, QString("Select at least one dictionary"));
    OpenCensus census;
    QVERIFY(!UtilMaps::runProgram("arealist PROVINCE, PROVINCE.NOSUCH", &failure));
    // Compiling the same text directly gives a reference message, which should end with the reason
    // that runProgram reported. The check for a non-empty failure is needed because every string
    // ends with the empty string.
    const QStringList compiled = compileWithEngine("arealist PROVINCE, PROVINCE.NOSUCH", census.path());
    QVERIFY(!compiled.isEmpty());
    // The listener's first error, without its code and position.
    QVERIFY2(compiled.first().endsWith(failure) && !failure.isEmpty(), qPrintable(failure + " | " + compiled.first()));
    // Failures are handed back through the argument and must not raise a dialog.
    QVERIFY(prompter().prompts().isEmpty());
  }
};

VORX_GUI_TEST_MAIN(MapJoinTest)
#include "map_join_test.moc"
