// The markup of the HTML and PDF forms of the lookup check report. Every text from the report
// or the lookup file is escaped.
#include <QCoreApplication>

#include "lookup_message.h"
#include "model/report_lookup.h"
#include "report_lookups_exporter.h"

namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Looks texts up in the translation context of ReportFileExporter, so a translation filed under
// this class's own name would not be found.
QString exporterText(const char* text) { return QCoreApplication::translate("ReportFileExporter", text); }

QString emptyCells(int count) {
  QString cells;
  for (int i = 0; i < count; ++i) cells += "<td></td>";
  return cells;
}

// A cell's end, nine empty cells and the row's end.
const QString kRowTail = "</td>" + emptyCells(9) + "</tr>";

}  // namespace

// Builds one table for the whole report: identification first, then messages, then frequencies,
// with CONSISTENCY_ALL giving both sections. The section methods return bare rows, so they are
// valid only between the table tags written here.
QString ReportLookupsExporter::reportHtml(const QString& headSize, const QString& bodySize,
                                          const ReportContent& content, bool forPdf) const {
  QString head = headSize;
  QString body = bodySize;
  QString padding = "3";
  // A PDF ignores the sizes passed in: the caller's "14" and "12" apply to HTML only, and the PDF
  // body is set in 8.
  if (forPdf) {
    head = "10";
    body = "8";
    // Long paths would otherwise push the frequency table off the page.
    if (data_ != nullptr && data_->dataFileValue().size() > 85 && kind() == FREQUENCY_FIELD) padding = "1";
  }
  QString out = "<h1 style=\"font-family:" + pageFont + ";\" align=left>" + escaped(content.heading) + "</h1>";
  out += "<table style=\"width:100%; font-family:" + pageFont + ";border-color:red\" cellspacing=\"0\" cellpadding=\"" +
         padding + "\" border=\"0\">";
  out += forPdf ? keyValueRowsPdf(body, content) : keyValueRowsHtml(head, body, content);
  if (kind() == CONSISTENCY_CHECK || kind() == CONSISTENCY_ALL) out += errorsHtml(head, body, forPdf);
  if (kind() == FREQUENCY_FIELD || kind() == CONSISTENCY_ALL) out += frequenciesHtml(head, body, forPdf);
  return out + "</table>";
}

// Each line has a label cell, two spacer cells and a value cell, the same first four columns that
// the message and frequency rows use, so that values line up with the texts below.
QString ReportLookupsExporter::keyValueRowsHtml(const QString& headSize, const QString& bodySize,
                                                const ReportContent& content) const {
  QString out;
  for (int i = 0; i < content.info.size(); ++i)
    out += "<tr><td style=\"font-family:" + pageFont + ";font-size:" + headSize +
           "px;background-color:" + reportColour + ";\"><b>" + escaped(content.infoLabel(i)) +
           "</b>&nbsp;&nbsp;&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td style=\"font-size:" + bodySize + "px;\" >" +
           escaped(content.infoValue(i)) + "</td></tr>";
  return out + "<tr></tr><tr></tr><tr></tr>";
}

// Label and value share the body size here, and the value spans 55 columns like the texts of the
// other PDF sections.
QString ReportLookupsExporter::keyValueRowsPdf(const QString& bodySize, const ReportContent& content) const {
  QString out = "<tr></tr>";
  for (int i = 0; i < content.info.size(); ++i)
    out += "<tr><td style=\"font-family:" + pageFont + ";font-size:" + bodySize +
           "px;background-color:" + reportColour + ";\"><b>" + escaped(content.infoLabel(i)) +
           "</b>&nbsp;&nbsp;&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td colspan=\"55\" style=\"font-size:" + bodySize +
           "px;\" >" + escaped(content.infoValue(i)) + "</td></tr>";
  return out + "<tr></tr><tr></tr>";
}

QString ReportLookupsExporter::errorsHtml(QString headSize, const QString& bodySize, bool forPdf) const {
  // On a PDF the headings take the body size, which is why headSize is a copy that can be
  // overwritten.
  if (forPdf) headSize = bodySize;
  // In HTML the heading's 10 columns cover the message cell and the nine empty cells of kRowTail:
  // 1 + 2 + 10 makes 13 columns, as many as the 1 + 2 + 1 + 9 cells of a message row. Change the
  // span and the tail together.
  const QString span = forPdf ? "55" : "10";
  QString out = "<tr><td align=\"left\" style=\"font-weight:bold;font-size:" + headSize +
                "px;background-color:#C0C0C0\">" + escaped(exporterText("Record")) +
                "</td><td>&nbsp;</td><td>&nbsp;</td><td colspan=\"" + span +
                "\" align=\"left\" style=\"font-weight:bold;font-size:" + headSize + "px;background-color:#C0C0C0;\">" +
                escaped(exporterText("Error Message")) + "</td></tr>" + (forPdf ? "" : "<tr></tr>");
  const QStringList entries = messages();
  for (const QString& entry : entries) {
    const LookupMessage message = LookupMessage::split(entry);
    // The record is written as the number parsed from the entry, whereas the window shows its
    // text. The message cell is left open here because kRowTail closes it.
    out += "<tr><td style=\"font-size:" + bodySize + "px\">" + QString::number(message.recordNumber()) +
           "</td><td></td><td></td>" +
           (forPdf ? "<td colspan=\"55\" style=\"font-size:" + bodySize + "px\">" : "<td style=\" font-size:12px\">") +
           escaped(message.text) + kRowTail;
  }
  // Also reached when the check result has no message list, since messages() then returns an empty
  // one. The notice stands in the record column, and the empty cells keep the row as wide as a
  // message row.
  if (entries.isEmpty())
    out += "<tr><td style=\"font-size:" + bodySize + "px\">" + escaped(exporterText("No error messages")) +
           "</td><td></td><td></td><td style=\"font-size:" + (forPdf ? bodySize : "12") + "px\"></td>" + emptyCells(9) +
           "</tr>";
  return out + "<tr></tr>";
}

// Uses data_ without a null check, which holds because reportHtml() calls it only for kinds that
// kind() cannot return without a check result.
QString ReportLookupsExporter::frequenciesHtml(QString headSize, const QString& bodySize, bool forPdf) const {
  if (forPdf) headSize = bodySize;
  // The QString around the conditional is needed: two plain character pointers cannot be joined
  // with a plus sign.
  QString out = "<tr><td align=\"left\" style=\"font-weight:bold;" + QString(forPdf ? "" : " ") +
                "font-size:" + headSize + "px;background-color:#C0C0C0\">" + escaped(exporterText("Value")) +
                "</td><td>&nbsp;</td><td>&nbsp;</td><td colspan=\"" + (forPdf ? "55" : "10") +
                "\" align=\"left\" style=\"font-weight:bold;font-size:" + headSize + "px;background-color:#C0C0C0;\">" +
                escaped(exporterText("Count")) + "</td></tr>" + (forPdf ? "" : "<tr></tr>");
  // The tree holds pointers to the counts, so whoever owns them must keep them alive until the
  // export is done.
  for (const auto& [value, count] : data_->frequenciesTree())
    out += "<tr><td style=\"font-size:" + bodySize + "px\">" + escaped(value) + "</td><td></td><td></td><td " +
           (forPdf ? "colspan=\"55\" " : "") + "style=\"font-size:" + bodySize + "px\">" + QString::number(*count) +
           kRowTail;
  return out + "<tr></tr>";
}
