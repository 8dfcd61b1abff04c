#include "foundation/lazy_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "vorengine/exception.h"

namespace vor {

void* openLazyLibrary(const char* soname) {
  // Never closed: what it hands out (documents, detectors, its own state) may live until exit.
  void* library = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    throw vor::exception(fmt::format("Cannot load the library {}: {}", soname, reason != nullptr ? reason : ""));
  }
  return library;
}

void* lazyLibrarySymbol(void* library, const char* soname, const char* name) {
  dlerror();
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) {
    const char* reason = dlerror();
    throw vor::exception(
        fmt::format("The library {} has no function {}: {}", soname, name, reason != nullptr ? reason : ""));
  }
  return symbol;
}

}  // namespace vor
