/*
 * Checks how a server fills its database registry from the subfolders of the folder named by
 * server.directory. Each test builds a real folder tree, reads a config through serverScanning(),
 * runs autoscanDatabases() and then compares both the registry and the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "rest_server.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Reads the config before the scan, so entries given in databases are already registered when
// autoscanDatabases() runs. That text is appended after the server map and so must start at column
// one.
std::shared_ptr<TVorRestServer> serverScanning(const TempFolder& home, const std::string& databases = "") {
  const fs::path yml = home.path() / "application.yml";
  writeFile(yml, "server:\n  directory: " + (home.path() / "db").string() + "\n" + databases);
  auto server = std::make_shared<TVorRestServer>();
  server->readConfigFile(yml.string());
  return server;
}

}  // namespace

TEST(Autoscan, RegistersTheFirstVxdbOfEachSubfolder) {
  TempFolder home;
  const fs::path db = home.path() / "db";
  writeFile(db / "census" / "census.vxdb", "");
  writeFile(db / "census" / "notes.txt", "");
  writeFile(db / "two" / "b.vxdb", "");
  // Written after b.vxdb yet expected in the registry, so the first file is the first by name, not
  // by creation.
  writeFile(db / "two" / "a.vxdb", "");
  fs::create_directories(db / "empty");
  fs::create_directories(db / "folderonly" / "f.vxdb");
  writeFile(db / "upper" / "X.VXDB", "");
  writeFile(db / "x.vxdb", "");
  fs::create_symlink(db / "census", db / "linked");
  fs::create_symlink(db / "gone", db / "broken");
  auto server = serverScanning(home, "databases:\n  - {alias: census, label: From file, path: old.vxdb}\n"
                                     "  - {alias: kept, path: kept.vxdb}\n");
  LogCapture log;
  server->autoscanDatabases();

  const auto registry = server->databases();
  // The four are census, linked and two from the scan, and kept from the config. A folder named
  // f.vxdb, a capital extension, a file directly in db and a broken link add nothing.
  ASSERT_EQ(registry.size(), 4U);
  // The scan replaced the config entry of the same alias, label included.
  EXPECT_EQ(registry.at("census").label, "census");
  EXPECT_EQ(registry.at("census").path, (db / "census" / "census.vxdb").string());
  EXPECT_EQ(registry.at("kept").path, "kept.vxdb");
  EXPECT_EQ(registry.at("linked").path, (db / "linked" / "census.vxdb").string());
  EXPECT_EQ(registry.at("two").path, (db / "two" / "a.vxdb").string());
  EXPECT_EQ(log.text(), "[info] Using autoscan-db folder [" + db.string() + "]\n");
}

TEST(Autoscan, MissingOrUnreadableFoldersAreLoggedAndStartUpGoesOn) {
  TempFolder home;
  {
    auto server = serverScanning(home);
    LogCapture log;
    server->autoscanDatabases();
    EXPECT_TRUE(server->databases().empty());
    EXPECT_EQ(log.text(), "[error] Invalid autoscan-db folder [" + (home.path() / "db").string() + "]\n");
  }
  // A link to itself cannot be followed: its status fails, it is logged and the scan goes on.
  const fs::path db = home.path() / "db";
  writeFile(db / "open" / "o.vxdb", "");
  // The link can only be created once writeFile() has made db.
  fs::create_symlink(db / "loop", db / "loop");
  auto server = serverScanning(home);
  LogCapture log;
  server->autoscanDatabases();
  EXPECT_EQ(server->databases().size(), 1U);
  EXPECT_EQ(server->database("open").path, (db / "open" / "o.vxdb").string());
  EXPECT_NE(log.text().find("[error] Can't scan autoscan-db folder [" + (db / "loop").string() +
                            "]: Too many levels of symbolic links"),
            std::string::npos)
      << log.text();
}
