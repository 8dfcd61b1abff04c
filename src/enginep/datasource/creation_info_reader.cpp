// Creation configurations: validated against the built-in schema, then read into a
// TVorDatabaseCreationInfo.
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "foundation/json_schema.h"
#include "foundation/messages.h"
#include "vorengine/creation_info.h"
#include "vorengine/schemas.h"

namespace vor {
namespace {

constexpr int kFileNotFound = 8;  // SE_0025
constexpr int kNotJson = 138;     // SE_1038

using Json = nlohmann::ordered_json;

// The JSON parser quotes the text it stopped in ("; last read: '...'"), which may be a piece of
// the password. The same error, without that quote.
[[noreturn]] void throwWithoutQuotedText(const nlohmann::json::parse_error& error) {
  const std::string what = error.what();
  const auto read = what.find("; last read: '");
  if (read == std::string::npos) throw error;
  // What follows the quote, when anything does, is "; expected <token kind>".
  const auto expected = what.find("'; expected ", read);
  std::string redacted = what.substr(0, read) + (expected != std::string::npos ? what.substr(expected + 1) : "");
  const auto colon = redacted.find(": ");
  std::size_t line = 0;
  std::size_t column = 0;
  if (colon != std::string::npos &&
      std::sscanf(redacted.c_str(), "[json.exception.parse_error.%*d] parse error at line %zu, column %zu:", &line,
                  &column) == 2 &&
      line > 0) {
    const nlohmann::detail::position_t position{error.byte, column, line - 1};
    throw nlohmann::json::parse_error::create(error.id, position, redacted.substr(colon + 2), nullptr);
  }
  throw nlohmann::json::parse_error::create(error.id, error.byte, "invalid JSON", nullptr);
}

// The validator reports a key that the schema does not admit at the object that holds it; the
// location of the key itself is the more useful one ("#/database/label").
const std::string kUnknownKey =
    ": Object contains a property that could not be validated using 'properties' or "
    "'additionalProperties' constraints: '";

std::string pointerToken(std::string key) {
  std::string out;
  for (const char c : key) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

std::string locateUnknownKey(const std::string& violation) {
  const auto at = violation.find(kUnknownKey);
  if (at == std::string::npos || violation.size() < at + kUnknownKey.size() + 2 ||
      violation.compare(violation.size() - 2, 2, "'.") != 0) {
    return violation;
  }
  const std::string key =
      violation.substr(at + kUnknownKey.size(), violation.size() - 2 - at - kUnknownKey.size());
  const std::string location = violation.substr(0, at) + "/" + pointerToken(key);
  return location + violation.substr(at);
}

void validate(const std::string& text, _validation_context* context) {
  _validation_context own;
  try {
    validateJsonSchemaText(text, schemas::configJsonSchema(), &own);
  } catch (const nlohmann::json::parse_error& e) {
    throwWithoutQuotedText(e);
  }
  std::string last;
  for (const auto& violation : own.errors()) {
    last = locateUnknownKey(violation);
    if (context != nullptr) context->add_error(last);
  }
  if (context == nullptr && !last.empty()) {
    throw vor::exception(fmt::format("Invalid document [{}], please check the schema", last));
  }
}

TVorDatabaseCreationInfo_Entity readEntity(const Json& element) {
  TVorDatabaseCreationInfo_Entity entity;
  entity.name = element.at("name").get<std::string>();
  entity.createCompound = element.value("createCompound", false);
  entity.createSDC = element.value("createSDC", false);
  entity.recType = element.value("recType", std::string());
  entity.allVariables = element.value("allVariables", true);
  // Checking is the safer reading of a file that does not say.
  entity.checkSequence = element.value("checkSequence", true);
  if (element.contains("variables")) {
    for (const auto& variable : element.at("variables")) entity.variables.insert(variable.get<std::string>());
  }
  return entity;
}

}  // namespace

std::shared_ptr<TVorDatabaseCreationInfo> parseCreationInfo(const std::string& text, _validation_context* context) {
  validate(text, context);
  if (context != nullptr && !context->valid()) return nullptr;

  const Json document = Json::parse(text);
  auto info = std::make_shared<TVorDatabaseCreationInfo>();
  const Json& database = document.at("database");
  info->database.name = database.at("name").get<std::string>();
  info->database.folder = database.at("folder").get<std::string>();
  info->database.sourceFile = database.at("sourceFile").get<std::string>();
  info->database.password = database.value("password", std::string());
  info->database.label.clear();
  info->database.author.clear();
  // A password that left the entity files readable would protect nothing.
  info->database.encrypted = !info->database.password.empty();

  if (document.contains("options")) {
    const Json& options = document.at("options");
    info->options.createNotAppMissingInRange = options.value("createNotAppMissingInRange", false);
    info->options.createNoRanges = options.value("createNoRanges", false);
  }

  if (document.contains("entities")) {
    for (const auto& element : document.at("entities")) {
      auto entity = readEntity(element);
      // A later entry of the same name replaces the earlier one.
      const std::string name = entity.name;
      info->entities.insert_or_assign(name, std::move(entity));
    }
  }
  return info;
}

std::shared_ptr<TVorDatabaseCreationInfo> readCreationInfo(const std::string& path, _validation_context* context) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  std::error_code ec;
  std::ifstream in;
  // Only a regular file is read: a directory or a device has no configuration to give.
  if (fs::is_regular_file(file, ec)) in.open(file, std::ios::in | std::ios::binary);
  if (!in.is_open()) throw errorException(kFileNotFound, path);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw errorException(kFileNotFound, path);

  std::shared_ptr<TVorDatabaseCreationInfo> info;
  try {
    info = parseCreationInfo(text.str(), context);
  } catch (const nlohmann::json::parse_error& e) {
    // Named as the file it is, without the parser's own tag ("[json.exception.parse_error.101] parse error").
    const std::string what = e.what();
    const auto at = what.find("parse error ");
    throw errorException(kNotJson, path, at == std::string::npos ? what : what.substr(at + 12));
  }
  if (!info) return info;
  // The throwing form: a failure of the test other than "not found" is reported as it is.
  if (!fs::exists(fs::path(info->database.sourceFile))) throw errorException(kFileNotFound, info->database.sourceFile);
  return info;
}

}  // namespace vor
