// The CSV, XML, PDF and XLSX writers on a count, a cross table and an area list.
#include <QDir>
#include <QtTest/QtTest>

#include <regex>
#include <string>

#include "command.h"
#include "gui_test_main.h"
#include "pdf_text.h"
#include "result_dump.h"
#include "result_writers.h"
#include "writer_tables.h"
#include "zip_member.h"

using namespace vortest::results;
using vortest::gui::zipMember;

namespace {

// The files stay in the system temp folder after the run. Test functions pick different base
// names, so that none reads what another one left there.
QString scratch(const QString& name) { return QDir::tempPath() + "/" + name; }

// Single quotes keep the shell from splitting or expanding the path; the path must hold no single
// quote itself.
std::string shellQuoted(const QString& path) { return "'" + path.toStdString() + "'"; }

// Every <mergeCell ref="..."/> of a sheet.
QStringList mergedRanges(const std::string& sheet) {
  // Ranges come in the order of the sheet, so comparing the list also checks the order in which
  // the merges were written.
  QStringList ranges;
  // Named and kept outside the loop because the regex iterator holds a pointer to it.
  const std::regex merge("<mergeCell ref=\"([A-Z0-9:]+)\"/>");
  for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), merge); it != std::sregex_iterator(); ++it)
    ranges << QString::fromStdString((*it)[1]);
  return ranges;
}

// The XML element of cell `ref`, or empty.
std::string cellXml(const std::string& sheet, const std::string& ref) {
  // The quote after the reference keeps "D4" from matching "D40". Leaving the slash out of the
  // attribute part makes a self-closed cell end at its own "/>", and the lazy ".*?" stops at the
  // first "</c>"; otherwise a match could run on into the next cells.
  const std::regex cell("<c r=\"" + ref + "\"[^>/]*(/>|>.*?</c>)");
  std::smatch match;
  return std::regex_search(sheet, match, cell) ? match.str(0) : std::string();
}

}  // namespace

// Each private slot is run by QtTest as a test of its own and builds its own WriterTables where it
// needs them. compareGolden answers with an empty text when the bytes match, so its answer doubles
// as the failure message.
class ResultWritersTest : public QObject {
  Q_OBJECT

 private slots:
  // Writes each table twice as CSV, with the last flag off and on, and once as XML, then compares
  // the three files with their goldens.
  void csvAndXmlMatchTheirGoldens() {
    WriterTables tables;
    struct Case {
      const char* name;
      const ResultTable* table;
    } cases[] = {{"count", &tables.count}, {"cross", &tables.cross}, {"area", &tables.area}};
    for (const Case& c : cases) {
      const QString base = scratch(c.name);
      QVERIFY(exportResultCsv(*c.table, base + ".csv", false).success);
      QVERIFY(exportResultCsv(*c.table, base + "_names.csv", true).success);
      QVERIFY(exportResultXml(*c.table, base + ".xml").success);
      // The case name and suffix give both paths: "count" with "_names.csv" is count_names.csv in
      // the temp folder and writers/count_names.csv among the goldens.
      for (const QString& suffix : {QString(".csv"), QString("_names.csv"), QString(".xml")}) {
        const std::string file = std::string("writers/") + c.name + suffix.toStdString();
        const std::string diff = compareGolden(file, vortest::readFile((base + suffix).toStdString()));
        QVERIFY2(diff.empty(), diff.c_str());
      }
      // xmllint must be installed. It reports on stderr, which is folded into the captured output
      // so that a failure shows the reason.
      const vortest::CommandRun lint = vortest::runCommand("xmllint --noout " + shellQuoted(base + ".xml") + " 2>&1");
      QVERIFY2(lint.status == 0, lint.out.c_str());
    }
    // Reads the file the loop left for the count table. Its second label holds a comma and so must
    // be quoted, while the 30 after it stays bare.
    const std::string csv = vortest::readFile(scratch("count.csv").toStdString());
    QVERIFY(csv.find("\"2. Married, living together\",30,") != std::string::npos);
    QVERIFY(csv.find("\r\n") != std::string::npos);
  }

