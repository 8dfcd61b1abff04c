// The node of the area-selection tree: its defaults, its accessors, the copies it hands out and
// the child list it shares with its copies.
#include <QStandardItemModel>
#include <QtTest/QtTest>

#include "builders/selection_tree_unit.h"
#include "gui_test_main.h"

// Checks the tree node as a value type: what a new unit holds, that each setter is read back by
// its getter, and which parts a copy shares. Area data comes out by value, so a caller cannot
// change the unit through it. The child list is the exception: copies and assignments point at the
// same list, which lives as long as one of them holds it, while the child units stay owned by
// whoever made them.
class SelectionTreeUnitTest : public QObject {
  Q_OBJECT

 private slots:
  void aNewUnitHoldsTheDefaults() {
    const SelectionTreeUnit unit;
    QVERIFY(unit.getChildren() != nullptr);
    QVERIFY(unit.getChildren()->isEmpty());
    QVERIFY(unit.getInfoProperties().isEmpty());
    QVERIFY(unit.getChildAreas().isEmpty());
    QCOMPARE(unit.getArea(), SelectionTreeUnit::Area());
    QVERIFY(unit.getChild() == nullptr);
    QVERIFY(unit.getParent() == nullptr);
    QVERIFY(unit.getCode().isEmpty() && unit.getCodeEntity().isEmpty() && unit.getName().isEmpty());
    QCOMPARE(unit.getLevel(), 0);
    // The counter starts at 1, unlike the level, which starts at 0.
    QCOMPARE(unit.getCounter(), 1);
    QCOMPARE(int(unit.getUnitState()), 0);
    QCOMPARE(int(unit.getUnitView()), 1);
    QVERIFY(!unit.getExpanded());
    QVERIFY(!unit.getIndex().isValid());
  }

  void eachFieldReadsBackWhatWasWritten() {
    QStandardItemModel model(2, 1);
    // Made-up addresses serve here because the unit only stores and returns these pointers. A
    // setter or getter that dereferenced them would crash this test.
    auto* entity = reinterpret_cast<TVorEntity*>(0x10);
    auto* parentEntity = reinterpret_cast<TVorEntity*>(0x20);
    SelectionTreeUnit unit;
    unit.setInfoProperties({{"households", 12}, {"persons", 40}});
    unit.setChildAreas({{"0101", "North"}, {"0102", "South"}});
    unit.setArea({"01", "Capital"});
    unit.setChild(entity);
    unit.setParent(parentEntity);
    unit.setCode("0101");
    unit.setCodeEntity("HOUSEHOLD");
    unit.setName("PROV");
    unit.setLevel(2);
    unit.setCounter(3);
    unit.setUnitState(Qt::CheckState(2));
    unit.setExpanded(true);
    unit.setIndex(model.index(1, 0));
    QCOMPARE(unit.getInfoProperties(), (QList<QPair<QString, int>>{{"households", 12}, {"persons", 40}}));
    QCOMPARE(unit.getChildAreas(), (QList<SelectionTreeUnit::Area>{{"0101", "North"}, {"0102", "South"}}));
    QCOMPARE(unit.getArea(), SelectionTreeUnit::Area("01", "Capital"));
    QVERIFY(unit.getChild() == entity);
    QVERIFY(unit.getParent() == parentEntity);
    QCOMPARE(unit.getCode(), QString("0101"));
    QCOMPARE(unit.getCodeEntity(), QString("HOUSEHOLD"));
    QCOMPARE(unit.getName(), QString("PROV"));
    QCOMPARE(unit.getLevel(), 2);
    QCOMPARE(unit.getCounter(), 3);
    QCOMPARE(int(unit.getUnitState()), 2);
    QVERIFY(unit.getExpanded());
    QCOMPARE(unit.getIndex(), model.index(1, 0));
    unit.setUnitView(eSelectionViewTree);
    QCOMPARE(unit.getUnitView(), eSelectionViewTree);
  }

  void areasComeOutAsCopies() {
    SelectionTreeUnit unit;
    unit.setArea({"01", "Capital"});
    unit.setChildAreas({{"0101", "North"}});
    // Both writes go to temporaries. If either getter returned a reference, the unit itself would
    // change and the comparisons below would fail.
    unit.getArea().second = "changed";
    unit.getChildAreas().first().first = "9999";
    QCOMPARE(unit.getArea().second, std::string("Capital"));
    QCOMPARE(unit.getChildAreas().first().first, std::string("0101"));
  }

  void aCopySharesTheChildrenAndOutlivesTheOriginal() {
    // The children live on the stack, so a unit that deleted its children would free memory it
    // does not own.
    SelectionTreeUnit first;
    SelectionTreeUnit second;
    auto original = std::make_unique<SelectionTreeUnit>();
    original->setCode("01");
    original->addChildren(&first);
    SelectionTreeUnit copy(*original);
    // Added through the copy but counted through the original: the size of 2 there proves one
    // list, not two equal ones.
    copy.addChildren(&second);
    QCOMPARE(original->getChildren()->size(), 2);
    QVERIFY(original->getChildren() == copy.getChildren());
    // Destroying a unit frees neither its children nor the list its copies still use.
    original.reset();
    QCOMPARE(copy.getChildren()->size(), 2);
    QVERIFY(copy.getChildren()->at(1) == &second);
    QCOMPARE(copy.getCode(), QString("01"));

    SelectionTreeUnit assigned;
    assigned = copy;
    QVERIFY(assigned.getChildren() == copy.getChildren());
    // A list set from outside is shared the same way.
    auto list = std::make_shared<QList<SelectionTreeUnit*>>(QList<SelectionTreeUnit*>{&first});
    assigned.setChildren(list);
    QVERIFY(assigned.getChildren() == list.get());
    // setChildren swaps the list that the assigned unit points to and leaves the old one alone, so
    // copy still sees its 2 children and not the single one of the new list.
    QCOMPARE(copy.getChildren()->size(), 2);
  }
};

VORX_GUI_TEST_MAIN(SelectionTreeUnitTest)
#include "selection_tree_unit_test.moc"
