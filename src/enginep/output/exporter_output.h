#pragma once

// The row producer of outputs: turns one finished output into a grid of cells (scalar, one-way
// table, cross table, or the output's dataset) and hands it to a printer cell by cell.

#include <cstdint>
#include <vector>

#include "vorengine/output.h"

class TVorDataset;
class TVorDatasetField;
class TVorDatasetFieldMetadata;
class TVorDistribution;
class TVorOutputInternal;
class TVorVariable;

class TVorOutputExporterImpl : public TVorOutputExporter {
 public:
  TVorOutputExporterImpl(TVorOutputInternal* output, int repeatLabels);

  // Throws vor::exception for an output type outside the four kinds.
  void print(TVorOutputPrinter* printer) override;
  size_t valueColumnCount() override;

 private:
  void printScalar();
  // The scalar layout of an output without a cell tree: the first field of each dataset row.
  void printDatasetValues();
  void printOneWay();
  void printCrossTable();
  void printRows(size_t depth, TVorCellKey& key);
  void printDataset();
  // A number as the printers get it, by the one rule of vor::cellNumber; an empty text when it
  // has no number to show.
  static vor::vor_variant number(double value, bool integer);
  // A dataset value as the printers get it: reals by the same rule, other values unchanged.
  static vor::vor_variant fieldCell(TVorDatasetField& field);

  std::vector<std::vector<vor::vor_variant>> values;
  TVorDataset* dataset;
  TVorDistribution* distribution;
  std::vector<TVorVariable*> variables;
  std::int32_t valueType;
  std::vector<bool> labelPending;
  std::int32_t row = 0;
  std::int32_t column = 0;
  TVorOutputPrinter* printer = nullptr;
  TVorOutputInternal* output;
  std::int32_t repeatLabels;
};

namespace vor {

// The dimension variables of an output: its variables without the analysed variable that the
// average-like methods and QUANTILE keep in front.
std::vector<TVorVariable*> dimensionVariables(TVorOutput* output);
// The distinct regular values of a column of an output's dataset, ascending; boolean columns are
// read row by row. Empty when the column does not exist or cannot be read.
std::vector<vor_variant> distinctColumnValues(TVorDataset* dataset, int column);
// The variable that an area-list field's metadata names, or null.
TVorVariable* metadataVariable(TVorDatasetFieldMetadata& metadata);
// A key value as text: integers in decimal, reals with six decimals, texts as they are.
std::string keyText(const vor_variant& value);

}  // namespace vor