  // The HTML behind the PDF is compared as a whole, the PDF itself by the text extracted from it.
  // The title holds "&" and "<age>", which must come through as text and not as markup.
  void pdfHtmlMatchesItsGoldenAndThePdfHoldsTheTexts() {
    WriterTables tables;
    const std::string diff = compareGolden("writers/count.html", resultPdfHtml(tables.count).toStdString());
    QVERIFY2(diff.empty(), diff.c_str());
    const std::string areaDiff = compareGolden("writers/area.html", resultPdfHtml(tables.area).toStdString());
    QVERIFY2(areaDiff.empty(), areaDiff.c_str());
    const QString path = scratch("count.pdf");
    const ExportOutcome outcome = exportResultPdf(tables.count, path);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    const QString text = vortest::gui::pdfText(path);
    for (const char* expected : {"Marital status & <age>", "Sorted(Descending) by", "Married, living together", "of Marital status"})
      QVERIFY2(text.contains(expected), qPrintable(expected + QString("\n") + text));
  }

  void xlsxPlainWritesNumbersAsNumbersAndLeavesBlanks() {
    WriterTables tables;
    // The sheets must follow the list given to the writer: marital, sex_age, provinces. Sorting by
    // name would put provinces before sex_age.
    ResultTableMap map{{"marital", tables.count}, {"sex_age", tables.cross}, {"provinces", tables.area}};
    const QString path = scratch("plain.xlsx");
    const ExportOutcome outcome = exportResultXlsx(map, {"marital", "sex_age", "provinces"}, path);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    const std::string workbook = zipMember(path.toStdString(), "xl/workbook.xml");
    QVERIFY(workbook.find("name=\"marital\"") < workbook.find("name=\"sex_age\""));
    QVERIFY(workbook.find("name=\"sex_age\"") < workbook.find("name=\"provinces\""));
    const std::string cross = zipMember(path.toStdString(), "xl/worksheets/sheet2.xml");
    // Row 1 is the header and row 2 the total, so row 4 is "2 Female": B4 is 22, C4 is 15 and D4
    // is 7.5. E4 is the empty "__na__" cell, for which no element is written at all.
    QCOMPARE(cellXml(cross, "D4"), std::string("<c r=\"D4\"><v>7.5</v></c>"));
    QCOMPARE(cellXml(cross, "E4"), std::string());  // blank, not a zero count
    // In a sheet, t="s" marks a cell whose value is an index into the shared strings, hence a
    // text.
    QVERIFY(cellXml(cross, "A4").find("t=\"s\"") != std::string::npos);
    const std::string diff = compareGolden("writers/plain_sheet2.xml", cross);
    QVERIFY2(diff.empty(), diff.c_str());
    // Area codes and category codes are texts ("01" is no 1); the measures beside them numbers.
    const std::string areas = zipMember(path.toStdString(), "xl/worksheets/sheet3.xml");
    QVERIFY2(cellXml(areas, "A2").find("t=\"s\"") != std::string::npos, cellXml(areas, "A2").c_str());
    QCOMPARE(cellXml(areas, "C2"), std::string("<c r=\"C2\"><v>3</v></c>"));
    const std::string strings = zipMember(path.toStdString(), "xl/sharedStrings.xml");
    // The code keeps its leading zero.
    QVERIFY(strings.find("<t>01</t>") != std::string::npos);
    QVERIFY(strings.find("<t>Total</t>") != std::string::npos);
    // The engine's markers for special categories must be replaced by display texts before they
    // reach the workbook.
    for (const char* raw : {"__tot__", "__na__", "__mv__"}) QVERIFY2(strings.find(raw) == std::string::npos, raw);
  }

