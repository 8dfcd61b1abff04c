// The area tree model: row texts under the two display options, the check box of each unit's
// state, and a model Qt's own tester accepts, whose parent indexes carry their sibling rows.
#include <QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <memory>
#include <vector>

#include "builders/selection_builder_tree_model.h"
#include "builders/selection_tree_unit.h"
#include "gui_test_main.h"

namespace {

// COUNTRY > PROV 01 North (> DIST 0101, 0102), PROV 02 South (> DIST 0201).
struct Tree {
  // Parents are made before their children, because make() builds a full code from the parent's.
  // Two districts share the own code 01, so a row text must tell 0101 from 0201 when the complete
  // code is shown.
  Tree() {
    root = make(nullptr, "", "", "COUNTRY", 1);
    north = make(root, "PROV", "01", "North", 2);
    south = make(root, "PROV", "02", "South", 2);
    make(north, "DIST", "01", "Hills", 3);
    make(north, "DIST", "02", "Lakes", 3);
    make(south, "DIST", "01", "Coast", 3);
  }
  // The full code is the parent's code followed by the own one: 01 below 02 gives 0201. The vector
  // owns the units, while the tree links them by plain pointers; these stay valid when the vector
  // grows, since only the unique_ptr objects move.
  SelectionTreeUnit* make(SelectionTreeUnit* parent, const QString& name, const QString& own, const QString& label,
                          int level) {
    units.push_back(std::make_unique<SelectionTreeUnit>());
    SelectionTreeUnit* unit = units.back().get();
    unit->setName(name);
    unit->setCode(parent != nullptr ? parent->getCode() + own : QString());
    unit->setArea({own.toStdString(), label.toStdString()});
    unit->setLevel(level);
    if (parent != nullptr) parent->addChildren(unit);
    return unit;
  }
  std::vector<std::unique_ptr<SelectionTreeUnit>> units;
  SelectionTreeUnit* root;
  SelectionTreeUnit* north;
  SelectionTreeUnit* south;
};

}  // namespace

class SelectionBuilderTreeModelTest : public QObject {
  Q_OBJECT

 private slots:
  void rowTextsFollowTheOptions() {
    Tree tree;
    struct Case {
      bool completeCode;
      bool entityName;
      QString top;
      QString district;
    } cases[] = {
        {true, false, " COUNTRY", "0201 Coast"},
        {false, false, " COUNTRY", "01 Coast"},
        {true, true, " COUNTRY", "DIST | 0201 Coast"},
        {false, true, " COUNTRY", "DIST | 01 Coast"},
    };
    for (const Case& c : cases) {
      // The options are given to the constructor, so each case gets a model of its own over the
      // same units.
      SelectionBuilderTreeModel model(nullptr, tree.root, c.completeCode, c.entityName);
      const QModelIndex top = model.index(0, 0);
      // Row 1 below the top is South, and its row 0 is Coast.
      const QModelIndex district = model.index(0, 0, model.index(1, 0, top));
      QCOMPARE(model.data(top).toString(), c.top);
      QCOMPARE(model.data(district).toString(), c.district);
      QVERIFY(!model.getItemData(tree.south, 1).isValid());
    }
  }

  void checkBoxesShowMarkedAsCheckedAndPartlyAsPartial() {
    Tree tree;
    SelectionBuilderTreeModel model(nullptr, tree.root);
    const QModelIndex north = model.index(0, 0, model.index(0, 0));
    // The units do not count as Qt does. State 1 is wholly marked and is shown as Qt::Checked,
    // whose value is 2; state 2 is partly marked and is shown as Qt::PartiallyChecked, whose value
    // is 1. A value outside the three, such as 3, is shown as unchecked.
    const struct {
      int state;
      Qt::CheckState shown;
    } cases[] = {{0, Qt::Unchecked}, {1, Qt::Checked}, {2, Qt::PartiallyChecked}, {3, Qt::Unchecked}};
    for (const auto& c : cases) {
      tree.north->setUnitState(Qt::CheckState(c.state));
      QCOMPARE(model.data(north, Qt::CheckStateRole).toInt(), int(c.shown));
    }
    QVERIFY(model.flags(north) & Qt::ItemIsUserCheckable);
    // The box is checkable by its flags, but the model refuses to set it, so a unit's state does
    // not change this way. The 3 checked next is left from the last case of the loop.
    QVERIFY(!model.setData(north, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(tree.north->getUnitState(), Qt::CheckState(3));
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
  }

  void parentsCarryTheirSiblingRows() {
    Tree tree;
    SelectionBuilderTreeModel model(nullptr, tree.root);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex top = model.index(0, 0);
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.index(1, 0).isValid());
    QVERIFY(!model.parent(top).isValid());
    const QModelIndex south = model.index(1, 0, top);
    const QModelIndex coast = model.index(0, 0, south);
    QCOMPARE(model.parent(coast), south);
    // Coast is row 0 below South, which is itself row 1. A parent index made with the child's row,
    // or always with 0, would fail here.
    QCOMPARE(model.parent(coast).row(), 1);
    QCOMPARE(model.parent(south), top);
    QCOMPARE(model.rowCount(south), 1);
    QVERIFY(!model.index(1, 0, south).isValid());
  }

  void aRootWithoutChildrenIsOneRow() {
    SelectionTreeUnit root;
    root.setLevel(1);
    root.setArea({"", "COUNTRY"});
    SelectionBuilderTreeModel model(nullptr, &root, true, true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    // Both options are on, and the top row still shows neither a code nor an entity name.
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString(" COUNTRY"));
  }
};

VORX_GUI_TEST_MAIN(SelectionBuilderTreeModelTest)
#include "selection_builder_tree_model_test.moc"
