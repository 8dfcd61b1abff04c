/*
 * Exercises the plug-in loader against real shared libraries: which files of a folder it takes, in
 * what order, which it refuses for their mode or owner, and how long a library stays mapped. A
 * test typically fills the fixture's folder, captures the log, calls vor::load_plugins, and then
 * checks the returned count, the registry, the log and isLoaded. A refused or failing file does
 * not throw to the caller; it shows in the log and in the count.
 */
#include <unistd.h>

#include "log_capture.h"
#include "plugin_folder.h"
#include "vorengine/engine.h"

namespace {

namespace fs = std::filesystem;

using PluginLoader = vortest::PluginFolder;

TEST_F(PluginLoader, LoadsGoodPluginsAndLogsTheOthers) {
  const auto good = put("good", "a_good.so");
  const auto duplicate = put("duplicate", "b_duplicate.so");
  const auto noEntry = put("noentry", "c_noentry.so");
  // This file and the next are copies of the same good plug-in, so only their modes can get them
  // refused: 0757 lets others write, 0775 the group. Both are logged with the same words.
  const auto worldWritable = put("good", "d_world.so", fs::perms(0757));
  const auto groupWritable = put("good", "e_group.so", fs::perms(0775));
  // The suffix must be exactly .so at the end of the name. This file and the next are passed over
  // without any log line, unlike the refused ones.
  const auto upper = put("good", "f_upper.SO");
  const auto versioned = put("good", "g_versioned.so.1");

  vortest::LogCapture log;
  EXPECT_EQ(vor::load_plugins(folder_.string()), 1u);
  EXPECT_EQ(names(), std::vector<std::string>{"TESTFEED"});

  EXPECT_TRUE(log.has("debug Loading plugins from directory [" + folder_.string() + "]"));
  EXPECT_TRUE(log.has("debug Loading plugin: [" + good.string() + "]"));
  EXPECT_TRUE(log.has("debug Initializing plugin: [" + good.string() + "]"));
  // This plug-in registers "testfeed", which clashes with TESTFEED from a_good.so because the
  // registry ignores case.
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
  // The entry threw, so the plug-in does not count as loaded, although it had already registered
  // its factory.
  EXPECT_EQ(vor::load_plugins(folder_.string()), 0u);
  EXPECT_TRUE(log.has("debug Error loading plugin " + thrower.string() + ": compiler syntax error")) << log.text();

  // Its factory is still registered, and calling into it is safe.
  ASSERT_EQ(names(), std::vector<std::string>{"THROWER"});
  EXPECT_EQ(vor::listDatasources()[0]->description(), "Thrower plug-in");
  EXPECT_TRUE(isLoaded(thrower));

  // The registered factory runs code of the library, so the registry is emptied before the unload;
  // after that nothing holds the library.
  vor::datasourceRegisterClear();
  vor::unload_plugins();
  EXPECT_FALSE(isLoaded(thrower));
}

TEST_F(PluginLoader, FolderWritableByOthersIsRefused) {
  const auto good = put("good", "good.so");
  // 0777 opens the folder to group and others, 0775 to the group alone and 0703 to others alone,
  // so each write bit is seen to be enough. The owner keeps full rights in all three, which lets
  // the teardown delete the folder.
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
  // The file keeps mode 0755, so its owner is the only ground for refusal. The test runs as user 0
  // here, and any other id would do.
  ASSERT_EQ(::chown(good.c_str(), 65534, 65534), 0);
  vortest::LogCapture log;
  EXPECT_EQ(vor::load_plugins(folder_.string()), 0u);
  EXPECT_TRUE(log.has("warning Error loading plugin " + good.string() + ": owned by another user")) << log.text();
  EXPECT_FALSE(isLoaded(good));
}

TEST_F(PluginLoader, FilesLoadInByteOrderOfTheirNames) {
  // Both plug-ins register the same type name: the first file in byte order of the names wins,
  // whichever was created first.
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;  // plug-in, file name, in creation order
    std::string winner;
  } cases[] = {
      {{{"good", "b.so"}, {"duplicate", "a.so"}}, "Duplicate plug-in"},
      {{{"duplicate", "a.so"}, {"good", "b.so"}}, "Duplicate plug-in"},
      {{{"duplicate", "b.so"}, {"good", "B.so"}}, "Test feed plug-in"},
      {{{"good", "B.so"}, {"duplicate", "b.so"}}, "Test feed plug-in"},
  };
  for (const auto& c : cases) {
    for (const auto& [plugin, name] : c.files) put(plugin, name);
    // The count is 1 because the second file's registration clashes with the first.
    EXPECT_EQ(vor::load_plugins(folder_.string()), 1u);
    ASSERT_EQ(vor::listDatasources().size(), 1u);
    EXPECT_EQ(vor::listDatasources()[0]->description(), c.winner);
    vor::datasourceRegisterClear();
    vor::unload_plugins();
    // The file names recur from case to case, and copy_file fails when its target exists, so the
    // files must go before the next round.
    for (const auto& [plugin, name] : c.files) fs::remove(folder_ / name);
  }
}

