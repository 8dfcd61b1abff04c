/*
 * Holds a pair of doubles exactly as given, without ordering them; a default-constructed range
 * runs from 0 to 0 and so is not empty.
 */
#pragma once

// One range of valid values of a variable.
class VariableRange {
 public:
  VariableRange() = default;
  VariableRange(double minimum, double maximum) : minimum_(minimum), maximum_(maximum) {}

  double getMinimum() const { return minimum_; }
  void setMinimum(double minimum) { minimum_ = minimum; }
  double getMaximum() const { return maximum_; }
  void setMaximum(double maximum) { maximum_ = maximum; }

 private:
  double minimum_ = 0.0;
  double maximum_ = 0.0;
};
