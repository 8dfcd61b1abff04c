/*
 * Fixture shared by the tests that load real plug-in libraries. It makes a temporary folder, lets
 * a test fill it with renamed copies of the built plug-ins, and offers probes for what is
 * registered and what is mapped into the process. Registry and loaded libraries are process-wide,
 * so the teardown resets both before it deletes the files.
 */
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "vorengine/datasource.h"
#include "vorengine/messages.h"
#include "vorengine/plugins.h"

namespace vortest {

namespace fs = std::filesystem;

// Each test loads copies of the test plug-ins from a private folder of its own, and leaves the
// registry empty and every plug-in unloaded.
class PluginFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
    std::string pattern = (fs::temp_directory_path() / "vortest-plugins-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real path afterwards. The folder
    // gets mode 0700, which passes the loader's check on who may write to it.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // The factories go first, because their code lies in the libraries unloaded next.
    vor::datasourceRegisterClear();
    vor::unload_plugins();
    fs::remove_all(folder_);
  }

  fs::path put(const std::string& plugin, const std::string& as, fs::perms mode = fs::perms(0755)) {
    const fs::path target = folder_ / as;
    fs::copy_file(fs::path(VOR_TEST_PLUGIN_DIR) / (plugin + "_plugin.so"), target);
    // Sets the mode outright, so that neither the source file's mode nor the umask decides what
    // the loader sees.
    fs::permissions(target, mode);
    return target;
  }

  static bool isLoaded(const fs::path& file) {
    // RTLD_NOLOAD maps nothing and gives a handle only if the library is already resident. That
    // handle adds a reference, which must be closed or the probe itself would keep the library
    // loaded.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) ::dlclose(handle);
    return handle != nullptr;
  }

  static std::vector<std::string> names() {
    std::vector<std::string> result;
    for (const auto& factory : vor::listDatasources()) result.push_back(factory->typeName());
    return result;
  }

  fs::path folder_;
};

}  // namespace vortest
