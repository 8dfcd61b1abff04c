/*
 * Lays out a finished output as rows and columns and pushes the cells to a printer. The
 * constructor finds the dimension variables and, for table types, the distinct values of each
 * dimension; print() then picks a layout by output type and number of dimensions. One-way
 * categories come from the distribution tree, cross tables combine the distinct values and look
 * each cell up by key, and listings copy dataset rows. Each layout calls the printer in the same
 * order: beginTable, header, endTitle, body rows, endTable. The dataset has one cursor, so the
 * reading loops rewind it first.
 */
#include "output/exporter_output.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "output/arealist_field_metadata.h"
#include "output/cell_number.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "vorengine/dataset.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace vor {

// Works on its own copy of the list. A SUM over variables A, B, C gives B, C, while a method not
// named in the switch keeps all three.
std::vector<TVorVariable*> dimensionVariables(TVorOutput* output) {
  std::vector<TVorVariable*> variables = output->variables();
  switch (output->method()) {
    case TABLE_METHOD_AVERAGE:
    case TABLE_METHOD_MAXIMUM:
    case TABLE_METHOD_MEDIAN:
    case TABLE_METHOD_MINIMUM:
    case TABLE_METHOD_SUM:
    case TABLE_METHOD_QUANTILE:
      if (!variables.empty()) variables.erase(variables.begin());
      break;
    default: break;
  }
  return variables;
}

std::vector<vor_variant> distinctColumnValues(TVorDataset* dataset, int column) {
  // A null dataset or an index out of range gives an empty list rather than an error, so the
  // constructor still stores one list per dimension.
  if (dataset == nullptr || column < 0 || static_cast<size_t>(column) >= dataset->fieldCount()) return {};
  try {
    const auto field = dataset->field(column);
    if (field->type() != VAR_TYPE_BOOLEAN) return dataset->distinctValues(column);
    // The columnar distinct values know no booleans: the rows are read, masks honoured.
    std::set<std::int64_t> seen;
    const bool masked = dataset->cellLayout();
    dataset->rewind();
    while (dataset->next()) {
      bool regular = true;
      // In the cell layout the masks are fields 2, 5, 8 and so on, one per dimension. A nonzero
      // mask on any dimension drops the whole row, not just the value of the dimension being read.
      for (size_t m = 2; masked && m < dataset->fieldCount(); m += 3) {
        const auto mask = dataset->field(static_cast<int>(m));
        if (!mask->isNull() && mask->asInteger() != 0) regular = false;
      }
      // The set removes duplicates and sorts, so false (0) comes before true (1).
      if (regular && !field->isNull()) seen.insert(field->asInteger());
    }
    // Leaves the cursor at the start for the next reader.
    dataset->rewind();
    return std::vector<vor_variant>(seen.begin(), seen.end());
  } catch (const std::exception&) {
    // A failed read looks the same to the caller as a column without regular values.
    return {};
  }
}

// The same text is printed and passed to valueLabel(), so changing its format would also change
// which labels are found.
std::string keyText(const vor_variant& value) { return variant_to_string(value); }

}  // namespace vor

namespace {

// In a key position this asks for the total over that dimension instead of one category.
constexpr const char* kTot = TVorDistribution::kTot;

// The column title of a table whose cells are a statistic of a variable rather than counts; empty
// for counts. Such cells add up to nothing: they get no percentages.
std::string measureTitle(eTableMethod method) {
  switch (method) {
    case TABLE_METHOD_AVERAGE: return "Average";
    case TABLE_METHOD_MAXIMUM: return "Maximum";
    case TABLE_METHOD_MEDIAN: return "Median";
    case TABLE_METHOD_MINIMUM: return "Minimum";
    case TABLE_METHOD_SUM: return "Sum";
    default: return {};
  }
}

// "NAME (label)", or the name alone when the label is empty.
std::string titleOf(TVorVariable* variable) {
  if (variable->label().empty()) return variable->fullName();
  return fmt::format("{} ({})", variable->fullName(), variable->label());
}

}  // namespace

