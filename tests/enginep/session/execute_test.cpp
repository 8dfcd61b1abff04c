// Batches of programs over a container database written by the fixture writer: each program in a
// session of its own with its parameters substituted, one callback that counts programs from 1,
// compile-only batches, and the failures that stop a batch.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "foundation/config_internal.h"
#include "foundation/messages.h"
#include "log_capture.h"
#include "rooted_config.h"
#include "scratch_dir.h"
#include "session/execute_impl.h"
#include "vbfx_fixture.h"
#include "vorengine/config.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/execute.h"

namespace fs = std::filesystem;

namespace {

using vortest::RootedConfig;

// Runs batch scripts over a dictionary read back from a freshly written database and checks the
// traces each program leaves. One trace is the Report list: the batch hands the vector's address
// back to a callback, which appends the program's path, number and batch size at each call. The
// other is the shared dictionary, where a saved define turns up as a PERSON variable. A listener
// has to be set before any execute or compile call, so SetUp attaches one right after making the
// batch. The closing test checks parameter substitution directly, without a batch.
struct Report {
  std::string program;
  std::uint64_t current;
  std::uint64_t total;
};

class Execute : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
    vortest::CensusFixture fixture(scratch_.path(), "Census", false);
    dictionary_ = vor::readDictionary(fixture.writeDatabase(), nullptr, true);
    // A fatal failure here ends SetUp and makes gtest skip the test body, so no test goes on with
    // a null dictionary or an unmade batch.
    ASSERT_TRUE(dictionary_);
    batch_ = vor::makeExecute(dictionary_);
    batch_->setErrorsListener(listener_);
    batch_->setUserData(&reports_);
    // The lambda captures nothing: it reaches the reports through the pointer given to
    // setUserData, so the cast must name exactly the type of reports_.
    batch_->setCallback([](void* user, const TVorExecuteCallbackInfo& info, void* reserved) {
      EXPECT_EQ(reserved, nullptr);
      static_cast<std::vector<Report>*>(user)->push_back({info.program, info.current, info.total});
      // False lets the running program continue; a true would stop that program but not the batch.
      return false;
    });
  }
  // An installed configuration is shared by the whole process, so it is released after each test;
  // otherwise the output root set by one test would still hold in the next.
  void TearDown() override { vor::releaseConfig(); }

  std::string program(const std::string& name, const std::string& text) { return scratch_.write(name, text); }

  // A PERSON variable that a program saved joins the dictionary the batch shares.
  bool saved(const std::string& name) {
    // An absent variable has to come back as null here, because the tests also use this helper to
    // show that a program did not run.
    return dictionary_->findEntity("PERSON")->findVariable(name, false) != nullptr;
  }

  // A program may report more than once, so runs of equal numbers shrink to one: 1, 1, 2, 3, 3
  // gives 1, 2, 3. Only neighbours are merged, so a count that went back, as in 1, 2, 1, would
  // still show.
  std::vector<std::uint64_t> currents() const {
    std::vector<std::uint64_t> out;
    for (const auto& r : reports_)
      if (out.empty() || out.back() != r.current) out.push_back(r.current);
    return out;
  }

  template <typename F>
  static std::string thrownText(F&& call) {
    // The prefix tells a compile failure from other errors. Its handler stands before the general
    // one, which could otherwise take the exception first and lose the prefix.
    try {
      call();
    } catch (const vor::compiler_exception& e) {
      return std::string("compiler_exception: ") + e.what();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(nothing thrown)";
  }

  ScratchDir scratch_;
  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<vortest::CollectingListener> listener_ = std::make_shared<vortest::CollectingListener>();
  std::shared_ptr<TVorExecute> batch_;
  std::vector<Report> reports_;
};

// Saving a define joins it to PERSON, so what each program did outlives its session.
constexpr const char* kSaveYear = "DEFINE PERSON.A${year} AS PERSON.AGE + ${year} SAVE \"a${year}.col\"\n";

TEST_F(Execute, EachProgramRunsWithItsOwnParametersAndTheCallbackCountsFromOne) {
  const std::string p = program("save.spc", kSaveYear);
  // One file serves all three programs: year={1} turns its text into DEFINE PERSON.A1 ... SAVE
  // "a1.col", year={2} into A2, and so on. A value carried over from one program to the next would
  // leave one of the three variables missing.
  batch_->executeText("EXECUTE \"" + p + "\" year={1}\nEXECUTE \"" + p + "\" year={2}\nEXECUTE \"" + p +
                      "\" year={3}");
  EXPECT_TRUE(saved("A1") && saved("A2") && saved("A3"));
  EXPECT_EQ(currents(), (std::vector<std::uint64_t>{1, 2, 3}));
  for (const auto& r : reports_) {
    EXPECT_EQ(r.total, 3u);
    EXPECT_EQ(r.program, p);
  }
}

