#pragma once

// Writes the report of a lookup check as a workbook, plain text, CSV, HTML or PDF. The title and
// the identification lines come from the report's table, the messages and counts from the check
// result. Every text goes out as UTF-8; markup is escaped and CSV fields quoted where needed.

#include <QString>

#include "report/report_file_exporter.h"
#include "xlsx/xlsx_book.h"

class ReportLookup;

class ReportLookupsExporter : public ReportFileExporter {
  Q_OBJECT

 public:
  ReportLookupsExporter();

  // The check result the next export reads its kind, messages and counts from.
  void setReportLookup(const ReportLookup* data) { data_ = data; }

  ReportExportStatus exportWorkbook(const QString& path, const ReportContent& content) override;
  // Kind 1 text, 2 CSV, 3 HTML, any other a PDF.
  ReportExportStatus exportDocument(int kind, const QString& path, const ReportContent& content) override;

  // The markup of the HTML page, or with `forPdf` of the PDF document (smaller sizes).
  QString reportHtml(const QString& headSize, const QString& bodySize, const ReportContent& content, bool forPdf) const;
  QString csvDocument(const ReportContent& content) const;
  QString textDocument(const ReportContent& content) const;

  const QString reportColour = headerColour;
  const QString workbookFont = fontFamily;
  const QString pageFont = QStringLiteral("Times");

 private:
  void buildFormats();
  // Each returns the next free row (from 1, as the workbook counts); `ok` turns false on a failed write.
  int writeErrorsXlsx(XlsxBook& book, int kind, int row, bool& ok) const;
  void writeFrequenciesXlsx(XlsxBook& book, int kind, int row, bool& ok);
  QString keyValueRowsHtml(const QString& headSize, const QString& bodySize, const ReportContent& content) const;
  QString keyValueRowsPdf(const QString& bodySize, const ReportContent& content) const;
  QString errorsHtml(QString headSize, const QString& bodySize, bool forPdf) const;
  QString frequenciesHtml(QString headSize, const QString& bodySize, bool forPdf) const;
  int kind() const;
  QStringList messages() const;

  const ReportLookup* data_ = nullptr;
  XlsxFormat titleFormat;
  XlsxFormat headerFormat;
  XlsxFormat leftFormat;
  XlsxFormat rightFormat;
};
