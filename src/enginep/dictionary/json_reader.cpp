/*
 * Builds a dictionary tree from JSON text. readDictionaryJson checks the file against the schema,
 * creates the dictionary and passes the text to dictionaryFromJson, which checks the text and
 * hands it to dictionaryFromValidJson. That one fills the general members and the root, then
 * entityFromJson descends depth first and calls variableFromJson for each variable. Problems
 * travel in two ways: reportDictionaryError records them in the context and reading goes on, while
 * unknown types, unresolved variable names and unusable label values throw. readDictionaryJson
 * turns such exceptions into context errors, or throws them anew when there is no context.
 */
#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "dictionary/json_dictionary.h"
#include "foundation/json_schema.h"
#include "foundation/messages.h"
#include "storage/dictionary_vbfx.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/schemas.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

using ordered_json = nlohmann::ordered_json;

namespace vor {
namespace {

// Integer and boolean codes keep their full 64-bit value; a number beyond that range is refused
// rather than wrapped.
std::int64_t labelInteger(const ordered_json& value, const std::string& variable) {
  // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so the
  // upper limit needs checking here only: 9223372036854775807 passes, 9223372036854775808 falls
  // through to the exception.
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<std::int64_t>(u);
  } else if (value.is_number_float()) {
    const double d = value.get<double>();
    // The fraction is cut off, so 2.7 becomes 2 and 1e3 becomes 1000. The bounds are tested before
    // the cast because converting a double outside the integer's range is undefined behaviour. The
    // upper bound is 2^63 with a strict comparison, as the largest 64-bit integer has no exact
    // double.
    if (d > -9223372036854775808.0 && d < 9223372036854775808.0) return static_cast<std::int64_t>(d);
  } else {
    return value.get<std::int64_t>();
  }
  throw vor::exception(fmt::format(
      "Invalid VL found for variable [{}], value {} outside the 64-bit integer range", variable,
      value.dump()));
}

// Gives the text under which the label is stored, so its form depends on the variable's type,
// which must be set before this is called. Values that do not suit the type throw and are not
// converted.
std::string labelValueText(TVorVariable* variable, const ordered_json& value) {
  const std::string& name = variable->name();
  switch (variable->type()) {
    case VAR_TYPE_INTEGER:
      if (value.is_string()) {
        throw vor::exception(
            fmt::format("Invalid VL found for variable [{}], expected INTEGER found STRING", name));
      }
      return fmt::format("{}", labelInteger(value, name));
    case VAR_TYPE_BOOLEAN:
      // Strings are not tested for here as they are for integers; one that gets this far makes get
      // throw the JSON library's own type error.
      return fmt::format("{}", labelInteger(value, name));
    case VAR_TYPE_REAL:
      if (value.is_string()) {
        throw vor::exception(
            fmt::format("Invalid VL found for variable [{}], expected DOUBLE found REAL", name));
      }
      // Six decimals are fixed, so 1.5 is stored as "1.500000", and two values that differ only
      // after the sixth decimal share one text.
      return fmt::format("{:.6f}", value.get<double>());
    default:
      if (value.is_number()) {
        throw vor::exception(
            fmt::format("Invalid VL found for variable [{}], expected STRING found NUMBER", name));
      }
      return value.get<std::string>();
  }
}

eVarType typeFromText(const std::string& name, const std::string& text) {
  // Case does not matter, so "Real" and "real" are the same type. The error quotes the text as it
  // was written. "none" is not accepted, although varTypeName can produce it.
  const std::string lowered = toLowerCopy(text);
  if (lowered == "string") return VAR_TYPE_STRING;
  if (lowered == "integer") return VAR_TYPE_INTEGER;
  if (lowered == "real") return VAR_TYPE_REAL;
  if (lowered == "boolean") return VAR_TYPE_BOOLEAN;
  throw vor::exception(fmt::format("Invalid variable '{}' type [{}]", name, text));
}

void variableFromJson(TVorEntity* entity, const ordered_json& j, _validation_context* context) {
  const std::string name = j.value("name", std::string());
  const std::string typeText = j.value("type", std::string());
  // With a context an empty name is only recorded and the variable is still built. An empty type
  // cannot get through that way, because typeFromText throws on it further down.
  if (name.empty()) reportDictionaryError(context, "Variable 'name' is empty");
  if (typeText.empty()) {
    reportDictionaryError(context, fmt::format("Variable [{}], 'type' is empty", name));
  }

  std::string metadata;
  std::vector<std::pair<double, double>> ranges;
  if (j.contains("metadata")) {
    const auto& meta = j["metadata"];
    // Metadata is kept as text and the writer parses it again. The valid ranges are copied out of
    // it in addition, and a range without "min" or "max" makes at() throw.
    metadata = meta.dump(2);
    if (meta.is_object() && meta.contains("range")) {
      for (const auto& range : meta["range"]) {
        ranges.emplace_back(range.at("min").get<double>(), range.at("max").get<double>());
      }
    }
  }

  TVorVariableOptions options;
  options["type"] = typeText;
  // The local flag is passed on only through these options; unlike the type, it is not set again
  // below.
  options["local"] = j.value("local", false) ? 1 : 0;
  // Owned here until the entity takes it.
  std::unique_ptr<TVorVariable> variable(
      entity->dictionary()->createVariable(std::move(options), entity));
  variable->setName(name);
  variable->setAlias(j.value("alias", std::string()));
  variable->setLabel(j.value("label", std::string()));
  variable->setGroup(j.value("group", std::string()));
  variable->setMetadata(metadata);
  variable->setFileName(j.value("fileName", std::string()));
  variable->setTag(j.value("tag", std::int32_t{0}));
  variable->setSize(j.value("size", std::int32_t{-1}));
  // An unknown type throws while the unique_ptr still holds the variable, so it is freed on the
  // way out.
  variable->setType(typeFromText(name, typeText));
  // Set only when present, since an absent special value must stay different from 0.
  if (j.contains("notapp")) variable->setNotapp(j["notapp"].get<double>());
  if (j.contains("missing")) variable->setMissing(j["missing"].get<double>());
  variable->setDocumentation(j.value("documentation", std::string()));
  if (auto* internal = dynamic_cast<TVorVariableInternal*>(variable.get())) {
    internal->setValidRanges(std::move(ranges));
  }
  // Ownership is let go before the entity takes the pointer; the labels below therefore go through
  // the raw pointer.
  TVorVariable* added = variable.release();
  entity->addVariable(added);

  if (j.contains("valueLabels")) {
    for (const auto& label : j["valueLabels"]) {
      // Labels come last because their text depends on the type set above. In TVorVariableInternal
      // a repeated value is ignored, so the first label stays.
      added->addValueLabel(labelValueText(added, label.at("value")),
                           label.value("label", std::string()));
    }
  }
}

void entityFromJson(TVorEntity* parent, const ordered_json& j, _validation_context* context) {
  const std::string name = j.value("name", std::string());
  if (name.empty()) reportDictionaryError(context, "Entity [name] is empty");
  TVorDictionary* dictionary = parent->dictionary();
  TVorEntity* entity = j.value("virtual", false) ? dictionary->createVirtualEntity(nullptr)
                                                 : dictionary->createEntity(nullptr);
  // The entity is linked in both directions before its content is read, so after a later exception
  // it still hangs in the tree under the root.
  entity->setParent(parent);
  parent->addChild(entity);
  entity->setName(name);
  entity->setAlias(j.value("alias", std::string()));
  entity->setLabel(j.value("label", std::string()));
  entity->setDocumentation(j.value("documentation", std::string()));
  entity->setSelectable(j.value("selectable", false));

  if (j.contains("variables")) {
    // Variables must be read before codeVar, labelVar and weightVar, which name variables and are
    // looked up among those already added.
    for (const auto& variable : j["variables"]) variableFromJson(entity, variable, context);
  }

  const std::string codeVar = j.value("codeVar", std::string());
  const std::string labelVar = j.value("labelVar", std::string());
  const std::string weightVar = j.value("weightVar", std::string());
  auto lookup = [entity](const std::string& variableName) {
    TVorVariable* variable = entity->findVariable(variableName, false);
    // A name that is not found throws even when there is a context, so it ends the reading and is
    // not collected with other errors.
    if (variable == nullptr) throw errorException(9, variableName);
    return variable;
  };
  if (!codeVar.empty()) entity->setCodeVar(lookup(codeVar));
  if (!labelVar.empty()) entity->setLabelVar(lookup(labelVar));
  if (!weightVar.empty()) entity->setWeightVar(lookup(weightVar));
  // Tested after the lookups, because codeVar is set only there. The root does not pass through
  // this check, and its selectable flag defaults to true where an entity's defaults to false.
  if (entity->selectable() && entity->codeVar() == nullptr) {
    throw vor::exception("Entity selectable, but not entity code found!");
  }

  if (j.contains("entities")) {
    for (const auto& child : j["entities"]) entityFromJson(entity, child, context);
  }
}

}  // namespace

