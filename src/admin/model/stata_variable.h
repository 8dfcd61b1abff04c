#pragma once

// A field of a STATA data file: one variable of the file's description. No value is ever read.

#include "model/generic_field.h"
#include "model/model_export.h"

class MODEL_VORADMIN_API TSTATAVariable : public TGenericField {
 public:
  explicit TSTATAVariable(TDataImport* owner);
  ~TSTATAVariable() override;

  bool isMissing() override { return missing_; }
  bool isNotApplicable() override { return false; }
  // A STRING field whose value holds only blanks.
  bool isEmpty() override;

 private:
  bool missing_ = false;
};
