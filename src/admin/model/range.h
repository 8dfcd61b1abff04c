#pragma once

// One valid range of a variable. Nothing checks that the minimum is not above the maximum.

#include "model/model_export.h"

class MODEL_VORADMIN_API Range {
 public:
  double getRangeMin() const { return rangeMin_; }
  void setRangeMin(const double& rangeMin) { rangeMin_ = rangeMin; }
  double getRangeMax() const { return rangeMax_; }
  void setRangeMax(const double& rangeMax) { rangeMax_ = rangeMax; }

 private:
  double rangeMin_ = 0;
  double rangeMax_ = 0;
};
