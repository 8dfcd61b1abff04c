/*
 * Holds two JSON schemas as text constants and hands them out. The dictionary schema can be had
 * exactly as written or re-serialised by the JSON library, the config schema only re-serialised.
 * Each text is built at the first call of its function and kept in a function-local static, so
 * later calls do not parse again and concurrent first calls wait for one initialisation. A literal
 * that is not valid JSON therefore shows up when its normalised form is first asked for, not when
 * the library loads.
 */
#include "vorengine/schemas.h"

#include <nlohmann/json.hpp>

#include "foundation/json_schema.h"

// The schemas live in the library itself, so that no installation can lose or alter them.

namespace vor::schemas {
namespace {

// Entities form a tree under root: the entity definition refers to itself, so the schema sets no
// depth limit, and each level may carry its own variables. The top level and the entity, variable,
// range, valueLabel and lookup definitions refuse unknown members, so a new member must be added
// here too or dictionaries that carry it fail validation. The general object and the metadata
// objects (of the file, its datasource and a variable) stay open to extra members. For example, a
// variable with name "AGE" and type "integer" passes, type "date" fails the enum, and a missing
// type fails required.
const char* const kDictionarySchema = R"json({
  "$schema": "http://json-schema.org/draft-07/schema#",
  "$id": "http://vortab.local/vortab/dictionary.json",
  "type": "object",
  "title": "Vortab Dictionary Schema",
  "description": "Vortab Disctionary Schema.",
  "required": ["metadata", "root"],
  "additionalProperties": false,
  "properties": {
    "general": { "type": "object" },
    "metadata": { "$ref": "#/definitions/metadata" },
    "root": { "$ref": "#/definitions/entity" },
    "type": { "type": "string" }
  },
  "definitions": {
    "metadata": {
      "type": "object",
      "description": "creation metadata",
      "properties": {
        "datasource": {
          "type": "object",
          "required": ["file", "type"],
          "additionalProperties": false,
          "properties": {
            "file": { "type": "string", "description": "datasource file name" },
            "type": { "type": "string", "description": "format name, for example SCPRO, CSV" },
            "metadata": { "type": "object", "description": "metadata asociated to the format" }
          }
        },
        "lookup": { "type": "array", "items": { "$ref": "#/definitions/lookup" } }
      }
    },
    "entity": {
      "type": "object",
      "required": ["name"],
      "additionalProperties": false,
      "properties": {
        "name": { "type": "string", "description": "entity name" },
        "alias": { "type": "string", "description": "entity alias", "default": "" },
        "label": { "type": "string", "description": "entity label", "default": "" },
        "selectable": { "type": "boolean", "description": "entity selectable?", "default": false },
        "virtual": { "type": "boolean", "description": "entity is virtual", "default": false },
        "codeVar": { "type": "string", "description": "name of the variable containing the code for each case" },
        "labelVar": { "type": "string", "description": "name of the variable containing the label for each case" },
        "weightVar": { "type": "string", "description": "name of the variable containing the weight for each case" },
        "documentation": { "type": "string", "description": "documentation", "default": "" },
        "entities": { "type": "array", "items": { "$ref": "#/definitions/entity" } },
        "variables": { "type": "array", "items": { "$ref": "#/definitions/variable" } }
      }
    },
    "variable": {
      "type": "object",
      "required": ["name", "type"],
      "additionalProperties": false,
      "properties": {
        "name": { "type": "string", "description": "variable name" },
        "type": { "enum": ["integer", "real", "boolean", "string"], "description": "variable type", "default": "integer" },
        "alias": { "type": "string", "description": "variable alias", "default": "" },
        "label": { "type": "string", "description": "variable label", "default": "" },
        "group": { "type": "string", "description": "variable group", "default": "" },
        "fileName": { "type": "string", "description": "variable file name", "default": "" },
        "local": { "type": "boolean", "description": "saved external variable", "default": false },
        "notapp": { "type": "number", "description": "not applicable value", "default": 0 },
        "missing": { "type": "number", "description": "missing value", "default": 0 },
        "documentation": { "type": "string", "description": "variable documentation", "default": "" },
        "tag": { "type": "integer", "description": "variable tag", "default": 0 },
        "size": { "type": "integer", "description": "variable size for STRING type", "default": 1 },
        "metadata": {
          "type": "object",
          "description": "creation info",
          "properties": {
            "range": { "type": "array", "items": { "$ref": "#/definitions/range" } },
            "field": { "type": "string", "default": "" },
            "start": { "type": "integer", "default": 1, "minimum": 1 },
            "length": { "type": "integer", "minimum": 1, "maximum": 512 },
            "lookup": { "type": "boolean", "default": false }
          }
        },
        "valueLabels": { "type": "array", "items": { "$ref": "#/definitions/valueLabel" } }
      }
    },
    "range": {
      "type": "object",
      "required": ["min", "max"],
      "additionalProperties": false,
      "properties": {
        "min": { "type": "number", "description": "minimum" },
        "max": { "type": "number", "description": "maximum" }
      }
    },
    "valueLabel": {
      "type": "object",
      "required": ["value", "label"],
      "additionalProperties": false,
      "properties": {
        "value": { "type": ["number", "string"], "description": "value" },
        "label": { "type": "string", "description": "label" }
      }
    },
    "lookup": {
      "type": "object",
      "required": ["file", "name", "separator"],
      "additionalProperties": false,
      "properties": {
        "file": { "type": "string", "description": "file path" },
        "name": { "type": "string", "description": "the name used to reference it", "uniqueItems": true },
        "separator": { "type": "string", "description": "item separator" },
        "label": { "type": "string" }
      }
    }
  }
})json";