void reportDictionaryError(_validation_context* context, std::string message) {
  // When this returns, the error has only been recorded: the caller carries on with the value it
  // has or must return by itself.
  if (context == nullptr) throw vor::exception(message);
  context->add_error(message);
}

void dictionaryFromJson(std::shared_ptr<TVorDictionary> dictionary, const std::string& text,
                        _validation_context* context) {
  validateJsonSchemaText(text, schemas::dictionarySchemaSource(), context);
  // A failed schema check leaves the dictionary untouched, as the steps below rely on the
  // structure the schema demands.
  if (context != nullptr && !context->valid()) return;
  dictionaryFromValidJson(std::move(dictionary), text, context);
}

void dictionaryFromValidJson(std::shared_ptr<TVorDictionary> dictionary, const std::string& text,
                             _validation_context* context) {
  // The last two arguments make malformed text throw and refuse comments in the JSON.
  const ordered_json doc = ordered_json::parse(text, nullptr, true, false);
  if (doc.contains("metadata")) dictionary->setMetadata(doc["metadata"].dump(2));
  if (doc.contains("general")) {
    const auto& general = doc["general"];
    const std::string name = general.value("name", std::string());
    if (name.empty()) reportDictionaryError(context, "Dictionary [name] is empty");
    dictionary->setName(name);
    dictionary->setLabel(general.value("label", std::string()));
    dictionary->setAuthor(general.value("author", std::string()));
    dictionary->setCreated(general.value("created", std::string()));
    dictionary->setUpdated(general.value("updated", std::string()));
  }

  // The root and its name are read with at(), which throws when they are absent; members read with
  // value() fall back to a default.
  const auto& rootJson = doc.at("root");
  std::shared_ptr<TVorEntity> root(dictionary->createEntity(nullptr));
  // The dictionary shares ownership of the root before any child is read, so an exception leaves a
  // partly filled dictionary that the caller has to discard.
  dictionary->setRoot(root);
  const std::string rootName = rootJson.at("name").get<std::string>();
  if (rootName.empty()) reportDictionaryError(context, "ROOT [name] is empty");
  root->setName(rootName);
  root->setLabel(rootJson.value("label", std::string()));
  root->setSelectable(rootJson.value("selectable", true));
  if (rootJson.contains("entities")) {
    for (const auto& entity : rootJson["entities"]) entityFromJson(root.get(), entity, context);
  }
}

