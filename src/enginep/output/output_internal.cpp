/*
 * Carries an output from its empty cell tree to its finished dataset and saved file. buildCells
 * makes the tree, countCategory guards its size while it grows, and finish turns it into dataset
 * rows and exports them if a save path is set. The cell lookups, the disclosure control and the
 * sums all work on that same tree. Whether the tree or area list is deleted here depends on the
 * output's type at that moment, so the type must be set before either is stored.
 */
#include "output/output_internal.h"

#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "foundation/messages.h"
#include "foundation/path_check.h"
#include "output/arealist.h"
#include "output/cell_counters.h"
#include "output/distribution.h"
#include "output/exporter_output.h"
#include "output/json_exporter.h"
#include "vorengine/config.h"
#include "vorengine/dataset.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"
#include "vorengine/rundef.h"
#include "vorengine/sdc.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

namespace {

constexpr int kTooManyCells = 140;  // SE_1040
constexpr int kCellBudget = 144;    // SE_1044

// Shared by all outputs and atomic, so clones get different numbers even when several threads make
// them.
std::atomic<std::uint64_t> cloneCounter{0};

// Whether the distribution slot's contents belong to the output.
// A table operation owns the tree it computed or took over from its result; a GINI, QUANTILE or
// STATS table keeps its tree when it turns into a list.
bool ownsBody(eOutputType type) {
  return type == OUTPUT_TYPE_TABLE || type == OUTPUT_TYPE_AREALIST || type == OUTPUT_TYPE_TABOP ||
         type == OUTPUT_TYPE_TABLIST;
}

}  // namespace

TVorOutputInternal::TVorOutputInternal(TVorDictionary* dictionary) : dictionary_(dictionary) {}

TVorOutputInternal::~TVorOutputInternal() {
  if (ownsBody(type_)) {
    delete distribution_;
    delete arealist_;
  }
  // A dataset handed in from outside is left to its giver; only one made by dataset() is released
  // here.
  if (dataset_ != nullptr && ownsDataset_) dataset_->release();
}

TVorDataset* TVorOutputInternal::dataset() {
  // The dataset is made on the first request, so merely asking for it creates one; code that must
  // not do so tests dataset_ directly, as finalizeDataset does.
  if (dataset_ == nullptr) {
    dataset_ = vor::createDataset();
    ownsDataset_ = true;
    dataset_->open({});
  }
  return dataset_;
}

void TVorOutputInternal::setDataset(TVorDataset* dataset) {
  // Handing in the dataset already held doesn't release it, but ownership still passes to the
  // giver, who must then keep it alive while the output uses it.
  if (dataset_ != nullptr && ownsDataset_ && dataset_ != dataset) dataset_->release();
  dataset_ = dataset;
  ownsDataset_ = false;
}

void TVorOutputInternal::setDistribution(TVorDistribution* distribution) {
  // The comparison keeps a tree that is set a second time from being deleted while still in use.
  // The area list goes in either case, as only one of the two may be held.
  if (ownsBody(type_) && distribution_ != distribution) delete distribution_;
  if (ownsBody(type_)) delete arealist_;
  arealist_ = nullptr;
  distribution_ = distribution;
}

TVorDistribution* TVorOutputInternal::releaseDistribution() {
  TVorDistribution* tree = distribution_;
  distribution_ = nullptr;
  return tree;
}

void TVorOutputInternal::setDistribution(TVorArealist* arealist) {
  if (ownsBody(type_) && arealist_ != arealist) delete arealist_;
  if (ownsBody(type_)) delete distribution_;
  distribution_ = nullptr;
  arealist_ = arealist;
}

void TVorOutputInternal::buildCells() {
  const auto configuration = vor::config();
  // Without a host configuration, the limit is the one a default-constructed TVorConfigImpl gives.
  cellLimit_ = configuration ? configuration->tab_max_cells() : TVorConfigImpl().tab_max_cells();
  restartCellCount();
  setDistribution(TVorDistribution::createRoot(this));
}

