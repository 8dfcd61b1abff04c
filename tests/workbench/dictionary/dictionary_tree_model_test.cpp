// The entity tree model: structure, parents, texts, flags and the entity items it drags.
#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QMimeData>
#include <QtTest/QtTest>

#include <memory>

#include "dictionary_tree_model.h"
#include "gui_test_main.h"
#include "model_fixtures.h"

using namespace dictfixture;

// Each test builds a small entity tree in memory, puts a DictionaryTreeModel over its root and
// asks the model for indexes, texts, flags or drag data. The tree is declared before the model in
// every test, because the model works on the entities through a plain pointer and has to go first.
// Qt's own model tester checks the general contract, and the other tests pin the exact answers.
class DictionaryTreeModelTest : public QObject {
  Q_OBJECT

 private slots:
  void passesTheModelTester() {
    SmallTree tree;
    // The room gives the dwelling a child, so the tester walks four levels: root, area, dwelling
    // and room.
    addEntity(*tree.dwelling, "ROOM");
    DictionaryTreeModel model(nullptr, &tree.root);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // An entity without children is the smallest tree: one top-level row with nothing beneath it.
    TVpEntity single;
    single.setName("ONLY");
    single.setLevel(1);
    DictionaryTreeModel alone(nullptr, &single);
    QAbstractItemModelTester aloneTester(&alone, QAbstractItemModelTester::FailureReportingMode::QtTest);
  }

  // A parent index carries the parent's position among its siblings, as index() gives it.
  void parentsAreTheIndexesOfTheirPositions() {
    SmallTree tree;
    TVpEntity* room = addEntity(*tree.dwelling, "ROOM");
    DictionaryTreeModel model(nullptr, &tree.root);
    const QModelIndex root = model.index(0, 0);
    const QModelIndex area = model.index(0, 0, root);
    const QModelIndex dwelling = model.index(1, 0, area);
    const QModelIndex roomIndex = model.index(0, 0, dwelling);
    QCOMPARE(roomIndex.internalPointer(), static_cast<void*>(room));
    QCOMPARE(model.parent(roomIndex), dwelling);
    // The dwelling is the area's second child, so its row is 1; a parent() that answered row 0
    // would name its sibling instead.
    QCOMPARE(model.parent(roomIndex).row(), 1);
    QCOMPARE(model.parent(dwelling), area);
    QCOMPARE(model.parent(area), root);
    QCOMPARE(model.parent(root), QModelIndex());
    QCOMPARE(model.rowCount(area), 2);
    QCOMPARE(model.rowCount(roomIndex), 0);
    // The area has rows 0 and 1, so row 2 is the first one past the end. At the top there is a
    // single row and a single column, and anything beyond them gives an invalid index.
    QCOMPARE(model.index(2, 0, area), QModelIndex());
    QCOMPARE(model.index(1, 0), QModelIndex());
    QCOMPARE(model.index(0, 1), QModelIndex());
  }

  void showsNamesUnderTheEntityHeader() {
    SmallTree tree;
    DictionaryTreeModel model(nullptr, &tree.root);
    const QModelIndex area = model.index(0, 0, model.index(0, 0));
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.data(area, Qt::DisplayRole), QVariant("AREA"));
    QCOMPARE(model.data(area, Qt::EditRole), QVariant("AREA"));
    QCOMPARE(model.data(area, Qt::ToolTipRole), QVariant());
    QCOMPARE(model.data(QModelIndex()), QVariant());
    QCOMPARE(model.headerData(0, Qt::Horizontal), QVariant("Entity"));
    QCOMPARE(model.headerData(3, Qt::Vertical), QVariant("Entity"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant());
    QCOMPARE(model.flags(area), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
  }

  void dragsEntityItemsInTheOrderOfTheIndexes() {
    SmallTree tree;
    DictionaryTreeModel model(nullptr, &tree.root);
    QCOMPARE(model.mimeTypes(), QStringList{"application/vnd.text.list"});
    const QModelIndex root = model.index(0, 0);
    const QModelIndex dwelling = model.index(1, 0, model.index(0, 0, root));
    // The caller owns the returned data, hence the unique_ptr. The invalid index in the middle is
    // skipped, so three indexes give two texts, and the dwelling comes before the root because the
    // order is that of the list, not of the tree.
    std::unique_ptr<QMimeData> data(model.mimeData({dwelling, QModelIndex(), root}));
    const QStringList texts = payloadTexts(data.get());
    QCOMPARE(texts.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(texts[0].toUtf8()).object();
    QCOMPARE(first.value("name").toString(), QString("DWELLING"));
    QCOMPARE(first.value("fullName").toString(), QString("DWELLING"));
    QCOMPARE(first.value("level").toInt(), 3);
    const QJsonObject second = QJsonDocument::fromJson(texts[1].toUtf8()).object();
    QCOMPARE(second.value("entity").toString(), QString("*Tree*"));
    QCOMPARE(second.value("level").toInt(), 1);
    // The drag offers no plain text beside the list format.
    QVERIFY(!data->hasText());
  }
};

VORX_GUI_TEST_MAIN(DictionaryTreeModelTest)
#include "dictionary_tree_model_test.moc"
