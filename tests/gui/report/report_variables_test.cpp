// The variables report window on a small dictionary snapshot.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "command.h"
#include "gui_test_main.h"
#include "report/report_variables.h"
#include "report_fixtures.h"
#include "scratch_dir.h"
#include "scripted_prompter.h"

using namespace vortest::gui;

namespace {

// The window and its parts, found by object name.
struct Window {
  // The pointers belong to the window and die with it. findChild gives null when no child has that
  // type and object name, so renaming a widget in the form shows up here as a crash on first use.
  Window() : window(reportfixture::sampleDictionary()) {
    table = window.findChild<QTableWidget*>("tableWidget");
    entities = window.findChild<QListWidget*>("entitiesList");
    searchBox = window.findChild<QLineEdit*>("searchBox");
    next = window.findChild<QPushButton*>("buttonNext");
    previous = window.findChild<QPushButton*>("buttonPrevious");
    highlightButton = window.findChild<QPushButton*>("buttonHighlight");
    markAll = window.findChild<QAction*>("markAllAction");
    save = window.findChild<QAction*>("actionSave");
    footer = window.findChild<QAction*>("actionHideFooter");
    summary = window.findChild<QRadioButton*>("summaryButton");
    extended = window.findChild<QRadioButton*>("extendedButton");
  }

  // Sets the check box of the one entity with exactly this name, as a click would. The table must
  // follow at once, because the tests read it straight afterwards without running the event loop.
  // A failed QVERIFY leaves this helper but not the calling test.
  void tick(const QString& name, bool checked) {
    const QList<QListWidgetItem*> items = entities->findItems(name, Qt::MatchExactly);
    QVERIFY(items.size() == 1);
    items.first()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
  // The cell must hold an item: item() is null for an empty cell, so blank cells have to carry an
  // item with empty text.
  QString text(int row, int column) const { return table->item(row, column)->text(); }
  // Column 0 and 1 of every row from the first data row, hidden rows marked with "~".
  QStringList rows() const {
    QStringList out;
    // Rows 0 to 4 are the header, so data starts at row 5. Column 2 is joined on as well: a hidden
    // value-label heading, blank in its first two columns, reads "~||Value Labels".
    for (int row = 5; row < table->rowCount(); ++row)
      out << (table->isRowHidden(row) ? "~" : "") + text(row, 0) + "|" + text(row, 1) + "|" + text(row, 2);
    return out;
  }
  QString status() const { return window.statusBar()->currentMessage(); }

  ReportVariables window;
  QTableWidget* table = nullptr;
  QListWidget* entities = nullptr;
  QLineEdit* searchBox = nullptr;
  QPushButton* next = nullptr;
  QPushButton* previous = nullptr;
  QPushButton* highlightButton = nullptr;
  QAction* markAll = nullptr;
  QAction* save = nullptr;
  QAction* footer = nullptr;
  QRadioButton* summary = nullptr;
  QRadioButton* extended = nullptr;
};

// Block B as the first block in the summary view: the entity row, its variables 1.1 and 1.2, then
// the hidden label rows of SIZE. Its variable A deliberately shares its name with the entity A.
const QStringList kBlockB = {"1|B|", "1.1|A|Share", "1.2|SIZE|Size of the plot", "~||Value Labels", "~||9"};
// Block A in second place, hence the prefix 2. The label rows of AGE take no number, so NAME
// follows 2.1 as 2.2.
const QStringList kBlockA2 = {"2|A|", "2.1|AGE|Age in years", "~||Value Labels", "~||1", "~||2", "2.2|NAME|Name"};

}  // namespace

// Drives the report window through its own widgets: entities are ticked, and the table, status
// bar, actions and exported files are then compared with the expected texts. The tests build a
// fresh Window each, so ticks and searches do not carry over; the prompter is shared and has to be
// reset between them.
class ReportVariablesTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each test function, so the prompt counts start from zero.
  void init() { prompter().reset(); }

  void theHeaderAndTheEntityList() {
    Window w;
    // With nothing ticked the table is its five header rows, the offset that rows() relies on.
    QCOMPARE(w.table->rowCount(), 5);
    QCOMPARE(w.table->columnCount(), 13);
    QCOMPARE(w.text(0, 0), QString("Summary of entities and variables"));
    QCOMPARE(w.table->columnSpan(0, 0), 13);
    QCOMPARE(w.text(2, 1), QString("Dictionary"));
    QCOMPARE(w.text(2, 4), QString("/data/sample/dictionary.dicx"));
    QCOMPARE(w.text(3, 0), QString("#"));
    QCOMPARE(w.text(3, 12), QString("Tag"));
    QCOMPARE(w.entities->count(), 3);
    QCOMPARE(w.entities->item(0)->text(), QString("ROOT"));
    QCOMPARE(w.entities->item(2)->checkState(), Qt::Unchecked);
    // Every row holds one line of text at least.
    for (int row = 0; row < w.table->rowCount(); ++row) QVERIFY(w.table->rowHeight(row) > 10);
  }