TEST_F(PluginLoader, WhatALinkLeadsToMustBeTrustedToo) {
  if (geteuid() != 0) GTEST_SKIP() << "handing a file to another user needs root";
  // The real library lies outside the plug-in folder, owned by another user; the link is ours.
  const fs::path elsewhere = folder_.string() + "-elsewhere";
  fs::create_directory(elsewhere);
  fs::permissions(elsewhere, fs::perms(0755));
  fs::copy_file(fs::path(VOR_TEST_PLUGIN_DIR) / "good_plugin.so", elsewhere / "good.so");
  ASSERT_EQ(::chown((elsewhere / "good.so").c_str(), 65534, 65534), 0);
  const fs::path link = folder_ / "link.so";
  fs::create_symlink(elsewhere / "good.so", link);

  vortest::LogCapture log;
  EXPECT_EQ(vor::load_plugins(folder_.string()), 0u);
  // The log names the link inside the plug-in folder, though the owner checked is that of the file
  // it leads to.
  EXPECT_TRUE(log.has("warning Error loading plugin " + link.string() + ": owned by another user")) << log.text();

  // The same for a plug-in folder that is a link to a folder of another user.
  ASSERT_EQ(::chown((elsewhere / "good.so").c_str(), 0, 0), 0);
  ASSERT_EQ(::chown(elsewhere.c_str(), 65534, 65534), 0);
  const fs::path folderLink = folder_ / "plugins";
  fs::create_directory_symlink(elsewhere, folderLink);
  EXPECT_EQ(vor::load_plugins(folderLink.string()), 0u);
  EXPECT_TRUE(log.has("warning Error loading plugins from directory [" + folderLink.string() + "]: owned by another user"))
      << log.text();
  EXPECT_FALSE(isLoaded(elsewhere / "good.so"));
  fs::remove_all(elsewhere);
}

TEST_F(PluginLoader, ASourceOfAPluginKeepsItsLibraryLoaded) {
  const auto fake = put("fakesource", "fakesource.so");
  ASSERT_EQ(vor::load_plugins(folder_.string()), 1u);
  // The source and the factory each hold the library on their own, so it is unmapped only when the
  // second of them is released.
  auto source = vor::createDatasource("FAKEPULL");
  auto factory = vor::listDatasources()[0];

  // What a host still holds keeps the plug-in's code mapped after the engine let it go.
  vor::datasourceRegisterClear();
  vor::unload_plugins();
  EXPECT_TRUE(isLoaded(fake));
  // These calls run code inside the plug-in, which would crash if the library were already
  // unmapped.
  EXPECT_EQ(source->typeName(), "FAKEPULL");
  EXPECT_EQ(factory->description(), "FAKEPULL test source");
  source.reset();
  EXPECT_TRUE(isLoaded(fake));
  factory.reset();
  EXPECT_FALSE(isLoaded(fake));
}

TEST_F(PluginLoader, MissingFolderLoadsNothing) {
  vortest::LogCapture log;
  EXPECT_EQ(vor::load_plugins((folder_ / "missing").string()), 0u);
  // A relative folder lies beside the engine library.
  EXPECT_EQ(vor::load_plugins("no-such-plugins"), 0u);
  // The log shows the resolved path, so the expected one is made canonical too, in case the build
  // folder is reached through a link.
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
  // The folder holds just good.so, which gives TESTFEED; CSPRO is registered by the engine's own
  // start.
  EXPECT_EQ(names(), (std::vector<std::string>{"CSPRO", "TESTFEED"}));
  // The line break before the name and the "Exporters" heading right after the description pin
  // TESTFEED as the last line of the data-source list.
  EXPECT_NE(vor::info().find("\n  TESTFEED         Test feed plug-in\nExporters\n"), std::string::npos);
  vor::destroy();
  // Checked before the fixture's teardown runs, so it is vor::destroy alone that emptied the
  // registry and unloaded the library.
  EXPECT_TRUE(vor::listDatasources().empty());
  EXPECT_FALSE(isLoaded(good));
}

}  // namespace
