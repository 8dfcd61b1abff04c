#pragma once

#include <string>

#include "vorengine/validation_context.h"

namespace vor {

// Validates a JSON document against a draft-07 schema text. Each violation becomes one line
// "#/pointer: message" in the context; without a context, violations end in one vor::exception
// holding the last line. Text that is not JSON, or nested deeper than 256 levels, throws even
// with a context.
void validateJsonSchemaText(const std::string& documentText, const std::string& schemaText,
                            _validation_context* context);
void validateJsonSchemaFile(const std::string& documentPath, const std::string& schemaText,
                            _validation_context* context);

// Throws vor::exception when the JSON text nests arrays and objects deeper than maxDepth: the
// validator and the readers recurse once per level.
void checkJsonDepth(const std::string& text, std::size_t maxDepth = 256);

namespace schemas {
// The dictionary schema as the engine holds it. It is the same schema as
// vor::schemas::dictionaryJsonSchema(), which is this text laid out again: the readers validate
// against it and so never pay for that layout.
const std::string& dictionarySchemaSource();
}  // namespace schemas

}  // namespace vor
