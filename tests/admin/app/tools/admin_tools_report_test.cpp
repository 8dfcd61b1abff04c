// The tool report pane: the sheet's title, run information, properties in key order, field names
// and rows, and the search over the body of the sheet.

#include <QtTest/QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

#include <ctime>

#include "gui_test_main.h"
#include "tools_report.h"
#include "vorengine/dataset.h"

namespace {

// A report of `fields` string fields named f0, f1 ...; each row holds the given texts, an empty
// text standing for a null cell.
std::shared_ptr<TVorDataset> makeReport(int fields, const QList<QStringList>& rows,
                                        const QList<QPair<QString, vor::vor_variant>>& properties) {
  // Fields are declared before prepare(), rows are appended between prepare() and build(), and the
  // metadata is set last; keep that order when adding to this helper.
  std::shared_ptr<TVorDataset> report = vor::createDatasetPtr();
  report->open({});
  for (int i = 0; i < fields; ++i)
    report->addField(report->createField("f" + std::to_string(i), "", "", VAR_TYPE_STRING, 2));
  report->prepare();
  for (const QStringList& row : rows) {
    report->newRow();
    // The loop follows the row and not the field count: a row may be shorter than `fields`, which
    // leaves its last fields unset, but must not be longer.
    for (int i = 0; i < row.size(); ++i) {
      if (!row[i].isEmpty()) report->field(i)->setString(row[i].toStdString());
    }
    report->appendRow();
  }
  report->build();
  for (const auto& [key, value] : properties) report->setMetadata(key.toStdString(), value);
  return report;
}

// Gives the expected clock text in the time zone of the machine, so the tests hold in any zone. It
// goes through the C library and not Qt, as a second way to the same value; "%T" is HH:MM:SS,
// eight characters and the terminator, which fit the buffer.
QString localTime(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  char text[16] = {};
  std::strftime(text, sizeof text, "%T", &local);
  return text;
}

// The expected text of a time property: date and time of day, again in the local zone.
QString localDateTime(std::int64_t seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds).toString("yyyy-MM-dd HH:mm:ss");
}

// A cell without an item and a cell with empty text both answer an empty string, so comparing with
// QString() accepts either.
QString cell(QTableWidget* table, int row, int column) {
  QTableWidgetItem* item = table->item(row, column);
  return item != nullptr ? item->text() : QString();
}

}  // namespace

// Each test fills a pane from a report built in memory and reads the sheet back by position. Rows
// 0 to 4 hold the title, the run information and the gaps around them; properties start at row 5,
// followed by one empty row, the field names and the data. A change to that layout moves the row
// numbers in all tests but the footer's and the search table's.
class AdminToolsReportTest : public QObject {
  Q_OBJECT

 private slots:
  void sheetOfATimedReport() {
    ToolsReport pane;
    auto* table = pane.findChild<QTableWidget*>("tableWidget");
    QCOMPARE(table->rowCount(), 0);
    // Keys given out of order: the sheet lists them in key order.
    pane.showReport(makeReport(3, {{"1", "alpha", "10"}, {"2", "", "20"}},
                               {{"time.start", std::int64_t{1000000}},
                                {"db.source", std::string("in.dicx")},
                                {"time.end", std::int64_t{1000065}},
                                {"time.duration", 65.25},
                                {"a.count", std::int64_t{7}}}),
                    "Report - Tool", QDateTime::currentDateTime(), QDateTime::currentDateTime().addSecs(3));
    const int properties = 5;
    // Seven fixed or separating rows (0 to 4, the gap after the properties, the field names), five
    // properties and two data rows: 14.
    QCOMPARE(table->rowCount(), properties + 2 + 7);
    // The run information needs five columns, so a report of three fields still gets five.
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(cell(table, 0, 0), QString("Report - Tool"));
    QCOMPARE(table->columnSpan(0, 0), 5);
    QCOMPARE(table->item(0, 0)->font().pointSize(), 13);
    QVERIFY(table->item(0, 0)->font().bold());
    const QStringList labels{"Date", "Start time", "End time", "Duration", "State"};
    for (int column = 0; column < 5; ++column) {
      QCOMPARE(cell(table, 2, column), labels[column]);
      QCOMPARE(table->item(2, column)->background().color(), QColor(169, 169, 169));
    }
    // The report's own clock wins over the tool's.
    QCOMPARE(cell(table, 3, 0), QDateTime::fromSecsSinceEpoch(1000000).date().toString("yyyy-MM-dd"));
    // 1000000 and 1000065 come from the report, while the tool's clock passed above is the present
    // time, so a mix-up of the two would show here.
    QCOMPARE(cell(table, 3, 1), localTime(1000000));
    QCOMPARE(cell(table, 3, 2), localTime(1000065));
    // The report's times lie 65 s apart and the tool's 3 s, so 65.25 can only come from the
    // time.duration property.
    QCOMPARE(cell(table, 3, 3), QString("65.25 s"));
    QCOMPARE(cell(table, 3, 4), QString("Success"));
    QCOMPARE(table->item(3, 4)->background().color(), QColor(0, 255, 0));
    const QStringList keys{"a.count", "db.source", "time.duration", "time.end", "time.start"};
    // The times read as dates, the duration in seconds.
    const QStringList values{"7", "in.dicx", "65.25 s", localDateTime(1000065), localDateTime(1000000)};
    for (int i = 0; i < properties; ++i) {
      QCOMPARE(cell(table, 5 + i, 0), keys[i]);
      QCOMPARE(cell(table, 5 + i, 1), values[i]);
      // The value is stretched over columns 1 to 4, which leaves the key alone in column 0.
      QCOMPARE(table->columnSpan(5 + i, 1), 4);
    }
    QCOMPARE(cell(table, 5 + properties, 0), QString());
    // With five properties in rows 5 to 9 and the gap in row 10, the field names stand in row 11
    // and the data in rows 12 and 13.
    const int header = 6 + properties;
    QCOMPARE(cell(table, header, 0), QString("f0"));
    QCOMPARE(cell(table, header, 2), QString("f2"));
    // Three fields fill columns 0 to 2; the fourth column exists only for the run information and
    // stays empty here.
    QCOMPARE(cell(table, header, 3), QString());
    QCOMPARE(cell(table, header + 1, 1), QString("alpha"));
    // A null cell shows empty, never the reader's placeholder.
    QCOMPARE(cell(table, header + 2, 1), QString());
    QCOMPARE(cell(table, header + 2, 2), QString("20"));
  }

