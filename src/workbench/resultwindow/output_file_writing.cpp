/*
 * Writes the file a program asked for with its table and answers a translated notice of success or
 * failure. The path is made absolute and its folder checked, then the file type or the suffix
 * picks the writer, and unsupported combinations are turned down before anything is opened.
 * Display tables feed the CSV, workbook and PDF writers; the SIDRA format goes from the engine's
 * output straight to the engine's exporter.
 */
#include "output_file_writing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "result_writers.h"
#include "tfrm_project.h"
#include "vorengine/exporter.h"
#include "vorengine/output.h"

namespace {

// Borrows the translation context of ProcessTable, the window that shows these notices.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ProcessTable)
};

enum class Writer { Csv, Workbook, Pdf, Sidra, None };

// The CSV and SIDRA types decide by themselves; for other types the suffix does, in any letter
// case, so "Report.XLSX" gives a workbook.
Writer writerFor(eOutputFileType type, const QString& path) {
  if (type == OUTPUT_FILE_CSV) return Writer::Csv;
  if (type == OUTPUT_FILE_SIDRA) return Writer::Sidra;
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "xls" || suffix == "xlsx") return Writer::Workbook;
  if (suffix == "pdf") return Writer::Pdf;
  if (suffix == "csv") return Writer::Csv;
  return Writer::None;
}

// The table's rows after the file's own: the header is written once, by the first run.
ExportOutcome appendCsv(const ResultTable& table, const QString& path) {
  // With no file to append to, the table is written whole, header included.
  if (!QFileInfo::exists(path)) return exportResultCsv(table, path, false);
  QTemporaryDir scratch;
  if (!scratch.isValid()) return ExportOutcome::failure(scratch.errorString());
  const QString whole = scratch.filePath("table.csv");
  // The ordinary CSV writer produces the complete table in a scratch folder, so appended rows get
  // the same quoting and line ends as a fresh file. The folder disappears with `scratch` on
  // return.
  const ExportOutcome written = exportResultCsv(table, whole, false);
  if (!written.success) return written;
  QFile source(whole);
  if (!source.open(QIODevice::ReadOnly)) return ExportOutcome::failure(source.errorString());
  // Drops the header line; what is left in the file are the rows to append.
  source.readLine();
  const QByteArray rows = source.readAll();
  QFile target(path);
  if (!target.open(QIODevice::Append)) return ExportOutcome::failure(target.errorString());
  if (target.write(rows) != rows.size()) return ExportOutcome::failure(target.errorString());
  return {};
}

ExportOutcome writeSidra(TVorOutput* output, const QString& path) {
  // The engine's exporter reports failure by exception, which is turned into an outcome here so
  // that it does not reach the window's event handling.
  try {
    vor::createExporter("SIDRA")->exportOutput(output, path.toStdString(), false);
  } catch (const std::exception& e) {
    return ExportOutcome::failure(QString::fromStdString(e.what()));
  }
  return {};
}

}  // namespace

// `output` must carry an output file configuration, since it is dereferenced without a check.
QString writeOutputFile(TVorOutput* output, const ResultTableMap& tables, const QString& displayName) {
  const TVorOutputFileConfig& file = *output->options().outputFile;
  QString path = QString::fromStdString(file.path);
  // A relative path counts from the project's working folder, not from the process's current one:
  // "out/a.csv" under "/work" becomes "/work/out/a.csv".
  if (QFileInfo(path).isRelative()) path = QDir::cleanPath(QDir(TfrmProject::workDir()).absoluteFilePath(path));
  // Missing folders are not created; the notice names the path instead.
  if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
    return Texts::tr("ERROR: Especified path doesn't exist") + path;
  const Writer writer = writerFor(file.fileType, path);
  if (writer == Writer::None) return Texts::tr("This window does not write files of this format: ") + path;
  const bool append = file.overwrite == OUTPUT_FILE_APPEND;
  // Tested before any writer runs, because the other writers would replace the file that was meant
  // to grow.
  if (append && writer != Writer::Csv)
    return Texts::tr("This format cannot be appended to; the file was left as it was: ") + path;
  const ResultTable table = tables.value(displayName);
  ExportOutcome outcome;
  switch (writer) {
    case Writer::Csv:
      outcome = append ? appendCsv(table, path) : exportResultCsv(table, path, false);
      break;
    case Writer::Workbook:
      // The whole map goes in, but the single name limits the workbook to one sheet.
      outcome = exportResultXlsxFormatted(tables, {displayName}, path);
      break;
    case Writer::Pdf:
      outcome = exportResultPdf(table, path);
      break;
    case Writer::Sidra:
      outcome = writeSidra(output, path);
      break;
    // Already answered above; the case only completes the switch.
    case Writer::None:
      break;
  }
  if (!outcome.success) return Texts::tr("ERROR: %1 could not be written: %2").arg(path, outcome.error);
  return Texts::tr("Table result was exported directly on: ") + path;
}
