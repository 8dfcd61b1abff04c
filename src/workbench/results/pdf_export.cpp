/*
 * Builds one self-contained HTML page from a ResultTable and has Qt's text document print it to a
 * PDF file. The page lists the descriptive texts first, skipping settings the table does not have,
 * then the header grid and the body. Text from the table is escaped on its way in by the small
 * helpers, so that markup characters in titles or labels show as written. Failures come back as an
 * ExportOutcome with a message.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

#include "display_texts.h"
#include "result_writers.h"
#include "text_export.h"

namespace {

QString html(const QString& text) { return QString::fromStdString(escapeMarkup(text.toStdString())); }

// The headings read as the report view shows them, in the interface language.
QString word(const char* text) { return QCoreApplication::translate("ReportWindow", text); }

// Both values go into one arg() call, which replaces the markers in a single pass; a "%1" inside
// the text is therefore left alone.
QString heading(const QString& text) { return QString("<%1>%2</%1>").arg("h2", html(text)); }
QString paragraph(const QString& value) { return QString("<%1>%2</%1>").arg("p", html(value)); }

}  // namespace

QString resultPdfHtml(const ResultTable& table) {
  QString out = "<!DOCTYPE html><html><head><style>";
  out += "table {border-collapse: collapse; width: 100%;}";
  out += "th {background-color: #808080; border: 1px solid black; padding: 8px; text-align: center;}";
  out += "td {border: 1px solid black; padding: 8px; text-align: right;}";
  out += ".totalRow {background-color: #C0C0C0;}";
  out += ".stringCell {text-align: left;}";
  out += "</style></head><body>";
  out += heading(word("Title")) + paragraph(table.title);
  out += heading(word("Database")) + paragraph(table.database);
  out += heading(word("Geographic Area")) + paragraph(vor::results::universeTitle(table.geographicArea));
  if (table.hasTally) out += heading(word("Tally")) + paragraph(table.tally);
  if (table.hasWeight) out += heading(word("Weight")) + paragraph(table.weight);
  if (table.hasFilter) out += heading(word("Filter")) + paragraph(table.filter);
  if (table.hasUniversalFilter) out += heading(word("Universal Filter")) + paragraph(table.universalFilter);
  // No blank before the parenthesis here, unlike the report view.
  if (table.hasSort)
    out += heading(word("Sorted (").replace(" (", "(") + vor::results::sortOrderTitle(table.sortOrder) + word(") by")) +
           paragraph(table.sortVariable);
  // An area list names its entity and key; other tables name the measured or first variable and
  // then one "by" line for each further one.
  if (table.isAreaList) {
    out += heading(word("Entity")) + paragraph(table.entity);
    out += heading(word("Key")) + paragraph(table.key);
  } else {
    out += heading(table.isCrosstab ? word("Crosstab") : vor::results::resultTypeTitle(table.resultType));
    out += paragraph(word("of ") + table.ofVariable);
    for (const QString& by : table.byVariables) out += paragraph(word("by ") + by);
  }
  out += "<br><table>";
  for (std::size_t r = 0; r < table.headerTexts.size(); ++r) {
    out += "<tr>";
    // The spans hold columns first, rows second. The title is filled in last because chained arg()
    // calls would otherwise take a "%2" within it for a marker.
    for (std::size_t c = 0; c < table.headerTexts[r].size(); ++c)
      out += QString("<th colspan=\"%1\" rowspan=\"%2\">%3</th>")
                 .arg(table.headerSpans[r][c].first)
                 .arg(table.headerSpans[r][c].second)
                 .arg(html(table.headerTexts[r][c]));
    out += "</tr>";
  }
  // `totalRows` has one flag per row and `stringCells` one per cell, so both must keep the shape
  // of `cellTexts`.
  for (std::size_t r = 0; r < table.cellTexts.size(); ++r) {
    out += table.totalRows[r] ? "<tr class=\"totalRow\">" : "<tr>";
    for (std::size_t k = 0; k < table.cellTexts[r].size(); ++k)
      out += QString(table.stringCells[r][k] ? "<td class=\"stringCell\">%1</td>" : "<td>%1</td>")
                 .arg(html(table.cellTexts[r][k]));
    out += "</tr>";
  }
  out += "</table></body></html>";
  return out;
}

// Checks the folder first, so that a wrong path gets its own message before any layout work is
// done. An empty outcome means success.
ExportOutcome exportResultPdf(ResultTable table, const QString& path) {
  const QFileInfo target(path);
  if (!target.absoluteDir().exists())
    return ExportOutcome::failure(QString("Cannot write %1: the folder does not exist").arg(path));
  QTextDocument document;
  document.setDefaultFont(QFont("DejaVu Sans"));
  // Column titles break between words only: a column is at least as wide as its longest word.
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  // The document gets no page size of its own, so print() lays it out for the printer's page;
  // format, page size and margins must be set before that call.
  document.setHtml(resultPdfHtml(table));
  QPrinter printer(QPrinter::PrinterResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(path);
  printer.setPageMargins(QMarginsF(10, 10, 10, 10));
  document.print(&printer);
  // print() returns nothing, so success is judged by the printer's state and by a file that exists
  // and is not empty.
  const QFileInfo written(path);
  if (printer.printerState() == QPrinter::Error || !written.exists() || written.size() == 0)
    return ExportOutcome::failure(QString("Cannot write %1").arg(path));
  return {};
}
