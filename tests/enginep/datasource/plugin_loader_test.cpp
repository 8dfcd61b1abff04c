#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "log_capture.h"
#include "vorengine/datasource.h"
#include "vorengine/engine.h"
#include "vorengine/messages.h"
#include "vorengine/plugins.h"

namespace {

namespace fs = std::filesystem;

// Each test loads copies of the test plug-ins from a private folder of its own.
class PluginLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
    std::string pattern = (fs::temp_directory_path() / "vortest-plugins-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    vor::datasourceRegisterClear();
    vor::unload_plugins();
    fs::remove_all(folder_);
  }

  fs::path put(const std::string& plugin, const std::string& as, fs::perms mode = fs::perms(0755)) {
    const fs::path target = folder_ / as;
    fs::copy_file(fs::path(VOR_TEST_PLUGIN_DIR) / (plugin + "_plugin.so"), target);
    fs::permissions(target, mode);
    return target;
  }

  static bool isLoaded(const fs::path& file) {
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

TEST_F(PluginLoader, LoadsGoodPluginsAndLogsTheOthers) {
  const auto good = put("good", "a_good.so");
  const auto duplicate = put("duplicate", "b_duplicate.so");
  const auto noEntry = put("noentry", "c_noentry.so");
  const auto worldWritable = put("good", "d_world.so", fs::perms(0757));
  const auto groupWritable = put("good", "e_group.so", fs::perms(0775));
  const auto upper = put("good", "f_upper.SO");
  const auto versioned = put("good", "g_versioned.so.1");

  vortest::LogCapture log;
  EXPECT_EQ(vor::load_plugins(folder_.string()), 1u);
  EXPECT_EQ(names(), std::vector<std::string>{"TESTFEED"});

  EXPECT_TRUE(log.has("debug Loading plugins from directory [" + folder_.string() + "]"));
  EXPECT_TRUE(log.has("debug Loading plugin: [" + good.string() + "]"));
  EXPECT_TRUE(log.has("debug Initializing plugin: [" + good.string() + "]"));
  EXPECT_TRUE(log.has("debug Error loading plugin " + duplicate.string() + ": datasource type [testfeed] already registered"));
  // The loader's own text is the dynamic linker's.
  EXPECT_NE(log.text().find("debug Error loading plugin " + noEntry.string() + ": " + noEntry.string() +
                            ": undefined symbol: vortab_plugin_init"),
            std::string::npos)
      << log.text();
  EXPECT_TRUE(log.has("warning Error loading plugin " + worldWritable.string() + ": writable by other users"));
  EXPECT_TRUE(log.has("warning Error loading plugin " + groupWritable.string() + ": writable by other users"));
  EXPECT_EQ(log.text().find(upper.string()), std::string::npos);
  EXPECT_EQ(log.text().find(versioned.string()), std::string::npos);

  EXPECT_TRUE(isLoaded(good));
  EXPECT_FALSE(isLoaded(noEntry));
  EXPECT_FALSE(isLoaded(worldWritable));
  EXPECT_FALSE(isLoaded(upper));

  // A second call loads each library again; the repeated registration fails and is logged.
  EXPECT_EQ(vor::load_plugins(folder_.string()), 1u);
  EXPECT_EQ(names(), std::vector<std::string>{"TESTFEED"});
}

TEST_F(PluginLoader, EntryThatThrowsAfterRegisteringStaysLoadedUntilUnload) {
  const auto thrower = put("throwing", "thrower.so");
  vortest::LogCapture log;
  EXPECT_EQ(vor::load_plugins(folder_.string()), 0u);
  EXPECT_TRUE(log.has("debug Error loading plugin " + thrower.string() + ": compiler syntax error")) << log.text();

  // Its factory is still registered, and calling into it is safe.
  ASSERT_EQ(names(), std::vector<std::string>{"THROWER"});
  EXPECT_EQ(vor::listDatasources()[0]->description(), "Thrower plug-in");
  EXPECT_TRUE(isLoaded(thrower));

  vor::datasourceRegisterClear();
  vor::unload_plugins();
  EXPECT_FALSE(isLoaded(thrower));
}

TEST_F(PluginLoader, FolderWritableByOthersIsRefused) {
  const auto good = put("good", "good.so");
  for (const auto mode : {fs::perms(0777), fs::perms(0775), fs::perms(0703)}) {
    fs::permissions(folder_, mode);
    vortest::LogCapture log;
    EXPECT_EQ(vor::load_plugins(folder_.string()), 0u);
    EXPECT_TRUE(log.has("warning Error loading plugins from directory [" + folder_.string() + "]: writable by other users"))
        << log.text();
    EXPECT_FALSE(isLoaded(good));
  }
}

TEST_F(PluginLoader, FilesOfAnotherUserAreRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "handing a file to another user needs root";
  const auto good = put("good", "good.so");
  ASSERT_EQ(::chown(good.c_str(), 65534, 65534), 0);
  vortest::LogCapture log;
  EXPECT_EQ(vor::load_plugins(folder_.string()), 0u);
  EXPECT_TRUE(log.has("warning Error loading plugin " + good.string() + ": owned by another user")) << log.text();
  EXPECT_FALSE(isLoaded(good));
}

TEST_F(PluginLoader, MissingFolderLoadsNothing) {
  vortest::LogCapture log;
  EXPECT_EQ(vor::load_plugins((folder_ / "missing").string()), 0u);
  // A relative folder lies beside the engine library.
  EXPECT_EQ(vor::load_plugins("no-such-plugins"), 0u);
  const fs::path engineDir = fs::canonical(fs::path(VOR_BUILD_DIR) / "lib");
  EXPECT_TRUE(log.has("debug Loading plugins from directory [" + (engineDir / "no-such-plugins").string() + "]"))
      << log.text();
}

// vor::init loads the configured folder and vor::destroy unloads it after emptying the registries.
class PluginConfig : public TVorConfigImpl {
 public:
  explicit PluginConfig(std::string folder) : folder_(std::move(folder)) {}
  bool logs_enable() override { return false; }
  std::string plugins_folder() override { return folder_; }

 private:
  std::string folder_;
};

TEST_F(PluginLoader, EngineStartLoadsAndStopUnloads) {
  const auto good = put("good", "good.so");
  vortest::LogCapture log;
  vor::init(std::make_shared<PluginConfig>(folder_.string()));
  EXPECT_EQ(names(), std::vector<std::string>{"TESTFEED"});
  EXPECT_NE(vor::info().find("\nDatasources\n  TESTFEED         Test feed plug-in\nExporters\n"), std::string::npos);
  vor::destroy();
  EXPECT_TRUE(vor::listDatasources().empty());
  EXPECT_FALSE(isLoaded(good));
}

}  // namespace
