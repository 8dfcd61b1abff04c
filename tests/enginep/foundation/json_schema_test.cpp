/*
 * Runs JSON texts through the schema validator, first against a small schema written here and then
 * against the engine's built-in configuration schema. Violations are collected in the
 * _validation_context passed by pointer; with a null pointer the call throws instead. Most tests
 * compare only where a violation was found, so a change in the validator's wording does not break
 * them. Text that cannot be parsed throws whether or not a context is given.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/json_schema.h"
#include "vorengine/exception.h"
#include "vorengine/schemas.h"

namespace {

// Each property reaches a different path in the validator: array items, a $ref into definitions,
// and a name holding both characters that a JSON Pointer must escape.
const char* const kSchema = R"({
  "$schema": "http://json-schema.org/draft-07/schema#",
  "$id": "http://example.invalid/test/schema.json",
  "type": "object",
  "additionalProperties": false,
  "properties": {
    "a": { "type": "array", "items": { "type": "integer" } },
    "b": { "$ref": "#/definitions/named" },
    "x/y~z": { "type": "string" }
  },
  "definitions": {
    "named": { "type": "object", "required": ["name"], "properties": { "name": { "type": "string" } } }
  }
})";

// The location is the part before ": "; the wording belongs to the validator.
std::vector<std::string> locations(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  // A line without ": " is kept whole, since find then gives npos as the length.
  for (const auto& line : lines) out.push_back(line.substr(0, line.find(": ")));
  return out;
}

TEST(JsonSchema, EachViolationIsOneLineInReportOrder) {
  _validation_context ctx;
  // "two" and 3.5 are not integers, {} lacks the required name, and 1 is not a string. The missing
  // name is reported at the object that lacks it, #/b. In a location "/" is written ~1 and "~" is
  // written ~0, so x/y~z becomes x~1y~0z.
  vor::validateJsonSchemaText(R"({"a": [1, "two", 3.5], "b": {}, "x/y~z": 1})", kSchema, &ctx);
  EXPECT_EQ(locations(ctx.errors()),
            (std::vector<std::string>{"#/a/1", "#/a/2", "#/b", "#/x~1y~0z"}));
  EXPECT_TRUE(ctx.warnings().empty());
}

TEST(JsonSchema, WithoutContextTheLastLineIsThrown) {
  _validation_context ctx;
  const std::string doc = R"({"a": [1, "two", 3.5], "b": {}})";
  // The first run collects the lines for #/a/1, #/a/2 and #/b; the second must throw with the last
  // of them, #/b, inside its message.
  vor::validateJsonSchemaText(doc, kSchema, &ctx);
  ASSERT_EQ(ctx.errors().size(), 3u);
  try {
    vor::validateJsonSchemaText(doc, kSchema, nullptr);
    FAIL() << "expected vor::exception";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Invalid document [" + ctx.errors().back() + "], please check the schema");
  }
}

TEST(JsonSchema, ContextsKeepWhatTheyHeld) {
  _validation_context ctx;
  ctx.add_error("earlier");
  // A valid document neither adds to the context nor clears it, so the earlier error stays alone.
  vor::validateJsonSchemaText(R"({"a": [1]})", kSchema, &ctx);
  EXPECT_EQ(ctx.errors(), std::vector<std::string>{"earlier"});
  // The root itself has the wrong type, so the location is a bare "#", and the new line goes after
  // the one already held.
  vor::validateJsonSchemaText(R"([])", kSchema, &ctx);
  ASSERT_EQ(ctx.errors().size(), 2u);
  EXPECT_EQ(ctx.errors()[1].rfind("#: ", 0), 0u) << ctx.errors()[1];
}

TEST(JsonSchema, TextThatIsNotJsonThrowsEvenWithAContext) {
  _validation_context ctx;
  EXPECT_THROW(vor::validateJsonSchemaText("{\"a\": [1,", kSchema, &ctx), nlohmann::json::parse_error);
  EXPECT_THROW(vor::validateJsonSchemaText("{}", "not a schema", &ctx), nlohmann::json::parse_error);
  // These 300 nested arrays are well-formed JSON, so the failure is not a parse_error: the
  // validator refuses the depth itself, by throwing and not through the context.
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  EXPECT_THROW(vor::validateJsonSchemaText(deep, kSchema, &ctx), vor::exception);
  // Brackets inside strings are text, not nesting.
  const std::string quoted = "{\"x/y~z\": \"" + std::string(300, '[') + "\"}";
  EXPECT_NO_THROW(vor::validateJsonSchemaText(quoted, kSchema, &ctx));
  // The same context went through the throwing calls above, so this also shows that they recorded
  // no error in it.
  EXPECT_TRUE(ctx.valid());
}

TEST(JsonSchema, BuiltInSchemasAreDraft07WithTheirTexts) {
  // ordered_json keeps keys in the order of the text, which the check on the first key needs:
  // plain json sorts them and would put "$id" ahead of "$schema".
  const auto dictionary = nlohmann::ordered_json::parse(vor::schemas::dictionaryJsonSchema());
  EXPECT_EQ(dictionary["$schema"], "http://json-schema.org/draft-07/schema#");
  EXPECT_EQ(dictionary["description"], "Vortab Disctionary Schema.");
  EXPECT_EQ(dictionary.begin().key(), "$schema");
  EXPECT_NE(dictionary["$id"].get<std::string>().find("/vortab/dictionary.json"), std::string::npos);
  const auto config = nlohmann::ordered_json::parse(vor::schemas::configJsonSchema());
  EXPECT_EQ(config["title"], "Vortab Create Config Schema");
  EXPECT_NE(config["$id"].get<std::string>().find("/vortab/create/config.json"), std::string::npos);
  EXPECT_EQ(config["properties"]["database"]["properties"]["password"]["description"],
            "database password enconded in BASE64 with padding");
  // Serialised with an indent of two.
  EXPECT_EQ(vor::schemas::configJsonSchema().substr(0, 4), "{\n  ");
  // The readers check dictionaries against the schema's own text: the same schema, key for key.
  EXPECT_EQ(nlohmann::ordered_json::parse(vor::schemas::dictionarySchemaSource()), dictionary);
}

// An empty location list means the document is valid. A missing or unexpected member is reported
// at the object concerned: no database and an extra "encrypted" both give "#", and "label" gives
// "#/database". A value of the wrong type is reported at the value itself, as with "type": 3 at
// "#/type".
TEST(JsonSchema, CreationConfigurationTable) {
  const std::string database = R"("database": {"name": "census", "folder": "/tmp/out", "sourceFile": "data.dat"})";
  const std::string options = R"("options": {"createNotAppMissingInRange": false, "createNoRanges": true})";
  const std::string entity = R"({"name": "PERSON", "allVariables": true})";
  struct Case {
    std::string document;
    std::vector<std::string> errorLocations;
  } cases[] = {
      {"{" + database + "," + options + R"(, "entities": [])" + "}", {}},
      {"{" + database + "," + options + R"(, "entities": [)" + entity +
           R"(, {"name": "HOUSE", "allVariables": false, "variables": ["A"], "createCompound": true,
                 "createSDC": true, "checkSequence": false, "recType": "H"}], "type": "config"})",
       {}},
      {R"({"database": {"name": "c", "folder": "f", "sourceFile": "s", "project": "p", "password": "cGFzcw=="},)" +
           options + R"(, "entities": []})",
       {}},
      {"{" + options + R"(, "entities": []})", {"#"}},
      {R"({"database": {"name": "c", "folder": "f", "sourceFile": "s", "label": "L"},)" + options +
           R"(, "entities": []})",
       {"#/database"}},
      {"{" + database + "," + options + R"(, "entities": [{"name": "P"}]})", {"#/entities/0"}},
      {"{" + database + R"(, "options": {"createNotAppMissingInRange": 1, "createNoRanges": false}, "entities": []})",
       {"#/options/createNotAppMissingInRange"}},
      {"{" + database + "," + options + R"(, "entities": [], "encrypted": true})", {"#"}},
      {"{" + database + "," + options + R"(, "entities": [)" + entity + R"(], "type": 3})", {"#/type"}},
  };
  for (const auto& c : cases) {
    // Contexts keep earlier errors, so each document needs a fresh one.
    _validation_context ctx;
    vor::validateJsonSchemaText(c.document, vor::schemas::configJsonSchema(), &ctx);
    EXPECT_EQ(locations(ctx.errors()), c.errorLocations) << c.document;
  }
}

}  // namespace
