// The body rows the administration tool's report writers share, and the creation sources table.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "report/report_file_exporter.h"
#include "report_creation_sources.h"

namespace {

// Feeds one small table, kept in memory, to the plain text, CSV and tabbed row writers and
// compares the returned strings character by character, so separators, trimming, quoting and line
// ends are all pinned down. The same table, with its skip count raised past the last row, shows
// what the writers return when no data is left. The creation sources table is checked apart from
// these, as one complete HTML string. Nothing is written to disk.
ReportRow row(const QStringList& texts) {
  ReportRow cells;
  for (const QString& text : texts) {
    ReportCell cell;
    cell.text = text;
    cells << cell;
  }
  return cells;
}

// One header row that no writer takes, then three data rows of unequal length.
ReportContent content() {
  ReportContent data(QStringLiteral("Heading"), QStringLiteral("Title"));
  data.skipRows = 1;
  data.rows << row({"HEADER", "skipped"});
  // The outer blanks tell the trimming writers from the tabbed one, and the comma inside the last
  // text makes the CSV writer quote it when the separator is a semicolon too.
  data.rows << row({" 1 ", "AGE ", " Age, in years"});
  data.rows << row({"", "NAME", "Say \"hi\"", "x"});
  // A short row is not padded to the width of the others: the text form gives "2", one tab and the
  // line end.
  data.rows << row({"2"});
  return data;
}

}  // namespace

class AdminAppReportRowsTest : public QObject {
  Q_OBJECT

 private slots:
  void theBodyRowsOfEachForm() {
    const ReportContent data = content();
    struct Case {
      const char* name;
      QString actual;
      QString expected;
    } cases[] = {
        // Trimmed, the column's tabs after every cell (1, 5, 9, 1 per unit), the last one included.
        {"text, one unit", ReportFileExporter::txtColumnRows("\n", 1, data),
         "1\tAGE\t\t\t\t\tAge, in years\t\t\t\t\t\t\t\t\t\n"
         "\tNAME\t\t\t\t\tSay \"hi\"\t\t\t\t\t\t\t\t\tx\t\n"
         "2\t\n"},
        {"text, two units", ReportFileExporter::txtColumnRows("\r\n", 2, data),
         "1\t\tAGE" + QString(10, '\t') + "Age, in years" + QString(18, '\t') + "\r\n" +
             "\t\tNAME" + QString(10, '\t') + "Say \"hi\"" + QString(18, '\t') + "x\t\t\r\n" + "2\t\t\r\n"},
        // Trimmed, quoted when empty or holding a comma or a quote, a separator after every field.
        {"csv", ReportFileExporter::csvTableRows("\n", ",", data),
         "1,AGE,\"Age, in years\",\n"
         "\"\",NAME,\"Say \"\"hi\"\"\",x,\n"
         "2,\n"},
        {"csv, semicolons", ReportFileExporter::csvTableRows("\n", ";", data),
         "1;AGE;\"Age, in years\";\n"
         "\"\";NAME;\"Say \"\"hi\"\"\";x;\n"
         "2;\n"},
        // A leading line end, column 0 left out, untrimmed, two tabs per unit.
        {"tabbed", ReportFileExporter::tabbedTableRows("\n", 1, data),
         "\nAGE \t\t Age, in years\t\t\n"
         "NAME\t\tSay \"hi\"\t\tx\t\t\n"
         "\n"},
        {"tabbed, two units", ReportFileExporter::tabbedTableRows("\n", 2, data),
         "\nAGE \t\t\t\t Age, in years\t\t\t\t\n"
         "NAME\t\t\t\tSay \"hi\"\t\t\t\tx\t\t\t\t\n"
         "\n"},
    };
    // QVERIFY2 leaves the test at the first case that differs, and the message shows that case's
    // name with the text it really got.
    for (const Case& c : cases) QVERIFY2(c.actual == c.expected, qPrintable(QString(c.name) + ": " + c.actual));
  }

  void noRowsAfterTheHeader() {
    ReportContent data = content();
    // Nine is more than the four rows held, so the skip count may pass the end. The tabbed form
    // still gives its leading line end.
    data.skipRows = 9;
    QCOMPARE(ReportFileExporter::txtColumnRows("\n", 1, data), QString());
    QCOMPARE(ReportFileExporter::csvTableRows("\n", ",", data), QString());
    QCOMPARE(ReportFileExporter::tabbedTableRows("\n", 1, data), QString("\n"));
  }

  void theCreationSourcesTable() {
    CreationSources sources;
    sources.dictionarySource = "/data/census.dic";
    sources.dataSource = "/data/census<2020>.dat";
    // An empty source keeps its row in the table, with an empty value cell.
    sources.projectFile = "";
    sources.databaseFolder = "/db";
    sources.project = "Census & survey";
    sources.dictionaryName = "CENSO";
    sources.databaseFile = "/db/censo.vxdb";
    const QString cell = "<td><p style='font-size:11px; background-color: darkgrey;'>";
    const QString value = "<td><p style='font-size:11px;'>";
    // The text goes in as it stands, so callers pass it already escaped, as in "Census &amp;
    // survey".
    auto line = [&](const QString& label, const QString& text) {
      return "<tr>" + cell + label + "</p></td>" + value + text + "</p></td></tr>";
    };
    const QString expected =
        "<table style=\"width:100%;  margin-top:20px; cellpadding:3; border:1px solid black\" >" +
        line("Source data dictionary", "/data/census.dic") + line("Source data", "/data/census&lt;2020&gt;.dat") +
        line("VorX creation project", "") + line("VorX database folder", "/db") +
        line("VorX project", "Census &amp; survey") + line("VorX dictionary", "CENSO") +
        line("VorX database file", "/db/censo.vxdb") + "</table>";
    QCOMPARE(creationSourcesHtml(sources), expected);
  }
};

VORX_GUI_TEST_MAIN(AdminAppReportRowsTest)
#include "admin_app_report_rows_test.moc"
