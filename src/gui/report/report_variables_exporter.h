#pragma once

// Writes the dictionary report of entities and variables as a workbook, plain text, CSV, HTML or
// PDF. Every text goes out as UTF-8; markup and CSV fields are escaped and quoted.

#include <QString>

#include "report_file_exporter.h"

class ReportVariablesExporter : public ReportFileExporter {
  Q_OBJECT

 public:
  ReportVariablesExporter() = default;

  ReportExportStatus exportWorkbook(const QString& path, const ReportContent& content) override;
  // Kind 1 text, 2 CSV, 3 HTML, any other a PDF.
  ReportExportStatus exportDocument(int kind, const QString& path, const ReportContent& content) override;

  // The markup the HTML and PDF forms are made from; the PDF form uses smaller sizes.
  QString reportMarkup(const ReportContent& content, bool forPdf) const;
  static QString plainText(const ReportContent& content);
  static QString csvText(const ReportContent& content);

  const QString reportColour = headerColour;
  const QString reportFont = fontFamily;
  const QString htmlFont = QStringLiteral("Times");
};