namespace vor {

// A key that is present but holds something other than a pointer also gives null. The cast is
// valid only if the stored void* was made from a TVorVariable*. The caller does not own the
// result.
TVorVariable* metadataVariable(TVorDatasetFieldMetadata& metadata) {
  if (!metadata.hasValue(kArealistVariableKey)) return nullptr;
  const auto value = metadata.value(kArealistVariableKey);
  const auto* pointer = std::get_if<void*>(&value);
  return pointer != nullptr ? static_cast<TVorVariable*>(*pointer) : nullptr;
}

}  // namespace vor

// Keeps plain pointers to the output, its dataset and its distribution without owning them, so
// they must outlive this object.
TVorOutputExporterImpl::TVorOutputExporterImpl(TVorOutputInternal* output, int repeatLabels)
    : dataset(output->dataset()),
      distribution(output->distribution()),
      variables(vor::dimensionVariables(output)),
      valueType(static_cast<std::int32_t>(output->valueType())),
      output(output),
      repeatLabels(repeatLabels) {
  if (output->type() == OUTPUT_TYPE_TABLE || output->type() == OUTPUT_TYPE_TABOP) {
    // Dimension i has its values in dataset field 3 * i: three dimensions read fields 0, 3 and 6.
    // The lists stay parallel to variables, which the cross table relies on when it indexes both.
    for (size_t i = 0; i < variables.size(); ++i)
      values.push_back(vor::distinctColumnValues(dataset, static_cast<int>(3 * i)));
  }
  // One flag per row dimension, that is, all but the last. The test for empty keeps the unsigned
  // size from wrapping below zero.
  labelPending.assign(variables.empty() ? 0 : variables.size() - 1, true);
}

// The distinct values of the last dimension, without the Total column. Listings fill no values and
// report 0.
size_t TVorOutputExporterImpl::valueColumnCount() { return values.empty() ? 0 : values.back().size(); }

vor::vor_variant TVorOutputExporterImpl::number(double value, bool integer) {
  return vor::cellNumber(value, integer).value_or(vor::vor_variant(std::string()));
}

vor::vor_variant TVorOutputExporterImpl::fieldCell(TVorDatasetField& field) {
  vor::vor_variant value = field.asVariant();
  if (const auto* real = std::get_if<double>(&value)) return number(*real, false);
  return value;
}

// The printer is kept as a member for the layout methods and is not owned. It gets this object
// before beginTable, so it can already call valueColumnCount() when the table opens.
void TVorOutputExporterImpl::print(TVorOutputPrinter* target) {
  printer = target;
  printer->setExporter(this);
  row = 0;
  column = 0;
  switch (output->type()) {
    case OUTPUT_TYPE_TABLE:
    case OUTPUT_TYPE_TABOP:
      // The count excludes the analysed variable: a SUM of one variable alone is a scalar, and
      // with one more variable it is a one-way table.
      if (variables.empty()) {
        printScalar();
      } else if (variables.size() == 1) {
        printOneWay();
      } else {
        printCrossTable();
      }
      return;
    case OUTPUT_TYPE_AREALIST:
    case OUTPUT_TYPE_TABLIST: printDataset(); return;
  }
  // Each case returns, so only a type value that matches none of them gets here.
  throw vor::exception(fmt::format("Invalid output type {} to print", static_cast<int>(output->type())));
}

void TVorOutputExporterImpl::printScalar() {
  if (distribution == nullptr) {
    printDatasetValues();
    return;
  }
  // The one cell is the tree's total: the dataset leaves out a zero cell, the tree keeps it.
  printer->beginTable(2, 1);
  printer->beginRow(0);
  printer->setCell(0, 0, std::string("value"));
  printer->endTitle();
  printer->beginRow(1);
  const std::optional<double> total = output->cellValueOrTotal({});
  // A missing total is shown as 0, so the table still has its one value cell.
  printer->setCell(1, 0, number(total.value_or(0), valueType == VAR_TYPE_INTEGER));
  printer->endRow(1);
  printer->endTable();
}

void TVorOutputExporterImpl::printDatasetValues() {
  printer->beginTable(static_cast<size_t>(dataset->rowCount()) + 1, 1);
  printer->beginRow(0);
  printer->setCell(0, 0, std::string("value"));
  printer->endTitle();
  dataset->rewind();
  // The field count is tested first, so field 0 is not requested from a dataset without fields.
  // Rows start at 1 because row 0 is the header.
  for (size_t r = 1; dataset->fieldCount() > 0 && dataset->next(); ++r) {
    printer->beginRow(r);
    printer->setCell(r, 0, fieldCell(*dataset->field(0)));
    printer->endRow(r);
  }
  printer->endTable();
}

