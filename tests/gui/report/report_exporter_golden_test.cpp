// The five forms of the dictionary report written from contents built in code.
#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QtTest/QtTest>

#include <map>
#include <regex>

#include "command.h"
#include "gui_test_main.h"
#include "pdf_text.h"
#include "report/report_variables_exporter.h"
#include "report_fixtures.h"
#include "scratch_dir.h"

using namespace reportfixture;

namespace {

// Wraps a path for the shell so that a space in it does not split the argument; the path itself
// must hold no single quote, which would end the quoting early.
std::string quoted(const QString& path) { return "'" + path.toStdString() + "'"; }

// A file that cannot be opened reads as an empty string, so a caller's contains() check fails
// without an error path of its own.
QString utf8File(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

// Feeds sampleContent() to a ReportVariablesExporter and inspects the result: text, CSV and markup
// against goldens, HTML through Qt's own parser, PDF through pdfinfo and its extracted text, the
// workbook through its zipped XML. The cell references in the checks follow from the order of the
// rows in sampleContent(), so a row added there shifts them.
class ReportExporterTest : public QObject {
  Q_OBJECT

 private slots:
  void textAndCsvMatchTheirGoldens() {
    ScratchDir scratch;
    struct Case {
      // Stem of the written file and of its golden alike: "report" with ".txt" is compared with
      // report/report.txt.
      const char* name;
      int skipRows;
      int infoPairs;
    } cases[] = {{"report", 5, 1}, {"report_bare", 0, 0}};
    ReportVariablesExporter exporter;
    for (const Case& c : cases) {
      const ReportContent content = sampleContent(c.skipRows, c.infoPairs);
      for (const char* suffix : {".txt", ".csv"}) {
        const QString path = QString::fromStdString(scratch.path(std::string(c.name) + suffix));
        const int kind = QString(suffix) == ".txt" ? ReportFileExporter::Text : ReportFileExporter::Csv;
        const ReportExportStatus status = exporter.exportReport(kind, path, content);
        // Checked before the file is read, so a failed export shows its own error and not a golden
        // mismatch.
        QVERIFY2(status.success, qPrintable(status.error));
        const std::string diff =
            compareGolden(std::string("report/") + c.name + suffix, vortest::readFile(path.toStdString()));
        QVERIFY2(diff.empty(), diff.c_str());
      }
    }
    // Skipped rows reach no form; quoting keeps a comma or a quote inside its field.
    const std::string csv = vortest::readFile(scratch.path("report.csv"));
    QVERIFY(csv.find("SKIPPED") == std::string::npos);
    // A quote inside a quoted field is doubled, so Demo "core" is written as "Demo ""core""",
    // while INTEGER and EDAD stay bare.
    QVERIFY(csv.find("\"Año de nacimiento, aprox\",INTEGER,EDAD,\"Demo \"\"core\"\"\",") != std::string::npos);
    // "Dictionary" is the key of the first information pair, so with no pairs it must not occur in
    // the file.
    QVERIFY(vortest::readFile(scratch.path("report_bare.csv")).find("Dictionary") == std::string::npos);
  }

  // A text a spreadsheet would run as a formula is written with a leading apostrophe, in every
  // CSV the reports write; numbers and plain text go out as they are.
  void csvCellsAreNeverFormulas_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("written");
    QTest::newRow("sum") << "=SUM(A1)" << "'=SUM(A1)";
    QTest::newRow("plus") << "+1" << "'+1";
    QTest::newRow("minus") << "-x" << "'-x";
    QTest::newRow("at") << "@a" << "'@a";
    // Both rules meet in one cell: the apostrophe belongs to the text, so it stands inside the
    // quotes that the comma and the inner quotes call for.
    QTest::newRow("formula with a comma") << "=HYPERLINK(\"u\",1)" << "\"'=HYPERLINK(\"\"u\"\",1)\"";
    QTest::newRow("plain text") << "Region" << "Region";
    QTest::newRow("inner sign") << "a=b" << "a=b";
    // A leading minus alone does not make a formula: "-3" is a number and stays bare, while "-x"
    // above gets the apostrophe.
    QTest::newRow("negative number") << "-3" << "-3";
    QTest::newRow("decimal") << "1.5" << "1.5";
    QTest::newRow("negative decimal") << "-0.25" << "-0.25";
    QTest::newRow("exponent") << "-1e+07" << "-1e+07";
  }
  // Runs once per row of the data slot and checks the cell twice, through csvField() and in an
  // exported file, so an export that skipped the escaping would fail even with csvField() right.
  void csvCellsAreNeverFormulas() {
    QFETCH(QString, cell);
    QFETCH(QString, written);
    QCOMPARE(ReportFileExporter::csvField(cell), written);
    ScratchDir scratch;
    ReportContent content("Heading", "Title");
    ReportRow cells;
    // The first cell "1" gives the search below a fixed start of line to anchor on.
    for (const QString& text : {QString("1"), cell}) {
      // Hides the expected text of the same name within this loop only; the check at the end uses
      // the outer one.
      ReportCell written;
      written.text = text;
      cells << written;
    }
    content.rows << cells;
    const QString path = QString::fromStdString(scratch.path("cells.csv"));
    ReportVariablesExporter exporter;
    QVERIFY(exporter.exportReport(ReportFileExporter::Csv, path, content).success);
    QVERIFY2(utf8File(path).contains("\n1," + written + ",\n"), qPrintable(utf8File(path)));
  }

  // Only the HTML form has a golden; the PDF form is checked against the HTML one by counting font
  // sizes.
  void theMarkupIsEscapedAndSizedByForm() {
    ReportVariablesExporter exporter;
    const ReportContent content = sampleContent(5, 1);
    const QString html = exporter.reportMarkup(content, false);
    const std::string diff = compareGolden("report/report_markup.html", html.toStdString());
    QVERIFY2(diff.empty(), diff.c_str());
    QVERIFY(html.contains("Income &lt; 1000"));
    QVERIFY(!html.contains("SKIPPED"));
    const QString pdf = exporter.reportMarkup(content, true);
    QVERIFY(!pdf.contains("font-size:14px"));
    QVERIFY(!pdf.contains("font-size:12px"));
    // The 14px and 12px sizes give way to 8px in the PDF form, which must carry two fewer of them:
    // 30 in the HTML form would call for 28 here.
    QCOMPARE(pdf.count("font-size:8px"), html.count("font-size:14px") + html.count("font-size:12px") - 2);
  }

  void theHtmlFileReadsBackUnaltered() {
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path("report.html"));
    ReportVariablesExporter exporter;
    QVERIFY(exporter.exportReport(ReportFileExporter::Html, path, sampleContent(5, 1)).success);
    const QString html = utf8File(path);
    QVERIFY(html.contains("utf-8"));
    // Parsing undoes the escaping, so the texts must come back exactly as sampleContent() holds
    // them, with "<" and the quotes as plain characters.
    QTextDocument document;
    document.setHtml(html);
    const QString text = document.toPlainText();
    for (const char* expected : {"Região", "Año de nacimiento, aprox", "Demo \"core\"", "Income < 1000", "Ação",
                                 "9999999", "/data/census, 2020/dictionary.dicx"})
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
  }

