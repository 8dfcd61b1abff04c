#pragma once

#include <QList>
#include <QPair>

// The inputs of one classification and the contiguous classes it computes, ascending.
class ClassificationRanges {
 public:
  ClassificationRanges(double minimum, double maximum, int classes)
      : minimum_(minimum), maximum_(maximum), classes_(classes) {}

  void setDecimals(int decimals) { decimals_ = decimals; }
  // Stores the method and computes at once: 1 to 6 compute nothing, every other index equal intervals.
  void setMethod(int method);
  void computeEqualIntervals();

  int method() const { return method_; }
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  int classes() const { return classes_; }
  int decimals() const { return decimals_; }
  const QList<QPair<double, double>>& ranges() const { return ranges_; }

 private:
  QList<QPair<double, double>> ranges_;
  double minimum_;
  double maximum_;
  int classes_;
  int method_ = 0;
  int decimals_ = 2;
};

// `value` rounded to `decimals`, halves away from zero.
double roundToDecimals(double value, int decimals);
