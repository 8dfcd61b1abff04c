// The files of the lookup check report, for the three kinds of check, another kind and a check
// without messages: text and CSV byte for byte (the CSV also read back by the engine's reader),
// the HTML page and the PDF document as their text, and the workbook's sheet, strings and styles.
#include <QFile>
#include <QTextDocument>
#include <QtTest/QtTest>

#include <memory>
#include <string>
#include <vector>

#include "admin_lookups_fixture.h"
#include "gui_test_main.h"
#include "model/report_lookup.h"
#include "pdf_text.h"
#include "report_lookups.h"
#include "report_lookups_exporter.h"
#include "scratch_dir.h"
#include "vorengine/csv_reader.h"
#include "zip_member.h"

using lookuptest::compareGolden;
using lookuptest::readUtf8;
using vortest::gui::pdfText;
using vortest::gui::PdfWords;

namespace {

// The name is the stem of both the exported files and their goldens. The kind is a plain int,
// which makeResult casts to the check's enumeration.
struct Case {
  const char* name;
  int kind;
  QStringList messages;
};

// The part before the first underscore is the record number and the rest is the message. "7_Key
// [A_1] already exists" becomes record 7 and "Key [A_1] already exists", so the underscore inside
// the brackets must survive the split.
const QStringList kTwoMessages{"4_Key [A_44] has a different key size [4] from the first record [3]",
                               "7_Key [A_1] already exists"};

// A label and a value that markup must escape and CSV must quote.
std::unique_ptr<ReportLookups> openReport(int kind, const QStringList& messages, const QString& path) {
  // The map sorts its keys by character code whatever the order here: 10, 2, B, Río "Claro", Sur
  // and a, with the counts 2, 1, 2, 1 and 1.
  std::map<QString, int*> counts =
      lookuptest::makeCounts({{"10", 2}, {"2", 1}, {"B", 2}, {"a", 1}, {"Río \"Claro\", Sur", 1}});
  ReportLookup* result = lookuptest::makeResult(kind, "PROV", "Provinces, <areas> & islands", path, messages, counts);
  auto report = std::make_unique<ReportLookups>(nullptr, result);
  // The integers stay alive while the result and the report are built, and are deleted before the
  // report goes to the caller.
  lookuptest::freeCounts(counts);
  return report;
}

std::vector<std::vector<std::string>> readCsv(const QString& path) {
  vor::CsvFormat format;
  // Without a header the first line comes back as a row like the others, so the row indices in the
  // test count from the top of the file.
  format.header = false;
  vor::CsvReader reader(path.toStdString(), format);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  while (reader.next(row)) rows.push_back(row);
  return rows;
}

// Lets Qt parse the page and returns its plain text, with entities decoded. The golden therefore
// holds what a reader sees and does not change with the markup alone.
QString htmlText(const QString& path) {
  QTextDocument document;
  document.setHtml(readUtf8(path));
  return document.toPlainText();
}

// The words from `first` to `last` with their boxes, for a failure's message.
QString describe(const PdfWords& words, int first, int last) {
  QString out;
  // Both ends are limited to the list, so an index of -1 or one past the end gives a shorter or
  // empty text, not an invalid access.
  for (int i = qMax(0, first); i <= last && i < words.words.size(); ++i) {
    const vortest::gui::PdfWord& w = words.at(i);
    out += QString("%1 [%2 %3 %4 %5] ").arg(w.text).arg(w.xMin).arg(w.yMin).arg(w.xMax).arg(w.yMax);
  }
  return out;
}

std::string member(const QString& xlsx, const char* name) { return vortest::gui::zipMember(xlsx.toStdString(), name); }

}  // namespace

class AdminLookupsExportGoldenTest : public QObject {
  Q_OBJECT

 private:
  // Shared by the tests of this class, so the file names must differ between them. Files stay
  // readable after the report that wrote them is gone.
  ScratchDir dir_;

  QString out(const QString& name) { return QString::fromStdString(dir_.path(name.toStdString())); }

