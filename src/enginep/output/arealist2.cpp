/*
 * Collects one row per area and turns the rows into the owner's dataset after the run. Listed
 * variables have a builder from the start, while a nested table has only a placeholder, and its
 * real columns appear as its categories occur. After each captured row the builders must all have
 * the same length, so gaps are filled with nulls. Columns therefore have to be added before the
 * first row is captured. Building the dataset finishes the builders and then lets go of the nested
 * tables.
 */
#include "output/arealist2.h"

#include <columnar/builder.h>
#include <columnar/schema.h>
#include <columnar/table.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/messages.h"
#include "output/arealist_field_metadata.h"
#include "output/cell_counters.h"
#include "output/cell_number.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "vorengine/arealist_metadata.h"
#include "vorengine/config.h"
#include "vorengine/dataset.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

namespace col = vor::col;

namespace {

// These tags are both the keys looked up in a distribution's special categories and the keys of
// the columns made for them.
constexpr const char* kTags[] = {TVorDistribution::kMv, TVorDistribution::kNa, TVorDistribution::kTot};

// Booleans share the 64-bit integer builder. Null means a kind without values: addColumn then
// skips the variable, and dynamicColumn throws.
std::unique_ptr<col::ArrayBuilder> builderFor(int kind) {
  switch (kind) {
    case VAR_TYPE_INTEGER:
    case VAR_TYPE_BOOLEAN: return std::make_unique<col::Int64Builder>();
    case VAR_TYPE_REAL: return std::make_unique<col::DoubleBuilder>();
    case VAR_TYPE_STRING: return std::make_unique<col::StringBuilder>();
    default: return nullptr;
  }
}

// Cells take their number by the printers' rule: integer kinds the nearest integer, real kinds
// the value; a cell without a number (NaN, infinite, beyond 64 bits) becomes null. String kinds
// take nothing and are padded with a null afterwards.
void appendCell(TArealistBuilder& column, double value) {
  if (column.kind != VAR_TYPE_INTEGER && column.kind != VAR_TYPE_BOOLEAN && column.kind != VAR_TYPE_REAL) return;
  // An integer is requested for integer and boolean columns only, so the type of the returned
  // number matches the builder it is cast to: 2.6 is appended as 3 in an integer column and as 2.6
  // in a real one.
  const std::optional<vor::vor_variant> number = vor::cellNumber(value, column.kind != VAR_TYPE_REAL);
  if (!number) {
    column.builder->AppendNull();
  } else if (const auto* integer = std::get_if<std::int64_t>(&*number)) {
    static_cast<col::Int64Builder&>(*column.builder).Append(*integer);
  } else {
    static_cast<col::DoubleBuilder&>(*column.builder).Append(std::get<double>(*number));
  }
}

std::string categoryText(const vor::vor_variant& key) {
  if (const auto* text = std::get_if<std::string>(&key)) return *text;
  return vor::variant_to_string(key);
}

// A missing node or one that is no cell counts as 0; the cast relies on isCell being tested first.
double cellValue(TVorTabDimension* node) {
  if (node == nullptr || !node->isCell()) return 0;
  return static_cast<TVorCntSum*>(node)->value();
}

TVorOutputInternal* internalOf(TVorOutput* table) {
  auto* internal = dynamic_cast<TVorOutputInternal*>(table);
  if (internal == nullptr) throw vor::exception(fmt::format("[{}] cannot be listed in an area list", table->name()));
  return internal;
}

// One column of the dataset, in the fixed order of buildDataset.
struct ColumnPlan {
  TArealistBuilder* source;
  std::string name;
  std::string label;
  std::string group;
  eVarType type;
  int fieldType;
};

// Expects a name already in lower case. A name such as "age_2_$mv$" gives 4, and "age_2_3"
// contains none of the markers and gives 3.
int fieldTypeOfTableColumn(const std::string& lowerName) {
  if (lowerName.find("$mv$") != std::string::npos) return 4;
  if (lowerName.find("$na$") != std::string::npos) return 5;
  if (lowerName.find("$tot$") != std::string::npos) return 6;
  return 3;
}

}  // namespace

