// Validation of XML documents against an XML Schema. Documents are parsed without network access,
// DTD loading or entity substitution.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <fmt/format.h>
#include <string>

#include "foundation/install_paths.h"
#include "storage/xml_library.h"
#include "vorengine/dicx.h"

namespace {

// Keeps the document parser from printing its own messages; a failed read is reported through
// lastErrorInto instead.
constexpr int kDocumentOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Longer messages are cut to 1023 characters, as the buffer's last byte holds the terminator. The
// arguments are used up by the call, so each handler starts its own list.
std::string formatted(const char* format, va_list args) {
  char buffer[1024];
  std::vsnprintf(buffer, sizeof buffer, format, args);
  return buffer;
}

// Called by libxml2 with the context that validate registered; without a context the report is
// dropped. The attribute lets the compiler check format strings against their arguments.
__attribute__((format(printf, 2, 3))) void onError(void* user, const char* format, ...) {
  if (user == nullptr) return;
  va_list args;
  va_start(args, format);
  const std::string text = formatted(format, args);
  va_end(args);
  static_cast<_validation_context*>(user)->add_error(text);
}

__attribute__((format(printf, 2, 3))) void onWarning(void* user, const char* format, ...) {
  if (user == nullptr) return;
  va_list args;
  va_start(args, format);
  const std::string text = formatted(format, args);
  va_end(args);
  static_cast<_validation_context*>(user)->add_warning(text);
}

// libxml2 2.9 passes a non-const error; later versions a const one.
template <typename Error>
void onStructured(void* user, Error* error) {
  if (user == nullptr || error == nullptr) return;
  static_cast<_validation_context*>(user)->add_error(error->message != nullptr ? error->message : "");
}

// Must run straight after the failed call, because libxml2 keeps only the latest error.
void lastErrorInto(_validation_context* context, const std::string& what) {
  if (context == nullptr) return;
  const xmlError* error = vor::xml().getLastError();
  std::string message = error != nullptr && error->message != nullptr ? error->message : "";
  while (!message.empty() && message.back() == '\n') message.pop_back();
  // With the message "Document is empty" for a.xml the text is "Failed to parse a.xml: Document is
  // empty"; without one it ends after the name.
  context->add_error(message.empty() ? fmt::format("Failed to parse {}", what)
                                     : fmt::format("Failed to parse {}: {}", what, message));
}

// Parses the schema, then obtains the document from read, which returns null on failure. The
// document is read even when the schema failed, so one call can report both problems. Results
// reach the caller only through the context.
template <typename Read>
void validate(const std::string& schemaPath, _validation_context* context, Read read, const std::string& what) {
  const vor::XmlLibrary& xml = vor::xml();
  xmlSchemaPtr schema = nullptr;
  if (xmlSchemaParserCtxtPtr parser = xml.schemaNewParserCtxt(schemaPath.c_str())) {
    xml.schemaSetParserErrors(parser, onError, onWarning, context);
    xml.schemaSetParserStructuredErrors(parser, onStructured, context);
    // Tells whether the schema parser reported anything itself: with 2 errors before and 2 after,
    // the general message is added; with 3 after, it is not.
    const std::size_t before = context != nullptr ? context->errors().size() : 0;
    schema = xml.schemaParse(parser);
    xml.schemaFreeParserCtxt(parser);
    if (schema == nullptr && context != nullptr && context->errors().size() == before) {
      context->add_error(fmt::format("Failed to parse the schema {}", schemaPath));
    }
  }
  xmlDocPtr document = read();
  if (document == nullptr) lastErrorInto(context, what);
  if (schema != nullptr && document != nullptr) {
    if (xmlSchemaValidCtxtPtr validation = xml.schemaNewValidCtxt(schema)) {
      xml.schemaSetValidErrors(validation, onError, onWarning, context);
      xml.schemaSetValidStructuredErrors(validation, onStructured, context);
      // The return value is not needed, as the handlers set above have already put the findings
      // into the context.
      xml.schemaValidateDoc(validation, document);
      xml.schemaFreeValidCtxt(validation);
    }
  }
  // The validation context only borrows the document and the schema, so both are freed here, after
  // it is gone.
  if (document != nullptr) xml.freeDoc(document);
  if (schema != nullptr) xml.schemaFree(schema);
}

}  // namespace

namespace vor {

void validateXmlSchemaFile(const char* xmlFile, const std::string& schemaPath, _validation_context* context) {
  // A null name becomes an empty one, since a std::string cannot be built from null.
  const std::string file = xmlFile != nullptr ? xmlFile : "";
  validate(schemaPath, context, [&] { return vor::xml().readFile(file.c_str(), nullptr, kDocumentOptions); }, file);
}

void validateXmlSchemaText(const char* xmlText, const std::string& schemaPath, _validation_context* context) {
  const std::string text = xmlText != nullptr ? xmlText : "";
  validate(schemaPath, context,
           [&]() -> xmlDocPtr {
             // The parser takes an int length: larger texts are not read at all.
             if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
             // The length is passed along, so the parser does not depend on a terminator;
             // "text.xml" is merely the name given to the document.
             return vor::xml().readMemory(text.data(), static_cast<int>(text.size()), "text.xml", nullptr, kDocumentOptions);
           },
           "the XML text");
}

// Only builds the path; a missing schema file shows up when validate tries to parse it.
std::string dicxSchemaPath() { return (engineDataDir() / "schemas" / "vor7dicx.xsd").string(); }

}  // namespace vor
