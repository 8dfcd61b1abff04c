// The field table of a data-source dock: columns and tag order, the record filter, row selection
// by click, the referred-field marking against a dictionary built here, and the field chain.

#include <QtTest/QtTest>

#include <QMimeData>
#include <QSignalSpy>
#include <QTableView>
#include <memory>

#include "business/admin_globals.h"
#include "business/variable_diccionary_model.h"
#include "business/variables_dataset_proxy_model.h"
#include "data_set_properties_context_menu.h"
#include "fields_table.h"
#include "gui_test_main.h"
#include "release_tree.h"
#include "model/tvp_entity.h"
#include "model/tvp_source_field.h"

// Lets QVariant carry the pointer, so that the tests can read it back from a recorded signal with
// value().
Q_DECLARE_METATYPE(TVpSourceField*)

namespace {

// The caller owns the field. The label is derived from the name, so "age" gets "age label".
TVpSourceField* field(const QString& name, const QString& record) {
  auto* made = new TVpSourceField();
  made->name = name;
  made->label = name + " label";
  made->recordName = record;
  return made;
}

// Reads through the view's own model, so the texts come in the order shown, after sorting and
// filtering.
QStringList column(QTableView* view, int column) {
  QStringList texts;
  for (int row = 0; row < view->model()->rowCount(); ++row) texts << view->model()->index(row, column).data().toString();
  return texts;
}

// Sorted because a selection has no fixed row order. QString compares by character code, which
// puts capitals first: "ROOMS", "SEX", "age".
QStringList selectedNames(QTableView* view) {
  QStringList names;
  for (const QModelIndex& index : view->selectionModel()->selectedRows(0)) names << index.data().toString();
  names.sort();
  return names;
}

}  // namespace

// Each test works on four fields from two records and on a small entity tree published through
// AdminGlobals. The tables borrow the fields; freeing them and the tree is the test's task.
class AdminDatasourcesFieldsTableTest : public QObject {
  Q_OBJECT

 private slots:
  // QSignalSpy has to know an argument's type at run time to record it, so this comes before the
  // first spy.
  void initTestCase() { qRegisterMetaType<TVpSourceField*>(); }
  void init() {
    // The fields of the previous test are freed here and not in cleanup(); cleanupTestCase() frees
    // the last set. On the first call the list is empty and nothing happens.
    qDeleteAll(fields_);
    fields_ = {field("HHID", "HOUSING"), field("age", "PERSON"), field("SEX", "PERSON"), field("ROOMS", "HOUSING")};
    root_ = std::make_unique<TVpEntity>();
    auto* child = new TVpEntity();
    root_->addChildren(child);
    // The names differ from the fields in blanks and case: " AGE " has to match "age" and "hhid"
    // has to match "HHID". SEX and ROOMS have no variable and so count as not referred.
    for (const char* name : {" AGE ", "hhid"}) {
      auto* variable = new TVpVariable();
      variable->setName(name);
      child->addVariables(variable);
    }
    AdminGlobals::setRootEntity(root_.get());
  }
  void cleanup() {
    // The global pointer is cleared before the tree is freed, so it does not point at released
    // entities.
    AdminGlobals::setRootEntity(nullptr);
    // release() gives up ownership first; otherwise the unique_ptr would delete the root a second
    // time.
    vortest::admin::releaseTree(root_.release());
  }
  void cleanupTestCase() { qDeleteAll(fields_); }