  // Numbers follow the order of ticking, not of the list: B is ticked first and becomes 1,
  // although A stands before it in the list.
  void blocksAreNumberedInTickOrderAndRenumberedOnRemoval() {
    Window w;
    w.tick("B", true);
    QCOMPARE(w.rows(), kBlockB);
    w.tick("A", true);
    QCOMPARE(w.rows(), kBlockB + kBlockA2);
    // Spans end at the last column.
    QCOMPARE(w.table->columnSpan(5, 1), 12);
    // With both blocks present, row 5 is entity B, row 6 its variable A, row 10 entity A, row 11
    // AGE and row 15 NAME.
    QCOMPARE(w.text(6, 6), QString("0.5"));
    // Seven digits must survive: rounded to six significant digits, 9999999 would turn into 1e+07,
    // the text expected for the bound in row 11.
    QCOMPARE(w.text(6, 7), QString("9999999"));
    QCOMPARE(w.text(6, 9), QString("2"));
    QCOMPARE(w.text(11, 6), QString("1"));
    // The shortest text that reads back as the bound.
    QCOMPARE(w.text(11, 7), QString("1e+07"));
    QCOMPARE(w.text(11, 9), QString(""));
    QCOMPARE(w.text(15, 6), QString(""));
    QCOMPARE(w.text(15, 8), QString("20"));

    // Removing block 1 moves A up from 2 to 1, and its variables from 2.1 and 2.2 to 1.1 and 1.2.
    w.tick("B", false);
    QCOMPARE(w.rows(), (QStringList{"1|A|", "1.1|AGE|Age in years", "~||Value Labels", "~||1", "~||2", "1.2|NAME|Name"}));
    // Unticking an entity never removes the block of a variable bearing its name.
    w.tick("B", true);
    // B was ticked again after A, so it stood second and now becomes block 1. Its row
    // "1.1|A|Share" must stay, so the block to remove cannot be found by the name in column 1
    // alone.
    w.tick("A", false);
    QCOMPARE(w.rows(), (QStringList{"1|B|", "1.1|A|Share", "1.2|SIZE|Size of the plot", "~||Value Labels", "~||9"}));
    // An entity without variables is a block of one row.
    w.tick("ROOT", true);
    QCOMPARE(w.rows().last(), QString("2|ROOT|"));
  }

  // The radio buttons hide or show the label rows of one and the same table, and an export writes
  // what the current view shows. One file is saved in each view, and their texts are compared at
  // the end.
  void summaryHidesAndExtendedShowsValueLabelsAndExportsFollow() {
    ScratchDir scratch;
    Window w;
    w.tick("A", true);
    const QString summaryCsv = QString::fromStdString(scratch.path("summary.csv"));
    QVERIFY(w.window.exportToFile(summaryCsv).success);
    w.extended->setChecked(true);
    QCOMPARE(w.text(0, 0), QString("Detail of entities and variables"));
    QCOMPARE(w.rows(), (QStringList{"1|A|", "1.1|AGE|Age in years", "||Value Labels", "||1", "||2", "1.2|NAME|Name"}));
    // A block added while the extended view is on must come with its label rows visible. The last
    // row is then the label 9 of SIZE, which goes into hiding again when the summary view returns.
    w.tick("B", true);
    QVERIFY(!w.table->isRowHidden(w.table->rowCount() - 1));
    const QString extendedCsv = QString::fromStdString(scratch.path("extended.csv"));
    QVERIFY(w.window.exportToFile(extendedCsv).success);
    w.summary->setChecked(true);
    QCOMPARE(w.text(0, 0), QString("Summary of entities and variables"));
    QVERIFY(w.table->isRowHidden(w.table->rowCount() - 1));

    const std::string summaryText = vortest::readFile(summaryCsv.toStdString());
    const std::string extendedText = vortest::readFile(extendedCsv.toStdString());
    QVERIFY(summaryText.find("Value Labels") == std::string::npos);
    QVERIFY(summaryText.find("Summary of entities and variables") != std::string::npos);
    QVERIFY(summaryText.find("/data/sample/dictionary.dicx") != std::string::npos);
    // Empty cells are exported as a quoted empty string and plain text without quotes. Label rows
    // leave the number and name columns blank, hence the two empty fields in front.
    QVERIFY(extendedText.find("\"\",\"\",Value Labels,") != std::string::npos);
    QVERIFY(extendedText.find("\"\",\"\",1,One year,") != std::string::npos);
    QVERIFY(extendedText.find("Detail of entities and variables") != std::string::npos);
  }