  // A report without times of its own (append, merge) shows the tool's clock.
  void anUntimedReportShowsTheToolsClock() {
    ToolsReport pane;
    auto* table = pane.findChild<QTableWidget*>("tableWidget");
    // A fixed start makes the expected texts exact: 2500 ms after 10:20:30 is 10:20:32.5. The end
    // time drops the half second and the duration keeps it, as 2.5 s.
    const QDateTime started(QDate(2026, 3, 4), QTime(10, 20, 30));
    pane.showReport(makeReport(1, {{"x"}}, {{"final.message", std::string("done")}}), "T", started,
                    started.addMSecs(2500));
    QCOMPARE(cell(table, 3, 0), QString("2026-03-04"));
    QCOMPARE(cell(table, 3, 1), QString("10:20:30"));
    QCOMPARE(cell(table, 3, 2), QString("10:20:32"));
    QCOMPARE(cell(table, 3, 3), QString("2.5 s"));
    QCOMPARE(cell(table, 5, 1), QString("done"));
  }

  void untimedReportWithoutPropertiesAndManyFields() {
    ToolsReport pane;
    auto* table = pane.findChild<QTableWidget*>("tableWidget");
    pane.showReport(makeReport(8, {{"a", "b", "c", "d", "e", "f", "g", "h"}}, {}), "T");
    // Eight fields widen the sheet past its usual five columns.
    QCOMPARE(table->columnCount(), 8);
    // Without properties the gap is row 5, the field names row 6 and the single data row 7, eight
    // rows in all.
    QCOMPARE(table->rowCount(), 8);
    // No times in the report and none passed by the caller: the start time and the duration stay
    // empty, but the state is still written.
    QCOMPARE(cell(table, 3, 1), QString());
    QCOMPARE(cell(table, 3, 3), QString());
    QCOMPARE(cell(table, 3, 4), QString("Success"));
    QCOMPARE(cell(table, 5, 0), QString());
    QCOMPARE(cell(table, 6, 7), QString("f7"));
    QCOMPARE(cell(table, 7, 7), QString("h"));
    // A later report replaces the sheet.
    pane.showReport(makeReport(1, {}, {{"k", std::string("v")}}), "Second");
    // The width shrinks back to five, so no column of the wider report is left over. The eight
    // rows are now made up differently: one property, the gap, the field names in row 7 and no
    // data.
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(cell(table, 0, 0), QString("Second"));
    QCOMPARE(cell(table, 5, 1), QString("v"));
  }