void TVorOutputInternal::countCategory(std::size_t depth, const vor::vor_variant& key) {
  if (depth >= categories_.size()) {
    categories_.resize(depth + 1, 0);
    seenKeys_.resize(depth + 1);
  }
  // The first level has one node: each of its categories is new there.
  if (depth > 0 && !seenKeys_[depth].insert(key).second) return;
  // The grid size is the product of (categories + 3) over the levels seen so far. With 10 and 5
  // categories it is 13 * 8 = 104 cells, and an eleventh category on the first level makes it 14 *
  // 8 = 112.
  ++categories_[depth];
  std::int64_t cells = 1;
  for (const std::int64_t n : categories_) {
    // The multiplication reports overflow itself, so a product too large for 64 bits counts as
    // past the limit instead of wrapping to a small number.
    if (__builtin_mul_overflow(cells, n + 3, &cells) || cells > cellLimit_) {
      // The flag must be set before the throw: releaseCellsPastLimit goes by it to decide whether
      // to empty the tree.
      pastCellLimit_ = true;
      throw vor::exception(kTooManyCells, vor::formatErrorMessage(kTooManyCells, name(), cellLimit_));
    }
  }
  // The host may hold a budget of cells for every program it runs at once.
  if (cells > cellsTaken_) {
    const auto configuration = vor::config();
    // Only the difference is requested: growing from 104 to 112 cells asks for 8.
    if (configuration && !configuration->take_cells(cells - cellsTaken_)) {
      pastCellLimit_ = true;
      throw vor::exception(kCellBudget, vor::formatErrorMessage(kCellBudget, name()));
    }
    // Recorded only after the host has agreed, so a refused request doesn't count as taken.
    cellsTaken_ = cells;
  }
}

void TVorOutputInternal::restartCellCount() {
  // cellsTaken_ is left as it is, so a tree refilled up to its former size asks the host for
  // nothing more.
  categories_.clear();
  seenKeys_.clear();
  pastCellLimit_ = false;
}

void TVorOutputInternal::releaseCellsPastLimit() {
  // A tree that stayed within the limits keeps its cells, so this may be called after any run.
  if (!pastCellLimit_ || distribution_ == nullptr) return;
  distribution_->reset();
}

void TVorOutputInternal::finalizeDataset() {
  if (dataset_ != nullptr) dataset_->build();
}

TVorEntity* TVorOutputInternal::areaEntity() {
  if (type_ == OUTPUT_TYPE_AREALIST) return entity_;
  if (type_ == OUTPUT_TYPE_TABLIST) return listEntity;
  return nullptr;
}

void TVorOutputInternal::forEachCell(std::function<void(const TVorCellKey&, double, bool)> callback) {
  if (distribution_ == nullptr) return;
  // The callback gets each cell's computed value, with the flag that tells cells belonging to a
  // total from the others.
  distribution_->forEachCell(
      [&callback](const TVorCellKey& keys, TVorCntSum* cell, bool inTotal) { callback(keys, cell->value(), inTotal); });
}

std::optional<double> TVorOutputInternal::cellValue(const TVorCellKey& key) {
  if (distribution_ == nullptr) return std::nullopt;
  TVorCntSum* cell = distribution_->findCell(key);
  if (cell == nullptr) return std::nullopt;
  return cell->value();
}

std::optional<double> TVorOutputInternal::cellValueOrTotal(const TVorCellKey& key) {
  if (distribution_ == nullptr) return std::nullopt;
  TVorTabDimension* node = distribution_->findNode(key);
  // A key can lead to an inner node of the tree. The isCell test turns that into "no value" and is
  // what makes the cast below valid.
  if (node == nullptr || !node->isCell()) return std::nullopt;
  return static_cast<TVorCntSum*>(node)->value();
}

std::string TVorOutputInternal::toJson() {
  const std::shared_ptr<TVorExporter> exporter = vor::createExporter("JSON");
  // No run definition is passed here, unlike in finish, so a table's document from this call has
  // no universe and names "All database" as its selection.
  exporter->setDatabase(dictionary_);
  const std::vector<char> bytes = exporter->exportToBuffer(this, false);
  return std::string(bytes.begin(), bytes.end());
}

std::shared_ptr<TVorOutputExporter> TVorOutputInternal::exporter(int repeatLabels) {
  return std::make_shared<TVorOutputExporterImpl>(this, repeatLabels);
}

eVarType TVorOutputInternal::valueType() {
  const auto typeOf = [](TVorVariableInternal* variable) {
    // A missing variable counts as 0, so it never passes the "> 1" tests below and behaves like an
    // integer one.
    return variable != nullptr ? static_cast<int>(variable->type()) : 0;
  };
  const int w = typeOf(weightVariable);
  const int u = typeOf(tallyVariable);
  int result = VAR_TYPE_REAL;
  // The first case that fits wins. TABOP, MEDIAN and tables without variables are real whatever
  // their weights, and a tally of type above 1 makes the result real for every method. Methods
  // that no case names, such as AVERAGE or GINI, keep the initial real type.
  if (method_ == TABLE_METHOD_TABOP || method_ == TABLE_METHOD_MEDIAN || variables_.empty()) {
    result = VAR_TYPE_REAL;
  } else if (w > 1) {
    result = u > 1 ? VAR_TYPE_REAL : (method_ == TABLE_METHOD_FREQUENCY ? VAR_TYPE_INTEGER : VAR_TYPE_REAL);
  } else if (u > 1) {
    result = VAR_TYPE_REAL;
  } else if (method_ == TABLE_METHOD_FREQUENCY) {
    result = VAR_TYPE_INTEGER;
  } else if (method_ == TABLE_METHOD_MAXIMUM || method_ == TABLE_METHOD_MINIMUM || method_ == TABLE_METHOD_SUM) {
    TVorVariableInternal* value = valueVariable();
    // An extreme or a sum takes the type of the variable it is computed from, so the largest of an
    // integer variable is an integer.
    result = value != nullptr ? static_cast<int>(value->type()) : VAR_TYPE_REAL;
  }
  valueType_ = static_cast<eVarType>(result);
  return valueType_;
}

