#pragma once

// How a variable is found in the source data. The range list is shared by copies and freed by
// whoever built the tree, never by this object.

#include <QList>
#include <QString>

#include "model/model_export.h"
#include "model/range.h"

class MODEL_VORADMIN_API MetadataVariables {
 public:
  MetadataVariables();

  QString getRecord() const { return record_; }
  void setRecord(const QString& record) { record_ = record; }
  QString getField() const { return field_; }
  void setField(const QString& field) { field_ = field; }
  int getStart() const { return start_; }
  void setStart(const int& start) { start_ = start; }
  int getLength() const { return length_; }
  void setLength(const int& length) { length_ = length; }
  bool getLookup() const { return lookup_; }
  void setLookup(const bool& lookup) { lookup_ = lookup; }
  QList<Range*>* getRange() const { return range_; }
  void setRange(QList<Range*>* range) { range_ = range; }
  void addItemRange(Range* range) { range_->append(range); }

 private:
  QString record_;
  QString field_;
  int start_ = 0;
  int length_ = 0;
  bool lookup_ = false;
  QList<Range*>* range_;
};
