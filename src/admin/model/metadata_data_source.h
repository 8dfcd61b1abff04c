#pragma once

// The CSV settings of a project's data source. Unlike the pointer-held lists of the model, the
// field list is held by value: copied with the object and released with it.

#include <QString>
#include <QStringList>
#include <utility>

#include "model/model_export.h"

class MODEL_VORADMIN_API MetadataDataSource {
 public:
  bool getCsvHasHeader() const { return csvHasHeader_; }
  void setCsvHasHeader(const bool& hasHeader) { csvHasHeader_ = hasHeader; }
  QString getCsvSeparator() const { return csvSeparator_; }
  void setCsvSeparator(QString separator) { csvSeparator_ = std::move(separator); }
  QStringList getCsvFields() const { return csvFields_; }
  void setCsvFields(const QStringList& fields) { csvFields_ = fields; }
  void addCsvFields(const QString& field) { csvFields_.append(field); }

 private:
  bool csvHasHeader_ = false;
  // A new object answers an empty separator that is not null.
  QString csvSeparator_ = QString("");
  QStringList csvFields_;
};
