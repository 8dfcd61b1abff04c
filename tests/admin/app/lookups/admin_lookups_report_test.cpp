// The lookup check report: checks of each kind started from the dock on small lookup files and on
// the generated census's provinces, the rows of the report grid for each kind, the window's own
// counts, a rebuild after a search, and the Save and Excel actions.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <memory>

#include "admin_lookups_fixture.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "lookup_table_properties.h"
#include "model/report_lookup.h"
#include "report_lookups.h"
#include "scratch_dir.h"

using lookuptest::gridText;
using lookuptest::ProjectLookups;
using lookuptest::rowText;
using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// Keys of three characters but one, a duplicate key holding an underscore; values 10, 2, B, a.
const char* const kMixed =
    "A_1;10\n"
    "A_2;2\n"
    "A_3;B\n"
    "A_44;a\n"
    "A_5;10\n"
    "A_6;B\n"
    "A_1;2\n";

// Rows are written as rowText gives them, "column:text", so this is a first row with nothing but
// the title in column 1.
const QString kTitle = "1:VorX Lookup Checking";

}  // namespace

// The tests read the grid by fixed row numbers: identification fills rows 0 to 5, the first
// section's heading is row 6 and its first entry row 8. A change in that layout moves the numbers
// in most of the tests.
class AdminLookupsReportTest : public QObject {
  Q_OBJECT

 private:
  ScratchDir dir_;
  // Numbers the files, so that a test writing several lookups does not overwrite an earlier one:
  // lookup1.txt, then lookup2.txt.
  int files_ = 0;

  QString file(const std::string& bytes) {
    return QString::fromStdString(dir_.write("lookup" + std::to_string(++files_) + ".txt", bytes));
  }

  // The report of a check of `path` under `kind`, started from the dock as the user does.
  std::unique_ptr<ReportLookups> check(const QString& path, const QString& separator, int kind,
                                       const QString& id = "codes") {
    // The list is declared before the dock so that it is destroyed after it, as the dock holds a
    // pointer to it. Both are gone when the report is returned, so the caller's report has to work
    // without them.
    ProjectLookups project;
    project.add(id, separator, path, "Codes");
    LookupTableProperties dock(project.list());
    return std::unique_ptr<ReportLookups>(dock.startLookupCheck(kind));
  }

 private slots:
  void init() { prompter().reset(); }
  // An answer still queued means that a file dialog the test expected never opened, which fails
  // the test here.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void eachKindLaysOutItsRows() {
    const QString path = file(kMixed);
    const QString header = "1:Lookup Identification | 4:codes";
    const QStringList identification{kTitle, "", header, "1:Lookup Label | 4:Codes", "1:Lookup File | 4:" + path, ""};
    // Record 4 has the four-character key A_44 where the first key, A_1, has three; record 7
    // repeats A_1.
    const QStringList messages{"1:Record | 3:Error Message", "",
                               "1:4 | 3:Key [A_44] has a different key size [4] from the first record [3]",
                               "1:7 | 3:Key [A_1] already exists"};
    const QStringList values{"1:Value | 3:Count", "", "1:10 | 3:2", "1:2 | 3:1", "1:B | 3:2", "1:a | 3:1", ""};