bool TVorOutputInternal::hasWeighting() const {
  return tally_.has_value() || weight_.has_value() || sdcMethod_.has_value();
}

TVorCntSum* TVorOutputInternal::newCounter() {
  // A disclosure-control method alone is enough to get the tally counter. applySdc depends on
  // this: it skips cells of the plain kind, so the method must be set before the counters are
  // made.
  if (method_ == TABLE_METHOD_STATS || method_ == TABLE_METHOD_QUANTILE || hasWeighting())
    return new TVorCntSumTally(this);
  return new TVorCntSum();
}

void TVorOutputInternal::finish(std::shared_ptr<TVorRunDef> runDefinition) {
  if (type_ == OUTPUT_TYPE_TABLE || type_ == OUTPUT_TYPE_TABOP) {
    // The tree must be written to the dataset before the dataset is built. An intermediate output
    // stops before the build, but its rows are already there.
    if (distribution_ != nullptr) distribution_->toDataset();
    if (!intermediate) finalizeDataset();
  } else if (type_ == OUTPUT_TYPE_AREALIST) {
    if (arealist_ != nullptr) arealist_->buildDataset(runDefinition);
  }
  if (savePath) {
    // The file's extension, without its dot, names the exporter: "out/t1.csv" asks for "csv", and
    // a path without an extension asks for an empty name. Saving comes last so that the exporter
    // meets the finished dataset.
    std::string type = std::filesystem::path(*savePath).extension().string();
    if (!type.empty() && type.front() == '.') type.erase(0, 1);
    const std::shared_ptr<TVorExporter> exporter = vor::createExporter(type);
    // Only the JSON exporter keeps the dictionary and the run definition; the others ignore them.
    exporter->setDatabase(dictionary_);
    if (auto* json = dynamic_cast<TVorJsonExporter*>(exporter.get())) json->setRunDef(runDefinition.get());
    // The path comes from the program text: it must stay where the host allows writing.
    const std::string path = vor::checkProgramPath(*savePath, vor::PathAccess::Write);
    exporter->exportOutput(this, path, options_.raw.value_or(false));
  }
}

void TVorOutputInternal::copyInto(TVorOutputInternal* copy) const {
  const std::string copyName = copy->name_;
  // The class forbids copying itself, so only the base part is assigned. That assignment
  // overwrites the copy's name too, which is why it is saved before and put back after.
  static_cast<TVorOutput&>(*copy) = static_cast<const TVorOutput&>(*this);
  copy->name_ = copyName;
  copy->entity_ = entity_;
  copy->valueType_ = valueType_;
  copy->tallyVariable = tallyVariable;
  copy->weightVariable = weightVariable;
  copy->sdcKeyVariable = sdcKeyVariable;
  copy->tallyConstant = tallyConstant;
  copy->weightConstant = weightConstant;
  copy->weighted = weighted;
  copy->savePath = savePath;
  copy->intermediate = intermediate;
  copy->filterCode = filterCode;
  copy->tabopCode = tabopCode;
  // Only pointers are copied here, so both outputs refer to the same listed outputs.
  copy->listedOutputs = listedOutputs;
  copy->listEntity = listEntity;
  if (distribution_ != nullptr) {
    auto* tree = static_cast<TVorDistribution*>(distribution_->clone());
    // The cloned tree must be tied to the copy before it is stored, or it would go on working with
    // the source output. The dataset and area list are not carried over; the copy makes a dataset
    // of its own when asked.
    tree->rebind(copy);
    copy->distribution_ = tree;
  }
}

TVorOutputInternal* TVorOutputInternal::clone() {
  auto* copy = new TVorOutputInternal(dictionary_);
  // The first clone made in the process from an output T1 is called "$T1_clone_1".
  copy->name_ = fmt::format("${}_clone_{}", name_, ++cloneCounter);
  // The variables go in here because copyInto leaves the dimensions list to its caller.
  for (TVorVariableInternal* variable : dimensions) copy->addVariable(variable);
  try {
    copyInto(copy);
  } catch (...) {
    delete copy;
    throw;
  }
  return copy;
}