// The base class has already listed the area-code column, and its string builder is added here to
// match, so builders_ is never empty. Without a configuration mnAsValues_ is true.
TVorArealist2::TVorArealist2(TVorOutputInternal* owner) : TVorArealist(owner) {
  const auto configuration = vor::config();
  mnAsValues_ = configuration ? configuration->arealist_mn_as_values() : true;
  TArealistBuilder code;
  code.kind = VAR_TYPE_STRING;
  code.builder = builderFor(VAR_TYPE_STRING);
  builders_.push_back(std::move(code));
}

TVorArealist2::~TVorArealist2() = default;

void TVorArealist2::addColumn(const TArealistColumn& column) {
  // The base list takes the column even when no builder follows for it, so indexes into columns_
  // and builders_ can drift apart.
  TVorArealist::addColumn(column);
  if (column.variable != nullptr) {
    auto* variable = dynamic_cast<TVorVariableInternal*>(column.variable);
    if (variable == nullptr)
      throw vor::exception(fmt::format("[{}] has no values to list in an area list", column.variable->name()));
    TArealistBuilder entry;
    entry.kind = variable->type();
    entry.builder = builderFor(entry.kind);
    entry.variable = variable;
    // A variable without a value type yields no column.
    if (entry.builder) builders_.push_back(std::move(entry));
  } else if (column.table != nullptr) {
    // The kind stays 0, which marks the entry as a placeholder for captureRow and fillDataset; it
    // has no builder of its own.
    TArealistBuilder placeholder;
    placeholder.table = column.table;
    builders_.push_back(std::move(placeholder));
  }
}

bool TVorArealist2::hasOutput(TVorOutput* table) {
  if (table == nullptr) return false;
  // Looks at placeholders only. Once forgetTables has cleared their pointers, the answer is false
  // for every table.
  return std::any_of(builders_.begin(), builders_.end(),
                     [table](const TArealistBuilder& b) { return b.kind == 0 && b.table == table; });
}

// Finds the column by name or creates it at the first occurrence of its category. The reference
// stays in use while captureTable creates further columns, so dynamicColumns_ must not move its
// elements on insertion.
TArealistBuilder& TVorArealist2::dynamicColumn(TVorOutput* table, const std::string& name,
                                               const vor::vor_variant& key) {
  auto found = dynamicColumns_.find(name);
  if (found != dynamicColumns_.end()) return found->second;
  TArealistBuilder entry;
  entry.kind = internalOf(table)->valueType();
  entry.builder = builderFor(entry.kind);
  entry.table = table;
  entry.key = key;
  // Without a builder (a table without a value type) the column would be left out of the data
  // while the others go on: refuse it at once.
  if (!entry.builder) throw vor::exception(fmt::format("[{}] has no value type to list", table->name()));
  // One null for each earlier row, where the category did not occur.
  entry.builder->AppendNulls(rowCount_);
  return dynamicColumns_.emplace(name, std::move(entry)).first->second;
}

// Spreads one nested table over its dynamic columns for the current area. All columns are looked
// up or created first, then filled, and the distribution is emptied last, since otherwise its
// counts would run on into the next area.
void TVorArealist2::captureTable(TArealistBuilder& placeholder, std::int64_t position) {
  TVorOutputInternal* table = internalOf(placeholder.table);
  // Protected first, so that every cell read below is the published one.
  table->applySdc();
  TVorDistribution* tree = table->distribution();
  const std::string& name = table->name();

  std::vector<TArealistBuilder*> specials;
  // Created even when the table has no distribution, so these three columns exist as soon as one
  // area has been captured.
  for (const char* tag : kTags)
    specials.push_back(&dynamicColumn(table, fmt::format("{}_{}_~{}", name, position, tag), std::string(tag)));
  std::vector<std::pair<TArealistBuilder*, TVorTabDimension*>> categories;
  if (tree != nullptr) {
    for (const auto& [key, node] : tree->categories())
      categories.emplace_back(&dynamicColumn(table, fmt::format("{}_{}_{}", name, position, categoryText(key)), key),
                              node);
  }

  for (std::size_t i = 0; i < std::size(kTags); ++i) {
    double value = 0;
    if (tree != nullptr) {
      const auto found = tree->specialCategories().find(kTags[i]);
      if (found != tree->specialCategories().end()) value = cellValue(found->second);
    }
    // A special category that is absent or 0 becomes null, whereas an ordinary category with the
    // value 0 is written as 0.
    if (value == 0) specials[i]->builder->AppendNull();
    else appendCell(*specials[i], value);
  }
  for (auto& [column, node] : categories) appendCell(*column, cellValue(node));
  // The next area starts from empty cells.
  if (tree != nullptr) tree->reset();
}