// Each object here is closed, so a misspelt member is rejected rather than ignored. Both options
// must be written out although they note a default: a default is only an annotation and does not
// satisfy required. The entities form a flat list, unlike the dictionary's tree, and an empty list
// passes because no minimum is set. No rule links allVariables to variables, so {"name": "P",
// "allVariables": false} is a valid entity without any variable names.
const char* const kConfigSchema = R"json({
  "$schema": "http://json-schema.org/draft-07/schema#",
  "$id": "http://vortab.local/vortab/create/config.json",
  "title": "Vortab Create Config Schema",
  "description": "Vortab Create Config Schema.",
  "type": "object",
  "required": ["database", "options", "entities"],
  "additionalProperties": false,
  "properties": {
    "type": { "type": "string" },
    "database": {
      "type": "object",
      "required": ["name", "folder", "sourceFile"],
      "additionalProperties": false,
      "properties": {
        "name": { "type": "string", "description": "database name" },
        "folder": { "type": "string", "description": "output folder" },
        "sourceFile": { "type": "string", "description": "source data file" },
        "project": { "type": "string", "description": "project name", "default": "" },
        "password": { "type": "string", "description": "database password enconded in BASE64 with padding", "default": "" }
      }
    },
    "options": {
      "type": "object",
      "required": ["createNotAppMissingInRange", "createNoRanges"],
      "additionalProperties": false,
      "properties": {
        "createNotAppMissingInRange": { "type": "boolean", "description": "createNotAppMissingInRange", "default": false },
        "createNoRanges": { "type": "boolean", "description": "createNoRanges", "default": false }
      }
    },
    "entities": {
      "type": "array",
      "items": {
        "type": "object",
        "required": ["name", "allVariables"],
        "additionalProperties": false,
        "properties": {
          "name": { "type": "string", "description": "entity name" },
          "allVariables": { "type": "boolean", "description": "generate all variables?" },
          "createCompound": { "type": "boolean", "description": "create compound code", "default": false },
          "createSDC": { "type": "boolean", "description": "create SDC variable", "default": false },
          "checkSequence": { "type": "boolean", "description": "check sequence of selectable entities", "default": false },
          "recType": { "type": "string", "description": "record type", "default": "" },
          "variables": { "type": "array", "items": { "type": "string" } }
        }
      }
    }
  }
})json";

// ordered_json keeps the members in the order written above, where the plain json type would sort
// them by name. dump(2) lays the text out anew with two spaces per level, so an inline object such
// as { "type": "string" } spreads over several lines and the literal's own spacing does not reach
// the result. parse throws on a syntax error in the literal.
std::string normalised(const char* text) { return nlohmann::ordered_json::parse(text).dump(2); }

}  // namespace

// The reference is to a static that lives until the program exits, so a caller can hold it without
// copying. The text is the literal byte for byte; it differs from dictionaryJsonSchema in layout,
// not in content.
const std::string& dictionarySchemaSource() {
  static const std::string text = kDictionarySchema;
  return text;
}

// Normalised once: every dictionary read checks against it.
std::string dictionaryJsonSchema() {
  // If parsing throws, the static stays uninitialised and the next call tries again.
  static const std::string text = normalised(kDictionarySchema);
  // Each caller gets its own copy, so changing it leaves the cached text as it was.
  return text;
}
// Cached in the same way as the dictionary's normalised text. This schema has no accessor for its
// literal form, so callers see just the re-serialised layout.
std::string configJsonSchema() {
  static const std::string text = normalised(kConfigSchema);
  return text;
}

}  // namespace vor::schemas
