#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vorengine/dictionary.h"
#include "vorengine/export.h"
#include "vorengine/validation_context.h"

class TVorDataset;

namespace vor {

// Reads a legacy XML dictionary (".dicx"). With a context the document is first validated against
// "schemas/vor7dicx.xsd" beside the engine; any error there gives an empty result. With owned false
// the result never deletes the dictionary: the caller does.
VOR_API std::shared_ptr<TVorDictionary> readDictionaryXml(const std::string& path, _validation_context* context,
                                                          bool owned);

// Validate an XML file or an XML text against the XML Schema file at schemaPath; every diagnostic
// goes into the context (null: none are kept).
VOR_API void validateXmlSchemaFile(const char* xmlFile, const std::string& schemaPath, _validation_context* context);
VOR_API void validateXmlSchemaText(const char* xmlText, const std::string& schemaPath, _validation_context* context);

// The XML Schema of legacy dictionaries, beside the installed engine.
VOR_API std::string dicxSchemaPath();

namespace tools {

// Converts a legacy database into a container with one entity file per real entity, in target
// (empty: beside the source). progress gets (userData, message, 0) at each step; an answer of true
// cancels. Returns the report: one row per entity (number, name, variables, cases) and the
// metadata "db.source", "db.target", "time.start", "time.end", "time.duration".
VOR_API std::shared_ptr<TVorDataset> convertDicxToVxdb(void* userData, const std::string& source,
                                                       const std::string& target, bool sdc,
                                                       std::function<bool(void*, std::string, int)> progress,
                                                       bool encrypted = true);

}  // namespace tools
}  // namespace vor