  void thePdfIsLandscapeA4WithTheCells() {
    ScratchDir scratch;
    ReportVariablesExporter exporter;
    // Any kind beyond HTML writes a PDF.
    for (int kind : {int(ReportFileExporter::Pdf), 5}) {
      // The kind is part of the file name, so the second pass cannot succeed on the PDF left by
      // the first.
      const QString path = QString::fromStdString(scratch.path("report" + std::to_string(kind) + ".pdf"));
      const ReportExportStatus status = exporter.exportReport(kind, path, sampleContent(5, 1));
      QVERIFY2(status.success, qPrintable(status.error));
      const vortest::CommandRun info = vortest::runCommand("pdfinfo " + quoted(path) + " 2>&1");
      QCOMPARE(info.status, 0);
      std::smatch size;
      // The paper name alone does not tell the orientation, hence the comparison of width and
      // height below: A4 on its side is about 842 by 595 points.
      QVERIFY(std::regex_search(info.out, size, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts \\(A4\\)")));
      QVERIFY(std::stod(size[1]) > std::stod(size[2]));
      const QString text = vortest::gui::pdfText(path);
      for (const char* expected : {"Região", "Income < 1000", "9999999", "Ação", "Dictionary"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + "\n" + text));
    }
  }

  // With one information pair the title stands in row 2, the pair in row 4, the headings in row 5
  // and the data from row 7 on.
  void theWorkbookKeepsTextsNumbersAndFormats() {
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path("report.xlsx"));
    ReportVariablesExporter exporter;
    const ReportExportStatus status = exporter.exportReport(ReportFileExporter::Xlsx, path, sampleContent(5, 1));
    QVERIFY2(status.success, qPrintable(status.error));
    const std::string book = zipMember(path, "xl/workbook.xml");
    const std::string sheet = zipMember(path, "xl/worksheets/sheet1.xml");
    const std::string strings = zipMember(path, "xl/sharedStrings.xml");
    const std::string styles = zipMember(path, "xl/styles.xml");
    QVERIFY(book.find("<sheet name=\"Variable Report\"") != std::string::npos);
    QCOMPARE(mergedRanges(sheet), (QStringList{"A2:M2", "C4:M4"}));

    // A text cell holds only an index into the shared strings, marked by t="s". The fallback
    // equals no expected text, so a number stored in place of a text fails the comparison.
    auto text = [&](const char* ref) {
      const std::string cell = cellXml(sheet, ref);
      std::smatch value;
      if (cell.find("t=\"s\"") == std::string::npos || !std::regex_search(cell, value, std::regex("<v>([0-9]+)</v>")))
        return std::string("<not text>");
      return sharedString(strings, std::stoi(value[1]));
    };
    // Returns the value as the XML spells it, so 10000000 and 1e+07 would count as different.
    auto number = [&](const char* ref) {
      const std::string cell = cellXml(sheet, ref);
      std::smatch value;
      if (cell.find("t=\"s\"") != std::string::npos || !std::regex_search(cell, value, std::regex("<v>([^<]+)</v>")))
        return std::string("<not a number>");
      return std::string(value[1]);
    };
    // Goes from the cell to its style index, from there to the cell format and its numFmtId, and
    // last to the custom code with that id. Id 0 is General; an id without a custom code comes
    // back as "builtin" and the id.
    auto numberFormat = [&](const char* ref) {
      const std::string xf = cellFormatXml(styles, styleOf(cellXml(sheet, ref)));
      std::smatch id;
      if (!std::regex_search(xf, id, std::regex("numFmtId=\"([0-9]+)\""))) return std::string();
      if (id[1] == "0") return std::string("General");
      std::smatch code;
      const std::regex format("<numFmt numFmtId=\"" + std::string(id[1]) + "\" formatCode=\"([^\"]*)\"");
      return std::regex_search(styles, code, format) ? std::string(code[1]) : std::string("builtin " + id.str(1));
    };
    auto filled = [&](const char* ref) {
      return cellFormatXml(styles, styleOf(cellXml(sheet, ref))).find("applyFill=\"1\"") != std::string::npos;
    };

    QCOMPARE(text("A2"), std::string("Summary of entities and variables"));
    QCOMPARE(text("B4"), std::string("Dictionary"));
    QCOMPARE(text("C4"), std::string("/data/census, 2020/dictionary.dicx"));
    QCOMPARE(text("B5"), std::string("Entity/Variable"));
    QCOMPARE(text("M5"), std::string("Tag"));
    // The row between the headings and the data has no cell element at all, not even an empty one.
    QVERIFY(cellXml(sheet, "A6").empty());

    const std::string grouped = "## ### ### ### ##0";
    // One of textValue and numberValue is null, and format counts for numbers only. The first
    // unskipped row is sheet row 7, so "07" of the fourth one is C10: it becomes the number 7 with
    // format "#0". The identifiers "1.1" and "1.10" stay texts; as a number the second would lose
    // its zero.
    struct Cell {
      const char* ref;
      const char* textValue;    // null: a number
      const char* numberValue;  // null: a text
      std::string format;
    } cells[] = {
        {"A7", nullptr, "1", "General"},           {"B7", "Região", nullptr, ""},
        {"A8", "1.1", nullptr, ""},                {"C8", "Año de nacimiento, aprox", nullptr, ""},
        {"G8", nullptr, "0", grouped},             {"H8", nullptr, "9999999", grouped},
        {"M8", nullptr, "7", grouped},             {"C9", "Value Labels", nullptr, ""},
        {"C10", nullptr, "7", "#0"},               {"C11", nullptr, "1.5", "General"},
        {"D11", "INTEGER", nullptr, ""},           {"A12", "1.10", nullptr, ""},
        {"G12", nullptr, "0.5", "General"},        {"H12", nullptr, "10000000", grouped},
        {"J12", nullptr, "2", grouped},            {"K12", nullptr, "-1", grouped},
        {"I13", nullptr, "20", grouped},           {"M13", nullptr, "3", grouped},
        {"C13", "  Nombre  ", nullptr, ""},        {"C15", "A", nullptr, ""},
        {"D15", "Ação", nullptr, ""},              {"A16", nullptr, "2", "General"},
    };
    for (const Cell& c : cells) {
      if (c.textValue) {
        QVERIFY2(text(c.ref) == c.textValue, c.ref);
      } else {
        QVERIFY2(number(c.ref) == c.numberValue, (std::string(c.ref) + " holds " + cellXml(sheet, c.ref)).c_str());
        QVERIFY2(numberFormat(c.ref) == c.format, (std::string(c.ref) + " " + numberFormat(c.ref)).c_str());
      }
    }
    // An INTEGER variable has no decimals; a STRING one numbers only in Size and Tag.
    for (const char* blank : {"J8", "G13", "H13", "J13", "K13", "L13"}) {
      const std::string cell = cellXml(sheet, blank);
      // The cell may exist for its style; it only must hold no value, not even a zero.
      QVERIFY2(cell.find("<v>") == std::string::npos, blank);
    }
    // The grey of an entity row also covers its empty cells, such as C7 and C16.
    for (const char* grey : {"A7", "B7", "C7", "M7", "C16"}) QVERIFY2(filled(grey), grey);
    for (const char* plain : {"A8", "C8", "C10"}) QVERIFY2(!filled(plain), plain);
    QVERIFY(strings.find("SKIPPED") == std::string::npos);

    // Widths are multiples of one measured unit; Label (C) and Alias (E) fit their longest text.
    std::map<int, double> widths;
    // Widths are filed under the first column of a range, so a column merged into its neighbour's
    // range has no entry and fails the count check below.
    const std::regex column("<col min=\"([0-9]+)\" max=\"([0-9]+)\" width=\"([0-9.]+)\"");
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), column); it != std::sregex_iterator(); ++it)
      widths[std::stoi((*it)[1])] = std::stod((*it)[3]);
    // Column number and its width as a multiple of column 1, with 5% of slack: column 2 passes
    // between 4.75 and 5.25 units.
    const std::pair<int, double> factors[] = {{2, 5}, {4, 2}, {6, 3}, {11, 4}, {13, 2}};
    for (const auto& [at, factor] : factors) {
      QVERIFY2(widths.count(at) == 1 && widths.count(1) == 1, qPrintable(QString("column %1").arg(at)));
      QVERIFY2(qAbs(widths[at] / widths[1] - factor) < 0.05 * factor, qPrintable(QString("column %1").arg(at)));
    }
    const double labelFit = widths[3];
    // size() counts UTF-8 bytes, 25 for these 24 characters as "ñ" takes two, so the width must
    // exceed 23.
    QVERIFY(labelFit > std::string("Año de nacimiento, aprox").size() - 2.0);
    QVERIFY(labelFit < widths[1] * 10);
    // The heading is the longest text of this column: "Alias" has five letters, "EDAD" four.
    QVERIFY(widths[5] >= std::string("Alias").size());
    QVERIFY(widths[5] < widths[1] * 2);
  }

  void theWorkbookWithoutInformationStartsHigher() {
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path("bare.xlsx"));
    ReportVariablesExporter exporter;
    QVERIFY(exporter.exportReport(ReportFileExporter::Xlsx, path, sampleContent(0, 0)).success);
    const std::string sheet = zipMember(path, "xl/worksheets/sheet1.xml");
    QCOMPARE(mergedRanges(sheet), (QStringList{"A2:M2"}));
    // Titles in row 3, the entity in row 5 and its first variable in row 6.
    QVERIFY(!cellXml(sheet, "M3").empty());
    QVERIFY(cellXml(sheet, "A4").empty());
    QVERIFY(cellXml(sheet, "A5").find("<v>1</v>") != std::string::npos);
    QVERIFY(cellXml(sheet, "A5").find("t=\"s\"") == std::string::npos);
    QVERIFY(cellXml(sheet, "A6").find("t=\"s\"") != std::string::npos);
    // The ten data rows fill rows 5 to 14, so the last one, the second entity, must be there.
    QVERIFY(!cellXml(sheet, "A14").empty());
  }

  void aFolderThatIsAFileFailsEveryFormAndLeavesNoFile() {
    ScratchDir scratch;
    // A regular file used as a folder makes creation fail whatever the user's rights, which a
    // write-protected folder would not do for root.
    const QString blocker = QString::fromStdString(scratch.write("blocker", "a file, not a folder"));
    ReportVariablesExporter exporter;
    const struct {
      int kind;
      const char* name;
    } cases[] = {{0, "r.xlsx"}, {1, "r.txt"}, {2, "r.csv"}, {3, "r.html"}, {4, "r.pdf"}};
    for (const auto& c : cases) {
      const QString path = blocker + "/" + c.name;
      const ReportExportStatus status = exporter.exportReport(c.kind, path, sampleContent(5, 1));
      QVERIFY2(!status.success, c.name);
      QVERIFY2(!status.error.isEmpty(), c.name);
      QVERIFY2(!QFile::exists(path), c.name);
    }
    // The failed exports must not have replaced or changed the blocking file either.
    QCOMPARE(QString::fromStdString(vortest::readFile(blocker.toStdString())), QString("a file, not a folder"));
  }

  void repeatedLinesAndColumnTabs() {
    const struct {
      int count;
      QChar separator;
      QString token;
      QString expected;
    } lines[] = {
        {0, ',', "\"\"", "\n"},
        {1, ';', "a", "a\n"},
        {2, ';', "a;b", "a;b;a;b\n"},
        {3, ',', "\"\"", "\"\",\"\",\"\"\n"},
    };
    // A count of 0 still ends the line, and a token holding the separator is repeated as it is,
    // without quoting.
    for (const auto& c : lines) QCOMPARE(ReportFileExporter::repeatedLine(c.count, c.separator, c.token), c.expected);
    QCOMPARE(ReportFileExporter::repeatedLine(13, ',', "\"\"").count(','), 12);

    // Columns 0 and 14 lie outside the report's 13 and get two tabs; a count of zero or below
    // gives an empty text.
    const struct {
      int column;
      int count;
      int tabs;
    } tabs[] = {{0, 1, 2}, {14, 1, 2}, {3, 2, 18}, {1, 1, 1}, {2, 1, 5}, {11, 1, 3}, {13, 1, 1}, {4, 0, 0}, {2, -1, 0}};
    for (const auto& c : tabs) {
      const QString text = ReportFileExporter::columnTabs(c.column, c.count);
      // Length and tab count together prove that the text holds nothing but tabs.
      QCOMPARE(text.size(), c.tabs);
      QCOMPARE(text.count('\t'), c.tabs);
    }
  }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it for its
// slots to link.
VORX_GUI_TEST_MAIN(ReportExporterTest)
#include "report_exporter_golden_test.moc"
