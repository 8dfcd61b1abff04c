/*
 * Turns one creation run into a workbook, text, CSV, HTML or PDF file. The workbook and the HTML
 * read the dataset and the stored sources directly, PDF prints the document built from that HTML,
 * while text and CSV are assembled from the ReportContent passed in. The setters fill the run,
 * file name, sources and times texts that the writers share, so they have to be called before an
 * export. The run is only borrowed, and each pass over its dataset rewinds it first.
 */
#include "report_create_bdd_exporter.h"

#include <QDir>
#include <QTextDocument>

#include "creation_report_cells.h"
#include "model/dto_report_run_creation.h"
#include "report/main_reporter.h"
#include "text/gui_fonts.h"
#include "vorengine/dataset.h"
#include "xlsx/xlsx_book.h"

namespace {

// Patterns for fill, which inserts the text as it is; the callers escape it first.
const QString kHeadingCell = QStringLiteral("<td><h4 style='font-size:12px; background-color: darkgrey;'>%1</h4></td>");
const QString kValueCell = QStringLiteral("<td><p style='font-size:11px;'>%1</p></td>");

// Places the text by hand, so that a "%" in it is never read as a place marker.
QString fill(const QString& pattern, const QString& text) { return QString(pattern).replace("%1", text); }

QString fieldText(TVorDatasetField& field) { return QString::fromStdString(field.asString()); }

}  // namespace

// Text and CSV join all the headers and values given here. The workbook and the HTML use only the
// first four values and take headings and state from CreationReportTexts.
void ReportCreateBddExporter::setTimesTexts(const QStringList& headers, const QStringList& values) {
  timesHeaders = headers;
  timesValues = values;
}

ReportExportStatus ReportCreateBddExporter::exportWorkbook(const QString& path, const ReportContent& content) {
  return writeRunWorkbook(content.title, path, dto);
}

// Keeps the run as dto, so later exports use it too. Sources and times come from earlier setter
// calls; without setTimesTexts the time cells are written empty.
ReportExportStatus ReportCreateBddExporter::writeRunWorkbook(const QString& sheetName, const QString& path,
                                                             DtoReportRunCreation* run) {
  dto = run;
  XlsxBook book(path);
  bool ok = book.addSheet(sheetName);
  if (ok) ok = writeWorkbookCells(book, path);
  // close stands first so that it also runs after a failed sheet or cell; with the operands
  // swapped, a failure would skip it. The error text is read after that.
  ok = book.close() && ok;
  if (!ok) return ReportExportStatus::failure(tr("Cannot write %1: %2").arg(path, book.error()));
  return {};
}

