// The categories table of the variable dock: the buttons, the clipboard between two variables,
// edits in place, and the holder rebuilt after each change over the list the record shares.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "properties_fixture.h"
#include "tfrm_properties.h"

using namespace vortest::gui;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Reads the record's own list, not the table, so a test can tell whether a change got as far as
// the record.
Pairs categoriesOf(const TVpVariable* variable) {
  Pairs pairs;
  for (const ValueLabelElement* category : *variable->getValueLabelElementList())
    pairs.append({category->getCode(), category->getLabel()});
  return pairs;
}

// Add, Copy, Paste, Remove and Clear, in that order.
QList<bool> buttonsEnabled(const WdVariableProperties& f) {
  return {f.btnAdd->isEnabled(), f.btnCopy->isEnabled(), f.btnPaste->isEnabled(), f.btnRemove->isEnabled(),
          f.btnClear->isEnabled()};
}

// Sends a real mouse click, which a disabled button ignores; calling the slot directly would miss
// that.
void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace

class VariableCategoriesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { startProperties(); }
  void init() { prompter().reset(); }
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // Copy only reads, so it leaves the modified flag alone. Paste puts the new categories after
  // those the variable has, and a second paste of the same text adds nothing. SEX's list must stay
  // as it was, since AGE gets records of its own.
  void copiedCategoriesPasteIntoAnotherVariableOnce() {
    PanelWindow w;
    w.sex->addValueLabelElement(new ValueLabelElement("1", "Male"));
    w.sex->addValueLabelElement(new ValueLabelElement("2", "Female"));
    w.age->addValueLabelElement(new ValueLabelElement("9", "Other"));
    w->showVariableProperties(w.sex);
    const WdVariableProperties& f = w->variableForm();
    click(f.btnCopy);
    QCOMPARE(QApplication::clipboard()->text(), QString("1\tMale\r\n2\tFemale\r\n"));
    QVERIFY(!w->isModified());

    w->showVariableProperties(w.age);
    click(f.btnPaste);
    QCOMPARE(categoriesOf(w.age), (Pairs{{"9", "Other"}, {"1", "Male"}, {"2", "Female"}}));
    QCOMPARE(f.tableViewCategories->model()->rowCount(), 3);
    QCOMPARE(f.tableViewCategories->model()->index(2, 1).data().toString(), QString("Female"));
    QVERIFY(w->isModified());
    click(f.btnPaste);
    QCOMPARE(categoriesOf(w.age).size(), 3);
    QCOMPARE(categoriesOf(w.sex), (Pairs{{"1", "Male"}, {"2", "Female"}}));
  }

  // Both texts give nothing to add. The first is taken for a file list in spite of the blanks
  // before "file:", and in the second "4" has no separator and so no label.
  void aFileListOrTextWithoutCategoriesChangesNothing() {
    PanelWindow w;
    w.age->addValueLabelElement(new ValueLabelElement("9", "Other"));
    w->showVariableProperties(w.age);
    QApplication::clipboard()->setText("  file:///home/user/persons.dat\n");
    click(w->variableForm().btnPaste);
    QCOMPARE(categoriesOf(w.age), (Pairs{{"9", "Other"}}));
    QVERIFY(!w->isModified());
    QApplication::clipboard()->setText("4\n\n");
    click(w->variableForm().btnPaste);
    QCOMPARE(categoriesOf(w.age), (Pairs{{"9", "Other"}}));
  }

  void aPastedLabelIsTrimmed() {
    PanelWindow w;
    w.age->addValueLabelElement(new ValueLabelElement("9", "Other"));
    w->showVariableProperties(w.age);
    QApplication::clipboard()->setText("3 Other  people \r\n");
    click(w->variableForm().btnPaste);
    QCOMPARE(categoriesOf(w.age).last(), (QPair<QString, QString>{"3", "Other people"}));
  }

  // Rows count as equal once trimmed, so " 1" with "Yes " equals "1" with "Yes". The current row
  // is index 2, yet the match found first, at index 1, is the one removed. Comparing pointers
  // shows which record is left, as their trimmed texts are the same.
  void removeTakesTheFirstOfEqualRows() {
    PanelWindow w;
    auto* first = new ValueLabelElement("1", "Yes");
    auto* second = new ValueLabelElement(" 1", "Yes ");
    w.age->addValueLabelElement(new ValueLabelElement("0", "No"));
    w.age->addValueLabelElement(first);
    w.age->addValueLabelElement(second);
    w->showVariableProperties(w.age);
    QTableView* table = w->variableForm().tableViewCategories;
    table->setCurrentIndex(table->model()->index(2, 0));
    click(w->variableForm().btnRemove);
    QCOMPARE(w.age->getValueLabelElementList()->size(), 2);
    QCOMPARE(w.age->getValueLabelElementList()->at(1), second);
    QCOMPARE(table->model()->rowCount(), 2);
    QVERIFY(w->isModified());
  }

  void removeWithoutACurrentRowRemovesNothing() {
    PanelWindow w;
    w.age->addValueLabelElement(new ValueLabelElement("0", "No"));
    w->showVariableProperties(w.age);
    // The table has a row, but none has been made current, so Remove has nothing to act on.
    click(w->variableForm().btnRemove);
    QCOMPARE(categoriesOf(w.age).size(), 1);
  }

  // The buttons follow the number of categories: with none, Add alone is enabled. Paste is
  // disabled as well, so a variable without categories needs a row from Add before it can take a
  // paste.
  void clearEmptiesTheRecordAndLeavesOnlyAdd() {
    PanelWindow w;
    w.age->addValueLabelElement(new ValueLabelElement("0", "No"));
    w.age->addValueLabelElement(new ValueLabelElement("1", "Yes"));
    w->showVariableProperties(w.age);
    const WdVariableProperties& f = w->variableForm();
    QCOMPARE(buttonsEnabled(f), (QList<bool>{true, true, true, true, true}));
    click(f.btnClear);
    QVERIFY(w.age->getValueLabelElementList()->isEmpty());
    QCOMPARE(f.tableViewCategories->model()->rowCount(), 0);
    QCOMPARE(buttonsEnabled(f), (QList<bool>{true, false, false, false, false}));
    QVERIFY(w->isModified());
    // Add gives an empty row to fill and the other buttons back.
    click(f.btnAdd);
    // The new row has an empty code and label, and it counts as a category, which is why all five
    // buttons are enabled again.
    QCOMPARE(categoriesOf(w.age), (Pairs{{QString(), QString()}}));
    QCOMPARE(buttonsEnabled(f), (QList<bool>{true, true, true, true, true}));
    // A variable without categories offers only Add from the start.
    w->showVariableProperties(w.sex);
    QCOMPARE(buttonsEnabled(f), (QList<bool>{true, false, false, false, false}));
  }

  // The change goes through the model, as a cell editor would send it. The table gets a new model
  // in answer, so the old pointer is only compared, never used, and the text is read through
  // table->model() again.
  void aCellEditedInPlaceReachesTheRecordAndRebuildsTheTable() {
    PanelWindow w;
    w.age->addValueLabelElement(new ValueLabelElement("1", "Yes"));
    w->showVariableProperties(w.age);
    QTableView* table = w->variableForm().tableViewCategories;
    QAbstractItemModel* before = table->model();
    QVERIFY(table->model()->setData(table->model()->index(0, 1), "Agreed"));
    QCOMPARE(categoriesOf(w.age), (Pairs{{"1", "Agreed"}}));
    QVERIFY(w->isModified());
    QVERIFY(table->model() != before);
    QCOMPARE(table->model()->index(0, 1).data().toString(), QString("Agreed"));
  }

  // The edit is announced from inside the model the rebuilt table replaces.
  void aCellTypedAndEnteredRebuildsTheTableOnce() {
    PanelWindow w;
    w.age->addValueLabelElement(new ValueLabelElement("1", "Yes"));
    w.age->addValueLabelElement(new ValueLabelElement("2", "No"));
    w->showVariableProperties(w.age);
    QTableView* table = w->variableForm().tableViewCategories;
    const QModelIndex cell = table->model()->index(1, 0);
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    // With the old text selected, the typed "0" replaces the "2"; otherwise it could be added to
    // it.
    editor->selectAll();
    QTest::keyClicks(editor, "0");
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's item delegate commits on Return through a queued call, so the record changes only once
    // the events are processed. The cell index belongs to the replaced model by then, so the check
    // below asks the table for a fresh one.
    QCoreApplication::processEvents();
    QCOMPARE(categoriesOf(w.age), (Pairs{{"1", "Yes"}, {"0", "No"}}));
    QCOMPARE(table->model()->index(1, 0).data().toString(), QString("0"));
    QVERIFY(w->isModified());
  }

  void anOpenCellEditorIsCommittedBeforeASave() {
    PanelWindow w;
    w.age->addValueLabelElement(new ValueLabelElement("1", "Yes"));
    w->showVariableProperties(w.age);
    QTableView* table = w->variableForm().tableViewCategories;
    const QModelIndex cell = table->model()->index(0, 1);
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    // The text is set but the editor stays open, so neither model nor record has it yet.
    // commitPendingEdits must close that gap, or a save would lose what is still in the cell.
    editor->setText("Typed");
    w->commitPendingEdits();
    QCOMPARE(categoriesOf(w.age), (Pairs{{"1", "Typed"}}));
    QVERIFY(w->isModified());
  }
};

VORX_GUI_TEST_MAIN(VariableCategoriesTest)
#include "variable_categories_test.moc"
