/*
 * Carries two independent switches, both off until set; they are held by value, so changing one
 * object leaves its copies as they were.
 */
#pragma once

// The creation options of a configuration.

#include "model/model_export.h"

class MODEL_VORADMIN_API ConfigOptions {
 public:
  bool getCreateNotAppMissingInRange() const { return createNotAppMissingInRange_; }
  void setCreateNotAppMissingInRange(const bool& value) { createNotAppMissingInRange_ = value; }
  bool getCreateNoRanges() const { return createNoRanges_; }
  void setCreateNoRanges(const bool& value) { createNoRanges_ = value; }

 private:
  bool createNotAppMissingInRange_ = false;
  bool createNoRanges_ = false;
};