  void showsFieldsSortedByTagAndFilteredByRecord() {
    // The braces matter: with round brackets the line would declare a function instead of a table.
    FieldsTable table{QString()};
    table.setAllFields(&fields_);
    QTableView* view = table.getTableView();
    QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QString("Field"));
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QString("Label"));
    QCOMPARE(view->model()->headerData(2, Qt::Horizontal).toString(), QString("Tag"));
    QCOMPARE(column(view, 0), QStringList({"HHID", "age", "SEX", "ROOMS"}));
    // The tag is the field's place in the list, counted from 1; the names are not sorted.
    QCOMPARE(column(view, 2), QStringList({"1", "2", "3", "4"}));

    // A new set of fields replaces the view; the record filter keeps the record's fields.
    QPointer<QTableView> old = view;
    table.setFields(&fields_, "PERSON");
    // The QPointer turns null when its view is deleted. A view pointer fetched before setFields is
    // dead afterwards, so it is fetched again below.
    QVERIFY(old.isNull());
    view = table.getTableView();
    QCOMPARE(column(view, 0), QStringList({"age", "SEX"}));
    // Tags are not renumbered by the filter: "age" and "SEX" stay second and third of the whole
    // list.
    QCOMPARE(column(view, 2), QStringList({"2", "3"}));
    view->setCurrentIndex(view->model()->index(1, 0));
    DataSetPropertiesContextMenu* menu = table.makeMenu();
    QCOMPARE(table.menuFields(), QList<TVpSourceField*>({fields_.at(1), fields_.at(2)}));
    // View row 1 is SEX, which is index 2 in fields_; reading the list at the view's row would
    // give "age".
    QCOMPARE(menu->currentField(), fields_.at(2));
    QCOMPARE(menu->actions().first()->text(), QString("SEX"));

    // A null list is accepted and leaves a disabled view that still has a model, with no rows.
    table.setAllFields(nullptr);
    QVERIFY(!table.getTableView()->isEnabled());
    QCOMPARE(table.getTableView()->model()->rowCount(), 0);
  }

  void clickSelectsOneRowAndShiftExtends() {
    FieldsTable table{QString()};
    table.setAllFields(&fields_);
    table.resize(400, 300);
    QTableView* view = table.getTableView();
    view->resize(400, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
      // The click lands in the label column while the names are read from column 0, which also
      // shows that whole rows are selected.
      const QRect cell = view->visualRect(view->model()->index(row, 1));
      // Mouse events of an item view go to its viewport, and visualRect uses the viewport's
      // coordinates.
      QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell.center());
    };
    click(1, Qt::NoModifier);
    QCOMPARE(selectedNames(view), QStringList({"age"}));
    // Shift extends from the row clicked before: from row 1 to row 3, three rows in all.
    click(3, Qt::ShiftModifier);
    QCOMPARE(selectedNames(view), QStringList({"ROOMS", "SEX", "age"}));
    click(0, Qt::NoModifier);
    QCOMPARE(selectedNames(view), QStringList({"HHID"}));
  }

  void marksReferredFields_data() {
    QTest::addColumn<bool>("referred");
    QTest::addColumn<QStringList>("fieldNames");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("message");
    QTest::newRow("referred, blanks and case aside")
        << true << QStringList({"HHID", "age", "SEX", "ROOMS"}) << QStringList({"HHID", "age"}) << "Refered fields: 2";
    QTest::newRow("not referred")
        << false << QStringList({"HHID", "age", "SEX", "ROOMS"}) << QStringList({"ROOMS", "SEX"}) << "NO refered fields: 2";
    // Both fields have a variable, so nothing is selected, but a message with the count 0 is still
    // expected.
    QTest::newRow("every field used") << false << QStringList({" hhid", "AGE"}) << QStringList() << "NO refered fields: 0";
  }
  void marksReferredFields() {
    QFETCH(bool, referred);
    QFETCH(QStringList, fieldNames);
    QFETCH(QStringList, selected);
    QFETCH(QString, message);
    QList<TVpSourceField*> fields;
    for (const QString& name : fieldNames) fields << field(name, QString());
    FieldsTable table{QString()};
    table.setAllFields(&fields);
    QTableView* view = table.getTableView();
    // Sorted by name descending, so view rows differ from source rows.
    view->sortByColumn(0, Qt::DescendingOrder);
    // This makes a row current, and possibly selected, before the menu is made; the marking has to
    // replace that selection, down to none in the last data row.
    view->setCurrentIndex(view->model()->index(0, 0));
    // The menu's message is expected on the table's own signal, once for each request.
    QSignalSpy relayed(&table, &FieldsTable::tablemsgReferedFields);
    DataSetPropertiesContextMenu* menu = table.makeMenu();
    if (referred) {
      menu->onShowReferredFields();
    } else {
      menu->onShowNonReferredFields();
    }
    QCOMPARE(selectedNames(view), selected);
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.at(0).at(0).toString(), message);
    qDeleteAll(fields);
  }

  void chosenFieldGoesThroughTheProxy() {
    FieldsTable table{QString()};
    table.setAllFields(&fields_);
    QTableView* view = table.getTableView();
    // Sorted by name, so the last view row is not the last field.
    view->sortByColumn(0, Qt::AscendingOrder);
    QSignalSpy chosen(&table, &FieldsTable::selectedField);
    const QModelIndex last = view->model()->index(3, 0);
    table.on_Table_doubleClicked(last);
    QCOMPARE(chosen.count(), 1);
    // However case is ordered, the last name is "age" or "SEX", while row 3 of the unsorted list
    // is ROOMS. Using the view row on the list directly would give the wrong field.
    QCOMPARE(chosen.at(0).at(0).value<TVpSourceField*>()->name, last.data().toString());
    view->setCurrentIndex(last);
    // The menu's properties action ends in the same signal as the double click, hence the second
    // count.
    table.makeMenu()->onProperties();
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(1).at(0).value<TVpSourceField*>()->name, last.data().toString());
  }

  void draggedRowsBecomeVariables() {
    FieldsTable table{QString()};
    table.setFields(&fields_, "HOUSING");
    QAbstractItemModel* model = table.getTableView()->model();
    // With the HOUSING filter, view row 1 is ROOMS, while row 1 of the whole list is "age"; the
    // payload must follow the view. mimeData hands the object to the caller, so a unique_ptr holds
    // it.
    std::unique_ptr<QMimeData> payload(model->mimeData({model->index(1, 0)}));
    auto* root = new TVpEntity();
    auto* dwelling = new TVpEntity();
    root->addChildren(dwelling);
    VariableDiccionaryModel variables(nullptr, dwelling, root);
    // Row -1 with an invalid parent is how Qt reports a drop on the empty area of a view and not
    // on an item.
    QVERIFY(variables.dropMimeData(payload.get(), Qt::CopyAction, -1, 0, QModelIndex()));
    QCOMPARE(dwelling->getVariables()->size(), 1);
    QCOMPARE(dwelling->getVariables()->at(0)->getName(), QString("ROOMS"));
    vortest::admin::releaseTree(root);
  }

 private:
  // Owned by the test through raw pointers; a table does not free them when it goes.
  QList<TVpSourceField*> fields_;
  std::unique_ptr<TVpEntity> root_;
};

VORX_GUI_TEST_MAIN(AdminDatasourcesFieldsTableTest)
#include "admin_datasources_fields_table_test.moc"
