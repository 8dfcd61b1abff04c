#pragma once

// The computations of the defines that summarise, per record of their entity, the records of a
// source entity below it. Each class completes the data class of its kind.

#include "vm/define.h"

class TVorDefineCountImpl : public TVorDefineCount {
 public:
  explicit TVorDefineCountImpl(TVorEntity* entity);
  void resetDefine() override;
  void computeDefine() override;
  void finalizeDefine() override;

  bool counted = false;
};

class TVorDefineSumImpl : public TVorDefineSum {
 public:
  explicit TVorDefineSumImpl(TVorEntity* entity);
  void resetDefine() override;
  void computeDefine() override;
  void finalizeDefine() override;

  bool summed = false;
};

class TVorDefineAverageImpl : public TVorDefineAverage {
 public:
  explicit TVorDefineAverageImpl(TVorEntity* entity);
  void resetDefine() override;
  void computeDefine() override;
  void finalizeDefine() override;

  double weightedSum = 0;
  double weightTotal = 0;
};

// MAXIMUM (kind 2) or MINIMUM (kind 3), compared by the define's type.
class TVorDefineMinMaxImpl : public TVorDefineMinMax {
 public:
  explicit TVorDefineMinMaxImpl(TVorEntity* entity);
  void resetDefine() override;
  void computeDefine() override;
  void finalizeDefine() override;
};

// Tallies each record into its private one-dimension table and takes the weighted median of it:
// grouped for an integer source, plain for a real one.
class TVorDefineMedianImpl : public TVorDefineMedian {
 public:
  explicit TVorDefineMedianImpl(TVorEntity* entity);
  // Hands the weight to the table and builds its cells; makes no auxiliary define.
  std::vector<TVorDefine*> expand(const TVorConstantAdder& addConstant) override;
  void resetDefine() override;
  void computeDefine() override;
  void finalizeDefine() override;
};
