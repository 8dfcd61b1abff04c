/*
 * Fills a fresh OutputResult in two stages: first the texts and options that any output has, then
 * variables and table body by kind of output. Tables go through readVariables and readTable, which
 * picks a reader by the number of dimensions; area lists and table lists have readers of their
 * own. The public steps write into `result` and read from `output`, which are set only while
 * buildOutputResult runs, so they cannot be called on their own.
 */
#include "output_result_builder.h"

#include <cmath>
#include <exception>

#include <vorengine/dataset.h>
#include <vorengine/dictionary.h>
#include <vorengine/entity.h>
#include <vorengine/output.h>
#include <vorengine/rundef.h>
#include <vorengine/session.h>
#include <vorengine/variable.h>

#include "area_list_reader.h"
#include "cross_table_reader.h"
#include "frequency_reader.h"
#include "output_reader.h"
#include "reader_texts.h"

// The record stays in `result` while it is being filled, so an exception from the engine or a
// reader drops the half-filled record and leaves its message in `error`. On success release()
// hands the record to the caller and leaves `result` null. Each call clears the error of the one
// before.
OutputResult* OutputResultBuilder::buildOutputResult(TVorOutput* output,
                                                     const std::shared_ptr<TVorSession>& session,
                                                     const std::vector<std::int32_t>& columnOrder,
                                                     std::int32_t sortMode) {
  this->columnOrder = columnOrder;
  this->sortMode = sortMode;
  this->output = output;
  error.clear();
  result = std::make_unique<OutputResult>();
  try {
    build(session);
  } catch (const std::exception& e) {
    error = output->name() + ": " + e.what();
    result.reset();
  }
  return result.release();
}

void OutputResultBuilder::build(const std::shared_ptr<TVorSession>& session) {
  result->setName(output->name());
  result->setTitle(output->options().title.value_or(output->name()));
  result->setUniverse("All Database");
  if (session != nullptr && session->dictionary() != nullptr) result->setDatabase(session->dictionary()->label());
  if (session != nullptr && session->runDef() != nullptr && session->runDef()->filterExpression)
    result->setUniverseFilter(*session->runDef()->filterExpression);
  applyOptions();

  // Table operations and table lists are recognised by output type and return early; the method is
  // looked at only for the remaining outputs.
  if (output->type() == OUTPUT_TYPE_TABOP) {
    readVariables(true);
    result->setType(6);
    readTable("Tabop", true, sortMode);
    return;
  }
  if (output->type() == OUTPUT_TYPE_TABLIST) {
    readVariables(false);
    result->setType(7);
    const OutputReader reader(output);
    result->setDimensionNames(reader.tableListHeader());
    result->setCells(reader.tableListCells());
    // readVariables has already stored one size per variable. The groups replace those sizes only
    // when there are some, so a list without a key keeps them.
    if (std::vector<std::int32_t> groups = reader.tableListGroups(); !groups.empty())
      result->setDimensionSizes(groups);
    return;
  }
  switch (output->method()) {
    case TABLE_METHOD_AREALIST: {
      result->setType(5);
      // Without an area entity both entity texts stay empty, and the list is still read.
      if (TVorEntity* entity = output->areaEntity()) {
        result->setEntity(entity->label());
        result->setEntityName(entity->name());
      }
      result->setKey("VORCODE");
      readAreaList();
      return;
    }
    case TABLE_METHOD_FREQUENCY:
      readVariables(false);
      result->setType(0);
      readTable("count", false, sortMode);
      return;
    case TABLE_METHOD_AVERAGE:
      readVariables(true);
      result->setType(1);
      readTable("Average", true, sortMode);
      return;
    case TABLE_METHOD_MAXIMUM:
      readVariables(true);
      result->setType(2);
      readTable("Maximum", true, sortMode);
      return;
    case TABLE_METHOD_MEDIAN:
      readVariables(true);
      result->setType(4);
      readTable("Mediam", true, sortMode);
      return;
    case TABLE_METHOD_MINIMUM:
      readVariables(true);
      result->setType(3);
      readTable("Minimum", true, sortMode);
      return;
    // Any other method yields a record with its general texts and options but no type and no
    // cells; it is not reported as an error.
    default:
      return;
  }
}

