#pragma once

// The base of the report file exporters: their look, the dispatch by export kind and the text and
// PDF services the forms share.

#include <QObject>
#include <QPageLayout>
#include <QString>

#include "report_content.h"

class QTextDocument;

class ReportFileExporter : public QObject {
  Q_OBJECT

 public:
  // The export kinds; a report window maps file suffixes onto them.
  enum Kind { Xlsx = 0, Text = 1, Csv = 2, Html = 3, Pdf = 4 };

  ReportFileExporter() = default;

  // Kind 0 writes the workbook, every other kind a document.
  ReportExportStatus exportReport(int kind, const QString& fileName, const ReportContent& content);

  virtual ReportExportStatus exportWorkbook(const QString& path, const ReportContent& content) = 0;
  virtual ReportExportStatus exportDocument(int kind, const QString& path, const ReportContent& content) = 0;

  // `count` tokens, each followed by the separator, the last separator cut, then "\n".
  static QString repeatedLine(int count, QChar separator, const QString& token);
  static QString tabs(int count);
  // The tabs after a cell of a text report's 1-based column, `count` times the column's factor.
  static QString columnTabs(int column, int count);
  // An RFC 4180 field: quoted when empty or when it holds a comma, a quote or a line break. A text
  // that begins with "=", "+", "-" or "@" and is not a number gets a leading apostrophe first.
  static QString csvField(const QString& cell);

  // The body rows of the administration tool's reports, from row `skipRows` on.
  // Each cell trimmed and followed by `columnTabs` of its 1-based column, the last cell included.
  static QString txtColumnRows(const QString& lineEnd, int tabUnit, const ReportContent& content);
  // Each cell trimmed, quoted as a CSV field and followed by the separator, the last one included.
  static QString csvTableRows(const QString& lineEnd, const QString& separator, const ReportContent& content);
  // Starts with the line end; every cell but the first, untrimmed, followed by two tabs per unit.
  static QString tabbedTableRows(const QString& lineEnd, int tabUnit, const ReportContent& content);
  // Replaces the file with the text in UTF-8 without BOM; the old file stays when writing fails.
  static ReportExportStatus writeUtf8(const QString& path, const QString& text);
  // Prints the document to an A4 PDF file; fails, leaving no file, when the file cannot be written.
  static ReportExportStatus printToPdf(const QString& fileName, QTextDocument* document,
                                       QPageLayout::Orientation orientation);

  const QString headerColour = QStringLiteral("#C0C0C0");
  const QString fontFamily = QStringLiteral("Tahoma");
};