// Prints one row per category, then Total, then NA and MV when they have a count. All figures are
// collected first because beginTable needs the final number of rows.
void TVorOutputExporterImpl::printOneWay() {
  TVorVariable* v = variables.front();
  // Looks up a one-part key made of a special name; an absent entry counts as 0, which later
  // suppresses the NA or MV row.
  const auto special = [this](const char* key) {
    return output->cellValueOrTotal({vor::vor_variant(std::string(key))}).value_or(0);
  };
  const double total = special(kTot);
  const double na = special(TVorDistribution::kNa);
  const double mv = special(TVorDistribution::kMv);
  // NaN is no count: it gets no row.
  const bool naRow = na != 0 && !std::isnan(na);
  const bool mvRow = mv != 0 && !std::isnan(mv);
  std::vector<std::pair<vor::vor_variant, double>> categories;
  if (distribution != nullptr) {
    for (const auto& [key, child] : distribution->categories()) {
      // The isCell() test must come before the cast, since only a cell child may be read as
      // TVorCntSum.
      if (child->isCell()) categories.emplace_back(key, static_cast<TVorCntSum*>(child)->value());
    }
  }
  const bool integer = valueType == VAR_TYPE_INTEGER;
  const bool labelled = !v->valueLabels().empty();

  const std::string measure = measureTitle(output->method());
  const bool counts = measure.empty();
  // The header and Total make the 2. Three categories with NA but no MV give 3 + 2 + 1 = 6 rows.
  printer->beginTable(categories.size() + 2 + (naRow ? 1 : 0) + (mvRow ? 1 : 0), counts ? 4 : 2);
  printer->beginRow(0);
  printer->setCell(0, 0, titleOf(v));
  if (counts) {
    printer->setCell(0, 1, std::string("Counts"));
    printer->setCell(0, 2, std::string("%"));
    printer->setCell(0, 3, std::string("Cumul %"));
  } else {
    printer->setCell(0, 1, measure);
  }
  printer->endTitle();
  size_t r = 1;
  double cumulative = 0;
  for (const auto& [key, count] : categories) {
    const std::string text = vor::keyText(key);
    printer->beginRow(r);
    // With labels, key 1 labelled "North" prints as "1. North"; a variable without any labels
    // prints just "1".
    printer->setCell(r, 0, labelled ? fmt::format("{}. {}", text, v->valueLabel(text)) : text);
    printer->setCell(r, 1, number(count, integer));
    if (counts) {
      // Percentages come from the counts before the rule rounds them.
      const double percent = count / total * 100;
      // Shares are of the total without NA and MV. Counts 50 and 150 of 200 give 25 and 75
      // percent, with cumulative values 25 and 100.
      cumulative += percent;
      printer->setCell(r, 2, number(percent, false));
      printer->setCell(r, 3, number(cumulative, false));
    }
    printer->endRow(r);
    ++r;
  }
  printer->beginRow(r);
  printer->setCell(r, 0, std::string("Total"));
  printer->setCell(r, 1, number(total, integer));
  if (counts) {
    // Fixed values instead of the running sum, so floating-point error gathered in cumulative does
    // not show in this row.
    printer->setCell(r, 2, std::int64_t{100});
    printer->setCell(r, 3, std::int64_t{100});
  }
  printer->endRow(r);
  ++r;
  // NA and MV are shares of a wider base than the categories. With total 90, NA 6 and MV 4 the
  // base is 100, so NA shows 6 percent while the categories still divide by 90.
  const double all = total + na + mv;
  for (const auto& [name, count, shown] : {std::tuple{"NA", na, naRow}, std::tuple{"MV", mv, mvRow}}) {
    if (!shown) continue;
    printer->beginRow(r);
    printer->setCell(r, 0, std::string(name));
    printer->setCell(r, 1, number(count, integer));
    if (counts) {
      printer->setCell(r, 2, number(count / all * 100, false));
      // These rows take no part in the running sum; the empty text keeps the row at four cells.
      printer->setCell(r, 3, std::string());
    }
    printer->endRow(r);
    ++r;
  }
  printer->endTable();
}

