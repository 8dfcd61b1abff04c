#pragma once

// Turns the cell tree of a table output into rows of the output's dataset: three columns per
// dimension (category value, label, mask) and the cell value, one row per retained cell.

#include <vector>

#include "vorengine/types.h"
#include "vorengine/variant.h"

class TVorCntSum;
class TVorDataset;
class TVorDistribution;
class TVorOutputInternal;
class TVorVariable;

class TDatasetCreator {
 public:
  TDatasetCreator(TVorDistribution* root, TVorDataset* dataset);
  TDatasetCreator(const TDatasetCreator&) = delete;
  TDatasetCreator& operator=(const TDatasetCreator&) = delete;
  virtual ~TDatasetCreator() = default;

  // Defines the fields and appends the rows; building the dataset is the caller's step.
  virtual void create();

  void walk(TVorDistribution* node, std::vector<vor::vor_variant> row, int depth);
  void setDimensionValue(const vor::vor_variant& key, int dimension);

 private:
  void appendCell(TVorCntSum* cell, const std::vector<vor::vor_variant>& row);

  TVorDistribution* root_;
  TVorDataset* dataset_;
  TVorOutputInternal* output_;
  std::vector<TVorVariable*> variables_;
  int dimensionCount_;
  eVarType valueType_;
};
