#pragma once

// The result writers: stateless operations from display tables to files. Each returns whether
// the whole file was written and, if not, the reason; the calling window tells the user.

#include <QString>
#include <QStringList>

#include "export_outcome.h"
#include "result_table.h"

// Column titles after their first "." (area lists with `areaListNames`: the source's column names
// before their first "."), then the raw body; quoted where a field needs it.
ExportOutcome exportResultCsv(ResultTable table, const QString& path, bool areaListNames);
ExportOutcome exportResultXml(ResultTable table, const QString& path);
ExportOutcome exportResultPdf(ResultTable table, const QString& path);
// One sheet per name, in order; a name missing from the map gives an empty table's sheet.
ExportOutcome exportResultXlsx(ResultTableMap tables, QStringList names, const QString& path);
ExportOutcome exportResultXlsxFormatted(ResultTableMap tables, QStringList names, const QString& path);

// The HTML that the PDF writer lays out.
QString resultPdfHtml(const ResultTable& table);
