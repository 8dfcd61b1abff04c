// The multi-select combo box: display, tool tip, signal counts and search filtering.
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "multi_select_combo_box.h"

using namespace vortest::gui;

// Row 0 of the list holds the search field, so entries from addItems start at row 1: with "A", "B"
// and "C" added, row 1 is "A" and row 3 is "C".
class MultiSelectComboBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void checkedRowsMakeTheDisplay() {
    MultiSelectComboBox combo;
    combo.addItems({"A", "B", "C"});
    QSignalSpy changed(&combo, &MultiSelectComboBox::selectionChanged);
    combo.setItemChecked(1, true);
    combo.setItemChecked(3, true);
    QCOMPARE(combo.lineEdit()->text(), QString("A;C"));
    QCOMPARE(combo.lineEdit()->toolTip(), QString("A;C"));
    QCOMPARE(combo.selectedTexts(), QStringList({"A", "C"}));
    QCOMPARE(changed.count(), 2);

    // Row 0 is the search field and row 4 lies past the last entry. Both calls must be ignored
    // without a signal, so the count stays at 2.
    combo.setItemChecked(0, true);
    combo.setItemChecked(4, true);
    QCOMPARE(changed.count(), 2);

    // Unchecking signals as well, once per row: 2 + 2 = 4. The emptied selection must give an
    // empty list, not a list holding one empty text.
    combo.setItemChecked(1, false);
    combo.setItemChecked(3, false);
    QCOMPARE(combo.lineEdit()->text(), QString());
    QCOMPARE(combo.selectedTexts(), QStringList());
    QCOMPARE(changed.count(), 4);
  }

  void aSemicolonInAnEntrySplitsIt() {
    MultiSelectComboBox combo;
    combo.addItems({"x;y"});
    combo.setItemChecked(1, true);
    // The selection is read back by cutting the display at semicolons, so the single checked entry
    // "x;y" comes back as two texts.
    QCOMPARE(combo.selectedTexts(), QStringList({"x", "y"}));
  }

  void setCurrentTextChecksNamedRowsOnly() {
    MultiSelectComboBox combo;
    combo.addItems({"A", "B", "C"});
    combo.setItemChecked(1, true);
    // Names are added to what is checked: "A" stays checked though it is not named, and "D", which
    // has no row, is passed over.
    combo.setCurrentText(QStringList{"B", "D"});
    QCOMPARE(combo.selectedTexts(), QStringList({"A", "B"}));
    combo.setCurrentText(QString("C"));
    QCOMPARE(combo.selectedTexts(), QStringList({"A", "B", "C"}));
  }

  void searchFiltersWithoutCase() {
    MultiSelectComboBox combo;
    combo.addItems({"AREA", "Bar", "city"});
    auto* list = qobject_cast<QListWidget*>(combo.view());
    QVERIFY(list);
    auto* search = qobject_cast<QLineEdit*>(list->itemWidget(list->item(0)));
    QVERIFY(search);
    QCOMPARE(search->placeholderText(), QString("Search.."));
    search->setText("ar");
    // "ar" matches "AREA" and "Bar" but not "city", so only row 3 hides. Row 0 must stay visible,
    // or the user could not change the search.
    QCOMPARE(QList<bool>({list->isRowHidden(0), list->isRowHidden(1), list->isRowHidden(2), list->isRowHidden(3)}),
             QList<bool>({false, false, false, true}));
    search->clear();
    QVERIFY(!list->isRowHidden(3));
    // The clear button fades in and out; its animations free themselves only once they have run.
    QTest::qWait(500);
  }

  void clearKeepsTheSearchRowAndTheDisplay() {
    MultiSelectComboBox combo;
    combo.addItems({"A", "B"});
    combo.setItemChecked(2, true);
    QSignalSpy changed(&combo, &MultiSelectComboBox::selectionChanged);
    combo.clear();
    auto* list = qobject_cast<QListWidget*>(combo.view());
    QCOMPARE(list->count(), 1);
    QVERIFY(qobject_cast<QLineEdit*>(list->itemWidget(list->item(0))));
    // Clearing drops the entry rows but not the display, and it sends no signal.
    QCOMPARE(combo.lineEdit()->text(), QString("B"));
    QCOMPARE(changed.count(), 0);
  }

  void activatingARowTogglesIt() {
    MultiSelectComboBox combo;
    combo.addItems({"A", "B"});
    emit combo.activated(2);
    QCOMPARE(combo.selectedTexts(), QStringList({"B"}));
    // Activating row 0 must not toggle anything.
    emit combo.activated(0);
    QCOMPARE(combo.selectedTexts(), QStringList({"B"}));
  }

  void wheelAndKeysChangeNothing() {
    MultiSelectComboBox combo;
    combo.addItems({"A", "B"});
    // Starting at row 1 leaves row 2 below it, so an unhandled Down key would have somewhere to
    // move.
    combo.setCurrentIndex(1);
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(combo.selectedTexts(), QStringList());
  }
};

VORX_GUI_TEST_MAIN(MultiSelectComboBoxTest)
#include "multi_select_combo_box_test.moc"
