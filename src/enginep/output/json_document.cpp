/*
 * Turns an output, its dictionary and its run definition into small ordered JSON pieces that the
 * document writers assemble. The universe and filter pieces come back null when there is nothing
 * to tell, which table_to_json_ex takes as the sign to leave the member out. A clock or message
 * lookup that throws a standard exception costs an empty string, not the whole document.
 */
#include "output/json_document.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

#include "foundation/messages.h"
#include "output/cell_number.h"
#include "vorengine/dictionary.h"
#include "vorengine/output.h"
#include "vorengine/rundef.h"

namespace vor::json {
namespace {

std::string now() {
  try {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time(nullptr)));
  } catch (const std::exception&) {
    return {};
  }
}

std::string message(const char* key) {
  try {
    return messageText(key);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void addCommonMembers(nlohmann::ordered_json& document, TVorOutput* output, const std::string& type) {
  const TVorOutputConfig& options = output->options();
  // An ordered_json keeps insertion order, so moving these assignments changes the order of the
  // members in the written text.
  document["name"] = output->name();
  document["date"] = now();
  document["type"] = type;
  document["file"] = options.outputFile ? options.outputFile->path : fmt::format("{}.json", output->name());
  document["header"] = {{"banner", message("vortab.banner")}, {"footer", message("vortab.footer")}};
}

nlohmann::ordered_json dictionaryMember(TVorDictionary* dictionary) {
  const std::string& name = dictionary->name();
  // The name may be a path with either kind of separator: "data/census.dic" gives "census.dic",
  // and a name without a separator is kept whole.
  const auto slash = name.find_last_of("/\\");
  return {{"name", slash == std::string::npos ? name : name.substr(slash + 1)}, {"label", dictionary->label()}};
}

nlohmann::ordered_json universeMember(TVorRunDef* runDef) {
  if (runDef == nullptr || !runDef->filterExpression) return nullptr;
  return {{"name", ""}, {"label", runDef->filterLabel.value_or("")}};
}

nlohmann::ordered_json filterMember(TVorOutput* output) {
  if (!output->options().filter) return nullptr;
  return {{"name", *output->options().filter}, {"label", ""}};
}

nlohmann::ordered_json selectionMember(TVorRunDef* runDef) {
  if (runDef != nullptr && runDef->selection) {
    // A selection whose source or label can't be read falls through to the "All database" entry
    // below, so this member is never null.
    try {
      return {{"name", runDef->selection->source()}, {"label", runDef->selection->label()}};
    } catch (const std::exception&) {
    }
  }
  return {{"name", "All database"}, {"label", ""}};
}

nlohmann::ordered_json realValue(double value) {
  const std::optional<vor_variant> number = cellNumber(value, false);
  if (!number) return nullptr;
  return std::get<double>(*number);
}

}  // namespace vor::json
