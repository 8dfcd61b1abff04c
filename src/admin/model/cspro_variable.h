#pragma once

// A field of a CSPro source: one dictionary item, with the special codes of its value set.

#include <QString>

#include "model/generic_field.h"
#include "model/model_export.h"

class TCSProItem;

class MODEL_VORADMIN_API TCSProVariable : public TGenericField {
 public:
  // `item` belongs to the dictionary reader and must outlive the field.
  TCSProVariable(TDataImport* owner, TCSProItem* item);
  ~TCSProVariable() override;

  // The current value equals the item's missing code exactly (or storing it failed).
  bool isMissing() override;
  bool isNotApplicable() override;
  // Only blanks.
  bool isEmpty() override;
  QString getGroup() override { return group; }

  TCSProItem* item() const { return item_; }

  QString group;

 private:
  friend class GenericFieldTest;

  bool flagCopy_;
  TCSProItem* item_;
};
