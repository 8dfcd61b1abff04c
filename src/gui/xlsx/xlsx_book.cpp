/*
 * Builds a workbook sheet by sheet through libxlsxwriter and saves it on closing. Cells go to the
 * current sheet, so addSheet() must succeed before anything is written. Texts and numbers leave
 * their lengths behind as they are written, and finishSheet() turns these into column widths when
 * the next sheet is added or the book is closed. The first error is kept in failure and makes
 * close() return false, even when later calls succeed.
 */
#include "xlsx_book.h"

#include <xlsxwriter.h>

#include <QRegularExpression>

namespace {

// Decides whether two formats share one handle: a member added to XlsxFormat must be compared here
// too, or cells would get another format's look.
bool sameFormat(const XlsxFormat& a, const XlsxFormat& b) {
  return a.bold == b.bold && a.fontName == b.fontName && a.fontSize == b.fontSize && a.fill == b.fill &&
         a.border == b.border && a.numberFormat == b.numberFormat && a.leftCentred == b.leftCentred &&
         a.rightCentred == b.rightCentred;
}

constexpr int kMaxSheetName = 31;

}  // namespace

XlsxBook::XlsxBook(const QString& path) : path(path) {
  workbook = workbook_new(path.toUtf8().constData());
  if (workbook == nullptr) failure = QString("Cannot create the workbook %1").arg(path);
}

XlsxBook::~XlsxBook() {
  if (!closed) close();
}

bool XlsxBook::check(int code, const QString& what) {
  if (code == LXW_NO_ERROR) return true;
  if (failure.isEmpty())
    failure = QString("%1 failed for %2: %3").arg(what, path, lxw_strerror(static_cast<lxw_error>(code)));
  return false;
}

QString XlsxBook::columnLetters(int column) {
  QString letters;
  // Letters have no zero, hence the n - 1 at each step: column 27 starts with n = 28, gives 'B',
  // then n = 1 gives 'A', so "AB".
  for (int n = column + 1; n > 0; n = (n - 1) / 26) letters.prepend(QChar('A' + (n - 1) % 26));
  return letters;
}

QString XlsxBook::validSheetName(const QString& wanted, const QStringList& taken) {
  QString base = wanted;
  base.replace(QRegularExpression("[\\[\\]:*?/\\\\]"), "_");
  while (base.startsWith('\'')) base.remove(0, 1);
  while (base.endsWith('\'')) base.chop(1);
  base = base.left(kMaxSheetName);
  if (base.isEmpty()) base = "Sheet";
  auto free = [&taken](const QString& name) {
    if (name.compare("History", Qt::CaseInsensitive) == 0) return false;
    for (const QString& other : taken)
      if (other.compare(name, Qt::CaseInsensitive) == 0) return false;
    return true;
  };
  if (free(base)) return base;
  for (int n = 2;; ++n) {
    const QString suffix = QString(" (%1)").arg(n);
    // The suffix counts toward the 31 characters: " (2)" takes 4 and leaves 27 of the base, "
    // (10)" leaves 26.
    QString candidate = base.left(kMaxSheetName - static_cast<int>(suffix.size()));
    while (candidate.endsWith('\'')) candidate.chop(1);
    candidate += suffix;
    if (free(candidate)) return candidate;
  }
}

bool XlsxBook::addSheet(const QString& wantedName) {
  // The widths gathered so far belong to the previous sheet and must be applied before they are
  // cleared below.
  if (workbook == nullptr || !finishSheet()) return false;
  const QString name = validSheetName(wantedName, names);
  sheet = workbook_add_worksheet(workbook, name.toUtf8().constData());
  if (sheet == nullptr) {
    if (failure.isEmpty()) failure = QString("Cannot add the sheet %1 to %2").arg(name, path);
    return false;
  }
  names << name;
  widths.clear();
  fixedWidths.clear();
  autofit = false;
  fitted.clear();
  return true;
}

