// The table style and sort-order forms and the window's rebuilds after them.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <memory>
#include <string>

#include "collecting_listener.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "process_table.h"
#include "result_runs.h"
#include "sort_order_form.h"
#include "table_style_form.h"
#include "tfrm_project.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

using namespace vortest::gui;
using Order = std::vector<std::int32_t>;

namespace {


// The boxes are numbered from 1 in their object names; the texts come back in position order.
QStringList comboTexts(tableStyleForm& form) {
  QStringList texts;
  for (int k = 1; k <= 4; ++k) texts << form.findChild<QComboBox*>(QString("cmbOrder%1").arg(k))->currentText();
  return texts;
}

QCheckBox* positionCheck(QWidget& form, int k) {
  return form.findChild<QCheckBox*>(QString("checkBoxOrder%1").arg(k));
}

}  // namespace

// The forms and windows share state that outlives them: the key order in ProcessTable and the sort
// mode in the project's result registry. A test that changes either one affects the tests after it
// unless the value is put back.
class OrderingFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before each test function. Without it the order 2103 left by one test would
  // be the starting point of the next.
  void init() { ProcessTable::setKeyOrder("0123"); }

  // Choosing a role that another position already holds swaps the two, so each role stays in use
  // exactly once. The check box state, both checked and enabled, moves along with its role.
  void styleFormSwapsRolesAndTheirChecks() {
    tableStyleForm form;
    QCOMPARE(comboTexts(form), (QStringList{"_tot_", "Variable", "_na_", "_mv_"}));
    // Position 1 holds "_tot_", whose check cannot be changed.
    QVERIFY(!positionCheck(form, 1)->isEnabled());
    QVERIFY(positionCheck(form, 3)->isEnabled());
    // Cleared before the swap so that "_na_" and "_tot_" differ and the move of the check can be
    // seen.
    positionCheck(form, 3)->setChecked(false);
    // Index 2 is "_na_", held by position 3 until now; "_tot_" goes there in exchange.
    form.findChild<QComboBox*>("cmbOrder1")->setCurrentIndex(2);
    QCOMPARE(comboTexts(form), (QStringList{"_na_", "Variable", "_tot_", "_mv_"}));
    QVERIFY(positionCheck(form, 1)->isEnabled());
    QVERIFY(!positionCheck(form, 3)->isEnabled());
    QVERIFY(!positionCheck(form, 1)->isChecked());
    QVERIFY(positionCheck(form, 3)->isChecked());
    // The spy has to be connected before the click, or the signal would be missed.
    QSignalSpy refresh(&form, &tableStyleForm::refreshSelectedTable);
    form.findChild<QPushButton*>("pushButton")->click();
    QCOMPARE(refresh.count(), 1);
    QCOMPARE(refresh[0][0].toInt(), 1);
    // The order lists roles by their starting index: 2 for "_na_", 1 for "Variable", 0 for "_tot_"
    // and 3 for "_mv_".
    QCOMPARE(ProcessTable::keyOrder(), (Order{2, 1, 0, 3}));
    // A later form starts from the process-wide order.
    tableStyleForm next;
    QCOMPARE(comboTexts(next), (QStringList{"_na_", "Variable", "_tot_", "_mv_"}));
  }

  void styleChangeRebuildsTheTablesInTheNewOrder() {
    std::shared_ptr<TVorSession> session = runProgram("TABLE c FREQUENCY OF PROVINCE.PROV BY PERSON.SEX\n");
    QVERIFY(session);
    ProcessTable window(nullptr, session->outputs());
    // A copy of the names, since the click below replaces the window's tables.
    const QStringList before = window.tables().value("c").columnNames;
    // For a table with a BY variable this action opens the style form; the sort test gets the
    // other form from the same action.
    window.on_actionOrder_triggered();
    QVERIFY(window.styleForm()->isVisible());
    window.styleForm()->findChild<QComboBox*>("cmbOrder1")->setCurrentIndex(2);
    window.styleForm()->findChild<QPushButton*>("pushButton")->click();
    // The button applies the settings and hides the form. The form object lives on, which is why
    // its button can be clicked again further down.
    QVERIFY(!window.styleForm()->isVisible());
    QCOMPARE(ProcessTable::keyOrder(), (Order{2, 1, 0, 3}));
    const QStringList after = window.tables().value("c").columnNames;
    QVERIFY2(after != before, qPrintable(after.join("|")));
    QCOMPARE(window.currentName(), QString("c"));
    // Zeros off: the List tab shows the table without empty rows.
    window.styleForm()->findChild<QCheckBox*>("checkBoxZeros")->setChecked(false);
    window.styleForm()->findChild<QPushButton*>("pushButton")->click();
    // The search starts at the tab, so that a widget of the same name elsewhere in the window is
    // not picked up.
    auto* list = window.findChild<QWidget*>("tabAnalysis")->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(list->rowCount(), static_cast<int>(window.tables().value("c").cellTextsNoZeros.size()));
  }

  // A frequency without BY gets the sort form. Its choice goes to the registry, which makes new
  // result records, and the window must then show tables built from those.
  void sortFormSetsTheModeAndRebuilds() {
    std::shared_ptr<TVorSession> session = runProgram("TABLE f FREQUENCY OF PROVINCE.PROV\n");
    QVERIFY(session);
    ProcessTable window(nullptr, session->outputs());
    window.on_actionOrder_triggered();
    QVERIFY(window.sortForm()->isVisible());
    QVERIFY(!window.styleForm()->isVisible());
    QVERIFY(window.sortForm()->findChild<QRadioButton*>("rdbOrdDefault")->isChecked());
    // Held, so that a new record cannot take its address.
    const std::shared_ptr<OutputResult> before = TfrmProject::resultRegistry().resultAt(0);
    // The table points to the very record in the registry, so comparing addresses tells an old
    // build from a new one.
    QCOMPARE(window.tables().value("f").source, before.get());
    window.sortForm()->findChild<QRadioButton*>("rdbOrdDesc")->setChecked(true);
    window.sortForm()->findChild<QPushButton*>("pushButton")->click();
    QCOMPARE(TfrmProject::resultRegistry().sortOrder(), 2);
    // Built again from a new record of the registry, which now holds the mode.
    QVERIFY(window.tables().value("f").source != before.get());
    QCOMPARE(window.tables().value("f").source, TfrmProject::resultRegistry().resultAt(0).get());
    QCOMPARE(window.currentName(), QString("f"));
    // A new form must take its choice from the registry, not from the form used before.
    sortOrderForm reopened;
    QVERIFY(reopened.findChild<QRadioButton*>("rdbOrdDesc")->isChecked());
    // The registry is shared by the whole process and init() resets just the key order, so the
    // sort mode is put back here.
    TfrmProject::resultRegistry().setSortOrder(0);
  }
};

VORX_GUI_TEST_MAIN(OrderingFormsTest)
#include "ordering_forms_test.moc"
