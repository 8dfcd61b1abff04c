// The administration tool's dictionary tree: search, shared lists of copies and defaults.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "model/struct_variable_item.h"
#include "model/tvp_entity.h"
#include "release_tree.h"

using vortest::admin::releaseTree;

namespace {

// Builds small entity trees in memory, then searches them, copies them and changes the copies to
// see what reaches the source. The search tests take a new tree from censusTree() for every row
// and release it at the end, so no row depends on another. The copy tests compare list pointers
// and not only contents, since sharing is the behaviour under test. Whatever is added through a
// copy therefore belongs to the shared lists and is released once, through the source.
TVpEntity* entity(const QString& name, const QString& label = QString()) {
  auto* e = new TVpEntity();
  e->setName(name);
  e->setLabel(label);
  return e;
}

// CENSUS > (PROVINCE > (HOUSEHOLD "first", PERSON "deep"), PERSON "second", DWELLING), with two
// entities named PERSON so that the pre-order decides between them.
TVpEntity* censusTree() {
  TVpEntity* root = entity("CENSUS", "root");
  TVpEntity* province = entity("PROVINCE", "province");
  // Insertion order matters: the search visits children in the order they were added, and the
  // expected rows rely on it.
  province->addChildren(entity("HOUSEHOLD", "household"));
  province->addChildren(entity("PERSON", "deep"));
  root->addChildren(province);
  root->addChildren(entity("PERSON", "second"));
  root->addChildren(entity("DWELLING", "dwelling"));
  return root;
}

}  // namespace

class DictionaryTreeTest : public QObject {
  Q_OBJECT

 private slots:
  void findEntity_data() {
    QTest::addColumn<QString>("name");
    // The label tells which entity was found, because the name PERSON alone fits two of them.
    QTest::addColumn<QString>("label");
    QTest::newRow("the root itself") << QString("CENSUS") << QString("root");
    QTest::newRow("a child") << QString("PROVINCE") << QString("province");
    QTest::newRow("a grandchild before a later child") << QString("HOUSEHOLD") << QString("household");
    // Pre-order visits CENSUS, PROVINCE, HOUSEHOLD and then PERSON "deep". A level-by-level search
    // would meet PERSON "second" first and fail this row.
    QTest::newRow("repeated name: first in pre-order") << QString("PERSON") << QString("deep");
    QTest::newRow("last child") << QString("DWELLING") << QString("dwelling");
  }
  void findEntity() {
    QFETCH(QString, name);
    QFETCH(QString, label);
    TVpEntity* root = censusTree();
    TVpEntity* found = root->findEntity(name);
    QCOMPARE(found->getName(), name);
    QCOMPARE(found->getLabel(), label);
    // Equal texts could also come from a copy; comparing pointers shows that the search returns
    // the node itself.
    if (name == "CENSUS") QCOMPARE(found, root);
    releaseTree(root);
  }

