#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine_fixture.h"
#include "foundation/engine_log.h"
#include "vorengine/engine.h"

namespace {

namespace fs = std::filesystem;

// The default folder lives under TMPDIR; each test gets its own TMPDIR for the folder rules.
class LogFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::getenv("TMPDIR");
    temp_ = vortest::makeTempDir();
    ::setenv("TMPDIR", temp_.c_str(), 1);
    folder_ = temp_ / ("vortab-" + std::to_string(geteuid()));
  }
  void TearDown() override { ::setenv("TMPDIR", saved_.c_str(), 1); }

  static fs::perms mode(const fs::path& path) { return fs::symlink_status(path).permissions(); }

  std::string saved_;
  fs::path temp_;
  fs::path folder_;
};

TEST_F(LogFolder, DefaultIsAPrivateFolderOfThisUser) {
  EXPECT_EQ(vor::engineLogFolder(""), folder_);
  EXPECT_EQ(mode(folder_), fs::perms::owner_all);
  // An existing folder of ours is accepted and made private again.
  fs::permissions(folder_, fs::perms::all);
  EXPECT_EQ(vor::engineLogFolder(""), folder_);
  EXPECT_EQ(mode(folder_), fs::perms::owner_all);
}

TEST_F(LogFolder, PlantedDefaultFolderIsRefused) {
  // A link by that name, as another user could plant in a shared temporary folder.
  const fs::path elsewhere = vortest::makeTempDir();
  fs::create_directory_symlink(elsewhere, folder_);
  EXPECT_THROW(vor::engineLogFolder(""), fs::filesystem_error);
  fs::remove(folder_);

  std::ofstream(folder_.string()) << "not a folder";
  EXPECT_THROW(vor::engineLogFolder(""), fs::filesystem_error);
  fs::remove(folder_);

  if (geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
  fs::create_directory(folder_);
  ASSERT_EQ(::chown(folder_.c_str(), 65534, 65534), 0);
  try {
    vor::engineLogFolder("");
    FAIL() << "a folder of another user was accepted";
  } catch (const fs::filesystem_error& e) {
    EXPECT_EQ(e.code(), std::make_error_code(std::errc::permission_denied));
    EXPECT_EQ(e.path1(), folder_);
  }
}

TEST_F(LogFolder, ConfiguredFolders) {
  // Absolute: used as given, created one level deep.
  EXPECT_EQ(vor::engineLogFolder((temp_ / "logs").string()), temp_ / "logs");
  EXPECT_TRUE(fs::is_directory(temp_ / "logs"));
  EXPECT_EQ(vor::engineLogFolder((temp_ / "logs").string()), temp_ / "logs");

  // Relative: taken from the current directory.
  const fs::path cwd = fs::current_path();
  fs::current_path(temp_);
  EXPECT_EQ(vor::engineLogFolder("relative"), temp_ / "relative");
  fs::current_path(cwd);
  EXPECT_TRUE(fs::is_directory(temp_ / "relative"));

  // Failures are file-system errors: a missing parent, or a file of that name.
  EXPECT_THROW(vor::engineLogFolder((temp_ / "missing" / "logs").string()), fs::filesystem_error);
  std::ofstream((temp_ / "afile").string()) << "x";
  EXPECT_THROW(vor::engineLogFolder((temp_ / "afile").string()), fs::filesystem_error);
}

TEST_F(LogFolder, InitFailsBeforeItsFirstLine) {
  class MissingFolderConfig : public vortest::TestConfig {
   public:
    explicit MissingFolderConfig(std::string folder) : TestConfig(true, false), folder_(std::move(folder)) {}
    std::string logs_folder() override { return folder_; }

   private:
    std::string folder_;
  };
  EXPECT_THROW(vor::init(std::make_shared<MissingFolderConfig>((temp_ / "missing" / "logs").string())),
               fs::filesystem_error);
  vor::destroy();
}

// SPDLOG_LEVEL is read at every set-up; only the first one, which creates the logger, then sets
// the engine logger to debug.
TEST(EngineLogLevels, EnvironmentIsReadButTheFirstSetUpEndsAtDebug) {
  const bool firstSetUp = !spdlog::get("vor_engine");
  ::setenv("SPDLOG_LEVEL", "error", 1);
  vor::init(nullptr);
  ::unsetenv("SPDLOG_LEVEL");
  auto logger = spdlog::get("vor_engine");
  ASSERT_TRUE(logger);
  EXPECT_EQ(logger->level(), firstSetUp ? spdlog::level::debug : spdlog::level::err);
  vor::destroy();
  logger->set_level(spdlog::level::debug);
}

TEST(EngineLogLevels, OverlongOrEmptyValuesChangeNothing) {
  for (const std::string& value : {std::string("vor_engine=error,") + std::string(111, 'x'), std::string()}) {
    ::setenv("SPDLOG_LEVEL", value.c_str(), 1);
    vor::init(nullptr);
    auto logger = spdlog::get("vor_engine");
    ASSERT_TRUE(logger);
    EXPECT_EQ(logger->level(), spdlog::level::debug) << value.size();
    vor::destroy();
  }
  ::unsetenv("SPDLOG_LEVEL");
}

TEST(EngineLogLevels, HostLoggersKeepTheirLayout) {
  std::ostringstream out;
  auto host = std::make_shared<spdlog::logger>("host", std::make_shared<spdlog::sinks::ostream_sink_mt>(out));
  host->set_pattern("HOST %v");
  host->set_level(spdlog::level::warn);
  spdlog::register_logger(host);
  vor::init(nullptr);
  host->warn("one");
  vor::destroy();
  spdlog::drop("host");
  EXPECT_EQ(host->level(), spdlog::level::warn);
  EXPECT_EQ(out.str(), "HOST one\n");
}

}  // namespace
