// The markup of the HTML and PDF forms of the dictionary report.
#include "report_row_kind.h"
#include "report_variables_exporter.h"

namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

const QString kLight = QStringLiteral("#FFFFFF");

}  // namespace

// Builds the page in three parts: the heading, a small table with the first `info` pair, and the
// report table with titles, a blank row and the data rows. Both forms share the markup and differ
// only in font sizes; the PDF gets the smaller ones.
QString ReportVariablesExporter::reportMarkup(const ReportContent& content, bool forPdf) const {
  const QString infoSize = forPdf ? "10" : "14";
  const QString cellSize = forPdf ? "8" : "14";
  const QString titleSize = forPdf ? "8" : "12";

  QString out = "<h1 style=\"font-family:" + htmlFont + ";\" align=left>" + escaped(content.heading) + "</h1>";

  out += "<table style=\"width:100%; margin-top:20px; font-family:" + htmlFont +
         ";border-collapse:collapse; border-spacing:0; border-color:red\" cellspacing=\"0\" cellpadding=\"3\" "
         "border=\"0\" ><tr><td>&nbsp;</td><td style='background-color:" +
         kLight + ";'><p style='font-size:" + infoSize + "px; font-weight:bold; margin-left:1em; margin-right:2em'>" +
         escaped(content.infoLabel(0)) + "</td><td><p style='font-size:" + infoSize + "px;'>" +
         escaped(content.infoValue(0)) + "</td></tr><tr></tr></table>";

  out += "<table style=\"width:100%; font-family:" + htmlFont +
         "; margin-top:15px; border-collapse:collapse; border-color:gray\" cellspacing=\"0\" cellpadding=\"0\" "
         "border=\"0\"><tr>";
  for (const QString& header : content.headers)
    out += "<td align=\"left\"><p style=\"font-weight:bold; font-size:" + titleSize +
           "px; padding:5px; margin-left:2px;margin-right:2px \">" + escaped(header) + "</p></td>";
  out += "</tr><tr><td><p style=\"font-size:" + titleSize +
         "px; margin-top:1px;margin-bottom:1px \">&nbsp;</p></td></tr>";

  // Carries from the first cell of a label heading row to its third, the one that holds the
  // heading text and is set bold.
  bool headingPending = false;
  // The rows before `skipRows` are the window's own header, already written above from `heading`,
  // `info` and `headers`.
  for (int r = qMax(0, content.skipRows); r < content.rows.size(); ++r) {
    const ReportRow& row = content.rows[r];
    // The kind is read with the first cell trimmed: `2` makes an entity row, `2.1` a variable row,
    // an empty first cell a label heading or a label.
    const ReportRowKind kind = reportRowKind(row, true);
    bool entityRow = false;
    out += "<tr>";
    for (int i = 0; i < row.size(); ++i) {
      QString size = cellSize;
      bool bold = false;
      QString background = kLight;
      // An entity's number gets only the background; `entityRow` then lets the cells after it take
      // the background, bold type and title size as well.
      if (i == 0 && kind == ReportRowKind::Entity) {
        background = reportColour;
        entityRow = true;
      } else if (i == 0 && kind == ReportRowKind::LabelHeading) {
        bold = true;
        headingPending = true;
      } else if (i == 2 && headingPending) {
        bold = true;
        headingPending = false;
      } else if (entityRow) {
        size = titleSize;
        bold = true;
        background = reportColour;
      }
      out += "<td align=\"left\"><p style='font-size:" + size + "px;background-color:" + background +
             ";font-weight:" + (bold ? "bold" : "normal") +
             ";margin-top:2px;margin-bottom:2px;margin-left:2px;margin-right:2px'>" + escaped(row[i].text.trimmed()) +
             "</p></td>";
    }
    out += "</tr>";
  }
  return out + "</table>";
}