// The last dimension runs across the columns and the others nest down the rows. Needs at least two
// dimensions, which print() ensures.
void TVorOutputExporterImpl::printCrossTable() {
  const size_t n = variables.size();
  const size_t m = values.back().size();
  // Row dimensions of 2 and 3 values give 6 body rows. With 4 values in the last dimension the
  // table is 6 + 3 = 9 rows (two header rows and Total added) by 3 + 4 = 7 columns: two for
  // labels, four for values, one for Total.
  size_t rows = 1;
  for (size_t i = 0; i + 1 < n; ++i) rows *= values[i].size();

  printer->beginTable(rows + 3, n + m);
  printer->beginRow(0);
  for (size_t j = 0; j < n; ++j)
    printer->setCell(0, j, fmt::format("{} ({})", variables[j]->fullName(), variables[j]->label()));
  // The header has two rows, so this one ends with endRow and only the second closes the title.
  printer->endRow(0);
  printer->beginRow(1);
  TVorVariable* last = variables.back();
  for (size_t k = 0; k < m; ++k) {
    const std::string text = vor::keyText(values.back()[k]);
    std::string label = last->valueLabel(text);
    printer->setCell(1, n - 1 + k, fmt::format("{}. {}", text, vor::trim(label)));
  }
  printer->setCell(1, n - 1 + m, std::string("Total"));
  printer->endTitle();

  // Body rows follow the two header rows. printRows() advances this member, and the Total row is
  // then written at the index where it stopped.
  row = 2;
  labelPending.assign(n - 1, true);
  TVorCellKey key(n, vor::vor_variant(std::string(kTot)));
  printRows(0, key);

  printer->beginRow(static_cast<size_t>(row));
  printer->setCell(static_cast<size_t>(row), 0, std::string("Total"));
  // The totals are counts of the table like its cells: the same rule prints them.
  const bool integer = valueType == VAR_TYPE_INTEGER;
  TVorCellKey totals(n, vor::vor_variant(std::string(kTot)));
  // Captures totals by reference, so each call reads the key as it stands. With two dimensions the
  // loop asks for {total, value}, and restoring the last part gives {total, total}, the grand
  // total.
  const auto total = [&] { return number(output->cellValueOrTotal(totals).value_or(0), integer); };
  for (size_t k = 0; k < m; ++k) {
    totals[n - 1] = values.back()[k];
    printer->setCell(static_cast<size_t>(row), n - 1 + k, total());
  }
  totals[n - 1] = std::string(kTot);
  printer->setCell(static_cast<size_t>(row), n - 1 + m, total());
  printer->endRow(static_cast<size_t>(row));
  printer->endTable();
}

// Recurses once per row dimension, fixing one key part at each depth, and prints a row when only
// the last part is open. Combinations without data are printed too, which keeps the row count
// equal to the product announced to beginTable.
void TVorOutputExporterImpl::printRows(size_t depth, TVorCellKey& key) {
  const size_t n = variables.size();
  if (depth < n - 1) {
    for (const auto& v : values[depth]) {
      key[depth] = v;
      // A new value at this depth must show its label again. Deeper flags are set by their own
      // loops, so under A the rows read "A, 1" and then "blank, 2".
      labelPending[depth] = true;
      printRows(depth + 1, key);
    }
    return;
  }
  const auto r = static_cast<size_t>(row);
  const bool integer = valueType == VAR_TYPE_INTEGER;
  printer->beginRow(r);
  for (size_t i = 0; i + 1 < n; ++i) {
    const std::string text = vor::keyText(key[i]);
    const std::string label = variables[i]->valueLabel(text);
    const std::string cell = label.empty() ? text : fmt::format("{}. {}", text, label);
    // A nonzero repeatLabels fills the label in on each row instead of only where it changes.
    printer->setCell(r, i, labelPending[i] || repeatLabels != 0 ? cell : std::string());
    labelPending[i] = false;
  }
  double rowSum = 0;
  for (size_t k = 0; k < values.back().size(); ++k) {
    key[n - 1] = values.back()[k];
    const std::optional<double> value = output->cellValue(key);
    if (value) {
      rowSum += *value;
      printer->setCell(r, n - 1 + k, number(*value, integer));
    } else {
      // A combination without a cell shows a dash, which keeps it distinct from a stored zero.
      printer->setCell(r, n - 1 + k, std::string("-"));
    }
  }
  // The last part is free to change, as the next row overwrites it. If no total is stored, the sum
  // of the cells found is used: 4, dash, 6 gives 10.
  key[n - 1] = std::string(kTot);
  const std::optional<double> total = output->cellValueOrTotal(key);
  printer->setCell(r, n - 1 + values.back().size(), number(total.value_or(rowSum), integer));
  printer->endRow(r);
  ++row;
}