TVorVariableInternal* TVorOutputInternal::valueVariable() {
  // In a plain table the last dimension is also the variable that is aggregated;
  // TVorOutputInternalAvg overrides this with its averaged variable.
  return dimensions.empty() ? nullptr : dimensions.back();
}

void TVorOutputInternal::addVariable(TVorVariableInternal* variable) {
  // Both lists hold the same pointers in the same order, one typed for internal use and one for
  // the public interface, so they must grow together.
  dimensions.push_back(variable);
  variables_.push_back(variable);
}

TVorVariableInternal* TVorOutputInternal::findWeightVariable(TVorEntity* entity) {
  for (; entity != nullptr; entity = entity->parent()) {
    if (auto* weight = dynamic_cast<TVorVariableInternal*>(entity->weightVar())) return weight;
  }
  return nullptr;
}

void TVorOutputInternal::applySdc() {
  if (!sdcMethod_) return;
  std::string method = *sdcMethod_;
  // A given method loses its quotes, so "RR4" in quotes becomes plain RR4. An empty one means the
  // configured default, or RR4 when there is no configuration.
  if (!method.empty()) {
    vor::remove(method, '"');
  } else {
    const auto configuration = vor::config();
    method = configuration ? configuration->sdc_method() : "RR4";
  }
  const std::unique_ptr<TVorSdcProcessor> processor(vor::sdc::createProcessor(method));
  if (distribution_ == nullptr) return;
  // Beyond these bounds the truncation to 64 bits is undefined: such cells (and NaN) stay.
  constexpr double kLow = -9223372036854775808.0;
  // The upper bound is 2 to the power 63, which no longer fits in 64 signed bits, so the test
  // below excludes it while allowing the lower bound.
  constexpr double kHigh = 9223372036854775808.0;
  distribution_->forEachCell([&processor](const TVorCellKey&, TVorCntSum* cell, bool) {
    auto* weighted = dynamic_cast<TVorCntSumTally*>(cell);
    if (weighted == nullptr) return;
    const double value = weighted->value();
    // The condition is written as a negation because comparisons with NaN are false, so NaN also
    // leaves here.
    if (!(value >= kLow && value < kHigh)) return;
    // Truncation goes towards zero: 7.9 is passed on as 7 and -7.9 as -7. The key sum of the same
    // cell goes along with it.
    const auto truncated = static_cast<std::int64_t>(std::trunc(value));
    weighted->setValue(static_cast<double>(processor->apply(truncated, weighted->sdcKeySum())));
  });
}

double TVorOutputInternal::outputSum() {
  if (distribution_ == nullptr || dimension_ > 1)
    throw std::runtime_error(
        fmt::format("Invalid output '{}' in OUTPUT_SUM operation, dimension={}", name_, dimension_));
  double sum = 0;
  distribution_->forEachCell([&sum](const TVorCellKey&, TVorCntSum* cell, bool inTotal) {
    // Cells of a total repeat what the others hold: with cells 3 and 4 and their total 7, the sum
    // is 7, not 14.
    if (!inTotal) sum += cell->value();
  });
  return sum;
}

double TVorOutputInternal::outputTotal() {
  // The empty key leads to the total. Its own value is read instead of adding up cells, so for a
  // method such as MAXIMUM the result can differ from outputSum.
  TVorTabDimension* total = distribution_ != nullptr && dimension_ <= 1 ? distribution_->findNode({}) : nullptr;
  if (total == nullptr || !total->isCell())
    throw vor::exception(
        fmt::format("Invalid output '{}' in OUTPUT_TOTAL operation, dimension={}", name_, dimension_));
  return static_cast<TVorCntSum*>(total)->value();
}

TVorOutputInternal* TVorOutputInternal::makeScalarOutput(TVorDictionary* dictionary, double value) {
  auto output = std::make_unique<TVorOutputInternal>(dictionary);
  // The type must be set before buildCells, as the ownership of the new tree goes by it. Until
  // release at the end, the unique_ptr frees the output if a step throws.
  output->setType(OUTPUT_TYPE_TABLE);
  output->setMethod(TABLE_METHOD_FREQUENCY);
  output->setDimension(0);
  output->valueType_ = VAR_TYPE_REAL;
  output->buildCells();
  // With dimension 0, the node for the empty key is itself the one cell, so it is cast without the
  // isCell test used elsewhere.
  auto* cell = static_cast<TVorCntSum*>(output->distribution_->findNode({}));
  cell->setValue(value);
  cell->setSum(value);
  return output.release();
}