// Each write stands to the left of "&& ok", so it runs even after an earlier one failed, and a
// single failure still makes the result false. A null run or a missing report is no failure: the
// sheet then ends with the column titles.
bool ReportCreateBddExporter::writeWorkbookCells(XlsxBook& book, const QString& path) {
  const XlsxFormat titleFormat = MainReporter::makeFormat("Calibri", 15, true);
  const XlsxFormat headingFormat = MainReporter::makeFormat("Calibri", 12, true, QColor("#a9a9a9"));
  const XlsxFormat valueFormat = MainReporter::makeFormat("Calibri", 12, false);
  const XlsxFormat pathFormat = MainReporter::makeFormat("Calibri", 12, false, QColor("#40e320"));
  const XlsxFormat keyFormat = MainReporter::makeFormat("Calibri", 12, false, QColor("#008b8b"));
  const auto withNumberFormat = [](XlsxFormat format, const QString& numberFormat) {
    format.numberFormat = numberFormat;
    return format;
  };

  const double widths[] = {10, 18, 27, 13, 11, 50};
  for (int column = 0; column < 6; ++column) book.setColumnWidth(column, column, widths[column]);

  // Rows and columns from 0: sheet row 2 is row 1 here.
  bool ok = book.mergeRange(1, 0, 1, 5, dto ? dto->titleReport() : QString(), titleFormat);
  ok = book.mergeRange(3, 0, 3, 4, CreationReportTexts::savedIn(), headingFormat) && ok;
  ok = book.mergeRange(3, 5, 3, 7, QDir::toNativeSeparators(path), pathFormat) && ok;

  const int timesColumns[] = {0, 2, 3, 4, 5};
  // The headings are indexed unchecked, so timesHeadings has to return at least five texts;
  // timesValues.value gives an empty text when its list is shorter.
  const QStringList headings = CreationReportTexts::timesHeadings();
  for (int i = 0; i < 5; ++i) ok = book.writeText(5, timesColumns[i], headings[i], headingFormat) && ok;
  const QStringList numberFormats{"yyyy-mm-dd;@", "h:mm:ss", "h:mm:ss", "h:mm:ss"};
  for (int i = 0; i < 4; ++i)
    ok = book.writeText(6, timesColumns[i], timesValues.value(i), withNumberFormat(valueFormat, numberFormats[i])) && ok;
  ok = book.mergeRange(6, 5, 6, 7, CreationReportTexts::success(), valueFormat) && ok;

  const QList<QPair<QString, QString>> lines = creationSourceLines(sources);
  // Seven lines fill sheet rows 9 to 15, starting one lower than on the window's grid, and row 16
  // stays blank. A ninth line would land on the column titles in row 17.
  for (int i = 0; i < lines.size(); ++i) {
    ok = book.mergeRange(9 + i, 0, 9 + i, 4, lines[i].first, headingFormat) && ok;
    ok = book.mergeRange(9 + i, 5, 9 + i, 7, lines[i].second, valueFormat) && ok;
  }

  const QStringList titles = CreationReportTexts::columnTitles();
  for (int column = 0; column < titles.size(); ++column) ok = book.writeText(17, column, titles[column], headingFormat) && ok;

  const std::shared_ptr<TVorDataset> report = dto ? dto->getReport() : nullptr;
  if (!report) return ok;
  const XlsxFormat countFormat = withNumberFormat(valueFormat, "#0");
  report->rewind();
  for (int row = 18; report->next(); ++row) {
    ok = book.writeText(row, 0, fieldText(*report->field(0)), keyFormat) && ok;
    ok = book.writeText(row, 1, fieldText(*report->field(1)), valueFormat) && ok;
    for (int column = 2; column < 5; ++column) {
      const std::shared_ptr<TVorDatasetField> field = report->field(column);
      // Counts are stored as numbers, not text, and a null one becomes 0 so that the column stays
      // numeric.
      ok = book.writeNumber(row, column, field->isNull() ? 0.0 : field->asReal(), countFormat) && ok;
    }
    ok = book.writeText(row, 5, creationreport::fileText(*report->field(5)), keyFormat) && ok;
  }
  return ok;
}

ReportExportStatus ReportCreateBddExporter::exportDocument(int kind, const QString& path,
                                                           const ReportContent& content) {
  if (kind == Text) return writeUtf8(path, textDocument(content));
  if (kind == Csv) return writeUtf8(path, csvDocument(content));
  // Whatever is not Text, Csv or Html ends as PDF. The HTML file is Qt's own serialisation of the
  // parsed document, so its markup differs from what htmlDocument returns.
  QTextDocument document;
  document.setDefaultFont(GuiFonts::font(fontFamily, QFont().pointSize()));
  document.setHtml(htmlDocument(content));
  if (kind == Html) return writeUtf8(path, document.toHtml("utf-8"));
  return printToPdf(path, &document, QPageLayout::Portrait);
}

QString ReportCreateBddExporter::textDocument(const ReportContent& content) const {
  QString text = "\n\n" + content.heading + "\n\n";
  text += timesHeaders.join('\t') + "\n";
  text += timesValues.join('\t') + "\n";
  text += "\n";
  for (int i = 0; i < content.info.size(); ++i)
    text += content.infoLabel(i) + tabs(i % 2 == 0 ? 8 : 2) + content.infoValue(i) + "\n";
  text += "\n";
  // Tabs after each of the six titles; a title beyond the sixth gets 2, which keeps the index
  // inside the array.
  const int gaps[] = {2, 4, 2, 2, 2, 4};
  for (int i = 0; i < content.headers.size(); ++i) text += content.headers[i] + tabs(i < 6 ? gaps[i] : 2);
  text += "\n";
  text += txtColumnRows("\n", 1, content);
  return text + "\n\n";
}

