#pragma once

// One record of a CSPro dictionary; the dictionary reader owns it.

#include <QString>

#include "model/model_export.h"

struct MODEL_VORADMIN_API TCSProRecord {
  QString label;
  QString name;
  // The code that marks the record's lines in the data file.
  QString recordTypeValue;
  QString required;
  int maxRecords = 100;
  int recordLength = 0;
};
