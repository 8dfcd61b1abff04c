#pragma once

#include <string>

namespace vor {

// A system library that only some runs need (the XML reader, the encoding detector) is opened by
// its soname when first used instead of at every start. Both throw vor::exception naming the
// library and the loader's reason when it or one of its functions cannot be had.
void* openLazyLibrary(const char* soname);
void* lazyLibrarySymbol(void* library, const char* soname, const char* name);

// The function `name` of an opened library, as the type its header declares.
template <typename Function>
void lazyBind(Function& function, void* library, const char* soname, const char* name) {
  function = reinterpret_cast<Function>(lazyLibrarySymbol(library, soname, name));
}

}  // namespace vor