void OutputResultBuilder::applyOptions() {
  const TVorOutputConfig& options = output->options();
  if (options.decimals) result->setDecimals(*options.decimals);
  if (options.weighting) {
    // The same name goes to the tally or to the weight, never to both.
    if (options.weighting->mode == OUTPUT_WEIGHT_MODE_TALLY)
      result->setTally(options.weighting->name);
    else
      result->setWeight(options.weighting->name);
  }
  if (options.filter) result->setFilter(*options.filter);
  if (options.sort) {
    const TVorOutputSortConfig& sort = *options.sort;
    result->setSortBy(sort.order == OUTPUT_SORT_ASCENDING, sort.count ? static_cast<std::int32_t>(*sort.count) : -1,
                      sort.name);
  }
  if (options.outputFile) {
    const TVorOutputFileConfig& file = *options.outputFile;
    // Engine file type 3 becomes writer 2, type 10 becomes writer 3, and any other type falls back
    // to writer 1, the CSV one.
    const std::int32_t kind = file.fileType == 3 ? 2 : (file.fileType == 10 ? 3 : 1);
    result->setOutputFile(file.path, kind, file.overwrite == OUTPUT_FILE_APPEND ? 2 : 1);
  }
  if (options.save) result->setSavePath(*options.save);
}

// One entry per variable, the measured one included; the size of a dimension comes from its value
// labels or from the range of its code column, the measured variable having no column.
void OutputResultBuilder::readVariables(bool measure) {
  std::vector<std::string> keys;
  std::vector<std::string> labels;
  std::vector<std::int32_t> sizes;
  TVorDataset* dataset = output->dataset();
  const std::vector<TVorVariable*>& variables = output->variables();
  for (std::size_t k = 0; k < variables.size(); ++k) {
    TVorVariable* variable = variables[k];
    keys.push_back(vor::results::variableKey(variable));
    labels.push_back(variable->label());
    // Value labels take precedence over the data: a variable with 4 labels has size 4 even if
    // fewer codes occur.
    if (!variable->valueLabels().empty()) {
      sizes.push_back(static_cast<std::int32_t>(variable->valueLabels().size()));
      continue;
    }
    const bool measured = measure && k == 0;
    // Each dimension takes three fields. The third variable (k = 2) starts at field 6, or at field
    // 3 when the first variable is the measured one. For the measured variable itself the result
    // is meaningless, so `measured` is tested before the column is used.
    const auto column = static_cast<int>(3 * (measure ? k - 1 : k));
    std::int32_t size = 0;
    if (!measured && static_cast<std::size_t>(column) < dataset->fieldCount()) {
      const auto [low, high] = dataset->minMax(column);
      // Bounds that are not finite leave the size at 0, since converting them to an integer would
      // be undefined.
      if (std::isfinite(low) && std::isfinite(high)) size = static_cast<std::int32_t>(high - low);
    }
    sizes.push_back(size);
  }
  result->setRowKeys(keys);
  result->setVariableLabels(labels);
  result->setDimensionSizes(sizes);
}

// `method` serves as a title for scalar and one-dimension outputs only, `mode` matters for one
// dimension only, and the column order for two or more.
void OutputResultBuilder::readTable(const std::string& method, bool measure, std::int32_t mode) {
  const int dimensions = output->dimension();
  if (dimensions == 0) {
    const OutputReader reader(output);
    result->setDimensionNames(reader.scalarHeader(method));
    result->setCells(reader.scalarCells());
  } else if (dimensions == 1) {
    FrequencyReader reader(output, measure);
    result->setDimensionNames(reader.header(method));
    result->setCells(reader.cells(mode));
  } else {
    const CrossTableReader reader(output, columnOrder, measure);
    result->setDimensionNames(reader.header());
    result->setCells(reader.cells());
  }
}

// readVariables is not run for area lists, so row keys, labels and sizes come from the area reader
// here.
void OutputResultBuilder::readAreaList() {
  AreaListReader reader(output);
  result->setDimensionNames(reader.header());
  result->setAreaVariables(reader.getColumnNames());
  result->setCells(reader.cells());
  result->setRowKeys(reader.getVariableKeys());
  result->setVariableLabels(reader.getVariableLabels());
  result->setDimensionSizes(reader.getGroupSizes());
}
