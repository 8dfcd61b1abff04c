#include "foundation/json_schema.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validation_results.hpp>
#include <valijson/validator.hpp>

#include <map>
#include <memory>
#include <mutex>

#include "foundation/messages.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

namespace vor {
namespace {

constexpr int kFileNotJson = 166;  // SE_1066

// "<root>", "[a]", "[0]" become "#/a/0", with "~" and "/" escaped as a JSON pointer wants.
std::string pointerOf(const std::vector<std::string>& context) {
  std::string out = "#";
  for (std::size_t i = 1; i < context.size(); ++i) {
    std::string token = context[i];
    if (token.size() >= 2 && token.front() == '[' && token.back() == ']') {
      token = token.substr(1, token.size() - 2);
    }
    replaceAll(token, "~", "~0");
    replaceAll(token, "/", "~1");
    out += "/" + token;
  }
  return out;
}

bool isPrefix(const std::vector<std::string>& prefix, const std::vector<std::string>& path) {
  if (prefix.size() > path.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (prefix[i] != path[i]) return false;
  }
  return true;
}

// The validator adds a "Failed to validate ..." line for every parent of a failing value; only
// the failures themselves are worth reporting.
std::vector<valijson::ValidationResults::Error> leafErrors(valijson::ValidationResults& results) {
  std::vector<valijson::ValidationResults::Error> all;
  valijson::ValidationResults::Error error;
  while (results.popError(error)) all.push_back(error);
  std::vector<valijson::ValidationResults::Error> kept;
  for (std::size_t i = 0; i < all.size(); ++i) {
    bool parent = false;
    if (all[i].description.rfind("Failed to validate", 0) == 0) {
      for (std::size_t j = 0; j < all.size() && !parent; ++j) {
        parent = j != i && all[j].description.rfind("Failed to validate", 0) != 0 &&
                 isPrefix(all[i].context, all[j].context);
      }
    }
    if (!parent) kept.push_back(all[i]);
  }
  return kept;
}

nlohmann::json parseChecked(const std::string& text) {
  checkJsonDepth(text);
  return nlohmann::json::parse(text);
}

}  // namespace

void checkJsonDepth(const std::string& text, std::size_t maxDepth) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) {
        throw vor::exception(fmt::format("JSON document nested deeper than {} levels", maxDepth));
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
}

namespace {

// A schema parsed once per process: a program checks many documents against the same few schemas
// (every dictionary it opens, for one), and parsing the schema costs more than checking most
// documents. Validation only reads a parsed schema, so threads share it.
struct ParsedSchema {
  nlohmann::json document;
  valijson::Schema schema;
};

std::shared_ptr<const ParsedSchema> parseSchema(const std::string& schemaText) {
  auto parsed = std::make_shared<ParsedSchema>();
  parsed->document = parseChecked(schemaText);
  const nlohmann::json& schemaDocument = parsed->document;
  valijson::SchemaParser parser(valijson::SchemaParser::kDraft7);
  const valijson::adapters::NlohmannJsonAdapter schemaAdapter(schemaDocument);
  // "#/definitions/..." references carry the schema's absolute "$id" as their base; they name
  // this same document, which is never fetched from anywhere.
  std::string id;
  if (schemaDocument.is_object() && schemaDocument.contains("$id") &&
      schemaDocument["$id"].is_string()) {
    id = schemaDocument["$id"].get<std::string>();
  }
  auto fetch = [&](const std::string& uri) -> const nlohmann::json* {
    if (!id.empty() && uri == id) return new nlohmann::json(schemaDocument);
    return nullptr;
  };
  auto release = [](const nlohmann::json* doc) { delete doc; };
  parser.populateSchema<valijson::adapters::NlohmannJsonAdapter>(schemaAdapter, parsed->schema, fetch,
                                                                  release);
  return parsed;
}

std::shared_ptr<const ParsedSchema> schemaFor(const std::string& schemaText) {
  static std::mutex guard;
  static std::map<std::string, std::shared_ptr<const ParsedSchema>>& parsed =
      *new std::map<std::string, std::shared_ptr<const ParsedSchema>>;
  const std::lock_guard lock(guard);
  auto found = parsed.find(schemaText);
  if (found != parsed.end()) return found->second;
  // A schema that does not parse is not kept: each use reports it again.
  auto schema = parseSchema(schemaText);
  parsed.emplace(schemaText, schema);
  return schema;
}

}  // namespace

void validateJsonSchemaText(const std::string& documentText, const std::string& schemaText,
                            _validation_context* context) {
  const std::shared_ptr<const ParsedSchema> parsed = schemaFor(schemaText);
  const valijson::Schema& schema = parsed->schema;
  const nlohmann::json document = parseChecked(documentText);

  valijson::Validator validator;
  valijson::ValidationResults results;
  const valijson::adapters::NlohmannJsonAdapter documentAdapter(document);
  if (validator.validate(schema, documentAdapter, &results)) return;

  std::string last;
  for (const auto& error : leafErrors(results)) {
    last = fmt::format("{}: {}", pointerOf(error.context), error.description);
    if (context != nullptr) context->add_error(last);
  }
  if (context == nullptr && !last.empty()) {
    throw vor::exception(fmt::format("Invalid document [{}], please check the schema", last));
  }
}

void validateJsonSchemaFile(const std::string& documentPath, const std::string& schemaText,
                            _validation_context* context) {
  // A document that is no JSON is named as the file it is, without the parser's own tag
  // ("[json.exception.parse_error.101] parse error"); the schemas are the engine's own and parse.
  try {
    validateJsonSchemaText(readWholeTextFile(documentPath), schemaText, context);
  } catch (const nlohmann::json::parse_error& e) {
    const std::string what = e.what();
    const auto at = what.find("parse error ");
    throw errorException(kFileNotJson, documentPath, at == std::string::npos ? what : what.substr(at + 12));
  }
}

}  // namespace vor