// A ${YEAR} that were replaced would close its comment early and leave a syntax error behind.
TEST_F(Execute, APlaceholderWithoutItsExactParameterStaysAsWritten) {
  const std::string p = program("title.spc",
                                "RUNDEF r TITLE \"${year}\"\n/* ${YEAR} */\nDEFINE PERSON.EXACT AS PERSON.AGE SAVE \"exact.col\"\n");
  batch_->executeText("EXECUTE \"" + p + "\" year={*/ ( /*}");
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(listener_->messages.empty()) << listener_->briefs().front();
  EXPECT_TRUE(saved("EXACT"));
}

TEST_F(Execute, AFailingMiddleProgramStopsTheBatch) {
  const std::string good = program("save.spc", kSaveYear);
  const std::string bad = program("bad.spc", "TABLE t FREQUENCY OF PERSON.NOSUCH");
  vortest::LogCapture log;
  // The exception carries only its fixed default wording, which the expected text takes from a
  // default-constructed one; the details of the error go to the listener and the log.
  EXPECT_EQ(thrownText([&] {
              batch_->executeText("EXECUTE \"" + good + "\" year={1}\nEXECUTE \"" + bad + "\"\nEXECUTE \"" + good +
                                  "\" year={3}");
            }),
            "compiler_exception: " + std::string(vor::compiler_exception().what()));
  // Nothing is rolled back: the first program's variable stays although the batch failed, and the
  // third program is not started.
  EXPECT_TRUE(saved("A1"));
  EXPECT_FALSE(saved("A3"));
  // The bad program has no report because it fails while compiling, before there is a run to
  // report on.
  EXPECT_EQ(currents(), (std::vector<std::uint64_t>{1}));
  EXPECT_FALSE(listener_->messages.empty());
  EXPECT_TRUE(log.has("debug Compiling program [" + bad + "], errors found.")) << log.text();
  EXPECT_TRUE(log.has("debug Running program [" + good + "]")) << log.text();
  // The time varies from run to run, so only the fixed start of the message is searched for.
  EXPECT_NE(log.text().find("debug Time running program [" + good + "]: "), std::string::npos);
}

TEST_F(Execute, ACallbackThatStopsEveryProgramLetsTheBatchGoOn) {
  const std::string p = program("table.spc", "TABLE t FREQUENCY OF PERSON.WORKER");
  // Only the callback is replaced; the user data set in SetUp still points to reports_.
  batch_->setCallback([](void* user, const TVorExecuteCallbackInfo& info, void*) {
    static_cast<std::vector<Report>*>(user)->push_back({info.program, info.current, info.total});
    return true;
  });
  batch_->executeText("EXECUTE \"" + p + "\"\nEXECUTE \"" + p + "\"\nEXECUTE \"" + p + "\"");
  // One report per program: the first report stops it.
  ASSERT_EQ(reports_.size(), 3u);
  for (std::uint64_t i = 0; i < 3; ++i) {
    EXPECT_EQ(reports_[i].current, i + 1);
    EXPECT_EQ(reports_[i].total, 3u);
  }
}

TEST_F(Execute, CompilingABatchRunsNothingAndNeverCallsBack) {
  const std::string p = program("save.spc", kSaveYear);
  const std::string script = program("batch.txt", "EXECUTE \"" + p + "\" year={1}\nEXECUTE \"" + p + "\" year={2}");
  batch_->compileFile(script);
  EXPECT_TRUE(reports_.empty());
  // A run would have joined A1 and A2 to PERSON, so their absence shows that the programs were not
  // executed.
  EXPECT_FALSE(saved("A1") || saved("A2"));
  // The same script then runs.
  batch_->executeFile(script);
  EXPECT_TRUE(saved("A1") && saved("A2"));
  // Numbering starts at 1, so the earlier compile used up no program numbers.
  EXPECT_EQ(currents(), (std::vector<std::uint64_t>{1, 2}));
}

