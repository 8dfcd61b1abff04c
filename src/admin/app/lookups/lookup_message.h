#pragma once

// One message of a lookup check as the report shows it: the line number before the first
// underscore and the message after it, which may hold underscores of its own.

#include <QString>

struct LookupMessage {
  QString record;
  QString text;

  static LookupMessage split(const QString& entry) {
    const int at = entry.indexOf('_');
    return {at < 0 ? QString() : entry.left(at), entry.mid(at + 1)};
  }
  // The line number as a decimal integer; 0 when the record is none.
  int recordNumber() const { return record.toInt(); }
};