// Rows before skipRows are the grid's layout rows, whose texts are written here from the heading,
// times and info instead. With skipRows 18 and 21 rows in the content, rows 18 to 20 are written;
// a negative skipRows counts as 0.
QString ReportCreateBddExporter::csvDocument(const ReportContent& content) const {
  const QString empty = csvField(QString());
  // No line is wider than the report's own columns.
  const QString blankLine = repeatedLine(creationreport::kReportColumns, ',', empty);
  const auto fields = [](const QStringList& texts) {
    QStringList quoted;
    for (const QString& text : texts) quoted << csvField(text);
    return quoted.join(',') + "\n";
  };
  QString text = blankLine;
  text += fields({QString(), content.heading, QString(), QString(), QString()});
  text += "\n\n";
  text += fields(timesHeaders);
  text += fields(timesValues);
  text += blankLine;
  for (int i = 0; i < content.info.size(); ++i) text += fields({content.infoLabel(i), QString(), content.infoValue(i)});
  text += blankLine;
  text += fields(content.headers);
  text += blankLine;
  // Fields between commas, none after the last: a trailing one would make a seventh column.
  for (int r = qMax(0, content.skipRows); r < content.rows.size(); ++r) {
    // Empty cells still give a field, which keeps the columns aligned. Trimming drops the blanks
    // that indent variable names.
    QStringList cells;
    for (const ReportCell& cell : content.rows[r]) cells << cell.text.trimmed();
    text += fields(cells);
  }
  return text + "\n\n";
}

QString ReportCreateBddExporter::htmlDocument(const ReportContent& content) const {
  return "<h1 align=left>" + content.heading.toHtmlEscaped() + "</h1>" + timesHtml() + creationSourcesHtml(sources) +
         variablesHtml();
}

QString ReportCreateBddExporter::timesHtml() const {
  const QString table = QStringLiteral("<table style=\"width:100%;  margin-top:20px; cellpadding:3; border:1px solid black\" >");
  // Shows the name given to setFileName, not the path handed to exportDocument.
  QString html = table + "<tr>" + fill(kHeadingCell, (CreationReportTexts::savedIn() + ":").toHtmlEscaped()) +
                 fill(kValueCell, QDir::toNativeSeparators(fileName).toHtmlEscaped()) + "</tr></table>";
  html += QStringLiteral("<table style=\"width:100%;  margin-top:20px; cellpadding:3;\" >") + "<tr>";
  for (const QString& heading : CreationReportTexts::timesHeadings()) html += fill(kHeadingCell, heading.toHtmlEscaped());
  html += "</tr><tr>";
  // An empty date, start or end still gets a bare cell; leaving it out would move the duration and
  // state under the wrong headings.
  for (int i = 0; i < 3; ++i) {
    const QString value = timesValues.value(i);
    html += value.isEmpty() ? QStringLiteral("<td></td>") : fill(kValueCell, value.toHtmlEscaped());
  }
  html += fill(kValueCell, timesValues.value(3).toHtmlEscaped());
  html += fill(kValueCell, CreationReportTexts::success().toHtmlEscaped()) + "</tr></table>";
  return html;
}

QString ReportCreateBddExporter::variablesHtml() const {
  const QString heading = QStringLiteral(
      "<td style='margin-left: 1em; margin-right: 1em; border: 1px solid black;'><h4 style='font-size:12px; "
      "background-color: darkgrey;'>%1</h4></td>");
  const QString cell = QStringLiteral("<td style='margin-left: 1em; border: 1px solid black;'><p style='font-size:10px;'>%1</p></td>");
  const QString invalidCell = QStringLiteral("<td style='border: 1px solid black;'><p style='font-size:10px;'>%1</p></td>");
  QString html = QStringLiteral(
      "<table style='margin-top: 2em; width:100%; border-collapse: collapse; border-spacing: 0;' ><tr>");
  for (const QString& title : CreationReportTexts::columnTitles()) html += fill(heading, title.toHtmlEscaped());
  html += "</tr>";
  // A missing run or report leaves a table with its title row alone, as in the workbook.
  const std::shared_ptr<TVorDataset> report = dto ? dto->getReport() : nullptr;
  if (report) {
    report->rewind();
    while (report->next()) {
      html += "<tr>";
      html += fill(cell, fieldText(*report->field(0)).toHtmlEscaped());
      html += fill(cell, fieldText(*report->field(1)).toHtmlEscaped());
      html += fill(cell, creationreport::countText(*report->field(2)));
      html += fill(cell, creationreport::countText(*report->field(3)));
      html += fill(invalidCell, creationreport::countText(*report->field(4)));
      html += fill(cell, creationreport::fileText(*report->field(5)).toHtmlEscaped());
      html += "</tr>";
    }
  }
  return html + "</table>";
}