lxw_format* XlsxBook::formatFor(const XlsxFormat& format) {
  // One handle serves every cell of the same format, on all sheets; the workbook owns the handles
  // and frees them on closing.
  for (const auto& [known, handle] : formats)
    if (sameFormat(known, format)) return handle;
  lxw_format* handle = workbook_add_format(workbook);
  if (handle == nullptr) return nullptr;
  if (format.bold) format_set_bold(handle);
  if (!format.fontName.isEmpty()) format_set_font_name(handle, format.fontName.toUtf8().constData());
  if (format.fontSize > 0) format_set_font_size(handle, format.fontSize);
  if (format.fill.isValid()) {
    format_set_pattern(handle, LXW_PATTERN_SOLID);
    // The mask drops the alpha byte: opaque red, 0xFFFF0000, becomes 0xFF0000.
    format_set_bg_color(handle, static_cast<lxw_color_t>(format.fill.rgb() & 0xFFFFFF));
  }
  if (format.border) {
    format_set_border(handle, LXW_BORDER_THIN);
    format_set_border_color(handle, LXW_COLOR_BLACK);
  }
  if (!format.numberFormat.isEmpty()) format_set_num_format(handle, format.numberFormat.toUtf8().constData());
  if (format.leftCentred || format.rightCentred) {
    format_set_align(handle, format.rightCentred ? LXW_ALIGN_RIGHT : LXW_ALIGN_LEFT);
    // The library keeps horizontal and vertical alignment apart, so this call does not undo the
    // one before.
    format_set_align(handle, LXW_ALIGN_VERTICAL_CENTER);
  }
  formats.emplace_back(format, handle);
  return handle;
}

void XlsxBook::noteWidth(int column, double characters) {
  double& width = widths[column];
  if (characters > width) width = characters;
}

bool XlsxBook::writeText(int row, int column, const QString& text, const XlsxFormat& format) {
  if (sheet == nullptr) return false;
  if (text.isEmpty()) {
    if (sameFormat(format, XlsxFormat{})) return true;
    return check(worksheet_write_blank(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                       formatFor(format)),
                 "Writing a blank cell");
  }
  noteWidth(column, text.size());
  return check(worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                      text.toUtf8().constData(), formatFor(format)),
               "Writing a text");
}

bool XlsxBook::writeNumber(int row, int column, double value, const XlsxFormat& format) {
  if (sheet == nullptr) return false;
  // Measured on up to 15 significant digits, not on the number format: 1234.5 counts 6 even if
  // shown with more decimals.
  noteWidth(column, QString::number(value, 'g', 15).size());
  return check(worksheet_write_number(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value,
                                      formatFor(format)),
               "Writing a number");
}

bool XlsxBook::mergeRange(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text,
                          const XlsxFormat& format) {
  if (sheet == nullptr) return false;
  // The text is not noted for the widths, or a title across several columns would widen its first
  // one. The library refuses a range of a single cell, which is then kept as a failure.
  return check(worksheet_merge_range(sheet, static_cast<lxw_row_t>(firstRow), static_cast<lxw_col_t>(firstColumn),
                                     static_cast<lxw_row_t>(lastRow), static_cast<lxw_col_t>(lastColumn),
                                     text.toUtf8().constData(), formatFor(format)),
               "Merging cells");
}

void XlsxBook::setColumnWidth(int firstColumn, int lastColumn, double width) {
  for (int column = firstColumn; column <= lastColumn; ++column) fixedWidths[column] = width;
}

// A character of the default font is about one width unit; a little room is added for padding.
bool XlsxBook::finishSheet() {
  // Having no sheet yet is no failure: the first addSheet() comes through here.
  if (sheet == nullptr) return true;
  std::map<int, double> applied = fixedWidths;
  for (const auto& [column, characters] : widths) {
    // Ten characters give 10 * 1.1 + 1 = 12. A fitted column overrides its fixed width; under
    // autofit, emplace leaves a fixed width as it is.
    const double fit = characters * 1.1 + 1;
    if (fitted.count(column) != 0)
      applied[column] = fit;
    else if (autofit)
      applied.emplace(column, fit);
  }
  for (const auto& [column, width] : applied) {
    const auto at = static_cast<lxw_col_t>(column);
    if (!check(worksheet_set_column(sheet, at, at, width, nullptr), "Setting a column width")) return false;
  }
  return true;
}

bool XlsxBook::close() {
  if (closed) return failure.isEmpty();
  closed = true;
  if (workbook == nullptr) return false;
  finishSheet();
  const lxw_error code = workbook_close(workbook);
  // workbook_close frees the workbook and its sheets even when saving fails, so neither pointer
  // may be used again.
  workbook = nullptr;
  sheet = nullptr;
  return check(code, "Saving the workbook") && failure.isEmpty();
}
