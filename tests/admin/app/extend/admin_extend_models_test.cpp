// The two entity trees of the extend wizard: their navigation under the model checker, before and
// across a drop, the drag payload byte for byte, and the rules of a drop.

#include <QtTest/QtTest>

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QPersistentModelIndex>

#include <functional>
#include <memory>

#include "business/admin_globals.h"
#include "dictionary1_tree_model_extend.h"
#include "dictionary2_tree_model_extend.h"
#include "entity_forest.h"
#include "gui_test_main.h"
#include "model/tvp_entity.h"

using vortest::gui::prompter;
using vortest::gui::shownMessages;

namespace {

// Children are built before their parent, so nested calls read like the tree itself. The level is
// taken as given, not worked out from the depth, and the label follows the name: "PLOT" gets "plot
// label". Only the topmost entity is handed to a forest.
TVpEntity* entity(const QString& name, int level, QList<TVpEntity*> children = {}) {
  auto* made = new TVpEntity();
  made->setName(name);
  made->setLabel(name.toLower() + " label");
  made->setLevel(level);
  for (TVpEntity* child : children) made->addChildren(child);
  return made;
}

// CENSUS > PROVINCE > HOUSEHOLD, and SURVEY > DISTRICT > (FARM > PLOT, ORCHARD, Household, PROVINCE).
struct Trees {
  // Members are built in this order and destroyed in reverse: the entities exist before the models
  // that take them and outlive those models.
  EntityForest forest;
  TVpEntity* first = forest.adopt(entity("CENSUS", 1, {entity("PROVINCE", 2, {entity("HOUSEHOLD", 3)})}));
  TVpEntity* second = forest.adopt(entity("SURVEY", 1,
                                          {entity("DISTRICT", 2,
                                                  {entity("FARM", 3, {entity("PLOT", 4)}), entity("ORCHARD", 3),
                                                   entity("Household", 3), entity("PROVINCE", 3)})}));
  std::unique_ptr<Dictionary1TreeModelExtend> model1 = std::make_unique<Dictionary1TreeModelExtend>(nullptr, first);
  std::unique_ptr<Dictionary2TreeModelExtend> model2 = std::make_unique<Dictionary2TreeModelExtend>(nullptr, second);
};

// The index of the entity named `name`, searched depth first.
QModelIndex find(const QAbstractItemModel& model, const QString& name, const QModelIndex& parent = {}) {
  // Each entity is tested before its children, and the first match wins. The comparison is
  // case-sensitive, so "HOUSEHOLD" does not find "Household". An invalid index means no match.
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    if (index.data().toString() == name) return index;
    const QModelIndex below = find(model, name, index);
    if (below.isValid()) return below;
  }
  return {};
}

QStringList childNames(const QAbstractItemModel& model, const QModelIndex& parent) {
  QStringList names;
  for (int row = 0; row < model.rowCount(parent); ++row) names << model.index(row, 0, parent).data().toString();
  return names;
}

// The stream form of a QString written out by hand: a big-endian byte count, then UTF-16BE.
QByteArray streamedString(const QString& text) {
  // Built without QDataStream, so the payload test does not depend on the code that writes the
  // stream. "AB" becomes 00 00 00 04 00 41 00 42.
  QByteArray bytes;
  // The count is in bytes, two for each UTF-16 unit, not in characters.
  const quint32 count = static_cast<quint32>(text.size() * 2);
  for (int shift = 24; shift >= 0; shift -= 8) bytes.append(static_cast<char>((count >> shift) & 0xFF));
  for (QChar unit : text) {
    bytes.append(static_cast<char>(unit.unicode() >> 8));
    bytes.append(static_cast<char>(unit.unicode() & 0xFF));
  }
  return bytes;
}

}  // namespace

class AdminExtendModelsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test and each data row. The entities are destroyed with their Trees, so the
  // global roots must not keep pointing at them, and the prompter must not carry over into the
  // next row.
  void cleanup() {
    AdminGlobals::setExtendRoot1(nullptr);
    AdminGlobals::setExtendRoot2(nullptr);
    prompter().reset();
  }

  void bothTreesShowTheirEntitiesAndPassTheChecker() {
    Trees trees;
    // The checker examines the model at once and again whenever it signals a change. In Fatal mode
    // the first inconsistency ends the test program.
    QAbstractItemModelTester check1(trees.model1.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester check2(trees.model2.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Nothing in this test sets the global roots; they are in place once Trees is built.
    QCOMPARE(AdminGlobals::getExtendRoot1(), trees.first);
    QCOMPARE(AdminGlobals::getExtendRoot2(), trees.second);
    const QModelIndex farm = find(*trees.model2, "FARM");
    QCOMPARE(childNames(*trees.model2, farm.parent()), QStringList({"FARM", "ORCHARD", "Household", "PROVINCE"}));
    QCOMPARE(farm.parent().row(), 0);
    // Equal indexes share row, column, internal pointer and model, so parent() must rebuild
    // exactly the index that index() gave for FARM.
    QCOMPARE(find(*trees.model2, "PLOT").parent(), farm);
    for (const QAbstractItemModel* model :
         {static_cast<QAbstractItemModel*>(trees.model1.get()), static_cast<QAbstractItemModel*>(trees.model2.get())}) {
      QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Entity"));
      QCOMPARE(model->mimeTypes(), QStringList({"application/vnd.text.list"}));
    }
    // Drags can start in both trees, but only the first takes drops, on its entities and on its
    // empty area alike.
    const Qt::ItemFlags plain = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    QCOMPARE(trees.model1->flags(trees.model1->index(0, 0)), plain | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    QCOMPARE(trees.model1->flags(QModelIndex()), Qt::ItemFlags(Qt::ItemIsDropEnabled));
    QCOMPARE(trees.model2->flags(farm), plain | Qt::ItemIsDragEnabled);
    QCOMPARE(trees.model2->flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));

    QSignalSpy changed(trees.model2.get(), &QAbstractItemModel::dataChanged);
    // The new name is trimmed before it is stored: "  FIELD  " is shown as "FIELD". The edit must
    // announce itself exactly once, and the index stays usable because no row moves.
    QVERIFY(trees.model2->setData(farm, "  FIELD  "));
    QCOMPARE(farm.data().toString(), QString("FIELD"));
    QCOMPARE(changed.count(), 1);
  }

  void dragPayloadIsTheStreamedJsonOfEachEntity() {
    Trees trees;
    TVpEntity* farm = trees.second->getChildren()->at(0)->getChildren()->at(0);
    // A letter outside ASCII shows that the JSON keeps it as it is; in the stream it is the single
    // unit 00 F1, not an escape sequence.
    farm->setLabel(QString::fromUtf8("Granja \xc3\xb1"));
    const QModelIndex farmIndex = find(*trees.model2, "FARM");
    // The invalid index in front must be skipped, so the payload holds two entities, not three.
    std::unique_ptr<QMimeData> data(trees.model2->mimeData({QModelIndex(), farmIndex, find(*trees.model2, "PLOT")}));
    // The text is fixed down to the key order, the four-space indent and the final line break.
    // FARM's child PLOT is not part of it; only the entity's own fields are.
    const QString farmJson =
        QString::fromUtf8("{\n    \"label\": \"Granja \xc3\xb1\",\n    \"level\": 3,\n    \"name\": \"FARM\"\n}\n");
    const QString plotJson = "{\n    \"label\": \"plot label\",\n    \"level\": 4,\n    \"name\": \"PLOT\"\n}\n";
    QCOMPARE(data->formats(), QStringList({"application/vnd.text.list"}));
    // The strings follow each other with no total count and no separator; each one's byte count is
    // what tells a reader where it ends.
    QCOMPARE(data->data("application/vnd.text.list"), streamedString(farmJson) + streamedString(plotJson));
  }

  void dropFollowsItsRules_data() {
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("messages");
    // Where the dragged entity is afterwards: below the target, still in the second tree.
    QTest::addColumn<bool>("belowTarget");
    QTest::addColumn<bool>("stillInSecond");
    const QString list = "application/vnd.text.list";
    // The typed parameters keep the values in column order, and the action is stored as an int
    // because its column is declared so.
    const auto row = [](const char* name, const QString& dragged, const QString& target, const QString& format,
                        int column, Qt::DropAction action, bool accepted, const QStringList& messages, bool below,
                        bool still) {
      QTest::newRow(name) << dragged << target << format << column << int(action) << accepted << messages << below
                          << still;
    };
    const Qt::DropAction copy = Qt::CopyAction;
    row("move", "FARM", "PROVINCE", list, 0, copy, true, {}, true, false);
    row("name differing in case", "Household", "PROVINCE", list, 0, copy, true, {}, true, false);
    // HOUSEHOLD has no child of that name; PROVINCE is its parent. The duplicate check therefore
    // reaches beyond the target's children. The drop still returns true, but only the message
    // appears and nothing moves.
    row("name already there", "PROVINCE", "HOUSEHOLD", list, 0, copy, true, {"The node already exists"}, false, true);
    // The dragged root appears below the target and is still found in the second tree, the one row
    // where both flags are true.
    row("root of the second tree", "SURVEY", "HOUSEHOLD", list, 0, copy, true, {}, true, true);
    // A drop on the empty area returns true and leaves both trees as they were, just as the
    // ignored action does in the next row.
    row("empty area", "FARM", "", list, 0, copy, true, {}, false, true);
    row("ignored", "FARM", "PROVINCE", list, 0, Qt::IgnoreAction, true, {}, false, true);
    // Only an unknown format or a column after the first makes the drop return false.
    row("other format", "FARM", "PROVINCE", "text/plain", 0, copy, false, {}, false, true);
    row("second column", "FARM", "PROVINCE", list, 1, copy, false, {}, false, true);
  }

  void dropFollowsItsRules() {
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(QString, format);
    QFETCH(int, column);
    QFETCH(int, action);
    QFETCH(bool, accepted);
    QFETCH(QStringList, messages);
    QFETCH(bool, belowTarget);
    QFETCH(bool, stillInSecond);
    // "Household" differs from the first tree's "HOUSEHOLD" in case only, so it is no duplicate.
    Trees trees;
    QAbstractItemModelTester check1(trees.model1.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester check2(trees.model2.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex draggedIndex = find(*trees.model2, dragged);
    // Fetched before the drop, because a plain index must not be used once its row has moved. The
    // entity itself lives on in the forest.
    auto* draggedEntity = static_cast<TVpEntity*>(draggedIndex.internalPointer());
    const int level = draggedEntity->getLevel();
    const int subtree = draggedEntity->getChildren()->size();
    // ORCHARD comes right after FARM, so its row changes from 1 to 0 when FARM leaves. A
    // persistent index follows only if the model announces the change properly.
    const QPersistentModelIndex orchard = find(*trees.model2, "ORCHARD");
    const QPersistentModelIndex household = find(*trees.model1, "HOUSEHOLD");
    const QModelIndex targetIndex = target.isEmpty() ? QModelIndex() : find(*trees.model1, target);
    const int targetRows = trees.model1->rowCount(targetIndex);

    std::unique_ptr<QMimeData> payload(trees.model2->mimeData({draggedIndex}));
    QMimeData data;
    // The same bytes are offered under the row's format name, so in the "text/plain" row only the
    // name can cause the refusal.
    data.setData(format, payload->data("application/vnd.text.list"));
    // The answers are queued before the drop because a message is shown, and answered, inside
    // dropMimeData.
    for (int i = 0; i < messages.size(); ++i) prompter().answer(QMessageBox::Ok);
    // Row -1 means the drop landed on the target itself, not between two of its children.
    QCOMPARE(trees.model1->dropMimeData(&data, Qt::DropAction(action), -1, column, targetIndex), accepted);
    QCOMPARE(shownMessages(), messages);

    // The target lies in the first tree, where entities are only added below it, so its index
    // still holds. For the empty area there is no target and this is false.
    const bool below = targetIndex.isValid() && trees.model1->rowCount(targetIndex) == targetRows + 1;
    QCOMPARE(below, belowTarget);
    if (below) {
      // A moved entity goes to the end: PROVINCE had one child, so FARM is expected at row 1.
      const QModelIndex moved = trees.model1->index(targetRows, 0, targetIndex);
      // It must be the same object, not one rebuilt from the JSON, which carries no children. So
      // FARM arrives with PLOT below it.
      QCOMPARE(moved.internalPointer(), static_cast<void*>(draggedEntity));
      QCOMPARE(moved.parent(), targetIndex);
      QCOMPARE(trees.model1->rowCount(moved), subtree);
      // The level does not adapt to the new place: SURVEY keeps level 1 even below HOUSEHOLD,
      // which has level 3.
      QCOMPARE(draggedEntity->getLevel(), level);
    }
    QCOMPARE(find(*trees.model2, dragged).isValid(), stillInSecond);
    // Indexes the views keep follow the move.
    QCOMPARE(orchard.data().toString(), QString("ORCHARD"));
    QCOMPARE(household.data().toString(), QString("HOUSEHOLD"));
    // Fresh checkers walk both trees once more in their final state, including the rows that sent
    // no signal.
    QAbstractItemModelTester after1(trees.model1.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester after2(trees.model2.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  }
};

VORX_GUI_TEST_MAIN(AdminExtendModelsTest)
#include "admin_extend_models_test.moc"
