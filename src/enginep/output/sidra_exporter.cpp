/*
 * Writes the cells of a table output as delimited lines for SIDRA. exportToBuffer takes its
 * settings from the output's save parameters, where a leading underscore marks an option and other
 * names become constant columns. The header and the cell lines are built separately but must keep
 * the same column order: constants, level, dimensions, value. The factory is what
 * registerSidraExporter makes known, and it hands out a new exporter on each create.
 */
#include "output/sidra_exporter.h"

#include <map>

#include "output/cell_number.h"
#include "output/csv_writer.h"
#include "output/exporter_output.h"
#include "output/exporters.h"
#include "output/output_internal.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/output.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace {

const std::string kSidraType = "SIDRA";

// Steps from the entity of the first dimension variable up to the root.
std::int64_t levelOf(const std::vector<TVorVariable*>& variables) {
  // Without a first dimension there is no entity to climb from, so the level is 0.
  if (variables.empty() || variables.front() == nullptr) return 0;
  std::int64_t level = 0;
  // The root itself counts as 0: for a county under a state under a country, the loop steps twice
  // and gives 2.
  for (TVorEntity* entity = variables.front()->entity(true); entity != nullptr && entity->parent() != nullptr;
       entity = entity->parent())
    ++level;
  return level;
}

}  // namespace

TVorSidraExporter::TVorSidraExporter() : ownParams_{"_header", "_separator", "_level"} {}

bool TVorSidraExporter::isValidParam(const std::string& name, const std::string&) {
  // This is the same test that exportToBuffer uses to pick constant columns, so the two must
  // change together.
  if (name.empty() || name.front() != '_') return true;
  return ownParams_.count(name) != 0;
}

std::vector<char> TVorSidraExporter::exportToBuffer(TVorOutput* output, bool) {
  if (output->type() != OUTPUT_TYPE_TABLE) throw vor::exception("SIDRA can be exporter only for TABLEs");
  const auto& params = output->options().saveParams;
  const std::string* separator = vor::findParam(params, "_separator");
  const std::string* header = vor::findParam(params, "_header");
  const std::string* level = vor::findParam(params, "_level");
  // The defaults are opposite: with neither parameter given, no header is written but the level
  // column is.
  const bool withHeader = header != nullptr && vor::stricmp(*header, "true");
  const bool withLevel = level == nullptr || !vor::stricmp(*level, "false");
  // Constant columns in the byte order of their names: the same order on every line.
  std::map<std::string, std::string> constants;
  for (const auto& [name, value] : params) {
    // emplace keeps the first value should a name come twice.
    if (name.empty() || name.front() != '_') constants.emplace(name, value);
  }
  const std::vector<TVorVariable*> variables = vor::dimensionVariables(output);

  TVorCsvWriter writer(separator != nullptr ? *separator : ";");
  if (withHeader) {
    for (const auto& [name, value] : constants) writer.writeText(name);
    if (withLevel) writer.writeText("LEVEL");
    for (TVorVariable* variable : variables) writer.writeText(variable->name());
    writer.writeText("VALUE");
    writer.endLine();
  }
  const std::int64_t levelValue = levelOf(variables);
  // Totals are dropped only when there are dimensions; without them a cell flagged as a total is
  // still written, as it may be all the table has.
  const bool skipTotals = !variables.empty();
  auto* internal = dynamic_cast<TVorOutputInternal*>(output);
  // An output that is not a TVorOutputInternal is handled as non-integer.
  const bool integer = internal != nullptr && internal->valueType() == VAR_TYPE_INTEGER;
  output->forEachCell([&](const TVorCellKey& key, double value, bool inTotal) {
    if (inTotal && skipTotals) return;
    for (const auto& [name, constant] : constants) writer.writeText(constant);
    if (withLevel) writer.writeInteger(levelValue);
    for (const auto& element : key) writer.writeValue(element);
    if (const std::optional<vor::vor_variant> number = vor::cellNumber(value, integer)) {
      writer.writeValue(*number);
    } else {
      // A cell without a number still gets its field, so that every line has the same number of
      // columns.
      writer.writeNull();
    }
    writer.endLine();
  });
  return writer.bytes();
}

std::shared_ptr<TVorExporter> TVorSidraExporterFactory::create() { return std::make_shared<TVorSidraExporter>(); }
std::string TVorSidraExporterFactory::typeName() { return kSidraType; }
std::string TVorSidraExporterFactory::description() { return "SIDRA Vortab exporter (.sidra files)"; }

namespace vor {

void registerSidraExporter() { registerExporterType(std::make_shared<TVorSidraExporterFactory>()); }

}  // namespace vor
