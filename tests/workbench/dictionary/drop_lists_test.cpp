// The five drop lists of the assistants and statistics windows: their cells, their drops, the
// records they hand to their window, and the rule of what a VIEW may list.
#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

#include "assistant_table_area_list_model.h"
#include "assistant_table_list_model.h"
#include "dictionary_util.h"
#include "drag_payload.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "model_fixtures.h"
#include "models_resources.h"
#include "sts_area_list_table_model.h"
#include "sts_count_table_model.h"
#include "variables_easy_spec_model.h"

using namespace dictfixture;
using namespace vortest::gui;

namespace {

// Both texts are compared word for word in promptTexts' "title: text" form, so a refusal raised
// under the title "Error" is expected as "Error: " followed by one of these.
const QString kViewRefusal = "Please, only variables belonging to the view level entity or above could be viewed";
const QString kOutputRefusal = "It is not possible to drag a entity equal to the output level";

// "E:NAME" for an entity item, "ENTITY.NAME" for a variable item, as the dictionary views write them.
QStringList itemTexts(LoadedTree& tree, const QStringList& items) {
  // Lookups are dereferenced unchecked, so an item must name an entity or variable that the loaded
  // dictionary holds. "E:HOUSEHOLD" loses its first two characters to give HOUSEHOLD; "PERSON.AGE"
  // is cut at the first dot into PERSON and AGE.
  QStringList texts;
  for (const QString& item : items) {
    QJsonObject object;
    if (item.startsWith("E:")) {
      object = DragPayloadWriter::entityItem(*tree.find(item.mid(2)));
    } else {
      const QString entity = item.section('.', 0, 0);
      TVpVariable* variable = tree.variable(entity, item.section('.', 1));
      // The level written is the owning entity's, which is how a dropped PERSON.AGE arrives with
      // level 4 in dragsRecordsOnWithTheirLevel.
      object = DragPayloadWriter::variableItem(*variable, entity, tree.find(entity)->getLevel());
    }
    texts << QString::fromUtf8(QJsonDocument(object).toJson());
  }
  return texts;
}

QStringList promptTexts() {
  QStringList texts;
  for (const RecordedPrompt& prompt : prompter().prompts()) texts << prompt.title + ": " + prompt.text;
  return texts;
}

// One of the five lists, made by name: "areaList", "assistant", "assistant+entities",
// "stsAreaList", "stsCount", "stsCount>PERSON" (output level PERSON), "easySpec",
// "easySpec+entities"; "assistant@PERSON" has the view entity PERSON.
std::unique_ptr<FlatVariableListModel> makeList(const QString& kind, QList<TVpVariable*>* items, LoadedTree* tree) {
  // Without a tree the root is null and the "@" and ">" suffixes have no effect, so tests that
  // need a view or an output level must pass one.
  TVpEntity* root = tree ? &tree->root : nullptr;
  if (kind == "areaList") return std::make_unique<AssistantTableAreaListModel>(nullptr, items);
  if (kind.startsWith("assistant")) {
    TVpEntity* view = kind.contains('@') && tree ? tree->find(kind.section('@', 1)) : nullptr;
    // "+entities" must come before "@", because everything after the "@" is taken as the view's
    // name. The fifth argument sets the drop actions: copy and move when true, move alone when
    // false, as offersTheDropActionsOfEachList checks.
    return std::make_unique<AssistantTableListModel>(nullptr, items, view, kind.contains("+entities"), true, root);
  }
  if (kind == "stsAreaList") return std::make_unique<StsAreaListTableModel>(nullptr, items);
  if (kind.startsWith("stsCount")) {
    auto model = std::make_unique<StsCountTableModel>(nullptr, items);
    if (kind.contains('>') && tree) model->setOutputEntity(tree->find(kind.section('>', 1)));
    return model;
  }
  // Any name not matched above ends up here, so a further list needs its own branch before this
  // line.
  return std::make_unique<VariablesEasySpecModel>(nullptr, items, kind.contains("+entities"));
}

const QStringList kAllLists{"areaList", "assistant", "stsAreaList", "stsCount", "easySpec"};

// A variable record as the windows hold one.
std::unique_ptr<TVpVariable> record(const QString& entity, const QString& name, const QString& label = {}) {
  // The caller owns the record and must keep it alive as long as a list shows it. No level is set,
  // so tests that depend on levels take their records from drops out of a loaded tree instead.
  auto variable = std::make_unique<TVpVariable>();
  variable->setEntityName(entity);
  variable->setName(name);
  variable->setFullName(entity + "." + name);
  variable->setLabel(label);
  return variable;
}

QStringList shown(const QAbstractItemModel& model, int column, int role = Qt::DisplayRole) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row) texts << model.index(row, column).data(role).toString();
  return texts;
}

}  // namespace

class DropListsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { workbench_dictionary_models::initResources(); }
  // Qt Test runs this before each test function and each data row, so prompts recorded or answered
  // in one row do not carry over into the next.
  void init() { prompter().reset(); }

  // The tester stays attached while a drop adds rows and rows are taken out.
  void passesTheModelTester_data() {
    QTest::addColumn<QString>("kind");
    for (const QString& kind : kAllLists) QTest::newRow(qPrintable(kind)) << kind;
  }
  void passesTheModelTester() {
    QFETCH(QString, kind);
    LoadedTree census("language/census.json");
    auto age = record("PERSON", "AGE");
    auto sex = record("PERSON", "SEX");
    QList<TVpVariable*> items{age.get(), sex.get()};
    auto model = makeList(kind, &items, &census);
    // In QtTest mode the tester turns a breach of the model rules into a test failure, checking
    // again whenever the model signals a change.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // It must be connected before the drop, since it learns of records only through rowsInserted.
    // It then owns the two dropped records, while age and sex stay with this function.
    KeptRecords window(model.get());
    // Each list is given what it holds: the count list entities, the others variables.
    const auto payload = payloadOf(itemTexts(census, kind == "stsCount" ? QStringList{"E:HOUSEHOLD", "E:PERSON"}
                                                                        : QStringList{"HOUSEHOLD.ROOMS", "PERSON.NAME"}));
    // Row and column -1 with an invalid parent is how Qt reports a drop on the empty area of a
    // view. The two rows held plus two dropped make the 4 expected next.
    QVERIFY(model->dropMimeData(payload.get(), Qt::CopyAction, -1, -1, QModelIndex()));
    QCOMPARE(model->rowCount(), 4);
    // The result is left unchecked because it differs by list: the statistics area list, for one,
    // answers false to removeRows.
    model->removeRows(0, 1);
  }

  void showsItsRecords() {
    auto age = record("PERSON", "AGE", "Age");
    age->setAlias("EDAD");
    // An entity record is told by the entity name "*Tree*". The helper builds the full name
    // "*Tree*.HOUSEHOLD", so the next line replaces it with the bare name that entity records
    // carry.
    auto entity = record("*Tree*", "HOUSEHOLD", "Household");
    entity->setFullName("HOUSEHOLD");
    auto bare = std::make_unique<TVpVariable>();
    bare->setFullName("LOOSE");
    QList<TVpVariable*> items{age.get(), entity.get(), bare.get()};

    AssistantTableAreaListModel area(nullptr, &items);
    // The area list shows the full name as stored, so the bare record, which has neither entity
    // nor name, still reads LOOSE.
    QCOMPARE(shown(area, 0), (QStringList{"PERSON.AGE", "HOUSEHOLD", "LOOSE"}));
    QCOMPARE(shown(area, 1, Qt::EditRole), (QStringList{"Age", "Household", ""}));
    QCOMPARE(shown(area, 2), (QStringList{"EDAD", "", ""}));
    // The icon belongs to column 0 only, and the area list gives none to a record without an
    // entity name. The assistant list below does give that same record an icon.
    QCOMPARE(area.index(0, 0).data(Qt::DecorationRole).canConvert<QIcon>(), true);
    QCOMPARE(area.index(2, 0).data(Qt::DecorationRole), QVariant());
    QCOMPARE(area.index(0, 1).data(Qt::DecorationRole), QVariant());
    QCOMPARE((QStringList{area.headerData(0, Qt::Horizontal).toString(), area.headerData(1, Qt::Horizontal).toString(),
                          area.headerData(2, Qt::Horizontal).toString()}),
             (QStringList{"Variable", "Label", "Alias"}));
    QCOMPARE(area.headerData(3, Qt::Horizontal), QVariant());
    QCOMPARE(area.headerData(0, Qt::Vertical), QVariant());

    for (bool entities : {false, true}) {
      AssistantTableListModel assistant(nullptr, &items, nullptr, entities, true, nullptr);
      VariablesEasySpecModel easy(nullptr, &items, entities);
      // With entities allowed the full name is shown. Without them the text is put together from
      // entity, dot and name, so the entity record reads "*Tree*.HOUSEHOLD" and the bare one just
      // ".".
      const QStringList expected = entities ? QStringList{"PERSON.AGE", "HOUSEHOLD", "LOOSE"}
                                            : QStringList{"PERSON.AGE", "*Tree*.HOUSEHOLD", "."};
      QCOMPARE(shown(assistant, 0), expected);
      QCOMPARE(shown(easy, 0), expected);
      QCOMPARE(assistant.getItemText(assistant.index(0, 0)), QString("PERSON.AGE"));
      QCOMPARE(assistant.index(0, 0).data(Qt::EditRole), QVariant());
      QVERIFY(assistant.index(2, 0).data(Qt::DecorationRole).canConvert<QIcon>());
      QCOMPARE(easy.columnCount(), 1);
    }

    StsAreaListTableModel stsArea(nullptr, &items);
    StsCountTableModel stsCount(nullptr, &items);
    // The casts give both entries the same type, which a braced list in a range-for needs in order
    // to be deduced.
    for (const FlatVariableListModel* model : {static_cast<FlatVariableListModel*>(&stsArea),
                                               static_cast<FlatVariableListModel*>(&stsCount)}) {
      QCOMPARE(model->columnCount(), 2);
      QCOMPARE(shown(*model, 0, Qt::EditRole), (QStringList{"PERSON.AGE", "HOUSEHOLD", "LOOSE"}));
      QCOMPARE(shown(*model, 1), (QStringList{"Age", "Household", ""}));
      QCOMPARE(model->headerData(0, Qt::Horizontal), QVariant("Name"));
      QCOMPARE(model->headerData(1, Qt::Horizontal), QVariant("Label"));
      QCOMPARE(model->index(2, 0).data(Qt::DecorationRole), QVariant());
    }
  }

  void takesDropsOnItemsAndTheEmptyArea_data() {
    QTest::addColumn<QString>("kind");
    for (const QString& kind : kAllLists) QTest::newRow(qPrintable(kind)) << kind;
  }
  void takesDropsOnItemsAndTheEmptyArea() {
    QFETCH(QString, kind);
    QList<TVpVariable*> none;
    auto empty = makeList(kind, &none, nullptr);
    QCOMPARE(empty->rowCount(), 0);
    QCOMPARE(empty->index(0, 0), QModelIndex());
    // An invalid index stands for the empty area, so this flag is what lets a view accept a drop
    // where there is no row.
    QCOMPARE(empty->flags(QModelIndex()), Qt::ItemIsDropEnabled);
    // The format is spelled out rather than taken from DragPayload, so a change to the constant
    // shows up here.
    QCOMPARE(empty->mimeTypes(), QStringList{"application/vnd.text.list"});
    auto age = record("PERSON", "AGE");
    QList<TVpVariable*> one{age.get()};
    auto model = makeList(kind, &one, nullptr);
    QCOMPARE(model->flags(model->index(0, 0)),
             Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    // KeptRecords takes its records from this pointer, so an index has to carry the record itself
    // and not a row number or a copy.
    QCOMPARE(model->index(0, 0).internalPointer(), static_cast<void*>(age.get()));
    // The lists are flat: an item has no children, and no row has a parent.
    QCOMPARE(model->index(0, 0, model->index(0, 0)), QModelIndex());
    QCOMPARE(model->parent(model->index(0, 0)), QModelIndex());
  }

  // Mixed payloads over a list already holding DEATH.AGE: each list keeps what it may hold, once,
  // with one rowsInserted per added record, and hands the records to its window. A list that
  // tabulates variables only refuses a drop bringing an entity, with the message that says why.
  void dropsMixedPayloads_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("messages");
    // Of the seven items dropped, the second PERSON.AGE, the second HOUSEHOLD and the DEATH.AGE
    // already listed fall away; the other four stay in payload order.
    const QStringList everything{"HOUSEHOLD", "PERSON.AGE", "PERSON.SEX", "PERSON"};
    const QStringList refusal{"Error: The entity [ HOUSEHOLD ] cannot be tabulated; drop one of its variables instead"};
    QTest::newRow("areaList") << "areaList" << QStringList{} << refusal;
    QTest::newRow("assistant") << "assistant" << QStringList{} << refusal;
    QTest::newRow("assistant with entities") << "assistant+entities" << everything << QStringList{};
    QTest::newRow("stsAreaList") << "stsAreaList" << QStringList{} << refusal;
    // The count list holds entities only and passes over variables without a message.
    QTest::newRow("stsCount") << "stsCount" << QStringList{"HOUSEHOLD", "PERSON"} << QStringList{};
    QTest::newRow("stsCount at PERSON") << "stsCount>PERSON" << QStringList{"HOUSEHOLD"}
                                        << QStringList{"Error: " + kOutputRefusal};
    // Each refused item prompts for itself. HOUSEHOLD occurs twice in the payload and gives two
    // messages, where PERSON, occurring once, gives one in the row above.
    QTest::newRow("stsCount at HOUSEHOLD") << "stsCount>HOUSEHOLD" << QStringList{"PERSON"}
                                           << QStringList{"Error: " + kOutputRefusal, "Error: " + kOutputRefusal};
    QTest::newRow("easySpec") << "easySpec" << QStringList{} << refusal;
    QTest::newRow("easySpec with entities") << "easySpec+entities" << everything << QStringList{};
  }
  void dropsMixedPayloads() {
    QFETCH(QString, kind);
    QFETCH(QStringList, added);
    QFETCH(QStringList, messages);
    LoadedTree census("language/census.json");
    auto held = record("DEATH", "AGE");
    QList<TVpVariable*> items{held.get()};
    auto model = makeList(kind, &items, &census);
    KeptRecords window(model.get());
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    // The prompts come up while dropMimeData is running, so one answer for each expected message
    // has to be queued beforehand.
    for (int i = 0; i < messages.size(); ++i) prompter().answer(QMessageBox::Ok);
    const auto payload = payloadOf(itemTexts(
        census, {"E:HOUSEHOLD", "PERSON.AGE", "PERSON.SEX", "PERSON.AGE", "E:PERSON", "E:HOUSEHOLD", "DEATH.AGE"}));
    // Only the refusal to tabulate an entity fails the whole drop. An entity at the output level
    // is left out with a message, and the drop still returns true.
    const bool refused = !messages.isEmpty() && messages.first().contains("cannot be tabulated");
    // The drop aims at row 0, on the held record, yet the checks below expect the new records
    // after it: the drop position does not decide where they go.
    QCOMPARE(model->dropMimeData(payload.get(), Qt::MoveAction, 0, 0, model->index(0, 0)), !refused);
    QCOMPARE(window.fullNames(), added);
    QCOMPARE(window.announcements(), added.size());
    // Arguments 1 and 2 of rowsInserted are the first and last new row. With the held record in
    // row 0, the first addition is announced as 1 to 1, the second as 2 to 2.
    for (int i = 0; i < inserted.size(); ++i) {
      QCOMPARE(inserted[i][1].toInt(), i + 1);
      QCOMPARE(inserted[i][2].toInt(), i + 1);
    }
    QCOMPARE(promptTexts(), messages);
    QCOMPARE(model->rowCount(), 1 + added.size());
    QCOMPARE(model->index(0, 0).internalPointer(), static_cast<void*>(held.get()));
  }

  void refusesWhatIsNoPayload_data() {
    QTest::addColumn<QString>("kind");
    for (const QString& kind : kAllLists) QTest::newRow(qPrintable(kind)) << kind;
  }
  void refusesWhatIsNoPayload() {
    QFETCH(QString, kind);
    LoadedTree census("language/census.json");
    QList<TVpVariable*> none;
    auto model = makeList(kind, &none, &census);
    KeptRecords window(model.get());
    const auto payload = payloadOf(itemTexts(census, {"E:PERSON", "PERSON.AGE"}));
    // An ignored action counts as handled and returns true, but adds nothing; the zero
    // announcements checked below cover this drop too.
    QVERIFY(model->dropMimeData(payload.get(), Qt::IgnoreAction, -1, -1, QModelIndex()));
    // A drop naming column 1 is refused even with a good payload, while the broken item further
    // down is taken at column 0.
    QVERIFY(!model->dropMimeData(payload.get(), Qt::CopyAction, -1, 1, QModelIndex()));
    QMimeData text;
    text.setText("PERSON.AGE");
    QVERIFY(!model->dropMimeData(&text, Qt::CopyAction, -1, -1, QModelIndex()));
    // A payload of the right format with no items is accepted as a drop of nothing, unlike plain
    // text, which lacks the format and is refused.
    const auto nothing = payloadOf({});
    QVERIFY(model->dropMimeData(nothing.get(), Qt::CopyAction, -1, -1, QModelIndex()));
    QCOMPARE(window.announcements(), 0);
    // An item that is no JSON is a variable record with empty names.
    const auto broken = payloadOf({"{broken"});
    QVERIFY(model->dropMimeData(broken.get(), Qt::CopyAction, -1, 0, QModelIndex()));
    // The unreadable item counts as a variable, so the count list passes over it and the others
    // add a record whose full name is empty.
    QCOMPARE(window.fullNames(), kind == "stsCount" ? QStringList() : QStringList{""});
    QVERIFY(prompter().prompts().isEmpty());
  }

  // One record outside the view refuses the whole drop with one message, nothing added.
  void refusesAWholeDropOutsideTheView() {
    LoadedTree census("language/census.json");
    QList<TVpVariable*> none;
    AssistantTableListModel model(nullptr, &none, census.find("PERSON"), true, true, &census.root);
    KeptRecords window(&model);
    prompter().answer(QMessageBox::Ok);
    // The offending DEATH.CAUSE comes third, after two items that the PERSON view allows. The row
    // count of 0 shows that the whole payload is checked before anything is added.
    const auto mixed = payloadOf(itemTexts(census, {"HOUSEHOLD.ROOMS", "PERSON.AGE", "DEATH.CAUSE", "PERSON.SEX"}));
    QVERIFY(!model.dropMimeData(mixed.get(), Qt::CopyAction, -1, -1, QModelIndex()));
    QCOMPARE(promptTexts(), QStringList{"Error: " + kViewRefusal});
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(window.announcements(), 0);

    // Clearing the recorded prompts lets the next comparison see the second refusal alone.
    prompter().reset();
    prompter().answer(QMessageBox::Ok);
    const auto entities = payloadOf(itemTexts(census, {"E:HOUSEHOLD", "E:DEATH"}));
    QVERIFY(!model.dropMimeData(entities.get(), Qt::CopyAction, -1, -1, QModelIndex()));
    QCOMPARE(promptTexts(), QStringList{"Error: " + kViewRefusal});

    prompter().reset();
    // The view can change while the list is in use. Under DEATH both DEATH.CAUSE and PROV, an
    // entity further up, are accepted.
    model.setViewEntity(census.find("DEATH"));
    const auto death = payloadOf(itemTexts(census, {"DEATH.CAUSE", "E:PROV"}));
    QVERIFY(model.dropMimeData(death.get(), Qt::CopyAction, -1, -1, QModelIndex()));
    QCOMPARE(window.fullNames(), (QStringList{"DEATH.CAUSE", "PROV"}));
    // A null view entity lifts the restriction, so the very payload refused at the start now goes
    // in.
    model.setViewEntity(nullptr);
    QVERIFY(model.dropMimeData(mixed.get(), Qt::CopyAction, -1, -1, QModelIndex()));
    // DEATH.CAUSE is listed already.
    QCOMPARE(window.fullNames(), (QStringList{"DEATH.CAUSE", "PROV", "HOUSEHOLD.ROOMS", "PERSON.AGE", "PERSON.SEX"}));
    QVERIFY(prompter().prompts().isEmpty());
  }

  void editsOnlyWhatEachListStores_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("record");
    const int edit = Qt::EditRole;
    const int display = Qt::DisplayRole;
    // The last column is the record after the edit, as full name, label and alias.
    // "PERSON.AGE|Age|EDAD" is the starting state, so rows expecting it say that the edit is not
    // stored.
    QTest::newRow("areaList name") << "areaList" << 0 << edit << "NEW|Age|EDAD";
    QTest::newRow("areaList label") << "areaList" << 1 << edit << "PERSON.AGE|NEW|EDAD";
    QTest::newRow("areaList alias") << "areaList" << 2 << edit << "PERSON.AGE|Age|NEW";
    QTest::newRow("areaList alias, display role") << "areaList" << 2 << display << "PERSON.AGE|Age|EDAD";
    QTest::newRow("stsAreaList label") << "stsAreaList" << 1 << edit << "PERSON.AGE|NEW|EDAD";
    QTest::newRow("stsAreaList column 2") << "stsAreaList" << 2 << edit << "PERSON.AGE|Age|EDAD";
    QTest::newRow("stsCount name") << "stsCount" << 0 << edit << "NEW|Age|EDAD";
    QTest::newRow("stsCount label") << "stsCount" << 1 << edit << "PERSON.AGE|Age|EDAD";
    QTest::newRow("assistant") << "assistant" << 0 << edit << "PERSON.AGE|Age|EDAD";
    QTest::newRow("easySpec") << "easySpec" << 0 << edit << "PERSON.AGE|Age|EDAD";
  }
  void editsOnlyWhatEachListStores() {
    QFETCH(QString, kind);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QString, record);
    // The QFETCH above declares a local named record that hides the helper function, hence the
    // leading "::".
    auto age = ::record("PERSON", "AGE", "Age");
    age->setAlias("EDAD");
    QList<TVpVariable*> items{age.get()};
    auto model = makeList(kind, &items, nullptr);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // An edit that the list does not store still returns true and emits dataChanged once; only the
    // invalid index below is refused, without a signal.
    QVERIFY(model->setData(model->index(0, column), "NEW", role));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(QStringList({age->getFullName(), age->getLabel(), age->getAlias()}).join('|'), record);
    QVERIFY(!model->setData(QModelIndex(), "NEW", role));
    QCOMPARE(changed.size(), 1);
  }

  // The lists that drag write each record with its own entity and level, so a record dragged on
  // meets the next list's view as it met the first.
  void dragsRecordsOnWithTheirLevel() {
    LoadedTree census("language/census.json");
    // Every list in this test starts from this one empty list. Each must keep rows of its own, or
    // the later lists would meet PERSON.AGE and HOUSEHOLD as duplicates and add nothing.
    QList<TVpVariable*> none;
    AssistantTableListModel first(nullptr, &none, census.find("PERSON"), true, true, &census.root);
    VariablesEasySpecModel easy(nullptr, &none, true);
    KeptRecords firstWindow(&first);
    KeptRecords easyWindow(&easy);
    const auto payload = payloadOf(itemTexts(census, {"PERSON.AGE", "E:HOUSEHOLD"}));
    QVERIFY(first.dropMimeData(payload.get(), Qt::CopyAction, -1, -1, QModelIndex()));
    QVERIFY(easy.dropMimeData(payload.get(), Qt::CopyAction, -1, -1, QModelIndex()));
    // Levels count from 1 at the root: COUNTRY 1, PROV 2, HOUSEHOLD 3, PERSON 4.
    QCOMPARE(firstWindow.records[0]->getLevel(), 4);
    QCOMPARE(firstWindow.records[1]->getLevel(), 3);

    for (const FlatVariableListModel* source :
         {static_cast<FlatVariableListModel*>(&first), static_cast<FlatVariableListModel*>(&easy)}) {
      // The caller owns the object that mimeData returns, so it is held here and dropped twice
      // below before it is freed.
      std::unique_ptr<QMimeData> data(source->mimeData({source->index(0, 0), source->index(1, 0)}));
      QVERIFY(!data->hasText());
      const QStringList texts = payloadTexts(data.get());
      QCOMPARE(texts.size(), 2);
      const QJsonObject entity = QJsonDocument::fromJson(texts[1].toUtf8()).object();
      QCOMPARE(entity.value("entity").toString(), QString("*Tree*"));
      QCOMPARE(entity.value("fullName").toString(), QString("HOUSEHOLD"));

      // PERSON.AGE lies below a HOUSEHOLD view and must be refused from both sources. The easy
      // list's copy has level 1, so the refusal cannot rest on the record's level alone.
      AssistantTableListModel next(nullptr, &none, census.find("HOUSEHOLD"), true, true, &census.root);
      KeptRecords nextWindow(&next);
      prompter().reset();
      prompter().answer(QMessageBox::Ok);
      QVERIFY(!next.dropMimeData(data.get(), Qt::MoveAction, -1, -1, QModelIndex()));
      QCOMPARE(promptTexts(), QStringList{"Error: " + kViewRefusal});
      // Widening the view to PERSON on the same list makes the same data acceptable, which also
      // shows that the refused drop left nothing behind.
      next.setViewEntity(census.find("PERSON"));
      QVERIFY(next.dropMimeData(data.get(), Qt::MoveAction, -1, -1, QModelIndex()));
      QCOMPARE(nextWindow.fullNames(), (QStringList{"PERSON.AGE", "HOUSEHOLD"}));
      // The easy list reads no level, so its records keep level 1.
      QCOMPARE(nextWindow.records[0]->getLevel(), source == &first ? 4 : 1);
    }
    // payloadTexts gives an empty list for a null object as well, so this holds whether mimeData
    // returns an empty payload or none.
    std::unique_ptr<QMimeData> nothing(first.mimeData({}));
    QCOMPARE(payloadTexts(nothing.get()), QStringList());
    QList<TVpVariable*> items{firstWindow.records[0].get()};
    // These three lists take drops but are no drag source: their mimeData returns null.
    for (const char* kind : {"areaList", "stsAreaList", "stsCount"})
      QVERIFY(!makeList(kind, &items, nullptr)->mimeData({QModelIndex()}));
  }

  void insertsAndRemovesRowsOfTheWindowsRecords_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("assistant") << "assistant";
    QTest::newRow("easySpec") << "easySpec";
  }
  void insertsAndRemovesRowsOfTheWindowsRecords() {
    QFETCH(QString, kind);
    // The records are owned here and the model sees only the raw pointers in items. Declared
    // before the model, they are destroyed after it, and removeRows must not free them.
    std::vector<std::unique_ptr<TVpVariable>> records;
    QList<TVpVariable*> items;
    for (const char* name : {"A", "B", "C", "D"}) {
      records.push_back(record("E", name));
      items << records.back().get();
    }
    auto model = makeList(kind, &items, nullptr);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    DebugLines debug;
    // Rows 2 to 4 are asked for but the list ends at row 3, so the count is cut and the signal
    // names 2 to 3.
    QVERIFY(model->removeRows(2, 3));
    QCOMPARE(shown(*model, 0), (QStringList{"E.A", "E.B"}));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][1].toInt(), 2);
    QCOMPARE(removed[0][2].toInt(), 3);
    // A start before the first row or past the last one removes nothing and emits no signal, yet
    // returns true.
    QVERIFY(model->removeRows(-1, 2));
    QVERIFY(model->removeRows(5, 1));
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(removed.size(), 1);
    // The debug line is written on each of the three calls, including the two that removed
    // nothing.
    QCOMPARE(debug.lines(), (QStringList{"Removing rows", "Removing rows", "Removing rows"}));

    // The record an index carries comes back as one new row at the end.
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    const QModelIndex carrier = model->index(0, 0);
    // Neither the row 0 nor the count 3 is followed: the record of the parent index is added once,
    // at row 2, and E.A is then listed twice. Without such an index the call below returns false.
    QVERIFY(model->insertRows(0, 3, carrier));
    QCOMPARE(shown(*model, 0), (QStringList{"E.A", "E.B", "E.A"}));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted[0][1].toInt(), 2);
    QVERIFY(!model->insertRows(0, 1, QModelIndex()));
    QCOMPARE(records.size(), size_t(4));
  }

  void offersTheDropActionsOfEachList() {
    QList<TVpVariable*> none;
    QCOMPARE(AssistantTableListModel(nullptr, &none, nullptr, false, true, nullptr).supportedDropActions(),
             Qt::CopyAction | Qt::MoveAction);
    QCOMPARE(AssistantTableListModel(nullptr, &none, nullptr, false, false, nullptr).supportedDropActions(),
             Qt::MoveAction);
    QCOMPARE(VariablesEasySpecModel(nullptr, &none, false).supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
    QCOMPARE(StsCountTableModel(nullptr, &none).supportedDropActions(), Qt::CopyAction);
    // Lists that do not support changing rows from outside answer false.
    QVERIFY(!AssistantTableAreaListModel(nullptr, &none).insertRows(0, 1));
    QVERIFY(!StsAreaListTableModel(nullptr, &none).removeRows(0, 1));
  }

  // The census: COUNTRY > PROV > HOUSEHOLD > (virtual HHINCOME, PERSON, DEATH). A variable is
  // listed by a VIEW of an entity exactly when the engine compiles that VIEW.
  void viewsListWhatTheEngineCompiles_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("variable");
    // 1 kept, 0 refused, -1 as the engine says.
    QTest::addColumn<int>("kept");
    QTest::newRow("PERSON: PERSON.AGE") << "PERSON" << "PERSON.AGE" << 1;
    QTest::newRow("PERSON: HOUSEHOLD.ROOMS") << "PERSON" << "HOUSEHOLD.ROOMS" << 1;
    // HHINCOME is a virtual entity of HOUSEHOLD, so a PERSON view may list its variables although
    // it is a sibling of PERSON. DEATH, a sibling that is not virtual, is refused.
    QTest::newRow("PERSON: HHINCOME.INCOME") << "PERSON" << "HHINCOME.INCOME" << 1;
    QTest::newRow("PERSON: DEATH.CAUSE") << "PERSON" << "DEATH.CAUSE" << 0;
    QTest::newRow("HOUSEHOLD: HHINCOME.INCOME") << "HOUSEHOLD" << "HHINCOME.INCOME" << 1;
    QTest::newRow("HOUSEHOLD: PERSON.AGE") << "HOUSEHOLD" << "PERSON.AGE" << 0;
    // Every pair of the census.
    LoadedTree census("language/census.json");
    // The tree lives only as long as this function, so the rows store names and each test run
    // loads the dictionary again.
    QList<TVpEntity*> entities;
    DictionaryUtil().getStructEntitiesDictionary(&census.root, &entities);
    // Each entity serves as the view for the variables of every entity, itself included, so a new
    // entity or variable in the dictionary is covered without a new row.
    for (const TVpEntity* view : entities)
      for (const TVpEntity* owner : entities)
        for (const TVpVariable* variable : *owner->getVariables())
          QTest::addRow("every pair, %s: %s", qPrintable(view->getName()), qPrintable(variable->getFullName()))
              << view->getName() << variable->getFullName() << -1;
  }
  void viewsListWhatTheEngineCompiles() {
    QFETCH(QString, view);
    QFETCH(QString, variable);
    QFETCH(int, kept);
    LoadedTree census("language/census.json");
    // An empty result means that the engine compiled the table.
    const QStringList engine = compileWithEngine(QString("TABLE v VIEW OF %1, %2").arg(view, variable), census.path);
    const bool compiles = engine.isEmpty();
    // Only SE_0206 counts as the engine's refusal of the view. Any other error, such as one of
    // syntax, fails the test instead of passing for a refusal.
    if (!compiles) QVERIFY2(engine.join("\n").startsWith("SE_0206"), qPrintable(engine.join("\n")));
    // The hand-written rows fix the engine's answer itself; the generated ones, marked -1, only
    // require engine and list to agree.
    if (kept >= 0) QCOMPARE(compiles, kept == 1);
    QList<TVpVariable*> none;
    AssistantTableListModel model(nullptr, &none, census.find(view), false, true, &census.root);
    KeptRecords window(&model);
    // An answer is queued only when a refusal is expected, since an accepted drop raises no
    // prompt.
    if (!compiles) prompter().answer(QMessageBox::Ok);
    const auto payload = payloadOf(itemTexts(census, {variable}));
    QCOMPARE(model.dropMimeData(payload.get(), Qt::CopyAction, -1, -1, QModelIndex()), compiles);
    QCOMPARE(window.announcements(), compiles ? 1 : 0);
  }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
VORX_GUI_TEST_MAIN(DropListsTest)
#include "drop_lists_test.moc"
