// The RUNDEF pass through the compiler driver: the run definition it hands on, and selection
// files named by the program, confined to the host's output root when it has one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "compile_support.h"
#include "foundation/config_internal.h"
#include "foundation/messages.h"
#include "rooted_config.h"
#include "scratch_dir.h"
#include "vm/rundef_internal.h"
#include "vorengine/config.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"

namespace fs = std::filesystem;

namespace {

// Adds a host-supplied method name to the shared test config. The first test finds it in the run
// definition although its program names no method.
class RootedConfig : public vortest::RootedConfig {
 public:
  std::string sdc_method() override { return "HOSTMETHOD"; }
};

// Gives each test its own folder tree and a config whose root is the "root" folder. The config is
// only prepared here; a test installs it itself, which lets one of them also run without a root.
class RundefPass : public ::testing::Test {
 protected:
  void SetUp() override {
    dictionary_ = vortest::readLanguageCensus();
    fs::create_directories(fs::path(scratch_.path()) / "root");
    fs::create_directories(fs::path(scratch_.path()) / "outside");
    // Both files hold the same valid selection, so a refusal can only come from where the file
    // lies.
    const std::string selection = R"({"selections": [{"entity": "PROV", "codes": ["07"]}]})";
    std::ofstream(fs::path(scratch_.path()) / "root" / "in.json") << selection;
    std::ofstream(fs::path(scratch_.path()) / "outside" / "out.json") << selection;
    // The link makes root/escape/out.json look like a path inside the root while it resolves to
    // the outside folder.
    fs::create_symlink(fs::path(scratch_.path()) / "outside", fs::path(scratch_.path()) / "root" / "escape");
    config_ = std::make_shared<RootedConfig>();
    config_->root = (fs::path(scratch_.path()) / "root").string();
  }
  // An installed config outlives the fixture object, so it is released here, even when an ASSERT
  // ended the test early.
  void TearDown() override { vor::releaseConfig(); }

  ScratchDir scratch_;
  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<RootedConfig> config_;
};

TEST_F(RundefPass, TheDriverKeepsTheRunDefinitionOnlyWithoutErrors) {
  vor::installConfig(config_);
  {
    vortest::CollectingListener listener;
    TVorSpcCompiler compiler(&listener);
    compiler.compileText(dictionary_.get(), "RUNDEF r FILTER PERSON.AGE > 15 SDC SELECTION PROV = \"01\"");
    // The streamed text is evaluated only when the expectation fails, and then there is at least
    // one message for front() to return.
    EXPECT_TRUE(listener.messages.empty()) << listener.briefs().front();
    const auto runDef = compiler.runDef();
    ASSERT_NE(runDef, nullptr);
    EXPECT_EQ(runDef->name, "r");
    EXPECT_EQ(runDef->sdcMethod, "HOSTMETHOD");
    EXPECT_EQ(runDef->filterType, VAR_TYPE_BOOLEAN);
    EXPECT_EQ(runDef->universeCode.type, VAR_TYPE_BOOLEAN);
    EXPECT_EQ(runDef->universeCode.entity, dictionary_->findEntity("PERSON"));
    ASSERT_NE(runDef->selection, nullptr);
    // The selection reports its source in a normalised form, without the blanks the program has
    // around the equals sign.
    EXPECT_EQ(runDef->selection->source(), "PROV=\"01\"");
    EXPECT_TRUE(runDef->selection->contains(dictionary_->findEntity("PROV"), "01"));
    EXPECT_FALSE(runDef->selection->contains(dictionary_->findEntity("PROV"), "02"));
    EXPECT_TRUE(dictionary_->findEntity("PROV")->active());
  }
  {
    vortest::CollectingListener listener;
    TVorSpcCompiler compiler(&listener);
    // The filter yields a number instead of a truth value, which is an error at column 7, the word
    // FILTER. After an error the driver hands out neither a run definition nor a symbol table.
    compiler.compileText(dictionary_.get(), "RUNDEF FILTER PERSON.AGE + 1");
    EXPECT_EQ(listener.wheres(), (std::vector<std::string>{"SE_0011 1:7"}));
    EXPECT_EQ(compiler.runDef(), nullptr);
    EXPECT_EQ(compiler.symbolTable(), nullptr);
  }
}

TEST_F(RundefPass, SelectionFilesStayInsideTheOutputRoot) {
  vor::installConfig(config_);
  // The refused paths climb out with "..", pass through the link, or are absolute. The position is
  // that of the opening quote: column 17 on the first line, or column 12 on the second line when
  // SELECTION is indented by two.
  const struct {
    std::string program;
    std::vector<std::string> messages;
  } cases[] = {
      {"RUNDEF SELECTION \"in.json\"", {}},
      {"RUNDEF SELECTION \"../outside/out.json\"", {"SE_0025 1:17"}},
      {"RUNDEF\n  SELECTION \"escape/out.json\"", {"SE_0025 2:12"}},
      {"RUNDEF SELECTION \"" + (fs::path(scratch_.path()) / "outside" / "out.json").string() + "\"", {"SE_0025 1:17"}},
  };
  for (const auto& c : cases) {
    vortest::CollectingListener listener;
    TVorSpcCompiler compiler(&listener);
    compiler.compileText(dictionary_.get(), c.program);
    EXPECT_EQ(listener.wheres(), c.messages) << c.program;
    if (c.messages.empty()) {
      ASSERT_NE(compiler.runDef(), nullptr);
      EXPECT_TRUE(compiler.runDef()->selection->contains(dictionary_->findEntity("PROV"), "07"));
    } else {
      // Takes the path between the first and last quote, because the message is expected to repeat
      // it as the program wrote it, not as resolved.
      const auto open = c.program.find('"');
      const std::string path = c.program.substr(open + 1, c.program.rfind('"') - open - 1);
      ASSERT_FALSE(listener.messages.empty());
      EXPECT_EQ(listener.messages.front().text, vor::formatErrorMessage(8, path)) << c.program;
    }
  }
}

TEST_F(RundefPass, AMissingSelectionFileEndsTheCompile) {
  // With a root, inside it; without one, as given.
  for (bool rooted : {true, false}) {
    if (rooted) vor::installConfig(config_);
    vortest::CollectingListener listener;
    TVorSpcCompiler compiler(&listener);
    try {
      compiler.compileText(dictionary_.get(), "RUNDEF SELECTION \"absent.json\"");
      // Reached only if nothing was thrown. It records the failure without leaving the function,
      // so the config is still released below.
      ADD_FAILURE() << "expected the missing-file error";
    } catch (const vor::exception& e) {
      EXPECT_NE(std::string(e.what()).find("absent.json"), std::string::npos) << e.what();
    }
    // The missing file arrives as an exception and not as a listener message, so the listener
    // stays empty.
    EXPECT_TRUE(listener.messages.empty());
    // Without this the second round would still run with the root installed.
    vor::releaseConfig();
  }
}

}  // namespace
