#pragma once

// The JSON document of an output: the body of the server's execution answers and the contents of
// .json result files. Building a document never throws: a value that cannot be read is written as
// null, a text that is not valid UTF-8 is replaced when the document is serialised.

#include <nlohmann/json.hpp>

#include "vorengine/export.h"

class TVorDictionary;
class TVorOutput;
class TVorRunDef;

namespace vor::json {

// The document of a TABLE or TABOP output; dictionary and runDef may be null.
VOR_API nlohmann::ordered_json table_to_json_ex(TVorDictionary* dictionary, TVorRunDef* runDef, TVorOutput* output);
// The document of an AREALIST or TABLIST output; dictionary and runDef may be null.
VOR_API nlohmann::ordered_json arealist_to_json_ex(TVorDictionary* dictionary, TVorRunDef* runDef,
                                                   TVorOutput* output);

}  // namespace vor::json
