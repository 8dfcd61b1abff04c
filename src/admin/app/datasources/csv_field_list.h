#pragma once

// The ordered CSV field names of a CSV data source as its dock edits them: added with the lowest
// free "field" number, removed (names left empty go too), moved one row, or read from the data
// file's header line with the reader database creation uses, so every name is a column it finds.

#include <QString>
#include <QStringList>

class CsvFieldList {
 public:
  // The separator of entry 0 to 4 ("Space", "Tab", "Comma", "Semi colon", "Colon"); a blank for
  // any other number.
  static QString separatorText(int index);
  // The entry of a stored separator; "Semi colon" for one that is none of the five.
  static int separatorIndex(const QString& separator);
  // The entry of the separator the first line of `path` shows: the one of the five it holds most
  // often outside quotes (comma first among equals); `fallback` for a file without one.
  static int separatorOfFile(const QString& path, int fallback);

  const QStringList& names() const { return names_; }
  void setNames(const QStringList& names) { names_ = names; }

  // Appends "field" and the lowest number no listed name has exactly; answers the new row.
  int add();
  // Clears the names of the given rows and drops every field whose name is then empty.
  void remove(const QList<int>& rows);
  // The row the field is at afterwards (unchanged at the last or first row, or out of range).
  int moveDown(int row);
  int moveUp(int row);
  // Replaces the names with the header line of `path`. Answers false, names untouched, when the
  // file cannot be read; `error` then holds the reader's message.
  bool loadHeader(const QString& path, int separatorIndex, QString* error = nullptr);

  // The buttons: delete once there is a field, the moves once there are two.
  bool canDelete() const { return !names_.isEmpty(); }
  bool canMove() const { return names_.size() > 1; }

 private:
  QStringList names_;
};