std::shared_ptr<TVorDictionary> readDictionaryJson(const std::string& path,
                                                   _validation_context* context, bool owned) {
  // This check and the schema check stand outside the try block, so a missing file throws even
  // when a context is given.
  if (!std::filesystem::exists(path)) throw errorException(99, path);
  validateJsonSchemaFile(path, schemas::dictionarySchemaSource(), context);
  if (context != nullptr && !context->valid()) return {};
  // Made with new and its own deleter: with owned false the caller takes the object over.
  auto* raw = new TVorDictionaryVbfx();
  // Two levels are needed: the inner handler disposes of the half-read dictionary, the outer one
  // reports the message.
  try {
    std::shared_ptr<TVorDictionary> dictionary =
        owned ? std::shared_ptr<TVorDictionary>(raw)
              : std::shared_ptr<TVorDictionary>(raw, [](TVorDictionary*) {});
    try {
      dictionaryFromJson(dictionary, readWholeTextFile(path), context);
      dictionary->setFileName(path);
      // A result that is not null may still come with errors in the context, for instance an empty
      // entity name, so callers check both.
      return dictionary;
    } catch (...) {
      // Nobody else holds the half-read dictionary; it must not outlive this call.
      dictionary.reset();
      // With owned false the shared pointer's deleter does nothing, so the reset above frees
      // nothing and the object is deleted by hand.
      if (!owned) delete raw;
      throw;
    }
  } catch (const std::exception& e) {
    // Without a context this throws again with the same message, so the empty result below is
    // returned only when a context took the error.
    reportDictionaryError(context, e.what());
    return {};
  }
}

std::shared_ptr<TVorDictionary> readDictionaryJson(const std::string& path,
                                                   _validation_context* context) {
  return readDictionaryJson(path, context, true);
}

}  // namespace vor
