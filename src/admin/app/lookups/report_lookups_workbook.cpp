// The workbook form of the lookup check report. Rows count from 1 as the workbook shows them.
#include <QCoreApplication>
#include <QFile>

#include "lookup_message.h"
#include "model/report_lookup.h"
#include "report/main_reporter.h"
#include "report_lookups_exporter.h"

namespace {

// Column letters counted from 0 as the adapter takes them.
constexpr int kB = 1;
constexpr int kD = 3;
constexpr int kF = 5;
constexpr int kH = 7;
constexpr int kN = 13;

QString exporterText(const char* text) { return QCoreApplication::translate("ReportFileExporter", text); }

// Sets both flags, so a format that was aligned to the other side does not end up with two
// alignments.
XlsxFormat aligned(XlsxFormat format, bool right) {
  format.leftCentred = !right;
  format.rightCentred = right;
  return format;
}

}  // namespace

// Must run at the start of each export, because writeFrequenciesXlsx() swaps the alignments;
// otherwise a second export would write its record numbers on the left.
void ReportLookupsExporter::buildFormats() {
  titleFormat = MainReporter::makeFormat(workbookFont, 13, true);
  headerFormat = MainReporter::makeFormat(workbookFont, 10, true, QColor(reportColour));
  leftFormat = MainReporter::makeFormat(workbookFont, 10, false);
  rightFormat = aligned(MainReporter::makeFormat(workbookFont, 10, false), true);
}

ReportExportStatus ReportLookupsExporter::exportWorkbook(const QString& path, const ReportContent& content) {
  buildFormats();
  XlsxBook book(path);
  bool ok = book.addSheet(content.title);
  if (ok) {
    ok = book.mergeRange(1, kB, 1, kF, content.heading, titleFormat);
    for (int i = 0; i < content.info.size(); ++i) {
      const int row = 3 + i;
      // The call stands before `&& ok`, so the remaining cells are still written after a failure
      // while ok stays false.
      ok = book.mergeRange(row, kB, row, kF, content.infoLabel(i), headerFormat) && ok;
      ok = book.writeText(row, kH, content.infoValue(i), leftFormat) && ok;
    }
    // Three info lines take rows 3 to 5, which gives 7 here. The message header then stands in row
    // 7, or, with frequencies alone, their header in row 8.
    const int next = content.info.isEmpty() ? 2 : 4 + static_cast<int>(content.info.size());
    // The inner call finishes first, and the row it returns places the frequency section below the
    // messages.
    writeFrequenciesXlsx(book, kind(), writeErrorsXlsx(book, kind(), next + 1, ok), ok);
    // Narrows columns A, C and G, the gaps beside the label and text columns.
    for (int column : {0, 2, 6}) book.setColumnWidth(column, column, 4);
  }
  // The book is closed even after a failed write, and a failed close counts as a failed export;
  // the incomplete file is then removed.
  const bool closed = book.close();
  if (ok && closed) return {};
  QFile::remove(path);
  return ReportExportStatus::failure(book.error().isEmpty() ? tr("Cannot write %1").arg(path) : book.error());
}

int ReportLookupsExporter::writeErrorsXlsx(XlsxBook& book, int kind, int row, bool& ok) const {
  if (kind != CONSISTENCY_CHECK && kind != CONSISTENCY_ALL) return row;
  ok = book.writeText(row - 1, kB, exporterText("Record"), headerFormat) && ok;
  ok = book.mergeRange(row - 1, kD, row - 1, kN, exporterText("Error Message"), headerFormat) && ok;
  const QStringList entries = messages();
  if (entries.isEmpty()) {
    ok = book.writeText(row, kB, "No error messages") && ok;
    return row + 2;
  }
  // This runs one ahead of the row being written. From row 8, two messages fill rows 8 and 9 and
  // 11 is returned, which leaves row 10 blank before the next section.
  int at = row + 1;
  for (const QString& entry : entries) {
    const LookupMessage message = LookupMessage::split(entry);
    ok = book.writeNumber(at - 1, kB, message.recordNumber(), rightFormat) && ok;
    ok = book.writeText(at - 1, kD, message.text, leftFormat) && ok;
    ++at;
  }
  return at;
}

void ReportLookupsExporter::writeFrequenciesXlsx(XlsxBook& book, int kind, int row, bool& ok) {
  if (kind != FREQUENCY_FIELD && kind != CONSISTENCY_ALL) return;
  // The values stand left and the counts right; the formats are made anew for the next export.
  rightFormat = aligned(rightFormat, false);
  ok = book.writeText(row, kB, exporterText("Value"), headerFormat) && ok;
  ok = book.mergeRange(row, kD, row, kN, exporterText("Count"), headerFormat) && ok;
  leftFormat = aligned(leftFormat, true);
  // Values start right below the header: with the header in row 8 this is 10, and the first value
  // goes into row 9.
  int at = row + 2;
  for (const auto& [value, count] : data_->frequenciesTree()) {
    ok = book.writeText(at - 1, kB, value, rightFormat) && ok;
    ok = book.writeNumber(at - 1, kD, *count, leftFormat) && ok;
    ++at;
  }
}
