/*
 * Checks that paths named by a program are resolved against the configured root and refused when
 * they lead out of it. The fixture builds a temporary tree with a root, a sibling directory
 * outside it and symbolic links to both sides, then installs a configuration pointing at that
 * root. Tests can change the root through the shared pointer they keep. With an empty root or no
 * configuration, paths come back unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/config_internal.h"
#include "foundation/messages.h"
#include "foundation/path_check.h"
#include "rooted_config.h"

namespace fs = std::filesystem;

namespace {

using vortest::RootedConfig;

class PathCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    // The test's name is part of the directory, so tests do not share a tree; remove_all clears
    // what an interrupted run left behind.
    base_ = fs::temp_directory_path() /
            ("vor-pathcheck-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(base_);
    fs::create_directories(base_ / "root" / "sub");
    fs::create_directories(base_ / "outside");
    std::ofstream(base_ / "root" / "in.txt") << "x";
    std::ofstream(base_ / "outside" / "secret.txt") << "x";
    fs::create_symlink(base_ / "outside", base_ / "root" / "escape");
    fs::create_symlink(base_ / "root" / "sub", base_ / "root" / "inner");
    config_ = std::make_shared<RootedConfig>();
    config_->root = (base_ / "root").string();
    vor::installConfig(config_);
  }
  void TearDown() override {
    // checkProgramPath takes no configuration argument and reads the installed one, so it must not
    // outlast the test.
    vor::releaseConfig();
    fs::remove_all(base_);
  }
  // Results have their links resolved, and the temporary directory may itself lie behind one, so
  // the expected prefix must be canonical too.
  std::string root() const { return fs::canonical(base_ / "root").string(); }

  fs::path base_;
  std::shared_ptr<RootedConfig> config_;
};

// A path need not exist: new/out.csv resolves although there is no "new". Links are followed, so
// inner/x.csv becomes sub/x.csv.
TEST_F(PathCheck, PathsInsideTheRootResolveAgainstIt) {
  struct Case {
    std::string path;
    std::string resolved;
  } cases[] = {{"in.txt", root() + "/in.txt"},
               {"new/out.csv", root() + "/new/out.csv"},
               {"sub/../in.txt", root() + "/in.txt"},
               {"inner/x.csv", root() + "/sub/x.csv"},
               {(base_ / "root" / "in.txt").string(), root() + "/in.txt"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vor::checkProgramPath(c.path, vor::PathAccess::Read), c.resolved) << c.path;
    EXPECT_EQ(vor::checkProgramPath(c.path, vor::PathAccess::Write), c.resolved) << c.path;
  }
}

TEST_F(PathCheck, PathsLeavingTheRootAreRefusedWithTheirAccessText) {
  const std::string outside = (base_ / "outside" / "secret.txt").string();
  // escape/new.csv does not exist, yet its link already leads outside. The root2 path begins with
  // the same characters as the root, so comparing plain string prefixes would let it through.
  for (const std::string& path :
       {std::string("../outside/secret.txt"), outside, std::string("escape/secret.txt"),
        std::string("escape/new.csv"), std::string("sub/../../root2/x"), std::string("")}) {
    try {
      vor::checkProgramPath(path, vor::PathAccess::Read);
      ADD_FAILURE() << "read allowed: " << path;
    } catch (const vor::exception& e) {
      // A refused read gives the file-not-found text with the path as it was passed; a refused
      // write gives message 115, which takes no argument.
      EXPECT_EQ(e.what(), vor::formatErrorMessage(8, path));
    }
    try {
      vor::checkProgramPath(path, vor::PathAccess::Write);
      ADD_FAILURE() << "write allowed: " << path;
    } catch (const vor::exception& e) {
      EXPECT_EQ(e.what(), vor::formatErrorMessage(115));
    }
  }
  EXPECT_EQ(vor::formatErrorMessage(8, "x"), "**file [x] not found");
}

TEST_F(PathCheck, TheRootIsAskedAtEachCall) {
  EXPECT_THROW(vor::checkProgramPath("../outside/secret.txt", vor::PathAccess::Read), vor::exception);
  // The root changes inside the installed object, without a new installConfig call, and the next
  // check must already follow it.
  config_->root = (base_ / "outside").string();
  EXPECT_NO_THROW(vor::checkProgramPath("secret.txt", vor::PathAccess::Read));
  EXPECT_THROW(vor::checkProgramPath("../root/in.txt", vor::PathAccess::Read), vor::exception);
  // An empty root turns the check off, and even "../anything" is returned as given, unresolved.
  config_->root.clear();
  EXPECT_EQ(vor::checkProgramPath("../anything", vor::PathAccess::Write), "../anything");
}

TEST(PathCheckWithoutConfig, EveryPathPasses) {
  vor::releaseConfig();
  EXPECT_EQ(vor::checkProgramPath("/etc/passwd", vor::PathAccess::Read), "/etc/passwd");
  vor::installConfig(nullptr);  // the defaults have no output root
  EXPECT_EQ(vor::checkProgramPath("../x.csv", vor::PathAccess::Write), "../x.csv");
  vor::releaseConfig();
}

}  // namespace
