#pragma once

// An XLSX workbook written through libxlsxwriter: every library error is checked and kept,
// sheet names are made valid and unique, column widths are tracked so that columns can be fitted
// to their contents, and empty cells are left blank.

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

struct XlsxFormat {
  bool bold = false;
  QString fontName;
  double fontSize = 0;
  // Invalid: no fill.
  QColor fill;
  // A thin black border on every side.
  bool border = false;
  // Empty: the workbook's "General".
  QString numberFormat;
  // Left aligned and vertically centred.
  bool leftCentred = false;
  // Right aligned and vertically centred; wins over leftCentred.
  bool rightCentred = false;
};

class XlsxBook {
 public:
  explicit XlsxBook(const QString& path);
  XlsxBook(const XlsxBook&) = delete;
  XlsxBook& operator=(const XlsxBook&) = delete;
  // Closes the workbook when close() was not called; its outcome is then lost.
  ~XlsxBook();

  // Adds a sheet and makes it current; the name is made valid and unique. False on failure.
  bool addSheet(const QString& wantedName);
  QStringList sheetNames() const { return names; }

  // Rows and columns count from 0. An empty text leaves the cell blank (formatted, when a format
  // is given).
  bool writeText(int row, int column, const QString& text, const XlsxFormat& format = {});
  bool writeNumber(int row, int column, double value, const XlsxFormat& format = {});
  bool mergeRange(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text,
                  const XlsxFormat& format = {});
  // Every column of the current sheet as wide as its widest text or number, unless given a width.
  void autofitColumns() { autofit = true; }
  // One column of the current sheet as wide as its widest text or number, whatever width it was given.
  void fitColumn(int column) { fitted.insert(column); }
  // Applied when the sheet is finished.
  void setColumnWidth(int firstColumn, int lastColumn, double width);

  // Writes the file. False, with the reason in error(), when anything failed.
  bool close();
  QString error() const { return failure; }

  // A sheet name without the characters a workbook refuses, at most 31 characters, not
  // "History" and different, without regard to case, from every name of `taken`.
  static QString validSheetName(const QString& wanted, const QStringList& taken);
  // "A" to "Z", then "AA" and so on, for a column counted from 0.
  static QString columnLetters(int column);

 private:
  bool check(int code, const QString& what);
  lxw_format* formatFor(const XlsxFormat& format);
  void noteWidth(int column, double characters);
  // Sets the current sheet's column widths.
  bool finishSheet();

  QString path;
  lxw_workbook* workbook = nullptr;
  lxw_worksheet* sheet = nullptr;
  QStringList names;
  std::vector<std::pair<XlsxFormat, lxw_format*>> formats;
  std::map<int, double> widths;
  std::map<int, double> fixedWidths;
  bool autofit = false;
  std::set<int> fitted;
  QString failure;
  bool closed = false;
};
