/*
 * Walks the cell tree below a table output's root and adds one dataset row for each cell it keeps.
 * The constructor settles the dimension variables and the type of the value column. After that,
 * create defines the fields, prepares the dataset and only then starts walk. On the way down, walk
 * fills a flat row with key, label and mask for each dimension, and at a cell it passes that row
 * to appendCell, which sets the fields by position. Row slots and field positions share one rule,
 * 3 * dimension plus an offset of 0, 1 or 2, so they must change together.
 */
#include "dataset/dataset_creator.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <stdexcept>

#include "output/cell_counters.h"
#include "output/cell_number.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "vorengine/dataset.h"
#include "vorengine/exception.h"
#include "vorengine/variable_internal.h"

namespace {

constexpr int kFieldRegular = 2;
constexpr int kFieldCategory = 3;
// The mask numbers go into the dataset's mask columns as they stand, so a changed number changes
// the data its readers get.
constexpr std::int64_t kMaskRegular = 0;
constexpr std::int64_t kMaskTotal = 1;
constexpr std::int64_t kMaskNotApplicable = 2;
constexpr std::int64_t kMaskMissing = 3;

// Doubles that convert to a 64-bit integer without undefined behaviour.
bool fitsInt64(double value) { return value >= -9223372036854775808.0 && value < 9223372036854775808.0; }

}  // namespace

TDatasetCreator::TDatasetCreator(TVorDistribution* root, TVorDataset* dataset)
    : root_(root), dataset_(dataset), output_(root->output()), dimensionCount_(output_->dimension()) {
  variables_.assign(output_->dimensions.begin(), output_->dimensions.end());
  const eVarType type = output_->valueType();
  // Without this fallback an output of no type would reach the default branch in appendCell, which
  // sets no value.
  valueType_ = type == VAR_TYPE_NONE ? VAR_TYPE_INTEGER : type;
}

void TDatasetCreator::create() {
  const std::string name = output_->name();
  // The walk addresses columns by the dimension count, the layout follows the variables: a list
  // of another length would put values into the wrong columns.
  if (!variables_.empty() && static_cast<int>(variables_.size()) != dimensionCount_)
    throw vor::exception(fmt::format("[{}] output has {} dimension variables for {} dimensions", name,
                                     variables_.size(), dimensionCount_));
  spdlog::debug("[{}] create dataset", name);
  // The running number keeps field names apart when one variable serves two dimensions: SEX gives
  // SEX1_value and SEX2_value.
  int j = 1;
  for (TVorVariable* variable : variables_) {
    const std::string& n = variable->name();
    spdlog::debug("[{}] add field [{}]", name, n);
    dataset_->addField(
        dataset_->createField(fmt::format("{}{}_value", n, j), n, "", variable->type(), kFieldCategory));
    spdlog::debug("[{}] add field label [{}]", name, n);
    dataset_->addField(
        dataset_->createField(fmt::format("{}{}_label", n, j), variable->label(), "", VAR_TYPE_STRING, kFieldRegular));
    spdlog::debug("[{}] add field mask [{}]", name, n);
    dataset_->addField(dataset_->createField(fmt::format("{}{}_mask", n, j), fmt::format("{}{} mask", n, j), "",
                                             VAR_TYPE_INTEGER, kFieldRegular));
    ++j;
  }
  spdlog::debug("[{}] add field value", name);
  // The value field has to come last: with two dimension variables it is field 6, after fields 0
  // to 5, which is where appendCell looks for it.
  dataset_->addField(dataset_->createField("value", "value", "", valueType_, kFieldRegular));
  dataset_->setCellLayout(true);
  dataset_->prepare();

  // Two dimensions get 3 * 2 + 1 = 7 slots. Without dimensions three are still needed, because
  // walk writes the slots of depth 0 for whatever categories the root has.
  const size_t size = dimensionCount_ > 0 ? 3 * static_cast<size_t>(dimensionCount_) + 1 : 3;
  walk(root_, std::vector<vor::vor_variant>(size, vor::vor_variant(std::int64_t{0})), 0);
}