  void markAllTogglesTheEntitiesTheIconAndTheTip() {
    Window w;
    // QIcon has no equality operator, so the cache keys are compared; this one is taken before the
    // trigger changes the icon.
    const qint64 uncheckedIcon = w.markAll->icon().cacheKey();
    w.markAll->trigger();
    QVERIFY(w.markAll->isChecked());
    QCOMPARE(w.markAll->toolTip(), QString("Unmark all entities not to be listed"));
    QVERIFY(w.markAll->icon().cacheKey() != uncheckedIcon);
    for (int i = 0; i < w.entities->count(); ++i) QCOMPARE(w.entities->item(i)->checkState(), Qt::Checked);
    // Marking all adds the blocks in list order: ROOT is 1, A is 2 and B is 3.
    QCOMPARE(w.rows().first(), QString("1|ROOT|"));
    QVERIFY(w.rows().contains("3|B|"));
    w.markAll->trigger();
    QVERIFY(!w.markAll->isChecked());
    QCOMPARE(w.markAll->toolTip(), QString("Mark all entities to be listed (Ctrl+A)"));
    QCOMPARE(w.table->rowCount(), 5);
    // Unticking the last ticked entity by hand gives the action its unticked look back.
    w.markAll->trigger();
    // Unticking one by one does not go through the action, so the window itself has to notice that
    // no ticked entity is left and reset the action.
    for (const char* name : {"ROOT", "A", "B"}) w.tick(name, false);
    QVERIFY(!w.markAll->isChecked());
    QCOMPARE(w.markAll->toolTip(), QString("Mark all entities to be listed (Ctrl+A)"));
  }

  void searchCountsHighlightsStepsAndRestores() {
    Window w;
    w.tick("A", true);
    w.tick("B", true);
    // The expected state after a search: the status text, whether the box turns red for no match,
    // and whether Next and Previous are enabled, which takes at least two matches. Ignoring case,
    // "size" finds the name SIZE and the label "Size of the plot"; with case matched it finds
    // neither. A single letter such as "S" gives no status and no red.
    struct Case {
      QString text;
      bool matchCase;
      QString status;
      bool red;
      bool stepping;
    } cases[] = {
        {"Share", false, "1 Match", false, false},
        {"size", false, "2 Matches", false, true},
        {"size", true, "0 Matches", true, false},
        {"zzz", false, "0 Matches", true, false},
        {"Dictionary", false, "0 Matches", true, false},  // the header is never searched
        {"S", false, "", false, false},
    };
    for (const Case& c : cases) {
      // The third case keeps the text "size" and changes just this box. Setting an unchanged text
      // emits no textChanged, so toggling the box must start the search again by itself.
      w.window.findChild<QCheckBox*>("checkBoxMatchCase")->setChecked(c.matchCase);
      w.searchBox->setText(c.text);
      QCOMPARE(w.status(), c.status);
      QCOMPARE(w.searchBox->styleSheet().contains("255, 0, 0"), c.red);
      QCOMPARE(w.next->isEnabled(), c.stepping);
      QCOMPARE(w.previous->isEnabled(), c.stepping);
    }
    w.window.findChild<QCheckBox*>("checkBoxMatchCase")->setChecked(false);

    // Hidden value-label rows are searched too: "Age in years", "One year", "Two years".
    w.searchBox->setText("e");
    w.searchBox->setText("ye");
    QCOMPARE(w.status(), QString("3 Matches"));
    // A search makes a match the current item and paints it yellow, before any stepping; the
    // status then gives the bare count without a position.
    const QTableWidgetItem* first = w.table->currentItem();
    QVERIFY(first != nullptr);
    QCOMPARE(first->background().color(), QColor(Qt::yellow));
    w.previous->click();
    QCOMPARE(w.status(), QString("2 of 3 Matches"));
    w.next->click();
    QCOMPARE(w.status(), QString("3 of 3 Matches"));
    // Stepping runs in a ring: Next goes from 3 of 3 to 1 of 3, and Previous from there back to 3
    // of 3.
    w.next->click();
    QCOMPARE(w.status(), QString("1 of 3 Matches"));
    w.previous->click();
    QCOMPARE(w.status(), QString("3 of 3 Matches"));

    // Backgrounds come back, the grey of entity rows included.
    w.searchBox->setText("B");
    w.searchBox->setText("Sh");
    QTableWidgetItem* share = w.table->findItems("Share", Qt::MatchExactly).value(0);
    QVERIFY(share != nullptr);
    QCOMPARE(share->background().color(), QColor(Qt::yellow));
    // The button starts out checked. Switching it off takes the yellow away and restores the
    // cell's own empty brush, but the match stays selected.
    w.highlightButton->click();
    QVERIFY(!w.highlightButton->isChecked());
    QCOMPARE(share->background().style(), Qt::NoBrush);
    QVERIFY(share->isSelected());
    // Highlighting is switched on again so that the loop below checks what emptying the search box
    // restores, not what the button did.
    w.highlightButton->click();
    w.searchBox->setText("B");
    w.searchBox->setText("");
    for (int row = 5; row < w.table->rowCount(); ++row)
      for (int column = 0; column < 13; ++column)
        QVERIFY(w.table->item(row, column)->background().color() != QColor(Qt::yellow));
    // Row 5 is an entity row with a grey of its own, so clearing a highlight must put the earlier
    // brush back instead of removing the background.
    QCOMPARE(w.table->item(5, 0)->background().color(), QColor("#C0C0C0"));
  }

