/*
 * Opens libxml2 at run time and hands out a table of its functions. The first xml() call binds the
 * table and initialises the parser; later calls only check whether the parser's global state has
 * to be set up again after cleanupXmlLibrary. The table itself is filled once and stays valid
 * across cleanups, so only the parser state goes up and down.
 */
#include "storage/xml_library.h"

#include <atomic>
#include <mutex>

#include "foundation/lazy_library.h"

namespace vor {
namespace {

// The soname of the major version the headers describe.
constexpr const char* kSoname = "libxml2.so.2";
// The version number is the major times 10000 plus the rest: 20900 / 10000 = 2.
static_assert(LIBXML_VERSION / 10000 == 2, "the library's soname follows its major version");

std::once_flag loadOnce;
// Never goes back to false; it tells cleanupXmlLibrary that the function pointers are there to be
// called.
std::atomic<bool> loaded{false};
XmlLibrary library{};
decltype(&xmlInitParser) initParser = nullptr;
// The parser's global state, set up again after an engine stop freed it.
std::mutex stateMutex;
std::atomic<bool> initialised{false};

void load() {
  void* handle = openLazyLibrary(kSoname);
  // Bound into a local table and copied to library only at the end, so a load that throws halfway
  // leaves the shared table untouched.
  XmlLibrary l{};
  lazyBind(l.readFile, handle, kSoname, "xmlReadFile");
  lazyBind(l.readMemory, handle, kSoname, "xmlReadMemory");
  lazyBind(l.freeDoc, handle, kSoname, "xmlFreeDoc");
  lazyBind(l.docGetRootElement, handle, kSoname, "xmlDocGetRootElement");
  lazyBind(l.getLastError, handle, kSoname, "xmlGetLastError");
  lazyBind(l.schemaNewParserCtxt, handle, kSoname, "xmlSchemaNewParserCtxt");
  lazyBind(l.schemaSetParserErrors, handle, kSoname, "xmlSchemaSetParserErrors");
  lazyBind(l.schemaSetParserStructuredErrors, handle, kSoname, "xmlSchemaSetParserStructuredErrors");
  lazyBind(l.schemaParse, handle, kSoname, "xmlSchemaParse");
  lazyBind(l.schemaFreeParserCtxt, handle, kSoname, "xmlSchemaFreeParserCtxt");
  lazyBind(l.schemaNewValidCtxt, handle, kSoname, "xmlSchemaNewValidCtxt");
  lazyBind(l.schemaSetValidErrors, handle, kSoname, "xmlSchemaSetValidErrors");
  lazyBind(l.schemaSetValidStructuredErrors, handle, kSoname, "xmlSchemaSetValidStructuredErrors");
  lazyBind(l.schemaValidateDoc, handle, kSoname, "xmlSchemaValidateDoc");
  lazyBind(l.schemaFreeValidCtxt, handle, kSoname, "xmlSchemaFreeValidCtxt");
  lazyBind(l.schemaFree, handle, kSoname, "xmlSchemaFree");
  lazyBind(l.cleanupParser, handle, kSoname, "xmlCleanupParser");
  decltype(&xmlCheckVersion) checkVersion = nullptr;
  lazyBind(initParser, handle, kSoname, "xmlInitParser");
  lazyBind(checkVersion, handle, kSoname, "xmlCheckVersion");
  initParser();
  checkVersion(LIBXML_VERSION);
  library = l;
  initialised.store(true, std::memory_order_release);
  loaded.store(true, std::memory_order_release);
}

}  // namespace

const XmlLibrary& xml() {
  // A failed load (no library) throws to its caller and is tried again by the next one.
  std::call_once(loadOnce, load);
  if (!initialised.load(std::memory_order_acquire)) {
    const std::lock_guard lock(stateMutex);
    // Tested again under the lock, as another thread may have finished the set-up while this one
    // waited.
    if (!initialised.load(std::memory_order_relaxed)) {
      initParser();
      initialised.store(true, std::memory_order_release);
    }
  }
  return library;
}

// No thread may still be using the parser: the lock orders this against the set-up in xml(), not
// against calls made through the table. A second cleanup in a row does nothing.
void cleanupXmlLibrary() {
  if (!loaded.load(std::memory_order_acquire)) return;
  const std::lock_guard lock(stateMutex);
  if (initialised.load(std::memory_order_relaxed)) library.cleanupParser();
  initialised.store(false, std::memory_order_release);
}

}  // namespace vor
