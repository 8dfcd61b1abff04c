/*
 * Turns report content into a text, CSV, HTML or PDF file; the first two are written from plain
 * strings, the other two go through a QTextDocument filled from the same markup builder.
 */
#include "report_variables_exporter.h"

#include <QTextDocument>

#include "text/gui_fonts.h"

ReportExportStatus ReportVariablesExporter::exportDocument(int kind, const QString& path,
                                                           const ReportContent& content) {
  if (kind == Text || kind == Csv) {
    QString text = kind == Text ? plainText(content) : csvText(content);
    // A rich-text document would turn non-breaking spaces into plain ones; the files keep that.
    text.replace(QChar::Nbsp, ' ');
    return writeUtf8(path, text);
  }
  QTextDocument document;
  if (kind == Html) {
    document.setDefaultFont(GuiFonts::font(fontFamily, 8));
    document.setHtml(reportMarkup(content, false));
    // Qt generates this HTML anew from the document, so it differs from what reportMarkup
    // returned.
    return writeUtf8(path, document.toHtml("utf-8"));
  }
  document.setHtml(reportMarkup(content, true));
  return printToPdf(path, &document, QPageLayout::Landscape);
}