void TVorArealist2::captureRow() {
  TVorEntity* entity = owner_ != nullptr ? owner_->entity() : nullptr;
  const std::string code = entity != nullptr ? entity->currentCode() : std::string();
  // The code is appended even when there is no entity, as an empty string, so the first column
  // keeps pace with the row count.
  static_cast<col::StringBuilder&>(*builders_.front().builder).Append(code);
  for (std::size_t i = 1; i < builders_.size(); ++i) {
    TArealistBuilder& column = builders_[i];
    // Counts builders from 1 with the area code as the first, so the first listed item has
    // position 2. The position becomes part of the dynamic column names.
    const auto position = static_cast<std::int64_t>(i) + 1;
    if (column.kind == 0) {
      if (column.table != nullptr) captureTable(column, position);
      continue;
    }
    TVorVariableInternal* variable = column.variable;
    // Values in a state other than regular are listed as they are when mnAsValues_ is set, and as
    // null otherwise.
    if (!mnAsValues_ && variable->state() != VAR_STATE_REGULAR) {
      column.builder->AppendNull();
      continue;
    }
    switch (column.kind) {
      case VAR_TYPE_INTEGER:
      case VAR_TYPE_BOOLEAN: static_cast<col::Int64Builder&>(*column.builder).Append(variable->asInteger()); break;
      case VAR_TYPE_REAL: static_cast<col::DoubleBuilder&>(*column.builder).Append(variable->asReal()); break;
      default: {
        // A null text becomes a null cell; an empty text stays an empty string.
        const char* text = variable->asString();
        if (text != nullptr) static_cast<col::StringBuilder&>(*column.builder).Append(text);
        else column.builder->AppendNull();
      }
    }
  }
  // Must come before the padding, which compares lengths with the new count. The columns were
  // level before this row, so a single null is enough: at row four a column of length 3 grows to
  // 4.
  ++rowCount_;
  // Categories absent from this area, and columns that took nothing.
  for (auto& [name, column] : dynamicColumns_) {
    if (column.builder->length() < rowCount_) column.builder->AppendNull();
  }
}

void TVorArealist2::buildDataset(std::shared_ptr<TVorRunDef>) {
  // The pointers to nested tables are dropped on failure as well, before the exception goes on to
  // the caller.
  try {
    fillDataset();
  } catch (...) {
    forgetTables();
    throw;
  }
  forgetTables();
}

// Nested tables are intermediate and deleted after the run: once the dataset is built, or has
// failed, the list keeps no pointer to them.
void TVorArealist2::forgetTables() {
  dynamicColumns_.clear();
  for (auto& column : builders_) column.table = nullptr;
}

