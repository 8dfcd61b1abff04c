#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

namespace vor {

// The XML reader's functions the engine calls. Only legacy dictionaries and their schema need
// them, so the library is opened (and its parser initialised) on the first call of xml().
struct XmlLibrary {
  decltype(&xmlReadFile) readFile;
  decltype(&xmlReadMemory) readMemory;
  decltype(&xmlFreeDoc) freeDoc;
  decltype(&xmlDocGetRootElement) docGetRootElement;
  decltype(&xmlGetLastError) getLastError;
  decltype(&xmlSchemaNewParserCtxt) schemaNewParserCtxt;
  decltype(&xmlSchemaSetParserErrors) schemaSetParserErrors;
  decltype(&xmlSchemaSetParserStructuredErrors) schemaSetParserStructuredErrors;
  decltype(&xmlSchemaParse) schemaParse;
  decltype(&xmlSchemaFreeParserCtxt) schemaFreeParserCtxt;
  decltype(&xmlSchemaNewValidCtxt) schemaNewValidCtxt;
  decltype(&xmlSchemaSetValidErrors) schemaSetValidErrors;
  decltype(&xmlSchemaSetValidStructuredErrors) schemaSetValidStructuredErrors;
  decltype(&xmlSchemaValidateDoc) schemaValidateDoc;
  decltype(&xmlSchemaFreeValidCtxt) schemaFreeValidCtxt;
  decltype(&xmlSchemaFree) schemaFree;
  decltype(&xmlCleanupParser) cleanupParser;
};

const XmlLibrary& xml();

// Frees the parser's global state at engine stop, when a run opened the library at all.
void cleanupXmlLibrary();

}  // namespace vor