  // `stepping` tells whether Next is enabled and `red` whether the search field is marked as
  // having found nothing.
  void search_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("stepping");
    QTest::addColumn<bool>("red");
    // "e" occurs in "Zeta" and "alphabet", so the empty status means that no search ran, not that
    // nothing was found.
    QTest::newRow("one character searches nothing") << "e" << false << "" << false << false;
    QTest::newRow("title text is never matched") << "Heading" << false << "0 Matches" << false << true;
    QTest::newRow("date label is never matched") << "Start" << false << "0 Matches" << false << true;
    QTest::newRow("exactly one") << "Zeta" << false << "1 Match" << false << false;
    QTest::newRow("found without case") << "zeta" << false << "1 Match" << false << false;
    QTest::newRow("match case finds none") << "zeta" << true << "0 Matches" << false << true;
    // "alpha", "Alpha" and "alphabet" all match without case. Stepping needs more than one match,
    // which is why the rows with a single match expect Next to be disabled.
    QTest::newRow("many") << "alpha" << false << "3 Matches" << true << false;
  }

  void search() {
    QFETCH(QString, text);
    QFETCH(bool, matchCase);
    QFETCH(QString, status);
    QFETCH(bool, stepping);
    QFETCH(bool, red);
    ToolsReport pane;
    pane.showReport(makeReport(2, {{"alpha", "Zeta"}, {"Alpha", "x"}, {"alphabet", ""}}, {}), "Heading");
    // Set before the text, so that the search started by the text already follows the case rule.
    pane.findChild<QCheckBox*>("checkBoxMatchCase")->setChecked(matchCase);
    pane.findChild<QLineEdit*>("searchBox")->setText(text);
    QCOMPARE(pane.statusBar()->currentMessage(), status);
    QCOMPARE(pane.findChild<QPushButton*>("buttonNext")->isEnabled(), stepping);
    // The colour is looked for inside the style sheet, so other styling of the field does not
    // disturb the check.
    QCOMPARE(pane.findChild<QLineEdit*>("searchBox")->styleSheet().contains("255, 0, 0"), red);
  }

  void highlightsAndStepping() {
    ToolsReport pane;
    // The pane has to be on screen for the focus checks further down.
    pane.show();
    auto* table = pane.findChild<QTableWidget*>("tableWidget");
    pane.showReport(makeReport(2, {{"alpha", "one"}, {"two", "alpha"}}, {}), "T");
    // No properties here, so the field names are in row 6 and the data in rows 7 and 8: "alpha"
    // stands at (7, 0) and (8, 1).
    QTableWidgetItem* first = table->item(7, 0);
    QTableWidgetItem* second = table->item(8, 1);
    auto* search = pane.findChild<QLineEdit*>("searchBox");
    auto* highlight = pane.findChild<QPushButton*>("buttonHighlight");
    auto* next = pane.findChild<QPushButton*>("buttonNext");

    search->setText("alpha");
    QCOMPARE(first->background().color(), QColor(Qt::yellow));
    QCOMPARE(second->background().color(), QColor(Qt::yellow));
    // Typing alone makes the first match current, before any step is taken.
    QCOMPARE(table->currentItem(), first);
    // Off: selected, not painted, and the cells get their colour back.
    highlight->click();
    // One click switches it off, so highlighting is on in a new pane.
    QVERIFY(!highlight->isChecked());
    QVERIFY(first->isSelected() && second->isSelected());
    // No brush at all, rather than a white one: the cell is back to the state it had before it was
    // painted.
    QVERIFY(first->background().style() == Qt::NoBrush);
    highlight->click();
    QCOMPARE(second->background().color(), QColor(Qt::yellow));
    // The header cell keeps its grey after a highlight on it is removed.
    search->setText("f1");
    // Field names belong to the searched body, unlike the title and the run information labels.
    QCOMPARE(table->item(6, 1)->background().color(), QColor(Qt::yellow));
    search->setText("alpha");
    QCOMPARE(table->item(6, 1)->background().color(), QColor(169, 169, 169));

    // Return moves the focus to Next; the next Return makes the first match current.
    pane.findChild<QAction*>("actionHideFooter")->trigger();
    pane.activateWindow();
    // Focus only takes effect in the active window, so the checks below would fail without this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(next->hasFocus());
    // Return has moved the focus but not stepped: the status still gives the plain total. It turns
    // into "1 of 2" with the next key.
    QCOMPARE(pane.statusBar()->currentMessage(), QString("2 Matches"));
    QTest::keyClick(next, Qt::Key_Return);
    QCOMPARE(table->currentItem(), first);
    QCOMPARE(pane.statusBar()->currentMessage(), QString("1 of 2 Matches"));
    next->click();
    QCOMPARE(table->currentItem(), second);
    next->click();
    // Next goes round from the last match to the first, and Previous below from the first to the
    // last.
    QCOMPARE(table->currentItem(), first);
    pane.findChild<QPushButton*>("buttonPrevious")->click();
    QCOMPARE(pane.statusBar()->currentMessage(), QString("2 of 2 Matches"));

    // With a single match, Return leaves the focus in the search field.
    search->setText("one");
    // Brings the focus back to the field after the clicks on the step buttons. Next is disabled
    // for a single match, so it could not take the focus.
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(!next->hasFocus());
  }

  void footerStartsHiddenAndToggles() {
    ToolsReport pane;
    auto* footer = pane.findChild<QGroupBox*>("searchWidget");
    auto* action = pane.findChild<QAction*>("actionHideFooter");
    // isHidden() tells the footer's own state, so the test need not show the pane; isVisible()
    // would be false for both states.
    QVERIFY(footer->isHidden());
    QVERIFY(!action->isChecked());
    action->trigger();
    QVERIFY(!footer->isHidden());
    // The action is checked while the footer is shown, the reverse of what its object name
    // suggests.
    QVERIFY(action->isChecked());
    action->trigger();
    QVERIFY(footer->isHidden());
  }
};

VORX_GUI_TEST_MAIN(AdminToolsReportTest)
#include "admin_tools_report_test.moc"
