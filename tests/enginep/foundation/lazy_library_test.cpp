#include <gtest/gtest.h>

#include <string>

#include "foundation/lazy_library.h"
#include "vorengine/exception.h"

namespace {

// A library or function that is not there is one engine error naming it, not a crash at the call.
TEST(LazyLibrary, MissingLibraryOrFunctionIsAnErrorNamingIt) {
  try {
    (void)vor::openLazyLibrary("libvortab-absent.so.0");
    ADD_FAILURE() << "expected vor::exception";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Cannot load the library libvortab-absent.so.0: ", 0), 0u) << e.what();
  }
  void* c = vor::openLazyLibrary("libc.so.6");
  int (*absent)(int) = nullptr;
  try {
    vor::lazyBind(absent, c, "libc.so.6", "vortab_absent_function");
    ADD_FAILURE() << "expected vor::exception";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("The library libc.so.6 has no function vortab_absent_function: ", 0), 0u)
        << e.what();
  }
  EXPECT_EQ(absent, nullptr);
  std::size_t (*length)(const char*) = nullptr;
  vor::lazyBind(length, c, "libc.so.6", "strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("abc"), 3u);
}

}  // namespace