 private slots:
  void theDocumentsMatchTheirGoldens() {
    const Case cases[] = {
        {"kind1", FREQUENCY_FIELD, {}},           {"kind2", CONSISTENCY_CHECK, kTwoMessages},
        {"kind3", CONSISTENCY_ALL, kTwoMessages}, {"other", CONSISTENCY_NONE, kTwoMessages},
        {"nomessages", CONSISTENCY_ALL, {}},
    };
    for (const Case& c : cases) {
      // One report writes all four documents, with the format chosen by the suffix, so an export
      // must not change the content for the next one.
      std::unique_ptr<ReportLookups> report = openReport(c.kind, c.messages, "/srv/lookups/provinces.txt");
      const QString name = c.name;
      for (const char* suffix : {"txt", "csv", "html", "pdf"})
        QVERIFY2(report->exportToFile(out(name + "." + suffix)).success, suffix);
      compareGolden(name + ".txt", readUtf8(out(name + ".txt")));
      compareGolden(name + ".csv", readUtf8(out(name + ".csv")));
      // HTML and PDF are compared through their extracted text, while the TXT and CSV files above
      // are compared as they were written.
      compareGolden(name + ".html.txt", htmlText(out(name + ".html")));
      compareGolden(name + ".pdf.txt", pdfText(out(name + ".pdf")));
    }
  }

  void theCsvReadsBack() {
    std::unique_ptr<ReportLookups> report = openReport(CONSISTENCY_ALL, kTwoMessages, "/srv/lookups/provinces.txt");
    QVERIFY(report->exportToFile(out("back.csv")).success);
    const auto rows = readCsv(out("back.csv"));
    // Guards the fixed row indices below and makes sure that the loop from row 7 has lines to
    // check.
    QVERIFY(rows.size() > 12);
    QCOMPARE(rows[1][1], std::string("VorX Lookup Checking"));
    QCOMPARE(rows[3][2], std::string("Lookup Identification"));
    QCOMPARE(rows[3][4], std::string("PROV"));
    QCOMPARE(rows[4][4], std::string("Provinces, <areas> & islands"));
    QCOMPARE(rows[5][4], std::string("/srv/lookups/provinces.txt"));
    // Every body line holds the twelve cells and the empty field after the last comma.
    for (std::size_t r = 7; r < rows.size(); ++r) QCOMPARE(rows[r].size(), std::size_t(13));
    bool duplicate = false;
    bool quoted = false;
    for (const auto& row : rows) {
      // The size is tested first because the heading rows may have fewer than four cells. The
      // record number is in cell 1 and its message in cell 3.
      duplicate = duplicate || (row.size() > 3 && row[1] == "7" && row[3] == "Key [A_1] already exists");
      // The quotes and the comma must come back as part of one value, with its count 1 still in
      // cell 3.
      quoted = quoted || (row.size() > 3 && row[1] == "Río \"Claro\", Sur" && row[3] == "1");
    }
    QVERIFY(duplicate);
    QVERIFY(quoted);
  }

  void thePdfPaddingNarrowsForLongPathsOfKindOne() {
    // 5 + 90 + 14 characters make a path of 109.
    const QString longPath = "/srv/" + QString(90, 'x') + "/provinces.txt";
    const struct {
      int kind;
      QString path;
      const char* padding;
    } cases[] = {
        {FREQUENCY_FIELD, longPath, "cellpadding=\"1\""},
        {CONSISTENCY_ALL, longPath, "cellpadding=\"3\""},
        {FREQUENCY_FIELD, "/srv/provinces.txt", "cellpadding=\"3\""},
    };
    for (const auto& c : cases) {
      std::unique_ptr<ReportLookups> report = openReport(c.kind, {}, c.path);
      ReportLookupsExporter exporter;
      exporter.setReportLookup(report->checkResult());
      const ReportContent content = report->reportContent();
      // The padding drops to 1 only when the frequency kind, a long path and a true last argument
      // come together. Changing the kind or shortening the path gives 3 again.
      QVERIFY(exporter.reportHtml("14", "12", content, true).contains(c.padding));
      // With false as the last argument the padding stays 3 for all three cases, the long path
      // included.
      QVERIFY(exporter.reportHtml("14", "12", content, false).contains("cellpadding=\"3\""));
    }
    std::unique_ptr<ReportLookups> report = openReport(FREQUENCY_FIELD, {}, longPath);
    QVERIFY(report->exportToFile(out("long.pdf")).success);
    compareGolden("long.pdf.txt", pdfText(out("long.pdf")));
  }

