// Rich-text label cells of a report grid: their markup, the highlight search and the walk over it.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "label_report.h"
#include "report/report_label_markup.h"

namespace {

// Null when the cell holds no label widget, as with "plain item" at (5, 3), so callers must name a
// label cell.
QLabel* label(LabelReport& report, int row, int column) {
  return qobject_cast<QLabel*>(report.ui.tableWidget->cellWidget(row, column));
}

}  // namespace

// Tests on a fresh LabelReport each, whose constructor has already filled the grid. The cell
// positions and hit counts used here come from its rebuildReport(), so a changed text there
// changes them.
class ReportLabelCellsTest : public QObject {
  Q_OBJECT

 private slots:
  void theMarkupOfTitlesAndParagraphs() {
    LabelReport report;
    QCOMPARE(label(report, 0, 0)->text(),
             QString("<span style=\"font-weight:bold;font-size:16px\">Check &lt;report&gt;</span>"));
    QCOMPARE(label(report, 1, 0)->text(), QString("<span style=\"font-weight:bold;font-size:12px\">Lookups</span>"));
    // The background belongs to the table item under the label, so it is read from item() and not
    // from the widget.
    QCOMPARE(report.ui.tableWidget->item(0, 0)->background().color(), QColor("#C0C0C0"));
    QCOMPARE(LabelReport::paragraphHtml("100% <b>"),
             QString("<p style=\"font-size:12px;margin-left:3px\">100% &lt;b&gt;</p>"));
    // The elided cell shows a shortened bold text and keeps the whole one as its tool tip.
    QLabel* elided = label(report, 5, 0);
    QVERIFY(elided->text().startsWith("<p style=\"font-weight:bold;"));
    // U+2026 is the ellipsis that ends the shortened text.
    QVERIFY(elided->text().contains(QChar(0x2026)));
    QCOMPARE(elided->toolTip(), QString("A very long label that no column of this width can show whole"));
    QVERIFY(label(report, 2, 0)->toolTip().isEmpty());
  }

