/*
 * Routes a report to the subclass's workbook or document writer and supplies the pieces the
 * document forms are built from. The row builders read the content from `skipRows` on and return
 * text, using `columnTabs` for tab gaps and `csvField` for quoting. Finished text goes to disk
 * through `writeUtf8`, a laid-out document through `printToPdf`; both report failure in the
 * returned status.
 */
#include "report_file_exporter.h"

#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

#include "files/util_file.h"
#include "text/gui_fonts.h"

ReportExportStatus ReportFileExporter::exportReport(int kind, const QString& fileName, const ReportContent& content) {
  return kind == Xlsx ? exportWorkbook(fileName, content) : exportDocument(kind, fileName, content);
}

// Four tokens `a` with a comma give `a,a,a,a` and a line feed; a count of 0 gives only the line
// feed, since there is no separator to cut.
QString ReportFileExporter::repeatedLine(int count, QChar separator, const QString& token) {
  QString line;
  for (int i = 0; i < count; ++i) line += token + separator;
  const int last = line.lastIndexOf(separator);
  if (last >= 0) line.truncate(last);
  return line + "\n";
}

QString ReportFileExporter::tabs(int count) { return QString(qMax(0, count), QChar('\t')); }

// Column 3 with a count of 1 gives 9 tabs; a column outside 1 to 13 falls back to a factor of 2.
QString ReportFileExporter::columnTabs(int column, int count) {
  static const int kFactors[] = {1, 5, 9, 1, 1, 2, 2, 2, 1, 1, 3, 1, 1};
  const int factor = column >= 1 && column <= 13 ? kFactors[column - 1] : 2;
  return tabs(count * factor);
}

QString ReportFileExporter::csvField(const QString& cell) {
  // A spreadsheet runs a text that begins with one of these as a formula; the apostrophe keeps it
  // text. Numbers, the negative ones too, stay numbers.
  static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
  QString text = cell;
  // `=A1` becomes `'=A1`, while `-5` and `-1.5e3` match the number pattern and stay as they are.
  if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front()) && !number.match(text).hasMatch())
    text.prepend(QLatin1Char('\''));
  // An empty text goes on to the quoting below and comes out as two quotes.
  if (!text.isEmpty() && !text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
    return text;
  return '"' + QString(text).replace('"', "\"\"") + '"';
}

QString ReportFileExporter::txtColumnRows(const QString& lineEnd, int tabUnit, const ReportContent& content) {
  QString out;
  // A negative `skipRows` counts as 0, and one beyond the last row leaves the text empty.
  for (int r = qMax(0, content.skipRows); r < content.rows.size(); ++r) {
    const ReportRow& row = content.rows[r];
    for (int c = 0; c < row.size(); ++c) out += row[c].text.trimmed() + columnTabs(c + 1, tabUnit);
    out += lineEnd;
  }
  return out;
}

QString ReportFileExporter::csvTableRows(const QString& lineEnd, const QString& separator,
                                         const ReportContent& content) {
  QString out;
  for (int r = qMax(0, content.skipRows); r < content.rows.size(); ++r) {
    for (const ReportCell& cell : content.rows[r]) out += csvField(cell.text.trimmed()) + separator;
    out += lineEnd;
  }
  return out;
}

QString ReportFileExporter::tabbedTableRows(const QString& lineEnd, int tabUnit, const ReportContent& content) {
  // Column 8's factor is two tabs per unit.
  const QString gap = columnTabs(8, tabUnit);
  QString out = lineEnd;
  for (int r = qMax(0, content.skipRows); r < content.rows.size(); ++r) {
    const ReportRow& row = content.rows[r];
    for (int c = 1; c < row.size(); ++c) out += row[c].text + gap;
    out += lineEnd;
  }
  return out;
}

ReportExportStatus ReportFileExporter::writeUtf8(const QString& path, const QString& text) {
  QString error;
  if (!UtilFile::replaceFile(path, text.toUtf8(), &error))
    return ReportExportStatus::failure(tr("Cannot write %1: %2").arg(path, error));
  return {};
}

ReportExportStatus ReportFileExporter::printToPdf(const QString& fileName, QTextDocument* document,
                                                  QPageLayout::Orientation orientation) {
  // The printer says nothing when it cannot write, so the file is tried first.
  QFile probe(fileName);
  if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return ReportExportStatus::failure(tr("Cannot write %1: %2").arg(fileName, probe.errorString()));
  // Closed before the printer opens the same path. Truncating has left the file empty, so a size
  // of 0 after printing shows that the printer wrote nothing.
  probe.close();
  QPrinter printer(QPrinter::PrinterResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageOrientation(orientation);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(fileName);
  printer.setPageMargins(QMarginsF(5, 10, 5, 10), QPageLayout::Millimeter);
  GuiFonts::mapFamilies(*document);
  document->print(&printer);
  // The empty file is removed, so a failed export leaves nothing that looks like a report.
  if (QFileInfo(fileName).size() == 0) {
    QFile::remove(fileName);
    return ReportExportStatus::failure(tr("Cannot write %1").arg(fileName));
  }
  return {};
}
