#include "report_variables_exporter.h"

#include <QSaveFile>
#include <QTextDocument>

#include "text/gui_fonts.h"

namespace {

ReportExportStatus writeUtf8(const QString& path, const QString& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return ReportExportStatus::failure(QObject::tr("Cannot write %1: %2").arg(path, file.errorString()));
  const QByteArray bytes = text.toUtf8();
  if (file.write(bytes) != bytes.size() || !file.commit())
    return ReportExportStatus::failure(QObject::tr("Cannot write %1: %2").arg(path, file.errorString()));
  return {};
}

}  // namespace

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
    return writeUtf8(path, document.toHtml("utf-8"));
  }
  document.setHtml(reportMarkup(content, true));
  return printToPdf(path, &document, QPageLayout::Landscape);
}