  void theFooterShowsThenHides() {
    Window w;
    w.window.show();
    auto* box = w.window.findChild<QGroupBox*>("searchWidget");
    // isHidden() tells the box's own state, whatever its parents do; the action's check mark has
    // to agree with it after each trigger.
    QVERIFY(box->isHidden());
    w.footer->trigger();
    QVERIFY(!box->isHidden());
    QVERIFY(w.footer->isChecked());
    w.footer->trigger();
    QVERIFY(box->isHidden());
    QVERIFY(!w.footer->isChecked());
  }

  // The last suffix chooses the format whatever its case, so "my.report.Csv" is a CSV file. A name
  // without a suffix gets ".xlsx", and an unknown suffix ends in an error box with no file
  // written.
  void savingChoosesTheFormBySuffixAndReportsTheOutcome() {
    ScratchDir scratch;
    Window w;
    w.tick("A", true);
    struct Case {
      QString answer;
      QString written;
      bool success;
    } cases[] = {
        {"report.XLSX", "report.XLSX", true},
        {"my.report.Csv", "my.report.Csv", true},
        {"bare", "bare.xlsx", true},
        {"notes.doc", "notes.doc", false},
        {"blocker/inside.pdf", "blocker/inside.pdf", false},
    };
    // A plain file named "blocker" stands where "blocker/inside.pdf" needs a folder, so that
    // export fails although its suffix is known.
    scratch.write("blocker", "a file");
    for (const Case& c : cases) {
      prompter().reset();
      const QString answer = QString::fromStdString(scratch.path(c.answer.toStdString()));
      // The answers are queued in the order the prompts appear: first the file name, then Ok for
      // the outcome box. That makes the two prompts counted below, which is also why the prompter
      // is reset in each round.
      prompter().answer(answer, [](const RecordedPrompt& prompt) {
        QCOMPARE(prompt.kind, QString("saveFileName"));
        QVERIFY(prompt.filters.contains("*.xlsx"));
      });
      prompter().answer(int(QMessageBox::Ok));
      w.save->trigger();
      QCOMPARE(prompter().prompts().size(), 2);
      const RecordedPrompt& box = prompter().prompts().last();
      const QString written = QString::fromStdString(scratch.path(c.written.toStdString()));
      if (c.success) {
        QCOMPARE(box.text, QString("Export completed"));
        // The size of a missing file is 0, so this proves that the file exists as well.
        QVERIFY2(QFileInfo(written).size() > 0, qPrintable(written));
      } else {
        QVERIFY(box.text != "Export completed");
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(!QFileInfo(written).isFile() || c.written == "blocker");
        QVERIFY(!QFile::exists(written));
      }
    }
    // Finding a workbook inside the zip shows that the upper-case suffix produced a real
    // spreadsheet and not just a file of that name.
    QVERIFY(!reportfixture::zipMember(QString::fromStdString(scratch.path("report.XLSX")), "xl/workbook.xml").empty());
    // A cancelled choice does nothing.
    prompter().reset();
    // A null string stands for a cancelled file dialog. One recorded prompt means that no outcome
    // box followed.
    prompter().answer(QString());
    w.save->trigger();
    QCOMPARE(prompter().prompts().size(), 1);
  }
};

VORX_GUI_TEST_MAIN(ReportVariablesTest)
#include "report_variables_test.moc"
