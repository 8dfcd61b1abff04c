#pragma once

// The reading of a STATA or SPSS file's description, shared by the two importers: a first pass
// collects the value-label sets, a second makes one field per variable with its type, length,
// range and value labels. The rules that differ between the formats are kept side by side in the
// implementation. Internal to the library.

#include <QList>
#include <QString>

#include "model/stat_label_entry.h"

class TDataImport;
class TGenericField;

class StatFileReading {
 public:
  enum class Format { Stata, Spss };

  struct Result {
    // The error code of the second pass; 0 when the whole file was read.
    int code = 0;
    // The reader's words for a code that is not 0.
    QString message;
    // Not empty when the reader handed over a kind of value or variable that has no rule; the
    // reading stopped there.
    QString unsupported;
  };

  // Replaces `sets` with the file's label sets and appends one new field per variable, owner
  // `owner`, to `variables`.
  static Result read(Format format, TDataImport* owner, const QString& fileName, StatLabelSets* sets,
                     QList<TGenericField*>* variables);
};
