// The session's compile half, its history and its lifecycle: what a host may call in which order,
// what it gets when it calls out of order, and who frees the objects of unrun and failed runs.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "foundation/config_internal.h"
#include "foundation/messages.h"
#include "scratch_dir.h"
#include "session/session_impl.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/output.h"
#include "vorengine/rundef.h"
#include "vorengine/variable.h"

namespace {

// Uses no entity, so a run executes nothing and needs no machine.
constexpr const char* kNoEntity = "RUNDEF r";
constexpr const char* kTable = "RUNDEF census TITLE \"t\"\nTABLE t FREQUENCY OF PERSON.SEX";

class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
    _validation_context ctx;
    dictionary_ = vor::readDictionary(std::string(VOR_TEST_DATA_DIR) + "/language/census.json", &ctx, true);
    ASSERT_TRUE(ctx.valid() && dictionary_);
    session_ = vor::makeDefaultSession(dictionary_);
  }

  template <typename F>
  std::string thrownText(F&& call) {
    try {
      call();
    } catch (const vor::compiler_exception& e) {
      return std::string("compiler_exception: ") + e.what();
    } catch (const vor::exception& e) {
      return e.what();
    }
    return "(nothing thrown)";
  }

  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<TVorSession> session_;
  vortest::CollectingListener listener_;
};

TEST(SessionHistoryName, PadsToThreeDigitsAndAppendsTheRunName) {
  const std::string name = "CENSUS";
  struct Case {
    int count;
    const std::string* runName;
    const char* expected;
  } cases[] = {
      {1, nullptr, "run001"}, {1, &name, "run001_CENSUS"}, {42, nullptr, "run042"},
      {999, nullptr, "run999"}, {1000, nullptr, "run1000"}, {1000, &name, "run1000_CENSUS"},
  };
  for (const auto& c : cases) EXPECT_EQ(TVorSessionImpl::historyName(c.count, c.runName), c.expected) << c.count;
}

// A host with a time limit (the server) asks the compile to stop once the limit has passed.
class DeadlineConfig : public TVorConfigImpl {
 public:
  bool stop_requested() override { return std::chrono::steady_clock::now() > deadline; }
  std::chrono::steady_clock::time_point deadline;
};

// Long programs take their time in different places: the passes over the tree of many DEFINEs or
// TABLEs, the check of each item of a long RECODE against the others. Each stops within moments of
// the limit, however far it had still to go.
TEST_F(Session, ACompileStopsWithinMomentsOfItsLimit) {
  std::string defines;
  for (int i = 0; i < 60000; ++i) defines += "DEFINE PERSON.D" + std::to_string(i) + " AS PERSON.AGE + 1\n";
  std::string tables;
  for (int i = 0; i < 60000; ++i) tables += "TABLE t" + std::to_string(i) + " FREQ PERSON.SEX\n";
  std::string distinct = "DEFINE PERSON.G AS RECODE OF PERSON.AGE";
  for (int i = 0; i < 50000; ++i) distinct += " (" + std::to_string(i) + " -> 1)";
  const auto config = std::make_shared<DeadlineConfig>();
  vor::installConfig(config);
  for (const auto& [name, program] :
       {std::pair{"defines", defines}, std::pair{"tables", tables}, std::pair{"recode", distinct}}) {
    SCOPED_TRACE(name);
    // A session of its own: what an earlier stopped compile left is no part of this one.
    auto dictionary = vor::readDictionary(std::string(VOR_TEST_DATA_DIR) + "/language/census.json", nullptr, true);
    auto session = vor::makeDefaultSession(dictionary);
    session->setErrorsListener(&listener_);
    constexpr auto kLimit = std::chrono::seconds(1);
    config->deadline = std::chrono::steady_clock::now() + kLimit;
    EXPECT_EQ(thrownText([&] { session->compileText(program + "\nTABLE last FREQ PERSON.SEX"); }), "Canceled");
    const double past = std::chrono::duration<double>(std::chrono::steady_clock::now() - config->deadline).count();
    EXPECT_LT(past, 0.5) << "seconds past the limit";
  }
  vor::releaseConfig();
}

