// The searchable table window: item search from the first row below the header, the highlight
// switch and the step between matches.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "base_report.h"
#include "gui_test_main.h"

namespace {

// Eight rows by three columns; rows 0 to 4 hold header texts that also contain "ab".
void fill(QTableWidget* table) {
  // Row 5 is the first one searched. "ab" is found there and twice in row 7, "single" once in row
  // 6, and the header rows would add five more hits if they were searched.
  table->setRowCount(8);
  table->setColumnCount(3);
  for (int row = 0; row < 5; ++row) table->setItem(row, 0, new QTableWidgetItem("header ab"));
  table->setItem(5, 1, new QTableWidgetItem("cab"));
  table->setItem(7, 0, new QTableWidgetItem("AB"));
  table->setItem(7, 2, new QTableWidgetItem("xAB"));
  // One match gets a colour of its own, so a test can tell restoring a colour from merely clearing
  // it.
  table->item(7, 2)->setBackground(QColor("#C0C0C0"));
  table->setItem(6, 0, new QTableWidgetItem("single"));
}

// Finds a button by its object name; findChild gives null for an unknown name, and the callers use
// the result unchecked.
QPushButton* button(BaseReport& report, const char* name) { return report.findChild<QPushButton*>(name); }

}  // namespace

class AdminAppBaseReportTest : public QObject {
  Q_OBJECT

 private slots:
  void itSearchesBelowTheHeaderOnly() {
    BaseReport report;
    report.hideLeftSplit();
    // isHidden() is true only for a widget hidden explicitly; isVisible() would be false anyway,
    // as the window is not shown in this test.
    QVERIFY(report.findChild<QWidget*>("leftSplit")->isHidden());
    fill(report.table());
    auto* box = report.findChild<QLineEdit*>("searchBox");
    auto* matchCase = report.findChild<QCheckBox*>("checkBoxMatchCase");
    // Ignoring case, "ab" matches cab, AB and xAB; matching case, "AB" loses cab. "header" stands
    // only in rows that are not searched. One match leaves nothing to step to, so the buttons stay
    // disabled, and the single letter "s" starts no search although "single" contains it.
    struct Case {
      const char* text;
      bool matchCase;
      const char* status;
      bool red;
      bool stepping;
    } cases[] = {
        {"ab", false, "3 Matches", false, true},   {"AB", true, "2 Matches", false, true},
        {"header", false, "0 Matches", true, false}, {"single", false, "1 Match", false, false},
        {"s", false, "", false, false},
    };
    for (const Case& c : cases) {
      matchCase->setChecked(c.matchCase);
      // Each text differs from the one before, which matters because setText signals a change only
      // when the text really changes.
      box->setText(c.text);
      QCOMPARE(report.statusBar()->currentMessage(), QString(c.status));
      QCOMPARE(box->styleSheet().contains("255, 0, 0"), c.red);
      QCOMPARE(button(report, "buttonNext")->isEnabled(), c.stepping);
      QCOMPARE(button(report, "buttonPrevious")->isEnabled(), c.stepping);
    }
  }

  void theHighlightSwitchRestoresTheColours() {
    BaseReport report;
    QTableWidget* table = report.table();
    fill(table);
    report.findChild<QLineEdit*>("searchBox")->setText("ab");
    QCOMPARE(table->item(7, 0)->background().color(), QColor(Qt::yellow));
    QCOMPARE(table->item(7, 2)->background().color(), QColor(Qt::yellow));
    QCOMPARE(table->selectedItems().size(), 3);
    button(report, "buttonHighlight")->click();
    QCOMPARE(table->item(7, 2)->background().color(), QColor("#C0C0C0"));
    // A cell that had no background must get back no brush at all, not a white one.
    QCOMPARE(table->item(7, 0)->background().style(), Qt::NoBrush);
    // Switching the highlight off takes away the colours but keeps the matches selected.
    QCOMPARE(table->selectedItems().size(), 3);
    QVERIFY(table->item(0, 0)->background().style() == Qt::NoBrush);
  }

  void returnMovesToNextAndSteps() {
    BaseReport report;
    QTableWidget* table = report.table();
    fill(table);
    report.show();
    report.activateWindow();
    // Keyboard focus can be checked only in an active window, hence the wait before the keys are
    // sent.
    QVERIFY(QTest::qWaitForWindowActive(&report));
    auto* box = report.findChild<QLineEdit*>("searchBox");
    report.findChild<QWidget*>("searchWidget")->show();
    box->setFocus();
    box->setText("ab");
    // Return in the search box only moves the focus to the Next button; the next Return makes the
    // first step, which is why the status then reads 1 of 3.
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(button(report, "buttonNext")->hasFocus());
    QTest::keyClick(&report, Qt::Key_Return);
    QCOMPARE(report.statusBar()->currentMessage(), QString("1 of 3 Matches"));
    QCOMPARE(table->currentItem(), table->item(5, 1));
    // Matches run row by row: (5,1), (7,0), (7,2). Going back from the first wraps round to the
    // third, and once more gives the second.
    button(report, "buttonPrevious")->click();
    button(report, "buttonPrevious")->click();
    QCOMPARE(report.statusBar()->currentMessage(), QString("2 of 3 Matches"));
    QCOMPARE(table->currentItem(), table->item(7, 0));
  }
};

VORX_GUI_TEST_MAIN(AdminAppBaseReportTest)
#include "admin_app_base_report_test.moc"