  // The layout by the positions of the words: the labels and their values, the messages under
  // their heading, the counts under theirs, all on one page, also when a long path narrows the
  // label column.
  void thePdfKeepsItsColumnsAndPages() {
    // pathWord is the word searched for on the page. The narrow case looks for the leading "/srv/"
    // only, not for the whole path.
    const struct {
      const char* name;
      int kind;
      QStringList messages;
      QString path;
      QString pathWord;
    } cases[] = {
        {"columns", CONSISTENCY_ALL, kTwoMessages, "/srv/lookups/provinces.txt", "/srv/lookups/provinces.txt"},
        {"narrow", FREQUENCY_FIELD, {}, "/srv/" + QString(90, 'x') + "/provinces.txt", "/srv/"},
    };
    for (const auto& c : cases) {
      std::unique_ptr<ReportLookups> report = openReport(c.kind, c.messages, c.path);
      const QString pdf = out(QString(c.name) + ".pdf");
      QVERIFY(report->exportToFile(pdf).success);
      const PdfWords words = vortest::gui::pdfWords(pdf);
      QVERIFY2(words.error.isEmpty(), qPrintable(words.error));
      QCOMPARE(words.pages, 1);
      const int prov = words.find("PROV");
      const int label = words.find("Provinces,");
      const int file = words.find(c.pathWord);
      const int count = words.find("Count");
      QVERIFY(prov > 0 && label >= 0 && file >= 0 && count >= 0);
      // The identification, the label and the path must share one column, also in the narrow case.
      QVERIFY(vortest::gui::sameColumn(words.at(prov), words.at(label)));
      QVERIFY(vortest::gui::sameColumn(words.at(prov), words.at(file)));
      // The nearest word right of a word, on its line; -1 when there is none.
      auto rightOf = [&words](int index) {
        int nearest = -1;
        for (int i = 0; i < words.words.size(); ++i) {
          const vortest::gui::PdfWord& w = words.at(i);
          // Words that start at or before the right edge of the given word are left out, so
          // neither the word itself nor one that overlaps it can be the answer.
          if (i == index || !vortest::gui::sameLine(w, words.at(index)) || w.xMin <= words.at(index).xMax) continue;
          if (nearest < 0 || w.xMin < words.at(nearest).xMin) nearest = i;
        }
        return nearest;
      };
      // The values sit right of their labels, on a label's first line.
      for (const int value : {prov, label, file}) {
        // The label's own text is not needed: it is enough that some word on the page has this
        // value as its nearest neighbour on the right.
        bool labelled = false;
        for (int i = 0; i < words.words.size(); ++i)
          labelled = labelled || (rightOf(i) == value);
        QVERIFY2(labelled, qPrintable(describe(words, value, value)));
      }
      // The counts 2, 1, 2 and 1 of the values 10, 2, B and a, under their heading.
      int at = count;
      // Listed in the order they must have down the page. The value with spaces is left out
      // because it spans several words.
      for (const char* value : {"10", "2", "B", "a"}) {
        // A value must end left of the Count heading and lie below it. This matters for 2, which
        // is also the count of 10: that count stands under the heading and is passed over.
        int valueWord = -1;
        for (int i = 0; valueWord < 0 && i < words.words.size(); ++i)
          if (words.at(i).text == value && words.at(i).xMax < words.at(count).xMin && words.at(i).yMin > words.at(count).yMin)
            valueWord = i;
        QVERIFY2(valueWord >= 0, value);
        const int countWord = rightOf(valueWord);
        QVERIFY2(countWord >= 0, value);
        QVERIFY2(vortest::gui::sameColumn(words.at(countWord), words.at(count)), qPrintable(describe(words, countWord, countWord)));
        // Starts from the heading and then moves from count to count, so each count must lie
        // strictly below the one before.
        QVERIFY2(words.at(countWord).yMin > words.at(at).yMin, value);
        at = countWord;
      }
      // The narrow case has no messages, so it has no message columns to check.
      if (c.messages.isEmpty()) continue;
      const int error = words.find("Error");
      QVERIFY(error >= 0);
      for (const char* record : {"4", "7"}) {
        // The search starts after the Error heading, so an earlier 4 or 7 on the page is not taken
        // for a record number.
        const int recordWord = words.find(record, error + 1);
        QVERIFY2(recordWord >= 0, record);
        const int message = rightOf(recordWord);
        QVERIFY2(message >= 0 && words.at(message).text == "Key", record);
        QVERIFY2(vortest::gui::sameColumn(words.at(message), words.at(error)), record);
      }
    }
  }