    const struct {
      int kind;
      QStringList rows;
    } cases[] = {
        {CONSISTENCY_ALL, identification + messages + QStringList{""} + values},
        {FREQUENCY_FIELD, identification + values + QStringList{""}},
        {CONSISTENCY_CHECK, identification + messages + QStringList{"", ""}},
        {CONSISTENCY_NONE, identification + QStringList{"", ""}},
    };
    // Each kind is checked with a dock of its own, and the whole grid is compared, so a section
    // that does not belong to the kind fails as well as a missing one.
    for (const auto& c : cases) {
      std::unique_ptr<ReportLookups> report = check(path, ";", c.kind);
      QVERIFY(report != nullptr);
      QCOMPARE(gridText(*report), c.rows);
      QCOMPARE(report->windowTitle(), QString("VorX Dictionary Report"));
    }
    // Kind 3 with two messages: header row 6, messages rows 8 and 9, "Value" row 11, values from
    // row 13 and a last empty row.
    std::unique_ptr<ReportLookups> all = check(path, ";", CONSISTENCY_ALL);
    QCOMPARE(rowText(*all, 6), QString("1:Record | 3:Error Message"));
    QCOMPARE(all->cellText(9, 1), QString("7"));
    QCOMPARE(rowText(*all, 11), QString("1:Value | 3:Count"));
    QCOMPARE(rowText(*all, 13), QString("1:10 | 3:2"));
    // 6 identification rows, 4 for the messages, 1 empty row and 7 for the values make 18.
    QCOMPARE(all->table()->rowCount(), 18);
    QVERIFY(rowText(*all, 17).isEmpty());
    // Spans do not show in the row texts: a message runs from column 3 over six columns, an
    // identification value from column 4 over seven.
    QCOMPARE(all->table()->columnSpan(8, 3), 6);
    QCOMPARE(all->table()->columnSpan(2, 4), 7);
  }

  void everySeparatorSplitsItsLines() {
    const struct {
      int position;
      const char* separator;
      const char* text;
    } cases[] = {
        {0, " ", "01 North\n02 South\n"}, {1, "\t", "01\tNorth\n02\tSouth\n"}, {2, ",", "01,North\n02,South\n"},
        {3, ";", "01;North\n02;South\n"}, {4, ":", "01:North\n02:South\n"},
    };
    // The position checks that the dock's combo box recognises the separator, the rows that the
    // check splits by it. With no errors the notice takes the single message row 8, which puts the
    // first value on row 12.
    for (const auto& c : cases) {
      ProjectLookups project;
      project.add("codes", c.separator, file(c.text));
      LookupTableProperties dock(project.list());
      QCOMPARE(dock.findChild<QComboBox*>("cbSeparator")->currentIndex(), c.position);
      std::unique_ptr<ReportLookups> report(dock.startLookupCheck(CONSISTENCY_ALL));
      QCOMPARE(rowText(*report, 8), QString("1:No error messages"));
      QCOMPARE(rowText(*report, 12), QString("1:North | 3:1"));
      QCOMPARE(rowText(*report, 13), QString("1:South | 3:1"));
    }
  }

  void faultyLinesAreListed() {
    QString many;
    for (int i = 0; i < 150; ++i) many += "K1;v\n";
    const struct {
      QString text;
      QStringList first;
      int count;
    } cases[] = {
        {"A1;x\nA2\n;y\n", {"2:Separator [;] does not exist", "3:Separator [;] does not exist"}, 2},
        {"A1;x;y\n", {"1:Line [A1;x;y]: creation reads the value [x]"}, 1},
        {many, {"2:Key [K1] already exists"}, 101},
    };
    for (const auto& c : cases) {
      std::unique_ptr<ReportLookups> report = check(file(c.text.toStdString()), ";", CONSISTENCY_CHECK);
      QStringList shown;
      for (int row = 8; row < 8 + c.count; ++row) shown << report->cellText(row, 1) + ":" + report->cellText(row, 3);
      QCOMPARE(shown.mid(0, c.first.size()), c.first);
      // The row after the last expected message must be empty, so one message too many is caught
      // in the grid as well as in the result's list.
      QVERIFY(rowText(*report, 8 + c.count).isEmpty());
      QCOMPARE(report->checkResult()->errorMessages()->size(), c.count);
    }
    std::unique_ptr<ReportLookups> capped = check(file(many.toStdString()), ";", CONSISTENCY_CHECK);
    QCOMPARE(capped->cellText(108, 3), QString("Too many error messages [101], only the first [100] will be shown"));
    QCOMPARE(capped->cellText(108, 1), QString("102"));
  }

  void theCensusProvincesCheckClean() {
    const QString database = vortest::gui::guiGeneratedCensus(300);
    QVERIFY(!database.isEmpty());
    // The provinces lookup is looked for in the folder of the generated database.
    const QString provinces = QFileInfo(database).dir().filePath("provinces.txt");
    QVERIFY(QFileInfo(provinces).isFile());
    std::unique_ptr<ReportLookups> report = check(provinces, ";", CONSISTENCY_ALL, "PROVNAME");
    QCOMPARE(rowText(*report, 8), QString("1:No error messages"));
    QCOMPARE(rowText(*report, 10), QString("1:Value | 3:Count"));
    QStringList values;
    // Values start at row 12 because the clean check needs just one message row; the grid's last
    // row is empty and left out.
    for (int row = 12; row < report->table()->rowCount() - 1; ++row) {
      values << report->cellText(row, 1);
      QCOMPARE(report->cellText(row, 3), QString("1"));
    }
    // With fewer than two values the comparison with the sorted list would prove nothing.
    QVERIFY(values.size() > 1);
    // The name holding the separator keeps its quotes; UTF-8 names read whole; QString order.
    QVERIFY(values.contains("\"Lagos; Ribera Este\""));
    QVERIFY(values.contains("Cañada Alta"));
    QStringList sorted = values;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(values, sorted);
  }

  void theWindowKeepsCountsOfItsOwn() {
    std::map<QString, int*> counts = lookuptest::makeCounts({{"10", 2}, {"2", 1}});
    ReportLookup* result = lookuptest::makeResult(FREQUENCY_FIELD, "codes", "Codes", "/srv/codes.txt", {}, counts);
    // The result still points to the caller's counts when the window is made, so the window has to
    // take its copies in the constructor.
    auto report = std::make_unique<ReportLookups>(nullptr, result);
    QVERIFY(report->parent() == nullptr);
    // What the dock does after opening the window: the counts it made are freed.
    const int* given = counts.at("10");
    lookuptest::freeCounts(counts);
    // The old address is only compared, not read, since the count behind it has just been freed.
    QVERIFY(result->frequenciesTree().at("10") != given);
    // Rebuilding reads the counts again after the caller's are gone; a window that had kept those
    // pointers would read freed memory here.
    report->rebuildReport();
    QCOMPARE(rowText(*report, 8), QString("1:10 | 3:2"));
    QCOMPARE(rowText(*report, 9), QString("1:2 | 3:1"));
  }

  void aRebuildAfterASearchGivesTheSameRows() {
    std::unique_ptr<ReportLookups> report = check(file(kMixed), ";", CONSISTENCY_ALL);
    const QStringList before = gridText(*report);
    // The grid's text says nothing about merged cells, so the spans are recorded apart to catch
    // any that a rebuild loses or leaves behind.
    QList<int> spans;
    for (int row = 0; row < report->table()->rowCount(); ++row) spans << report->table()->columnSpan(row, 1);
    // The text occurs in the duplicate key message, so the search has a match in the grid before
    // it is rebuilt.
    report->findChild<QLineEdit*>("searchBox")->setText("A_1");
    report->rebuildReport();
    QCOMPARE(gridText(*report), before);
    QList<int> after;
    for (int row = 0; row < report->table()->rowCount(); ++row) after << report->table()->columnSpan(row, 1);
    QCOMPARE(after, spans);
  }

  void saveWritesByTheSuffixAndExcelAlwaysAWorkbook() {
    std::unique_ptr<ReportLookups> report = check(file(kMixed), ";", CONSISTENCY_ALL);
    const QString csv = QString::fromStdString(dir_.path("saved.csv"));
    // The answer is queued before the action is triggered, because the dialog asks for it while
    // trigger() is still running.
    prompter().answer(csv, [](const RecordedPrompt& p) {
      QCOMPARE(p.title, QString("Save Report to File"));
      QVERIFY(p.filters.startsWith("Excel Workbook (*.xlsx *.XLSX);;HTML Format"));
    });
    report->findChild<QAction*>("actionSave")->trigger();
    // The row of the second message: columns 0 and 2 are empty and written as a pair of quotes,
    // and the record number stands unquoted.
    QVERIFY(lookuptest::readUtf8(csv).contains("\"\",7,\"\",Key [A_1] already exists,"));
    const QString excel = QString::fromStdString(dir_.path("excel.csv"));
    prompter().answer(excel, [](const RecordedPrompt& p) {
      QCOMPARE(p.title, QString("Save File"));
      QCOMPARE(p.folder, QString("."));
    });
    report->on_actionExcel_triggered();
    // A workbook is a zip archive and starts with the letters PK, even though the chosen name ends
    // in .csv.
    QVERIFY(lookuptest::readUtf8(excel).startsWith("PK"));
    // A folder that does not exist is refused before anything is written.
    prompter().answer(QString("/nowhere/at/all.csv"));
    report->findChild<QAction*>("actionSave")->trigger();
    QVERIFY(!QFileInfo::exists("/nowhere/at/all.csv"));
    // A report without a data file offers no file at all.
    std::map<QString, int*> none;
    ReportLookups unnamed(nullptr, lookuptest::makeResult(CONSISTENCY_CHECK, "codes", "", "", {}, none));
    // Forgets the prompts recorded by the saves above, so that the empty list below speaks for
    // this report alone.
    prompter().reset();
    unnamed.findChild<QAction*>("actionSave")->trigger();
    QVERIFY(prompter().prompts().isEmpty());
  }
};

// The test class has Q_OBJECT inside a source file, so its .moc has to be included here, after the
// class, for the meta-object to be built.
VORX_GUI_TEST_MAIN(AdminLookupsReportTest)
#include "admin_lookups_report_test.moc"
