/*
 * Turns a check result and the report's content into text, CSV, HTML or PDF. The check result must
 * be set before an export, since kind() and messages() read it and decide which sections the
 * markup has. Text and CSV are joined directly from the content, while HTML and PDF both pass
 * through a text document.
 */
#include "report_lookups_exporter.h"

#include <QCoreApplication>
#include <QTextDocument>

#include "model/report_lookup.h"

ReportLookupsExporter::ReportLookupsExporter() = default;

// Without a check result the kind is CONSISTENCY_NONE, so neither the message section nor the
// frequency section is written.
int ReportLookupsExporter::kind() const { return data_ == nullptr ? CONSISTENCY_NONE : data_->getConsistency(); }

QStringList ReportLookupsExporter::messages() const {
  return data_ != nullptr && data_->errorMessages() != nullptr ? *data_->errorMessages() : QStringList();
}

ReportExportStatus ReportLookupsExporter::exportDocument(int kind, const QString& path, const ReportContent& content) {
  if (kind == Text || kind == Csv) {
    QString text = kind == Text ? textDocument(content) : csvDocument(content);
    // As the plain text of a document: non-breaking spaces are plain ones.
    text.replace(QChar::Nbsp, ' ');
    return writeUtf8(path, text);
  }
  QTextDocument document;
  if (kind == Html) {
    QFont font;
    font.setFamily(pageFont);
    document.setDefaultFont(font);
    document.setHtml(reportHtml("14", "12", content, false));
    // The file gets the document's own rendering of the markup, not the string from reportHtml();
    // the charset it names matches the UTF-8 written.
    return writeUtf8(path, document.toHtml("utf-8"));
  }
  document.setHtml(reportHtml("14", "12", content, true));
  return printToPdf(path, &document, QPageLayout::Portrait);
}

QString ReportLookupsExporter::csvDocument(const ReportContent& content) const {
  const QString empty = csvField(QString());
  const QString blankLine = repeatedLine(13, ',', empty);
  QString out = blankLine;
  out += empty + ',' + csvField(content.heading) + ',' + empty + ',' + empty + ',' + empty + '\n';
  out += blankLine;
  // The empty field keeps a field of its own before the label, so that the line reads back.
  for (int i = 0; i < content.info.size(); ++i)
    out +=
        ',' + empty + ',' + csvField(content.infoLabel(i)) + ',' + empty + ',' + csvField(content.infoValue(i)) + '\n';
  out += blankLine;
  return out + csvTableRows("\n", ",", content) + "\n\n";
}

QString ReportLookupsExporter::textDocument(const ReportContent& content) const {
  QString out = "\n\n" + content.heading + "\n\n";
  // The info lines follow table rows 2 to 4, so index 2, the lookup file, is the one that gets
  // three tabs.
  for (int i = 0; i < content.info.size(); ++i)
    out += content.infoLabel(i) + (i >= 2 ? "\t\t\t" : "\t\t") + content.infoValue(i) + '\n';
  return out + tabbedTableRows("\n", 1, content) + "\n\n";
}