  void theWorkbookPlacesEachPart() {
    // In the first case the messages' heading is on row 8, records 4 and 7 on rows 9 and 10, the
    // counts' heading on row 12 and the first count on row 13. There B13 is the value 10 kept as
    // text (t="s") and D13 its count 2 as a number. Without messages the counts move up, to D10
    // for the first kind.
    const struct {
      const char* name;
      int kind;
      QStringList messages;
      QStringList merges;
      QStringList cells;
    } cases[] = {
        {"kind3",
         CONSISTENCY_ALL,
         kTwoMessages,
         {"B2:F2", "B4:F4", "B5:F5", "B6:F6", "D8:N8", "D12:N12"},
         {"<c r=\"H4\" s=\"3\" t=\"s\">", "<c r=\"H6\" s=\"3\" t=\"s\">", "<c r=\"B9\" s=\"4\"><v>4</v>",
          "<c r=\"B10\" s=\"4\"><v>7</v>", "<c r=\"B13\" s=\"3\" t=\"s\">", "<c r=\"D13\" s=\"4\"><v>2</v>"}},
        {"kind1", FREQUENCY_FIELD, {}, {"B2:F2", "D9:N9"}, {"<c r=\"D10\""}},
        {"nomessages", CONSISTENCY_CHECK, {}, {"B2:F2", "D8:N8"}, {"<c r=\"B9\" t=\"s\">"}},
    };
    for (const auto& c : cases) {
      std::unique_ptr<ReportLookups> report = openReport(c.kind, c.messages, "/srv/lookups/provinces.txt");
      const QString xlsx = out(QString(c.name) + ".xlsx");
      QVERIFY(report->exportToFile(xlsx).success);
      const QString sheet = QString::fromStdString(member(xlsx, "xl/worksheets/sheet1.xml"));
      compareGolden(QString(c.name) + ".sheet1.xml", sheet);
      // Text cells in the sheet hold only an index into the shared strings, so the sheet's golden
      // alone would not show a changed text.
      compareGolden(QString(c.name) + ".sharedStrings.xml",
                    QString::fromStdString(member(xlsx, "xl/sharedStrings.xml")));
      compareGolden(QString(c.name) + ".styles.xml", QString::fromStdString(member(xlsx, "xl/styles.xml")));
      for (const QString& merge : c.merges)
        QVERIFY2(sheet.contains("<mergeCell ref=\"" + merge + "\"/>"), qPrintable(merge));
      for (const QString& cell : c.cells) QVERIFY2(sheet.contains(cell), qPrintable(cell));
      // Only the start of each element is matched, so attributes after the width do not matter.
      for (const char* width :
           {"<col min=\"1\" max=\"1\" width=\"4.7109375\"", "<col min=\"3\" max=\"3\" width=\"4.7109375\"",
            "<col min=\"7\" max=\"7\" width=\"4.7109375\""})
        QVERIFY2(sheet.contains(width), width);
    }
    // The message records stay right-aligned, the values and counts are swapped after them.
    const QString styles = QString::fromStdString(member(out("kind3.xlsx"), "xl/styles.xml"));
    // The workbook read here was written by the loop's first case and is still in the shared
    // directory.
    QVERIFY(styles.contains("<alignment horizontal=\"right\" vertical=\"center\"/>"));
    QVERIFY(styles.contains("<alignment horizontal=\"left\" vertical=\"center\"/>"));
    QCOMPARE(QString::fromStdString(member(out("kind3.xlsx"), "xl/workbook.xml")).contains("name=\"Lookup Report\""),
             true);
  }
};

// Q_OBJECT in a source file needs the .moc include that follows.
VORX_GUI_TEST_MAIN(AdminLookupsExportGoldenTest)
#include "admin_lookups_export_golden_test.moc"