// Each level fills its own three slots, so depth 1 writes slots 3, 4 and 5. Every child gets a
// fresh copy of the row, which keeps siblings from seeing each other's entries. Special categories
// come before the regular ones, and that sets the order of the dataset's rows. A tree deeper than
// the row allows ends in std::out_of_range from at().
void TDatasetCreator::walk(TVorDistribution* node, std::vector<vor::vor_variant> row, int depth) {
  const auto d = static_cast<size_t>(depth);
  const auto visit = [this, depth](TVorTabDimension* child, const std::vector<vor::vor_variant>& childRow) {
    // The static casts check nothing, so the answer of isCell alone decides which class the child
    // is used as.
    if (child->isCell()) {
      appendCell(static_cast<TVorCntSum*>(child), childRow);
    } else {
      walk(static_cast<TVorDistribution*>(child), childRow, depth + 1);
    }
  };
  for (const auto& [key, child] : node->specialCategories()) {
    std::string label;
    // A special key other than the three below keeps this mask and an empty label, so its key is
    // stored like a regular value.
    std::int64_t mask = kMaskRegular;
    if (key == TVorDistribution::kTot) {
      label = TVorDataset::DATASET_TOT_COL;
      mask = kMaskTotal;
    } else if (key == TVorDistribution::kNa) {
      label = TVorDataset::DATASET_NA_COL;
      mask = kMaskNotApplicable;
    } else if (key == TVorDistribution::kMv) {
      label = TVorDataset::DATASET_MV_COL;
      mask = kMaskMissing;
    }
    std::vector<vor::vor_variant> childRow = row;
    childRow.at(3 * d) = key;
    childRow.at(3 * d + 1) = label;
    childRow.at(3 * d + 2) = mask;
    visit(child, childRow);
  }
  for (const auto& [key, child] : node->categories()) {
    std::string label;
    if (d < variables_.size() && variables_[d] != nullptr) label = variables_[d]->valueLabel(vor::variant_to_string(key));
    if (label.empty()) label = vor::variant_to_string(key);
    std::vector<vor::vor_variant> childRow = row;
    childRow.at(3 * d) = key;
    childRow.at(3 * d + 1) = label;
    childRow.at(3 * d + 2) = kMaskRegular;
    visit(child, childRow);
  }
}

void TDatasetCreator::appendCell(TVorCntSum* cell, const std::vector<vor::vor_variant>& row) {
  const double x = cell->value();
  // Both early returns come before any field is set, so a skipped cell leaves no values behind for
  // the next row.
  if (std::isnan(x)) return;
  // A zero count is no row, but an operation's 0 (a sum, minimum or average), weighted or not, is
  // a result and keeps its row.
  if (x == 0 && dynamic_cast<TVorCntSumOperation*>(cell) == nullptr &&
      dynamic_cast<TVorCntSumOperationTally*>(cell) == nullptr) {
    return;
  }
  for (int i = 0; i < dimensionCount_; ++i) {
    const auto at = 3 * static_cast<size_t>(i);
    const auto* label = std::get_if<std::string>(&row.at(at + 1));
    const std::int64_t mask = std::get<std::int64_t>(row.at(at + 2));
    // For total, not applicable and missing the value field is null; label and mask tell which of
    // them it is.
    if (mask != kMaskRegular) {
      dataset_->field(static_cast<int>(at))->setNull();
    } else {
      setDimensionValue(row.at(at), i);
    }
    // The row starts out as integer zeros, so a slot that walk has not filled holds no string and
    // shows this placeholder.
    dataset_->field(static_cast<int>(at + 1))->setString(label != nullptr ? *label : "$$$$");
    dataset_->field(static_cast<int>(at + 2))->setInteger(mask);
  }
  const auto value = dataset_->field(3 * dimensionCount_);
  switch (valueType_) {
    case VAR_TYPE_INTEGER:
    case VAR_TYPE_BOOLEAN:
    case VAR_TYPE_REAL:
      // A cell without a number to show (infinite, an integer beyond 64 bits) stays empty.
      vor::setCellNumber(*value, x, valueType_ != VAR_TYPE_REAL);
      break;
    // std::to_string writes six decimals, so 2.5 is stored as "2.500000".
    case VAR_TYPE_STRING: value->setString(std::to_string(x)); break;
    default: break;
  }
  dataset_->appendRow();
}

// Stores a category key in the type of its variable. Text fits only a string variable, a real
// variable also takes integer keys, and the remaining types are stored as integers. A key that
// does not fit throws, and nothing in this class catches it.
void TDatasetCreator::setDimensionValue(const vor::vor_variant& key, int dimension) {
  const auto field = dataset_->field(3 * dimension);
  if (variables_.empty()) {
    field->setNull();
    return;
  }
  TVorVariable* variable = variables_.at(static_cast<size_t>(dimension));
  const auto fail = [&] {
    return std::runtime_error(
        fmt::format("Invalid {} column type for variable {}({})", dimension, variable->name(), variable->typeName()));
  };
  switch (variable->type()) {
    case VAR_TYPE_STRING:
      if (const auto* text = std::get_if<std::string>(&key)) return field->setString(*text);
      throw fail();
    case VAR_TYPE_REAL:
      if (const auto* real = std::get_if<double>(&key)) return field->setReal(*real);
      if (const auto* integer = std::get_if<std::int64_t>(&key)) return field->setReal(static_cast<double>(*integer));
      throw fail();
    default:
      if (const auto* integer = std::get_if<std::int64_t>(&key)) return field->setInteger(*integer);
      if (const auto* real = std::get_if<double>(&key)) {
        // Truncation goes towards zero, 2.9 to 2 and -2.9 to -2. The range test must come before
        // the cast; NaN fails both of its comparisons and is refused as well.
        if (!fitsInt64(std::trunc(*real))) throw fail();
        return field->setInteger(static_cast<std::int64_t>(std::trunc(*real)));
      }
      throw fail();
  }
}
