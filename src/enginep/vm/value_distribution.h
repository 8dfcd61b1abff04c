#pragma once

// The distribution of one numeric variable that GINI, QUANTILE and STATS tables read from their
// cell tree: the observed values in ascending order with their weights, and the table's total.

#include <initializer_list>
#include <utility>
#include <vector>

#include "vorengine/types.h"

class TVorDataset;
class TVorOutputInternal;

struct TVorValueDistribution {
  // (x, n) for every observed value, ascending: the tree's key order, keys read as numbers.
  std::vector<std::pair<double, double>> values;
  // The value of the table's "$tot$" cell; 0 when it has none.
  double total = 0;
  // Whether the analysed variable is integer-coded (integer or boolean), as the median needs it.
  bool integerCoded = false;

  double weightSum() const;
};

// One column of a statistics list.
struct TVorListColumn {
  const char* name;
  const char* label;
  eVarType type;
};

namespace vor {

// Reads the first level of the output's tree; an output without a tree gives no values.
TVorValueDistribution valueDistribution(TVorOutputInternal* output);

// The common start of the three instructions: the output becomes a list (its method stays) and
// its dataset gets the columns, all of kind regular, and is ready for rows.
TVorDataset* beginStatisticsList(TVorOutputInternal* output, std::initializer_list<TVorListColumn> columns);

}  // namespace vor