  void xlsxFormattedMergesFillsAndNamesSheets() {
    WriterTables tables;
    OutputResult wideResult;
    // The result is declared here because wideTable fills it by reference and builds the table
    // from its address.
    const ResultTable wide = wideTable(wideResult, 25);
    // Excel allows 31 characters in a sheet name; the first 31 of this one end after "that is".
    const QString longName = "a very long result name that is past thirty-one";
    // "marital" and "MARITAL" are two keys here but clash as sheet names, since Excel ignores case
    // in them. The second one therefore gets " (2)".
    ResultTableMap map{{"marital", tables.count}, {"MARITAL", tables.cross}, {longName, tables.area}, {"wide", wide}};
    const QString path = scratch("formatted.xlsx");
    const ExportOutcome outcome =
        exportResultXlsxFormatted(map, {"marital", "MARITAL", longName, "wide", "missing"}, path);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    const std::string workbook = zipMember(path.toStdString(), "xl/workbook.xml");
    for (const char* name : {"name=\"marital\"", "name=\"MARITAL (2)\"", "name=\"a very long result name that is\"",
                             "name=\"wide\"", "name=\"missing\""})
      QVERIFY2(workbook.find(name) != std::string::npos, name);

    // Sheets are numbered by their place in the list, so sheet2 is "MARITAL" with the cross table
    // and sheet4 the wide one.
    const std::string count = zipMember(path.toStdString(), "xl/worksheets/sheet1.xml");
    const std::string cross = zipMember(path.toStdString(), "xl/worksheets/sheet2.xml");
    const std::string area = zipMember(path.toStdString(), "xl/worksheets/sheet3.xml");
    const std::string widest = zipMember(path.toStdString(), "xl/worksheets/sheet4.xml");
    // The one-dimension count has a single header row and nothing to merge.
    QCOMPARE(mergedRanges(count), QStringList());
    // Title, database, area, weight, type and of, one by: the header starts in row 12.
    QCOMPARE(mergedRanges(cross), QStringList({"B12:B13", "C12:G12"}));
    // Code and name each span two rows; Rooms and Sex span three columns each, as in the dimension
    // sizes 1, 3, 3.
    QCOMPARE(mergedRanges(area), QStringList({"B11:B12", "C11:C12", "D11:F11", "G11:I11"}));
    // C is column 3 and AA column 27, which makes the 25 columns asked for and takes the range
    // past the single-letter names.
    QCOMPARE(mergedRanges(widest), QStringList({"B10:B11", "C10:AA10"}));
    // The total row is filled grey; numbers are numbers; an empty cell is a formatted blank.
    const std::string total = cellXml(cross, "C14");
    QVERIFY2(total.find("<v>40</v>") != std::string::npos && total.find("t=\"s\"") == std::string::npos, total.c_str());
    // F is the fourth value column, "__na__", which is empty in the total row.
    QVERIFY(cellXml(cross, "F14").find("<v>") == std::string::npos);
    QVERIFY(cellXml(area, "B13").find("t=\"s\"") != std::string::npos);
    const std::string styles = zipMember(path.toStdString(), "xl/styles.xml");
    QVERIFY(styles.find("FFC0C0C0") != std::string::npos && styles.find("FF808080") != std::string::npos);
    QVERIFY(styles.find("Tahoma") != std::string::npos);
    // The first pair is spelled out so that the list's element type can be deduced from it; the
    // others are then converted to that type.
    for (const auto& [file, bytes] : {std::pair<const char*, std::string>{"writers/formatted_sheet2.xml", cross},
                                      {"writers/formatted_sheet3.xml", area},
                                      {"writers/formatted_styles.xml", styles},
                                      {"writers/formatted_strings.xml",
                                       zipMember(path.toStdString(), "xl/sharedStrings.xml")}}) {
      const std::string diff = compareGolden(file, bytes);
      QVERIFY2(diff.empty(), diff.c_str());
    }
  }

  // Each writer must report a missing folder through its outcome and name the target in the error.
  // The folder must not exist in the temp folder.
  void aTargetInAMissingFolderFailsEveryWriter() {
    WriterTables tables;
    const QString folder = scratch("no-such-folder/");
    const ExportOutcome outcomes[] = {
        exportResultCsv(tables.count, folder + "a.csv", false),
        exportResultXml(tables.count, folder + "a.xml"),
        exportResultPdf(tables.count, folder + "a.pdf"),
        exportResultXlsx({{"marital", tables.count}}, {"marital"}, folder + "a.xlsx"),
        exportResultXlsxFormatted({{"marital", tables.count}}, {"marital"}, folder + "b.xlsx"),
    };
    for (const ExportOutcome& outcome : outcomes) {
      QVERIFY(!outcome.success);
      QVERIFY2(outcome.error.contains(folder), qPrintable(outcome.error));
    }
  }

  // A table with no columns or rows is still a valid export: the CSV is one bare line end and the
  // XML stays well formed.
  void aDefaultTableWritesTheFrameOnly() {
    QVERIFY(exportResultCsv(ResultTable(), scratch("empty.csv"), false).success);
    QCOMPARE(vortest::readFile(scratch("empty.csv").toStdString()), std::string("\r\n"));
    QVERIFY(exportResultXml(ResultTable(), scratch("empty.xml")).success);
    const vortest::CommandRun lint = vortest::runCommand("xmllint --noout " + shellQuoted(scratch("empty.xml")) + " 2>&1");
    QVERIFY2(lint.status == 0, lint.out.c_str());
  }
};

// The moc file has to be included after the class, because a Q_OBJECT class declared in a source
// file has no header from which its meta code could be built.
VORX_GUI_TEST_MAIN(ResultWritersTest)
#include "result_writers_golden_test.moc"