  void findEntityMissGivesFreshNullEntity_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("absent") << QString("BLOCK");
    QTest::newRow("letter case differs") << QString("Person");
    QTest::newRow("empty") << QString();
  }
  void findEntityMissGivesFreshNullEntity() {
    QFETCH(QString, name);
    TVpEntity* root = censusTree();
    TVpEntity* first = root->findEntity(name);
    // The same miss is asked twice to show that every call makes a new object. The caller owns it,
    // so both results are released below.
    TVpEntity* second = root->findEntity(name);
    QCOMPARE(first->getName(), QString("nullEntity"));
    QVERIFY(first != second);
    QVERIFY(first != root);
    QVERIFY(first->getChildren()->isEmpty());
    QVERIFY(first->getVariables()->isEmpty());
    QCOMPARE(first->getLabel(), QString());
    QCOMPARE(first->toString(), std::string("nullEntity"));
    releaseTree(first);
    releaseTree(second);
    // The misses were not hung into the tree: PROVINCE, PERSON and DWELLING are still the only
    // children of the root.
    QCOMPARE(root->getChildren()->size(), 3);
    releaseTree(root);
  }

  void copiesShareListsAndOwnTexts() {
    TVpEntity* original = entity("HOUSEHOLD");
    TVpVariable* rooms = new TVpVariable();
    rooms->setName("ROOMS");
    {
      TVpEntity copy(*original);
      copy.addChildren(entity("PERSON"));
      copy.addVariables(rooms);
      copy.setName("RENAMED");
      // Compares the pointers, so two separate lists with equal contents would fail.
      QCOMPARE(copy.getChildren(), original->getChildren());
      TVpEntity assigned;
      releaseTree(new TVpEntity(assigned));  // frees the lists the assignment gives up
      // Until this assignment, assigned still points to the lists just released, so nothing may
      // read it in between.
      assigned = *original;
      QCOMPARE(assigned.getVariables(), original->getVariables());
    }
    // The copies are gone; what they added lives on in the original's lists.
    QCOMPARE(original->getName(), QString("HOUSEHOLD"));
    // Reading the lists here also relies on the destructors of copy and assigned leaving them
    // alone.
    QCOMPARE(original->getChildren()->size(), 1);
    QCOMPARE(original->getChildren()->first()->getName(), QString("PERSON"));
    QCOMPARE(original->getVariables()->first()->getName(), QString("ROOMS"));
    releaseTree(original);
  }

  void variableCopiesShareLabelsAndMetadataButNotOldSettings() {
    TVpVariable* original = new TVpVariable();
    VarWipChoice choice;
    choice.setField("F1");
    // Set before copying, so both variables start with "F1" and a later difference can only come
    // from the copy's own change.
    original->setVarWipChoice(choice);
    TVpVariable copy(*original);
    auto* yes = new ValueLabelElement();
    yes->setValue("1");
    yes->setLabel("Yes");
    copy.addValueLabelElement(yes);
    auto* range = new Range();
    range->setRangeMax(99);
    copy.getMetadataVariables()->addItemRange(range);
    // The getter hands out a value, so the changed field counts only after it is set back, and
    // then for the copy alone.
    VarWipChoice changed = copy.getVarWipChoice();
    changed.setField("F2");
    copy.setVarWipChoice(changed);

    QCOMPARE(original->getValueLabelElementList()->size(), 1);
    QCOMPARE(original->getMetadataVariables(), copy.getMetadataVariables());
    QCOMPARE(original->getMetadataVariables()->getRange()->first()->getRangeMax(), 99.0);
    QCOMPARE(original->getVarWipChoice().getField(), QString("F1"));
    // The copy is still in scope while the shared parts are released. Its destructor runs
    // afterwards and must not touch them.
    releaseTree(original);
  }

  void defaults() {
    TVpEntity* e = new TVpEntity();
    QCOMPARE(e->getLevel(), 0);
    QVERIFY(e->getChildren() && e->getChildren()->isEmpty());
    QVERIFY(e->getVariables() && e->getVariables()->isEmpty());
    QVERIFY(!e->getSelectable());
    QCOMPARE(e->parent(), QString());
    releaseTree(e);

    TVpVariable* v = new TVpVariable();
    // Variables start at level 1, whereas entities start at level 0.
    QCOMPARE(v->getLevel(), 1);
    QCOMPARE(v->getChecked(), 0);
    QVERIFY(!v->getLocal());
    QVERIFY(v->getValueLabelElementList() && v->getValueLabelElementList()->isEmpty());
    QVERIFY(v->getMetadataVariables());
    QVERIFY(!v->getMetadataVariables()->getLookup());
    QVERIFY(v->getMetadataVariables()->getRange()->isEmpty());
    QCOMPARE(v->getVarWipChoice().getStart(), 0);
    releaseTree(v);

    ValueLabelElement label;
    // A null value is required here, not merely an empty one.
    QVERIFY(label.getValue().isNull());
    Range range;
    QCOMPARE(range.getRangeMin(), 0.0);
    QCOMPARE(range.getRangeMax(), 0.0);
  }

  void structItemCopiesShareChildrenAndWrapAVariableCopy() {
    auto* item = new StructVariableItem();
    TVpVariable data = item->getData();  // shares the wrapped variable's lists
    data.setName("AGE");
    item->setData(data);
    // Comes after setData() to show that the item stored its own copy: it still answers "AGE".
    data.setName("CHANGED");
    QCOMPARE(item->getData().getName(), QString("AGE"));
    QCOMPARE(item->getData().getLevel(), 1);

    StructVariableItem copy(*item);
    StructVariableItem* child = new StructVariableItem();
    copy.addChildren(child);
    QCOMPARE(item->getChildren()->size(), 1);
    QCOMPARE(item->getChildren()->first(), child);
    // Both getData() calls return separate variables, yet these point to one label list, as
    // copying a variable does not clone it.
    QCOMPARE(copy.getData().getValueLabelElementList(), item->getData().getValueLabelElementList());
    releaseTree(item);
  }
};

VORX_GUI_TEST_MAIN(DictionaryTreeTest)
#include "model_dictionary_tree_test.moc"