TEST_F(Session, CompileWithoutAListenerThrowsAfterDeactivatingTheDictionary) {
  dictionary_->findVariable("PERSON.SEX")->setActive(true);
  EXPECT_EQ(thrownText([&] { session_->compileText(kTable); }),
            "Error listener must be assigned prior to compile code.");
  EXPECT_FALSE(dictionary_->findVariable("PERSON.SEX")->active());
  EXPECT_TRUE(session_->outputs().empty());
  EXPECT_EQ(session_->history()->size(), 0);
}

TEST_F(Session, CompileErrorsReachTheListenerThenRaise) {
  session_->setErrorsListener(&listener_);
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> expected;
  } cases[] = {
      {"syntax", "TABLE t FREQUENCY OF NOSUCH }", {"SE_0002 1:28"}},
      {"symbols", "RUNDEF r FILTER Q1 > 0\nTABLE t FREQUENCY OF Q3", {"SE_0100 1:16", "SE_0100 2:21"}},
      {"not UTF-8", "TABLE t TITLE \"Espa\xF1" "a\" FREQUENCY OF PERSON.SEX", {"SE_1021 0:0"}},
  };
  for (const auto& c : cases) {
    // A passed compile before shows that a failing one leaves nothing to list or run.
    session_->compileText(kNoEntity);
    listener_.messages.push_back({true, 0, "stale", 0, 0});
    EXPECT_EQ(thrownText([&] { session_->executeText(c.text, nullptr); }),
              "compiler_exception: " + vor::messageText("compiler.errors"))
        << c.what;
    // The listener was reset first: only this compile's errors.
    EXPECT_EQ(listener_.wheres(), c.expected) << c.what;
    EXPECT_TRUE(session_->outputs().empty()) << c.what;
    EXPECT_EQ(session_->history()->size(), 0) << c.what;
    EXPECT_THROW(session_->listing(), vor::exception) << c.what;
    EXPECT_THROW(session_->run(nullptr), vor::exception) << c.what;
  }
}

TEST_F(Session, CompileFileReadsTheProgramAndRaisesForAMissingFile) {
  session_->setErrorsListener(&listener_);
  ScratchDir scratch;
  const std::string path = scratch.path() + "/prog.vsp";
  {
    std::ofstream out(path);
    out << "RUNDEF fromfile\n";
  }
  session_->executeFile(path, nullptr);
  ASSERT_EQ(session_->history()->size(), 1);
  EXPECT_EQ(session_->history()->name(0), "run001_fromfile");

  const std::string missing = scratch.path() + "/none.vsp";
  EXPECT_EQ(thrownText([&] { session_->compileFile(missing); }), vor::formatErrorMessage(8, missing));
  EXPECT_TRUE(listener_.messages.empty());
}

TEST_F(Session, MisuseThrows) {
  session_->setErrorsListener(&listener_);
  EXPECT_THROW(session_->run(nullptr), vor::exception);
  EXPECT_THROW(session_->listing(), vor::exception);
  session_->compileText(kNoEntity);
  session_->run(nullptr);
  EXPECT_THROW(session_->run(nullptr), vor::exception);
  EXPECT_EQ(session_->history()->size(), 1);
  // A second run of the same program needs its own compile.
  session_->compileText(kNoEntity);
  session_->run(nullptr);
  EXPECT_EQ(session_->history()->size(), 2);
  // After clearHistory the code of the last run points at freed objects: nothing to list.
  session_->history()->clear();
  EXPECT_THROW(session_->listing(), vor::exception);
  EXPECT_THROW(session_->run(nullptr), vor::exception);
}