void TVorOutputExporterImpl::printDataset() {
  const size_t fields = dataset->fieldCount();
  printer->beginTable(static_cast<size_t>(dataset->rowCount()) + 1, fields);
  printer->beginRow(0);
  for (size_t f = 0; f < fields; ++f) {
    const auto field = dataset->field(static_cast<int>(f));
    const auto meta = field->metadata();
    std::string header = field->name();
    // Only columns with both a variable and a category get a composed header. For variable X,
    // category 1 labelled "Low" becomes "X-[1-Low]", or "X-[1]" without a label, and the total
    // column becomes "X-TOT".
    if (meta && meta->hasValue(vor::kArealistVariableKey) && meta->hasValue(vor::kArealistCategoryKey)) {
      TVorVariable* variable = vor::metadataVariable(*meta);
      const std::string x = variable != nullptr ? variable->name() : std::string();
      switch (field->fieldType()) {
        case 6: header = fmt::format("{}-{}", x, "TOT"); break;
        case 4: header = fmt::format("{}-{}", x, "MV"); break;
        case 5: header = fmt::format("{}-{}", x, "NA"); break;
        default: {
          const auto category = meta->value(vor::kArealistCategoryKey);
          std::string c;
          if (const auto* i = std::get_if<std::int64_t>(&category)) {
            c = fmt::format("{}", *i);
          } else if (const auto* s = std::get_if<std::string>(&category)) {
            c = *s;
          } else {
            // A category that is neither integer nor text stops the export.
            throw vor::exception(fmt::format("Invalid alternative: {}:{}", "exporter_output.cpp", __LINE__));
          }
          const std::string label = variable != nullptr ? variable->valueLabel(c) : std::string();
          header = label.empty() ? fmt::format("{}-[{}]", x, c) : fmt::format("{}-[{}-{}]", x, c, label);
        }
      }
    }
    printer->setCell(0, f, header);
  }
  printer->endTitle();

  // A field stays the same object from row to row, with the same metadata: both are looked up
  // once. Only a variable's own values carry its missing and not-applicable codes; the cells of a
  // listed table are counts, which a code must not hide.
  std::vector<std::shared_ptr<TVorDatasetField>> columns(fields);
  std::vector<TVorVariable*> coded(fields, nullptr);
  for (size_t f = 0; f < fields; ++f) {
    columns[f] = dataset->field(static_cast<int>(f));
    const auto meta = columns[f]->metadata();
    if (meta && meta->hasValue(vor::kArealistVariableKey) && !meta->hasValue(vor::kArealistCategoryKey)) {
      coded[f] = vor::metadataVariable(*meta);
    }
  }
  dataset->rewind();
  for (size_t r = 1; dataset->next(); ++r) {
    printer->beginRow(r);
    for (size_t f = 0; f < fields; ++f) {
      TVorDatasetField& field = *columns[f];
      // Null is tested before the codes, so an empty field shows a dash and is never compared with
      // them.
      if (field.isNull()) {
        printer->setCell(r, f, std::string("-"));
        continue;
      }
      if (TVorVariable* variable = coded[f]; variable != nullptr) {
        const bool numeric = variable->type() == VAR_TYPE_INTEGER || variable->type() == VAR_TYPE_REAL;
        const double x = numeric ? field.asReal() : 0;
        // Tested before the not-applicable code, so a value matching both shows as missing.
        if (variable->isMissingValue(x)) {
          printer->setCell(r, f, std::string("-mv-"));
          continue;
        }
        if (variable->isNotAppValue(x)) {
          printer->setCell(r, f, std::string("-na-"));
          continue;
        }
      }
      printer->setCell(r, f, fieldCell(field));
    }
    printer->endRow(r);
  }
  printer->endTable();
}
