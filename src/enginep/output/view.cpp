/*
 * Copies the records of an output into its dataset, one row per record and one field per listed
 * variable. begin makes the fields and fills variables_ and fields_ side by side, so that addRow
 * can pair them by index for each record, and finish has the dataset build its table. The calls
 * must come in that order: after finish fields_ is empty while variables_ is not, so further rows
 * need a new begin.
 */
#include "output/view.h"

#include <fmt/format.h>

#include <algorithm>

#include "output/arealist_field_metadata.h"
#include "output/output_internal.h"
#include "vorengine/config.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

namespace {

// Listings of raw records are capped unless the database is protected by a password.
constexpr std::size_t kUnprotectedLimit = 100;

}  // namespace

// The leading area-code entry of the base stays: it yields no field, and the compile accepts a
// SORT on "vorcode" through it.
TVorView::TVorView(TVorOutputInternal* owner) : TVorArealist(owner) {
  const auto configuration = vor::config();
  if (!configuration) return;
  const std::size_t setting = configuration->view_max_rows();
  TVorDictionary* dictionary = owner != nullptr ? owner->dictionary() : nullptr;
  // A setting of 5000 gives 5000 rows on a protected database and 100 on any other; a setting of
  // 20 gives 20 on both.
  rowLimit_ = dictionary != nullptr && dictionary->isProtected() ? setting : std::min(setting, kUnprotectedLimit);
}

TVorView::~TVorView() = default;

void TVorView::begin() {
  rowCount_ = 0;
  variables_.clear();
  fields_.clear();
  TVorDataset* dataset = owner_->dataset();
  // A second run of the same output starts from a fresh set of fields.
  dataset->clearFields();
  for (const TArealistColumn& column : columns_) {
    if (column.variable == nullptr) continue;
    auto* variable = dynamic_cast<TVorVariableInternal*>(column.variable);
    if (variable == nullptr)
      throw vor::exception(fmt::format("[{}] has no values to list in a view", column.variable->name()));
    // The count of fields made so far keeps the names distinct when a variable is listed twice:
    // AGE as first and second field gives age_0 and age_1.
    const std::string name = vor::toLowerCopy(fmt::format("{}_{}", variable->name(), variables_.size()));
    auto field = dataset->createField(name, variable->label(), variable->group(), variable->type(), 2);
    dataset->addField(field);
    auto metadata = std::make_shared<TVorDatasetFieldMetadataArealist>();
    // A void pointer must be cast back to the type it was made from, so whoever reads this key has
    // to ask for a TVorVariable.
    metadata->set(vor::kArealistVariableKey, static_cast<void*>(static_cast<TVorVariable*>(variable)));
    field->setMetadata(std::move(metadata));
    variables_.push_back(variable);
    fields_.push_back(std::move(field));
  }
  dataset->prepare();
}

void TVorView::addRow() {
  if (static_cast<std::size_t>(rowCount_) >= rowLimit_) return;
  TVorDataset* dataset = owner_->dataset();
  dataset->newRow();
  for (std::size_t i = 0; i < variables_.size(); ++i) {
    TVorVariableInternal* variable = variables_[i];
    // A variable without a regular value leaves its cell unset, but the row is still appended.
    if (variable->state() != VAR_STATE_REGULAR) continue;
    TVorDatasetField& field = *fields_[i];
    switch (variable->type()) {
      case VAR_TYPE_INTEGER:
      case VAR_TYPE_BOOLEAN: field.setInteger(variable->asInteger()); break;
      case VAR_TYPE_REAL: field.setReal(variable->asReal()); break;
      case VAR_TYPE_STRING: {
        const char* text = variable->asString();
        if (text != nullptr) field.setString(text);
        break;
      }
      default: break;
    }
  }
  dataset->appendRow();
  ++rowCount_;
}

void TVorView::finish() {
  fields_.clear();
  owner_->dataset()->build();
}
