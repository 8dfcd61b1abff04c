/*
 * Builds results and grids on demand for a registered list of outputs and caches them. A name is
 * turned into a position, and that position indexes three parallel vectors: outputs, results and
 * tables. Asking for a table goes through resultAt, so its result is built and cached first.
 * Registering outputs or changing either order empties both caches, and the next request builds
 * again with the new settings.
 */
#include "result_registry.h"

#include <utility>

#include "output_result_builder.h"
#include "vorengine/output.h"

namespace {

std::shared_ptr<OutputResult> buildWithReaders(TVorOutput* output, const std::shared_ptr<TVorSession>& session,
                                               const std::vector<std::int32_t>& variableOrder,
                                               std::int32_t sortOrder) {
  return std::shared_ptr<OutputResult>(
      OutputResultBuilder().buildOutputResult(output, session, variableOrder, sortOrder));
}

std::shared_ptr<ResultGrid> buildGrid(const OutputResult& result) {
  return std::shared_ptr<ResultGrid>(ResultGridBuilder().build(&result));
}

}  // namespace

ResultRegistry::ResultRegistry() : ResultRegistry(buildWithReaders, buildGrid) {}

ResultRegistry::ResultRegistry(ResultBuilder resultBuilder, TableBuilder tableBuilder)
    : resultBuilder_(std::move(resultBuilder)), tableBuilder_(std::move(tableBuilder)) {}

// The outputs must be non-null and must outlive their registration, since only raw pointers are
// kept, whereas the session is shared. The sort order and the selected name carry over from the
// previous run.
std::vector<std::string> ResultRegistry::registerOutputs(const std::vector<TVorOutput*>& outputs,
                                                         std::shared_ptr<TVorSession> session,
                                                         const std::vector<std::int32_t>& variableOrder) {
  registeredOutputs_ = outputs;
  registrySession_ = std::move(session);
  variableOrder_ = variableOrder;
  // Must follow the assignment of registeredOutputs_, whose size sets the length of both caches.
  forgetRecords();
  currentResult_ = -1;
  currentTable_ = -1;
  std::vector<std::string> names;
  for (const TVorOutput* output : registeredOutputs_) names.push_back(output->name());
  return names;
}

TVorOutput* ResultRegistry::outputNamed(const std::string& name) const {
  const int position = outputIndex(name);
  return position < 0 ? nullptr : registeredOutputs_[static_cast<std::size_t>(position)];
}

// The first match wins, so of two outputs with the same name the second can be reached only by
// position, through resultAt.
int ResultRegistry::outputIndex(const std::string& name) const {
  for (std::size_t i = 0; i < registeredOutputs_.size(); ++i)
    if (registeredOutputs_[i]->name() == name) return static_cast<int>(i);
  return -1;
}

// Builds nothing: -1 means either an unknown name or a result that has not been built yet.
int ResultRegistry::resultIndex(const std::string& name) const {
  const int position = outputIndex(name);
  return position >= 0 && results_[static_cast<std::size_t>(position)] ? position : -1;
}

int ResultRegistry::tableResultIndex(const std::string& name) const {
  const int position = outputIndex(name);
  return position >= 0 && tables_[static_cast<std::size_t>(position)] ? position : -1;
}

std::shared_ptr<OutputResult> ResultRegistry::resultAt(int position) {
  // Also catches the -1 that resultNamed passes on for an unknown name.
  if (!isPosition(position)) return nullptr;
  // A reference to the slot, so that assigning the built record also caches it. A null from the
  // builder leaves the slot empty, and the next call tries again.
  auto& record = results_[static_cast<std::size_t>(position)];
  if (!record)
    record = resultBuilder_(registeredOutputs_[static_cast<std::size_t>(position)], registrySession_,
                            variableOrder_, sortOrder_);
  // A failed build leaves the previous result current.
  if (record) currentResult_ = position;
  return record;
}

std::shared_ptr<OutputResult> ResultRegistry::resultNamed(const std::string& name) {
  return resultAt(outputIndex(name));
}

std::shared_ptr<ResultGrid> ResultRegistry::tableResultNamed(const std::string& name) {
  const int position = outputIndex(name);
  if (!isPosition(position)) return nullptr;
  auto& table = tables_[static_cast<std::size_t>(position)];
  if (!table) {
    // Building a table also makes its result the current one. A table already in the cache skips
    // this step and moves only currentTable_.
    const std::shared_ptr<OutputResult> result = resultAt(position);
    if (!result) return nullptr;
    // Kept in a local because the cached pointer gets a deleter that frees nothing itself: it
    // merely holds grid and result, and lets go of both when it is destroyed after the last
    // holder.
    const std::shared_ptr<ResultGrid> grid = tableBuilder_(*result);
    if (!grid) return nullptr;
    // The grid points into its result: the grid's holders keep that result alive.
    table = std::shared_ptr<ResultGrid>(grid.get(), [grid, result](ResultGrid*) {});
  }
  currentTable_ = position;
  return table;
}

std::shared_ptr<OutputResult> ResultRegistry::currentResult() const {
  // After forgetRecords the position is still valid but its slot is null. With position 2 current,
  // a new sort order makes this return null until result 2 is built again.
  return isPosition(currentResult_) ? results_[static_cast<std::size_t>(currentResult_)] : nullptr;
}

std::shared_ptr<ResultGrid> ResultRegistry::currentTable() const {
  return isPosition(currentTable_) ? tables_[static_cast<std::size_t>(currentTable_)] : nullptr;
}

bool ResultRegistry::hasOutfile(const OutputResult* result) {
  return result != nullptr && result->getOutputFile().has_value();
}

// There is no check for an unchanged value: setting the same order again also drops every record.
void ResultRegistry::setSortOrder(std::int32_t sortOrder) {
  sortOrder_ = sortOrder;
  forgetRecords();
}

void ResultRegistry::setOutputOrder(const std::vector<std::int32_t>& variableOrder) {
  variableOrder_ = variableOrder;
  forgetRecords();
}

bool ResultRegistry::isPosition(int position) const {
  // The sign is tested first because -1 cast to size_t becomes a huge number. One check serves all
  // three vectors, as they have equal lengths.
  return position >= 0 && static_cast<std::size_t>(position) < registeredOutputs_.size();
}

void ResultRegistry::forgetRecords() {
  // assign sets the length and nulls every slot in one step. Records held elsewhere live on
  // through their shared pointers.
  results_.assign(registeredOutputs_.size(), nullptr);
  tables_.assign(registeredOutputs_.size(), nullptr);
}