  // Whatever the cell is made of, the common table must give its plain, unescaped and unshortened
  // text; a cell that was never set reads as empty.
  void theCommonTableReadsLabelsAndItems() {
    LabelReport report;
    const QList<ReportRow> rows = report.createCellCommonTable();
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0][0].text, QString("Check <report>"));
    QVERIFY(rows[0][0].bold);
    QCOMPARE(rows[0][0].background, QColor("#C0C0C0"));
    QCOMPARE(rows[3][1].text, QString("width 12 px & more"));
    QVERIFY(!rows[3][1].bold);
    QCOMPARE(rows[5][0].text, QString("A very long label that no column of this width can show whole"));
    QCOMPARE(rows[5][3].text, QString("plain item"));
    QCOMPARE(rows[1][2].text, QString());
  }

  void theHighlightMarksOnlyTheShownText() {
    const QString blue = "<span style=\"background-color:blue\">";
    const QString p = "<p style=\"font-size:12px;margin-left:3px\">";
    struct Case {
      const char* text;
      const char* search;
      Qt::CaseSensitivity sensitivity;
      int count;
      QString html;
    } cases[] = {
        // Literal, never a pattern: "a.c" does not match "abc".
        {"a.c abc", "a.c", Qt::CaseSensitive, 1, p + blue + "a.c</span> abc</p>"},
        // Each occurrence keeps its own letter case.
        {"xAB yab", "ab", Qt::CaseInsensitive, 2, p + "x" + blue + "AB</span> y" + blue + "ab</span></p>"},
        {"xAB yab", "ab", Qt::CaseSensitive, 1, p + "xAB y" + blue + "ab</span></p>"},
        // Words of the markup are not text.
        {"abc", "px", Qt::CaseInsensitive, 0, p + "abc</p>"},
        {"abc", "margin", Qt::CaseInsensitive, 0, p + "abc</p>"},
        // The text is escaped around and inside the highlight.
        {"a<b & <b", "<b", Qt::CaseSensitive, 2, p + "a" + blue + "&lt;b</span> &amp; " + blue + "&lt;b</span></p>"},
        {"banana", "a", Qt::CaseSensitive, 3,
         p + "b" + blue + "a</span>n" + blue + "a</span>n" + blue + "a</span></p>"},
        {"aaa", "aa", Qt::CaseSensitive, 1, p + blue + "aa</span>a</p>"},
        {"abc", "", Qt::CaseSensitive, 0, p + "abc</p>"},
    };
    for (const Case& c : cases) {
      const ReportLabelMarkup markup{ReportLabelMarkup::paragraphWrapper(false), c.text};
      // Starts at -1 so that a call that leaves the count unset cannot pass for one that found
      // nothing.
      int count = -1;
      const QString html = markup.highlighted(c.search, c.sensitivity, &count);
      // In "aaa" the search "aa" counts once: it goes on after a match, so matches never overlap.
      QVERIFY2(count == c.count && html == c.html, qPrintable(QString(c.search) + " in " + c.text + ": " + html));
    }
  }

  void theSearchCountsHighlightsAndKeepsTheExports() {
    LabelReport report;
    const QList<ReportRow> before = report.createCellCommonTable();
    QLabel* elided = label(report, 5, 0);
    const QString tip = elided->toolTip();
    // The counts come from the texts of the grid: "abc" is in three cells without regard to case,
    // and in two with it, as "ABC" drops out. "px" is found once, in "width 12 px & more",
    // although the markup of the cells is full of it.
    struct Case {
      const char* search;
      bool matchCase;
      int count;
    } cases[] = {{"abc", false, 3}, {"abc", true, 2}, {"a.c", true, 1}, {"px", false, 1},
                 {"x", false, 2}, {"zzz", false, 0}, {"very", false, 1}};
    for (const Case& c : cases) {
      // Set before the text, so that the message read below belongs to both settings.
      report.ui.checkBoxMatchCase->setChecked(c.matchCase);
      // Setting the text is enough to run the search; no button is pressed.
      report.ui.searchBox->setText(c.search);
      const QString status = report.statusBar()->currentMessage();
      QVERIFY2(status == QString("Found %1 coincidences").arg(c.count), qPrintable(c.search + (": " + status)));
      // Red is the sign of a search without a hit and must go away with the next one that has
      // hits.
      QCOMPARE(report.ui.searchBox->styleSheet().contains("255, 0, 0"), c.count == 0);
      QCOMPARE(elided->toolTip(), tip);
      // What an export reads is the same whatever is highlighted.
      const QList<ReportRow> during = report.createCellCommonTable();
      for (int row = 0; row < before.size(); ++row)
        for (int column = 0; column < before[row].size(); ++column)
          QCOMPARE(during[row][column].text, before[row][column].text);
    }
    // An empty search restores the markup exactly, with no highlight left behind.
    report.ui.searchBox->setText(QString());
    QCOMPARE(label(report, 2, 0)->text(), LabelReport::paragraphHtml("a.c abc"));
    QVERIFY(!report.ui.searchBox->styleSheet().contains("255, 0, 0"));
  }

  void theWalkStartsPastTheClickedCellAndEndsAfterOnePass() {
    LabelReport report;
    report.ui.searchBox->setText("abc");
    // Highlights at (2, 0), (3, 2) and (4, 3).
    report.on_TableClicked(report.ui.tableWidget->model()->index(3, 2));
    // The walk goes on from the clicked cell (3, 2), itself a hit, and so must reach (4, 3).
    report.ui.buttonNext->click();
    QCOMPARE(report.ui.tableWidget->currentRow(), 4);
    QCOMPARE(report.ui.tableWidget->currentColumn(), 3);
    // Past the last hit the walk wraps round to the first, at (2, 0).
    report.ui.buttonNext->click();
    QCOMPARE(report.ui.tableWidget->currentRow(), 2);
    // Backwards it wraps the other way, from (2, 0) to (4, 3), and then steps to (3, 2).
    report.ui.buttonPrevious->click();
    QCOMPARE(report.ui.tableWidget->currentRow(), 4);
    report.ui.buttonPrevious->click();
    QCOMPARE(report.ui.tableWidget->currentRow(), 3);
    QCOMPARE(report.ui.tableWidget->currentColumn(), 2);
    // Highlights at (2, 0) and (2, 1): the cell right of the clicked one is tested first.
    report.ui.searchBox->setText("ab");
    report.on_TableClicked(report.ui.tableWidget->model()->index(2, 0));
    // A walk that left out the direct neighbour would land on "abc" in row 3 instead.
    report.ui.buttonNext->click();
    QCOMPARE(report.ui.tableWidget->currentRow(), 2);
    QCOMPARE(report.ui.tableWidget->currentColumn(), 1);
    // Nothing highlighted: one pass, the current cell stays.
    report.ui.searchBox->setText("zzz");
    // With no hit to stop at, a walk not limited to one pass would never return from this click.
    report.ui.buttonNext->click();
    QCOMPARE(report.ui.tableWidget->currentRow(), 2);
    QCOMPARE(report.ui.tableWidget->currentColumn(), 1);
  }
};

VORX_GUI_TEST_MAIN(ReportLabelCellsTest)
#include "report_label_cells_test.moc"
