/*
 * Serialises an output as indented JSON text and registers the factory that makes such exporters.
 * The output's type picks the document builder, which gets whatever dictionary and run definition
 * were set beforehand; both may still be null. The document is built whole in memory and then
 * copied into the byte buffer.
 */
#include "output/json_exporter.h"

#include <fmt/printf.h>

#include "output/exporters.h"
#include "vorengine/exception.h"
#include "vorengine/output.h"
#include "vorengine/output_json.h"

namespace {
// TVorOutputInternal::toJson asks createExporter for "JSON", so this name and that call must
// change together.
const std::string kJsonType = "JSON";
}

std::vector<char> TVorJsonExporter::exportToBuffer(TVorOutput* output, bool) {
  nlohmann::ordered_json document;
  // An output whose type was never set to one of the four kinds ends in the exception, before any
  // text is made.
  switch (output->type()) {
    case OUTPUT_TYPE_TABLE:
    case OUTPUT_TYPE_TABOP: document = vor::json::table_to_json_ex(dictionary, runDef, output); break;
    case OUTPUT_TYPE_AREALIST:
    case OUTPUT_TYPE_TABLIST: document = vor::json::arealist_to_json_ex(dictionary, runDef, output); break;
    default: throw vor::exception(fmt::sprintf("Invalid table type: %d", static_cast<int>(output->type())));
  }
  // Invalid UTF-8 is replaced rather than refused: the document is also a server's answer.
  const std::string text = document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return std::vector<char>(text.begin(), text.end());
}

std::shared_ptr<TVorExporter> TVorJsonExporterFactory::create() { return std::make_shared<TVorJsonExporter>(); }
std::string TVorJsonExporterFactory::typeName() { return kJsonType; }
std::string TVorJsonExporterFactory::description() { return "JSON Vortab exporter (.json files)"; }

namespace vor {

void registerJsonExporter() { registerExporterType(std::make_shared<TVorJsonExporterFactory>()); }

}  // namespace vor
