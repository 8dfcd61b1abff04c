// The workbook form of the dictionary report: numbers stay numbers, formatted by variable type.
#include <QFile>
#include <QFontMetricsF>

#include "main_reporter.h"
#include "report_row_kind.h"
#include "report_variables_exporter.h"
#include "text/gui_fonts.h"
#include "xlsx/xlsx_book.h"

namespace {

constexpr int kColumns = 13;
constexpr int kLastColumn = kColumns - 1;
const QString kGrouped = QStringLiteral("## ### ### ### ##0");
const QString kWhole = QStringLiteral("#0");

// Column widths as multiples of the width of "#" in the workbook's default font.
constexpr int kWidthFactors[kColumns] = {1, 5, 10, 2, 2, 3, 3, 3, 2, 2, 4, 2, 2};
// Label (C) and Alias (E) are fitted to their longest text instead.
constexpr int kLabelColumn = 2;
constexpr int kAliasColumn = 4;

bool isWhole(double value) { return value == static_cast<double>(static_cast<long long>(value)); }

// Writes the sheet row by row; the state follows the rows as the window builds them.
class SheetWriter {
 public:
  SheetWriter(XlsxBook& book, const QString& family, const QColor& grey)
      : book(book),
        titleFormat(MainReporter::makeFormat(family, 13, true)),
        boldFormat(MainReporter::makeFormat(family, 8, true)),
        plainFormat(MainReporter::makeFormat(family, 8, false)),
        entityNumberFormat(MainReporter::makeFormat(family, 8, false, grey)),
        entityFormat(MainReporter::makeFormat(family, 8, true, grey)),
        cellFormat(MainReporter::makeFormat(family, 8, false)) {}

  bool write(const ReportContent& content) {
    bool ok = book.mergeRange(1, 0, 1, kLastColumn, content.heading, titleFormat);
    const int pairs = static_cast<int>(content.info.size());
    for (int i = 0; i < pairs; ++i) {
      const int row = 3 + 2 * i;
      ok = book.writeText(row, 1, content.infoLabel(i), boldFormat) && ok;
      ok = book.mergeRange(row, 2, row, kLastColumn, content.infoValue(i), plainFormat) && ok;
    }
    const int titleRow = 2 + 2 * pairs;
    // The unit the widths are counted in: "#" in the default font of a workbook cell.
    const double unit = QFontMetricsF(QFont(QStringLiteral("Calibri"))).horizontalAdvance('#');
    for (int c = 0; c < content.headers.size(); ++c) {
      if (c < kColumns && c != kLabelColumn && c != kAliasColumn) book.setColumnWidth(c, c, unit * kWidthFactors[c]);
      ok = book.writeText(titleRow, c, content.headers[c], boldFormat) && ok;
    }
    book.fitColumn(kLabelColumn);
    book.fitColumn(kAliasColumn);
    int sheetRow = titleRow + 2;
    for (int r = qMax(0, content.skipRows); r < content.rows.size(); ++r, ++sheetRow)
      ok = writeRow(content.rows[r], sheetRow) && ok;
    return ok;
  }

 private:
  bool writeRow(const ReportRow& row, int sheetRow) {
    const ReportRowKind kind = reportRowKind(row, false);
    if (kind == ReportRowKind::Entity) labelType.clear();
    // The type comes from variable rows only: a value label reading "INTEGER" is no type. A
    // variable without a type keeps the one before it.
    if (kind == ReportRowKind::Variable && !row.value(3).text.isEmpty()) currentType = row.value(3).text;
    bool ok = true;
    for (int i = 0; i < row.size(); ++i) ok = writeCell(kind, i, row[i].text, sheetRow) && ok;
    return ok;
  }

  bool writeCell(ReportRowKind kind, int i, const QString& text, int sheetRow) {
    switch (kind) {
      case ReportRowKind::Entity:
        if (i == 0) return writeNumber(sheetRow, i, text, entityNumberFormat, QString());
        return book.writeText(sheetRow, i, text, entityFormat);
      case ReportRowKind::Variable:
        return writeVariableCell(i, text, sheetRow);
      case ReportRowKind::LabelHeading:
        if (i == 0) return true;
        if (i == 2) {
          labelType = currentType;
          currentType.clear();
          return book.writeText(sheetRow, i, text, boldFormat);
        }
        return book.writeText(sheetRow, i, text, cellFormat);
      case ReportRowKind::Label:
        if (i == 0) return true;
        if (i == 2 && (labelType == "INTEGER" || labelType == "REAL"))
          return writeNumber(sheetRow, i, text, cellFormat, kWhole);
        return book.writeText(sheetRow, i, text, cellFormat);
    }
    return true;
  }

  bool writeVariableCell(int i, const QString& text, int sheetRow) {
    // The variable's number stays text: 3.10 is the tenth variable, not 3.1.
    if (i < 6 || i > 12) return book.writeText(sheetRow, i, text, cellFormat);
    if (currentType == "INTEGER" || currentType == "REAL") {
      if (i == 9 && currentType == "INTEGER") return book.writeText(sheetRow, i, QString(), cellFormat);
      return writeNumber(sheetRow, i, text, cellFormat, kGrouped);
    }
    if (currentType == "STRING") {
      if (i == 8 || i == 12) return writeNumber(sheetRow, i, text, cellFormat, kGrouped);
      return book.writeText(sheetRow, i, QString(), cellFormat);
    }
    return true;
  }

  // A number with `wholeFormat` when whole and "General" otherwise; a text that is no number
  // stays text.
  bool writeNumber(int row, int column, const QString& text, XlsxFormat format, const QString& wholeFormat) {
    bool isNumber = false;
    const double value = text.trimmed().toDouble(&isNumber);
    if (!isNumber) return book.writeText(row, column, text, format);
    format.numberFormat = isWhole(value) ? wholeFormat : QString();
    return book.writeNumber(row, column, value, format);
  }

  XlsxBook& book;
  const XlsxFormat titleFormat;
  const XlsxFormat boldFormat;
  const XlsxFormat plainFormat;
  const XlsxFormat entityNumberFormat;
  const XlsxFormat entityFormat;
  const XlsxFormat cellFormat;
  QString currentType;
  QString labelType;
};

}  // namespace

ReportExportStatus ReportVariablesExporter::exportWorkbook(const QString& path, const ReportContent& content) {
  XlsxBook book(path);
  bool ok = book.addSheet(content.title);
  if (ok) ok = SheetWriter(book, reportFont, QColor(reportColour)).write(content);
  const bool closed = book.close();
  if (ok && closed) return {};
  QFile::remove(path);
  return ReportExportStatus::failure(book.error().isEmpty() ? tr("Cannot write %1").arg(path) : book.error());
}
