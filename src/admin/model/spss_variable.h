#pragma once

// A field of an SPSS system file: one variable of the file's description. No value is ever read,
// so no value is missing.

#include "model/generic_field.h"
#include "model/model_export.h"

class MODEL_VORADMIN_API TSPSSVariable : public TGenericField {
 public:
  explicit TSPSSVariable(TDataImport* owner);
  ~TSPSSVariable() override;

  bool isMissing() override { return false; }
  bool isNotApplicable() override { return false; }
  // A STRING field whose value holds only blanks.
  bool isEmpty() override;
};
