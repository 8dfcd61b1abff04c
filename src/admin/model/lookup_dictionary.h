#pragma once

// One lookup file of a project. The separator is the character itself as text (a blank, a tab,
// ",", ";" or ":").

#include <QString>

#include "model/model_export.h"

class MODEL_VORADMIN_API LookupDictionary {
 public:
  QString getName() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  QString getLabel() const { return label_; }
  void setLabel(const QString& label) { label_ = label; }
  QString getFile() const { return file_; }
  void setFile(const QString& file) { file_ = file; }
  QString getSeparator() const { return separator_; }
  void setSeparator(const QString& separator) { separator_ = separator; }

 private:
  QString name_;
  QString label_;
  QString file_;
  QString separator_;
};