// First plans the columns in listing order, then makes the table and the fields from that same
// plan, so both have the same names and order. A nested table with no captured row has no dynamic
// columns and adds nothing.
void TVorArealist2::fillDataset() {
  std::vector<ColumnPlan> plan;
  // One counter runs through variables and table categories, which keeps the names distinct: a
  // variable age listed first becomes "age_0", and the next planned column gets 1. The area code
  // takes no number.
  std::int64_t n = 0;
  for (TArealistBuilder& column : builders_) {
    if (&column == &builders_.front()) {
      std::string label = vor::messageText("dataset.columns.vorcode");
      if (label.empty()) label = "VOROCODE";
      plan.push_back({&column, "vorcode", label, "vorgeo", VAR_TYPE_STRING, 0});
    } else if (column.kind != 0) {
      TVorVariableInternal* v = column.variable;
      const TVorEntity* entity = v->entity();
      // The entity's own label variable is grouped with the area code under "vorgeo" and gets
      // field type 1 instead of 2.
      const bool isLabel = entity != nullptr && entity->labelVar() == v;
      plan.push_back({&column, vor::toLowerCopy(fmt::format("{}_{}", v->name(), n++)), v->label(),
                      isLabel ? std::string("vorgeo") : v->group(), v->type(), isLabel ? 1 : 2});
    } else if (column.table != nullptr) {
      TVorOutput* table = column.table;
      for (auto& [entryName, entry] : dynamicColumns_) {
        if (entry.table != table) continue;
        const std::vector<TVorVariable*>& variables = table->variables();
        // Name and label come from the table's first variable, the group from its last; with a
        // single variable they are the same. A table without variables throws here.
        TVorVariable* first = variables.at(0);
        const std::string text = categoryText(entry.key);
        const std::string name = vor::toLowerCopy(fmt::format("{}_{}_{}", first->name(), n++, text));
        std::string label = first->valueLabel(text);
        if (label.empty()) label = text;
        plan.push_back({&entry, name, label, variables.back()->fullName(), static_cast<eVarType>(entry.kind),
                        fieldTypeOfTableColumn(name)});
      }
    }
  }

  // 1. The table.
  col::ArrayVector arrays;
  col::FieldVector fields;
  for (const ColumnPlan& column : plan) {
    arrays.push_back(column.source->builder->Finish());
    fields.push_back(col::field(column.name, column.source->builder->type(), true));
  }
  TVorDataset* dataset = owner_->dataset();
  dataset->setTable(col::Table::Make(col::schema(std::move(fields)), arrays));

  // 2. The fields, and the sort column among them.
  const std::optional<TVorOutputSortConfig>& sort = owner_->options().sort;
  // Holds the generated dataset name, such as "age_0", because the name written in the sort option
  // is not a column of the dataset. If several columns match, the last one is used.
  std::optional<std::string> sortColumn;
  for (const ColumnPlan& column : plan) {
    auto metadata = std::make_shared<TVorDatasetFieldMetadataArealist>();
    const TArealistBuilder& source = *column.source;
    if (source.variable != nullptr) {
      // Converted to TVorVariable before void, so that a reader casting back to TVorVariable gets
      // the right address.
      metadata->set(vor::kArealistVariableKey, static_cast<void*>(static_cast<TVorVariable*>(source.variable)));
      if (sort && (vor::stricmp(sort->name, source.variable->name()) ||
                   vor::stricmp(sort->name, source.variable->fullName())))
        sortColumn = column.name;
    } else if (source.table != nullptr) {
      TVorOutput* table = source.table;
      TVorVariable* first = table->variables().at(0);
      // Only integer and text categories can be stored as metadata. The exception passes through
      // buildDataset, which still forgets the tables.
      if (std::holds_alternative<double>(source.key)) {
        throw vor::exception(fmt::format("[{}] cannot list the real-valued category {} of variable {}", table->name(),
                                         categoryText(source.key), first->name()));
      }
      metadata->set(vor::kArealistVariableKey, static_cast<void*>(first));
      metadata->set(vor::kArealistMethodKey, std::int64_t{table->method()});
      // Only an integer category can be the sort column of a nested table, and only when the sort
      // names its number: 2 selects the column whose key is 2. The special columns have text keys
      // and never match.
      if (const auto* integer = std::get_if<std::int64_t>(&source.key)) {
        metadata->set(vor::kArealistCategoryKey, *integer);
        if (sort && sort->count && *sort->count == *integer &&
            (vor::stricmp(sort->name, first->name()) || vor::stricmp(sort->name, first->fullName())))
          sortColumn = column.name;
      } else {
        metadata->set(vor::kArealistCategoryKey, std::get<std::string>(source.key));
      }
      if (const auto& decimals = table->options().decimals)
        metadata->set(vor::kArealistDecimalsKey, std::int64_t{*decimals});
    }
    auto field = dataset->createField(column.name, column.label, column.group, column.type, column.fieldType);
    dataset->addField(field);
    field->setMetadata(std::move(metadata));
  }

  // 3. Sorting; without a matching column the rows stay in capture order.
  dataset->prepare();
  // The last argument is the direction, 1 for ascending and 2 for descending. sortColumn is set
  // only where sort has a value, so reading sort here is valid.
  if (sortColumn) dataset->sort(*sortColumn, sort->order == OUTPUT_SORT_ASCENDING ? 1 : 2);
}

// Returns a bare pointer made with new; the caller has to take ownership.
TVorArealist2* newArealist2(TVorOutputInternal* output) { return new TVorArealist2(output); }