TEST_F(Session, ListingShowsTheLastPassedCompile) {
  session_->setErrorsListener(&listener_);
  session_->compileText(kTable);
  const auto lines = session_->listing();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Tables:");
  bool stoprun = false;
  for (const auto& line : lines) stoprun = stoprun || line.find("STOPRUN") != std::string::npos;
  EXPECT_TRUE(stoprun);
  // The compile marked what the program reads.
  EXPECT_TRUE(dictionary_->findVariable("PERSON.SEX")->active());
}

TEST_F(Session, HistoryNamesRunsAndRestartsAfterClear) {
  session_->setErrorsListener(&listener_);
  session_->executeText("RUNDEF first", nullptr);
  session_->executeText("RUNDEF\n", nullptr);
  auto history = session_->history();
  ASSERT_EQ(history->size(), 2);
  EXPECT_EQ(history->name(0), "run001_first");
  EXPECT_EQ(history->name(1), "run002");
  EXPECT_EQ(session_->runDef()->name, std::nullopt);
  EXPECT_THROW(history->name(2), std::out_of_range);
  EXPECT_THROW(history->outputs(-1), std::out_of_range);
  history->clear();
  EXPECT_EQ(history->size(), 0);
  EXPECT_TRUE(session_->outputs().empty());
  session_->executeText("RUNDEF again", nullptr);
  EXPECT_EQ(session_->history()->name(0), "run001_again");
}

TEST_F(Session, TheThousandthRunIsRun1000) {
  session_->setErrorsListener(&listener_);
  for (int i = 0; i < 1000; ++i) session_->executeText(kNoEntity, nullptr);
  auto history = session_->history();
  ASSERT_EQ(history->size(), 1000);
  EXPECT_EQ(history->name(0), "run001_r");
  EXPECT_EQ(history->name(998), "run999_r");
  EXPECT_EQ(history->name(999), "run1000_r");
}

TEST_F(Session, TwoCompilesWithoutARunLeaveNothingBehind) {
  session_->setErrorsListener(&listener_);
  session_->compileText(kTable);
  session_->compileText("RUNDEF second\nTABLE u FREQUENCY OF PERSON.AGE");
  EXPECT_TRUE(session_->outputs().empty());
  EXPECT_EQ(session_->history()->size(), 0);
  // The second compile alone decides what is active.
  EXPECT_FALSE(dictionary_->findVariable("PERSON.SEX")->active());
  EXPECT_TRUE(dictionary_->findVariable("PERSON.AGE")->active());
}

// The census fixture has no data files, so a run over an entity raises in the machine. A run whose
// machine raised keeps its outputs in outputs() until the next compile, clearHistory or
// the session's end, never in the history; each of those three ends must free them exactly once.
TEST_F(Session, AFailedRunShowsItsOutputsAndIsFreedByEveryEnd) {
  session_->setErrorsListener(&listener_);
  for (int end = 0; end < 3; ++end) {
    auto session = vor::makeDefaultSession(dictionary_.get());
    session->setErrorsListener(&listener_);
    session->executeText(kNoEntity, nullptr);
    session->compileText(kTable);
    EXPECT_THROW(session->run(nullptr), vor::exception) << end;
    ASSERT_EQ(session->outputs().size(), 1u) << end;
    EXPECT_EQ(session->outputs().front()->name(), "t") << end;
    EXPECT_EQ(session->runDef()->name, std::optional<std::string>("census")) << end;
    EXPECT_EQ(session->history()->size(), 1) << end;
    EXPECT_EQ(session->history()->name(0), "run001_r") << end;
    EXPECT_EQ(thrownText([&] { session->run(nullptr); }), "the compiled program has already run: compile it again");
    if (end == 0) {
      session->compileText(kNoEntity);
      EXPECT_TRUE(session->outputs().empty());
      session->run(nullptr);
      EXPECT_EQ(session->history()->name(1), "run002_r");
    } else if (end == 1) {
      session->history()->clear();
      EXPECT_TRUE(session->outputs().empty());
    }
  }
}

}  // namespace
