#pragma once

// Writes the report of a database creation run as a workbook, plain text, CSV, HTML or PDF. The
// workbook and the HTML and PDF documents are made from the engine's creation report and the
// run's sources; the text and CSV files from the window's table as it shows it. Every file is
// UTF-8; markup is escaped and CSV fields are quoted.

#include <QString>
#include <QStringList>

#include "report/report_file_exporter.h"
#include "report_creation_sources.h"

class DtoReportRunCreation;
class XlsxBook;

class ReportCreateBddExporter : public ReportFileExporter {
  Q_OBJECT

 public:
  ReportCreateBddExporter() = default;

  // Set by the window before every export.
  void setDto(DtoReportRunCreation* run) { dto = run; }
  void setFileName(const QString& name) { fileName = name; }
  void setSources(const CreationSources& run) { sources = run; }
  // The five headers and values of the window's times rows: date, start, end, duration, state.
  void setTimesTexts(const QStringList& headers, const QStringList& values);

  ReportExportStatus exportWorkbook(const QString& path, const ReportContent& content) override;
  // Kind 1 text, 2 CSV, 3 HTML, 4 PDF.
  ReportExportStatus exportDocument(int kind, const QString& path, const ReportContent& content) override;
  ReportExportStatus writeRunWorkbook(const QString& sheetName, const QString& path, DtoReportRunCreation* run);

  QString textDocument(const ReportContent& content) const;
  QString csvDocument(const ReportContent& content) const;
  QString htmlDocument(const ReportContent& content) const;

 private:
  QString timesHtml() const;
  QString variablesHtml() const;
  bool writeWorkbookCells(XlsxBook& book, const QString& path);

  DtoReportRunCreation* dto = nullptr;
  QString fileName;
  CreationSources sources;
  QStringList timesHeaders;
  QStringList timesValues;
};
