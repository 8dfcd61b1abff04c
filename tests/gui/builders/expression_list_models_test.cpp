// The three list models of the expression builder: their texts per display mode, flags, row
// removal and the flat-list contract.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "builders/category_expression_model.h"
#include "builders/entity_expression_model.h"
#include "builders/variable_expression_model.h"
#include "gui_test_main.h"

using namespace vortest::gui;

// Tests the entity, variable and category models directly, without a view or a builder. Each model
// is built from a list of pointers to items that the test owns, plus a display mode, and hands the
// same pointers back through itemAt. The items must therefore outlive the models, and the tests
// check that neither editing nor removing rows touches them.
class ExpressionListModelsTest : public QObject {
  Q_OBJECT

 private:
  // One item per model, shared by the tests as members. No test may change them, since later ones
  // compare against the same texts.
  ExpressionEntity person_{"PERSON", "Persons", {}};
  ExpressionVariable sex_{"SEX", "Sex of the person", 2, "PERSON", VAR_TYPE_INTEGER, {}};
  ExpressionCategory female_{"2", "Female"};

 private slots:
  // Categories read "2-Female" in every known mode; only entities and variables follow it. For a
  // mode outside the known three, the expected value is an invalid QVariant, meaning no text at
  // all rather than an empty one.
  void displayTextsFollowTheMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVariant>("entity");
    QTest::addColumn<QVariant>("variable");
    QTest::addColumn<QVariant>("category");
    QTest::newRow("names") << 0 << QVariant("PERSON") << QVariant("SEX") << QVariant("2-Female");
    QTest::newRow("labels") << 1 << QVariant("Persons") << QVariant("Sex of the person") << QVariant("2-Female");
    QTest::newRow("both") << 2 << QVariant("PERSON - Persons") << QVariant("SEX - Sex of the person")
                          << QVariant("2-Female");
    QTest::newRow("unknown mode") << 3 << QVariant() << QVariant() << QVariant();
  }
  void displayTextsFollowTheMode() {
    QFETCH(int, mode);
    QFETCH(QVariant, entity);
    QFETCH(QVariant, variable);
    QFETCH(QVariant, category);
    // The cast lets the table pass 3, a value with no display text, through the enum type.
    const auto showMode = static_cast<eEntityShowMode>(mode);
    EntityExpressionModel entities(nullptr, {&person_}, showMode);
    VariableExpressionModel variables(nullptr, {&sex_}, showMode);
    CategoryExpressionModel categories(nullptr, {&female_}, showMode);
    QCOMPARE(entities.data(entities.index(0, 0), Qt::DisplayRole), entity);
    QCOMPARE(variables.data(variables.index(0, 0), Qt::DisplayRole), variable);
    QCOMPARE(categories.data(categories.index(0, 0), Qt::DisplayRole), category);
    // Whatever the mode, each row carries its item and shows the list icon.
    QCOMPARE(EntityExpressionModel::itemAt(entities.index(0, 0)), &person_);
    QCOMPARE(VariableExpressionModel::itemAt(variables.index(0, 0)), &sex_);
    QCOMPARE(CategoryExpressionModel::itemAt(categories.index(0, 0)), &female_);
    QVERIFY(!entities.data(entities.index(0, 0), Qt::DecorationRole).value<QIcon>().pixmap(16, 16).isNull());
    QVERIFY(!entities.data(entities.index(0, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!entities.data(QModelIndex(), Qt::DisplayRole).isValid());
  }

  void itemsAreListedFlatAndOnlyInColumnZero() {
    ExpressionEntity household{"HOUSEHOLD", "Households", {}};
    EntityExpressionModel model(nullptr, {&person_, &household}, eShowNames);
    // The tester checks the model's general consistency when it is created and again on the
    // signals the model emits; the explicit checks below add what is specific to a flat list.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 1);
    // With two items, row 2 is the first one outside. Rows have no children either, so asking for
    // an index below row 1 must also fail.
    QVERIFY(!model.index(2, 0).isValid());
    QVERIFY(!model.index(0, 1).isValid());
    QVERIFY(!model.index(0, 0, model.index(1, 0)).isValid());
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QVERIFY(!model.parent(model.index(1, 0)).isValid());
  }

  // Only category rows can be dragged, and the category model also accepts drops on its root, the
  // empty area of a view. The entity and variable roots carry no flags.
  void flagsOfRowsAndOfTheRoot() {
    EntityExpressionModel entities(nullptr, {}, eShowNames);
    VariableExpressionModel variables(nullptr, {&sex_}, eShowNames);
    CategoryExpressionModel categories(nullptr, {&female_}, eShowNames);
    QCOMPARE(entities.rowCount(), 0);
    QCOMPARE(entities.flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(variables.flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(variables.flags(variables.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(categories.flags(QModelIndex()), Qt::ItemIsDropEnabled);
    QCOMPARE(categories.flags(categories.index(0, 0)),
             Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
  }

  // setData reports success and emits dataChanged, yet the item and the shown text stay "SEX".
  // Callers can't use it to rename anything; an invalid index is refused.
  void setDataAnnouncesButStoresNothing() {
    VariableExpressionModel model(nullptr, {&sex_}, eShowNames);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 0), "AGE"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(sex_.name, QString("SEX"));
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole), QVariant("SEX"));
    QVERIFY(!model.setData(QModelIndex(), "AGE"));
  }

  // The last column lists the values that remain. Removing 4 rows from row 0 just fits, while 2
  // rows from row 3 would end at 5 in a list of 4, so the whole request is refused instead of
  // being cut short. A count of zero is refused too.
  void removeRowsTakesConsecutiveRowsAndRefusesRowsOutside_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("left");
    QTest::newRow("first two") << 0 << 2 << true << "3,4";
    QTest::newRow("middle two") << 1 << 2 << true << "1,4";
    QTest::newRow("all") << 0 << 4 << true << "";
    QTest::newRow("beyond the list") << 4 << 1 << false << "1,2,3,4";
    QTest::newRow("running past the end") << 3 << 2 << false << "1,2,3,4";
    QTest::newRow("negative row") << -1 << 1 << false << "1,2,3,4";
    QTest::newRow("no rows") << 1 << 0 << false << "1,2,3,4";
  }
  void removeRowsTakesConsecutiveRowsAndRefusesRowsOutside() {
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, removed);
    QFETCH(QString, left);
    const QList<ExpressionCategory> items = {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}};
    // The list is const, so indexing it doesn't detach, and the pointers stay valid while the
    // model uses them.
    CategoryExpressionModel model(nullptr, {&items[0], &items[1], &items[2], &items[3]}, eShowNames);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A block of rows must be announced once as a whole, and a refused request not at all.
    QSignalSpy announced(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QCOMPARE(model.removeRows(row, count), removed);
    QCOMPARE(announced.count(), removed ? 1 : 0);
    QStringList values;
    for (int i = 0; i < model.rowCount(); ++i) values << CategoryExpressionModel::itemAt(model.index(i, 0))->value;
    QCOMPARE(values.join(','), left);
    // The items themselves stay.
    QCOMPARE(items.size(), 4);
  }
};

VORX_GUI_TEST_MAIN(ExpressionListModelsTest)
#include "expression_list_models_test.moc"