// The script reader checks program files when it parses; one that goes (or becomes a folder)
// before its turn comes is reported by the batch itself, with the text of the log.
TEST_F(Execute, AProgramFileGoneBeforeItsTurnStopsTheBatchWithTheExactText) {
  for (const bool folder : {false, true}) {
    const std::string first = program("first.spc", "TABLE t FREQUENCY OF PERSON.WORKER");
    const std::string second = program("second.spc", "TABLE t FREQUENCY OF PERSON.WORKER");
    // The first program's report is the moment between parsing the script and opening the second
    // file. The callback may come again: removing an absent file is no error, and an empty folder
    // is removed and made anew.
    batch_->setCallback([second, folder](void*, const TVorExecuteCallbackInfo&, void*) {
      fs::remove(second);
      if (folder) fs::create_directory(second);
      return false;
    });
    vortest::LogCapture log;
    const std::string expected = "ERROR: file [" + second + "] not found.";
    EXPECT_EQ(thrownText([&] { batch_->executeText("EXECUTE \"" + first + "\"\nEXECUTE \"" + second + "\""); }),
              expected) << folder;
    EXPECT_TRUE(log.has("debug " + expected)) << log.text();
    // The folder round leaves a directory under the program's name; removing it frees the name for
    // a file again. In the other round there is nothing left to remove.
    fs::remove(second);
  }
}

TEST_F(Execute, ACorrectScriptAfterAFailedOneRuns) {
  const std::string p = program("save.spc", kSaveYear);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the text begins with the prefix.
  EXPECT_EQ(thrownText([&] { batch_->executeText("EXECUTE"); }).rfind("compiler_exception", 0), 0u);
  EXPECT_FALSE(listener_->messages.empty());
  batch_->executeText("EXECUTE \"" + p + "\" year={4}");
  EXPECT_TRUE(saved("A4"));
  // The messages of the failed script must be gone by now, so a caller sees only those of the
  // latest run.
  EXPECT_TRUE(listener_->messages.empty());
}

TEST_F(Execute, EveryOperationWantsAListenerFirst) {
  auto bare = vor::makeExecute(dictionary_);
  const std::string p = program("save.spc", kSaveYear);
  const std::string script = "EXECUTE \"" + p + "\" year={1}";
  const std::string text = "Error listener must be assigned prior to compile code.";
  EXPECT_EQ(thrownText([&] { bare->executeText(script); }), text);
  EXPECT_EQ(thrownText([&] { bare->compileText(script); }), text);
  // The file does not exist, yet the listener error is expected: that check comes before the file
  // is opened.
  EXPECT_EQ(thrownText([&] { bare->executeFile(scratch_.path("none.txt")); }), text);
  EXPECT_EQ(thrownText([&] { bare->compileFile(scratch_.path("none.txt")); }), text);
  EXPECT_FALSE(saved("A1"));
}

TEST_F(Execute, UnderAnOutputRootAScriptNamingAPathOutsideItRunsNoProgram) {
  fs::create_directories(scratch_.path("root"));
  // The script names this program simply as in.spc, which is found relative to the output root.
  program("root/in.spc", "DEFINE PERSON.INSIDE AS PERSON.AGE SAVE \"inside.col\"");
  const std::string outside = program("save.spc", kSaveYear);
  auto config = std::make_shared<RootedConfig>();
  config->root = scratch_.path("root");
  vor::installConfig(config);
  EXPECT_EQ(thrownText([&] {
              batch_->executeText("EXECUTE \"in.spc\"\nEXECUTE \"" + outside + "\" year={1}");
            }).rfind("compiler_exception", 0),
            0u);
  EXPECT_EQ(listener_->wheres(), (std::vector<std::string>{"SE_0025 2:0"}));
  // The first program is valid but does not run either, since the whole script is checked before
  // any program starts.
  EXPECT_TRUE(reports_.empty());
  EXPECT_FALSE(saved("INSIDE") || saved("A1"));
}

TEST(ExecuteParameters, SubstitutionIsExactTextParameterByParameter) {
  using Params = std::vector<std::pair<std::string, std::string>>;
  // Each parameter is replaced throughout the text before the next one is taken. With a first,
  // ${a}${b} becomes ${b}${b} and then xx; with b first, ${b}${a} becomes x${a} and then x${b},
  // because b is not visited again.
  struct Case {
    const char* text;
    Params params;
    const char* expected;
  } cases[] = {
      {"${year} ${year}", {{"year", "5"}}, "5 5"},
      {"${YEAR} ${year} ${Year}", {{"year", "5"}}, "${YEAR} 5 ${Year}"},
      {"${a}${b}", {{"a", "${b}"}, {"b", "x"}}, "xx"},
      {"${b}${a}", {{"b", "x"}, {"a", "${b}"}}, "x${b}"},
      {"${ year}", {{"year", "5"}}, "${ year}"},
      {"${year}", {{"year", ""}}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(vor::substituteParameters(c.text, c.params), c.expected) << c.text;
}

}  // namespace
