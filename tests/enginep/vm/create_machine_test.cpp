// The creation machine on hand-assembled programs over the in-memory fake source.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "create_fake_source.h"
#include "dictionary/json_dictionary.h"
#include "storage/load_state.h"
#include "vm/instructions.h"
#include "vm/stat_create.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/variable_internal.h"

namespace {

using vortest::CreateFakeSource;

// Entity H keeps its code in HH, declared with five characters. Tests that feed shorter codes call
// setSize first, because loading a code of another length is an error.
const char* kDictionary = R"({
  "general": {"name": "machine", "label": "", "author": "", "created": "20260101", "updated": "20260101"},
  "metadata": {},
  "root": {
    "name": "R", "label": "Root",
    "entities": [{
      "name": "H", "label": "Household", "selectable": true, "codeVar": "HH",
      "variables": [
        {"name": "HH", "type": "string", "label": "", "size": 5},
        {"name": "NAME", "type": "string", "label": "", "size": 10},
        {"name": "INC", "type": "real", "label": ""},
        {"name": "NUM", "type": "integer", "label": ""}
      ]
    }]
  }
})";

// Operands that name an object travel in the program as its address. The program holds no
// ownership, so the source, field, variable or entity behind a word has to outlive the run.
std::int64_t word(const void* object) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object)); }

// Rows of one column, "0" up to count - 1. A count of 0 gives no rows, which makes a source that
// is at its end on the first read.
std::vector<std::vector<std::string>> numbered(int count) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < count; ++i) rows.push_back({std::to_string(i)});
  return rows;
}

// Turns the outcome of a call into a text, so that passing and failing cases can share one table
// and one comparison. Only exceptions derived from std::exception are turned into text; others go
// through to gtest.
template <typename Call>
std::string failure(Call call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  // This text marks success, so the tests compare with it literally; changing it here alone would
  // break them.
  return "no exception";
}

// gtest builds a new fixture for each test, so the dictionary and load states start fresh there.
// Within one test they are shared by the cases of its table, which is why the loops clear the
// codes, and the count where it is checked, before another run.
class CreateMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    dictionary_ = vor::newDictionaryEx();
    vor::dictionaryFromJson(dictionary_, kDictionary, nullptr);
    root_ = dynamic_cast<TVorEntityInternal*>(dictionary_->findEntity("R"));
    household_ = dynamic_cast<TVorEntityInternal*>(dictionary_->findEntity("H"));
    // The root's load state comes first because the household's is created from it.
    auto* rootState = root_->createLoadState(nullptr);
    state_ = static_cast<TVorCreateEntityState*>(household_->createLoadState(rootState));
    // The variables need load states as well; the lookup test writes its table straight into one.
    for (auto* v : household_->variables()) variable(v->name())->createLoadState();
  }

  TVorVariableInternal* variable(const std::string& name) {
    return dynamic_cast<TVorVariableInternal*>(household_->findVariable(name, false));
  }

  // RDSRC, ON_EOF_GOTO to the end, `body`, JMP back, `tail`, STOPRUN; the push range is the body.
  std::vector<std::int64_t> loop(CreateFakeSource& source, const std::vector<std::int64_t>& body,
                                 const std::vector<std::int64_t>& tail = {}) {
    // The read takes words 0 and 1 and the end test words 2 to 4, so the body starts at address 5.
    // The last 0 holds the place of the end target, unknown until the body has been added.
    std::vector<std::int64_t> code{DATASET_RDSRC, word(&source), ON_EOF_GOTO, word(&source), 0};
    const auto start = static_cast<std::int64_t>(code.size());
    code.insert(code.end(), body.begin(), body.end());
    // The push range includes its last word. A body of 3 words fills 5 to 7, with the JMP at 8 and
    // its operand at 9. An empty body gives start 5 and end 4, a range with nothing in it.
    const auto end = static_cast<std::int64_t>(code.size()) - 1;
    code.insert(code.end(), {JMP, 0});
    // The end target is the word after the JMP: the first word of the tail, or STOPRUN when the
    // tail is empty. In the 3-word example that is 10.
    code[4] = static_cast<std::int64_t>(code.size());
    code.insert(code.end(), tail.begin(), tail.end());
    code.push_back(STOPRUN);
    // run() hands these two on to the machine, so loop() has to be called before run() for the
    // same program. A test that never calls loop() keeps 0 and -1, an empty range.
    pushStart_ = static_cast<std::int32_t>(start);
    pushEnd_ = static_cast<std::int32_t>(end);
    return code;
  }

  void run(CreateFakeSource& source, const std::vector<std::int64_t>& code, TVorStatCreate::Callback callback = {}) {
    // A new machine for each run, kept in the fixture so that a test can still ask for cancelled()
    // or lastError() afterwards, also when run() has thrown.
    machine_ = std::make_unique<TVorStatCreate>(dictionary_.get(), &source);
    machine_->progressCallback = std::move(callback);
    machine_->pushStart = pushStart_;
    machine_->pushEnd = pushEnd_;
    // The machine gets a bare pointer and a length, so the vector must stay alive and unchanged
    // until run() returns.
    machine_->run(code.data(), code.size(), "data.txt");
  }

  std::shared_ptr<TVorDictionary> dictionary_;
  TVorEntityInternal* root_ = nullptr;
  TVorEntityInternal* household_ = nullptr;
  TVorCreateEntityState* state_ = nullptr;
  std::unique_ptr<TVorStatCreate> machine_;
  std::int32_t pushStart_ = 0;
  std::int32_t pushEnd_ = -1;
};

struct ProgressCall {
  int expected;
  int elapsed;
  int percent;
};

TEST_F(CreateMachine, ProgressIsReportedEveryHundredthSkippingTheFirstDueReport) {
  struct Case {
    int records;
    std::int64_t reported;  // recCount; -2: the number of records
    std::size_t calls;
    int firstPercent;
    int lastPercent;
  };
  // The percents follow from the position of the report. With 50 records the first delivered one
  // is at 2, and 2 of 50 is 4 percent. With 1000 it is at 11, where 1.1 is cut to 1, and the last
  // is at 991, where 99.1 is cut to 99. With 0 records the position never rises above 0, so
  // nothing is reported.
  const std::vector<Case> cases{
      {0, -2, 0, 0, 0},
      // reportStep 0: due at every read above position 0 (the one that meets the end too), the
      // first skipped.
      {50, -2, 50, 4, 100},
      // Due at 1, 11, ..., 991; after 991 nothing is due.
      {1000, -2, 99, 1, 99},
      // A source that does not know its size: the percent stays within 0-100.
      {5, -1, 5, 100, 100},
  };
  for (const auto& c : cases) {
    CreateFakeSource source({"N"}, numbered(c.records));
    source.reportedCount = c.reported;
    std::vector<ProgressCall> calls;
    // The address of marker goes in as userData and has to come back unchanged in the callback,
    // which is how a host finds its own object again.
    void* seen = nullptr;
    int marker = 0;
    const auto code = loop(source, {});
    // Built by hand rather than through run(), which has no way to set userData. The push range is
    // left unset, which does not matter here because the source is pulled and the body is empty.
    machine_ = std::make_unique<TVorStatCreate>(dictionary_.get(), &source);
    machine_->userData = &marker;
    machine_->progressCallback = [&](void* data, int expected, int elapsed, int percent, std::shared_ptr<TVorDictionary> d) {
      seen = data;
      EXPECT_EQ(d, nullptr);
      calls.push_back({expected, elapsed, percent});
      // False lets the run go on; the cancel test answers true to stop it.
      return false;
    };
    machine_->run(code.data(), code.size(), "data.txt");
    SCOPED_TRACE(c.records);
    ASSERT_EQ(calls.size(), c.calls);
    EXPECT_EQ(source.delivered, c.records);
    // front() and back() need at least one element, and the case without records has none.
    if (calls.empty()) continue;
    EXPECT_EQ(seen, &marker);
    EXPECT_EQ(calls.front().percent, c.firstPercent);
    EXPECT_EQ(calls.back().percent, c.lastPercent);
    for (const auto& call : calls) {
      EXPECT_GE(call.elapsed, 0);
      EXPECT_GE(call.expected, 0);
    }
  }
}

TEST_F(CreateMachine, CancelStopsBothModesWithoutTheEndCode) {
  // In pull mode the program fetches the records with its own read loop; in push mode the source
  // delivers them and the machine runs the push range for each. A cancel has to end both.
  for (const bool push : {false, true}) {
    SCOPED_TRACE(push ? "push" : "pull");
    CreateFakeSource source({"N"}, numbered(10), push);
    // The body only steps over its operand; the tail closes the source.
    const auto code = loop(source, {OPEN_SOURCE, word(&source)}, {CLOSE_SOURCE, word(&source)});
    int calls = 0;
    // The third call answers true. As the report due at the first record is skipped, the third
    // call belongs to the fourth record.
    run(source, code, [&](void*, int, int, int, std::shared_ptr<TVorDictionary>) { return ++calls == 3; });
    EXPECT_TRUE(machine_->cancelled());
    EXPECT_EQ(calls, 3);
    // The tail would have closed the source, so zero closes shows that the jump to the end code
    // was not taken.
    EXPECT_EQ(source.closes, 0);
    // Reports were due at 1 (skipped), 2, 3, 4: the fourth record is the read that stopped.
    EXPECT_EQ(source.delivered, 4);
    // Only a pushing source has to be told to stop, by the receiver refusing a record. In pull
    // mode the machine just reads no further.
    EXPECT_EQ(source.stoppedByReceiver, push);
    // A cancel is not a failure: run() returns normally and leaves no error behind.
    EXPECT_EQ(machine_->lastError(), nullptr);
  }
}

TEST_F(CreateMachine, PushedRecordsRunTheBodyAndTheEndCodeFollows) {
  CreateFakeSource source({"HH"}, {{"00001"}, {"00001"}, {"00002"}}, true);
  // The body is 5 words, addresses 5 to 9, and runs once for each pushed record. It has no
  // same-code test, so the repeated "00001" is counted too and the count reaches 3.
  const auto code = loop(source,
                         {DATASET_LOADENTCODE, word(household_), word(source.fieldByName("HH")), RAO_PTR, word(household_)},
                         {CLOSE_SOURCE, word(&source)});
  run(source, code);
  EXPECT_FALSE(machine_->cancelled());
  EXPECT_EQ(state_->count, 3);
  EXPECT_EQ(state_->currentCode, "00002");
  // One close shows that the tail ran once, after the last record, and not with the records.
  EXPECT_EQ(source.closes, 1);
}

TEST_F(CreateMachine, EntityCodesAreCheckedForLengthAndOrder) {
  struct Case {
    std::vector<std::string> codes;
    int size;
    std::string error;  // empty: passes
  };
  // The load checks the length before CHECK_SEQUENCE checks the order. "0" after "01" breaks both
  // rules, since it also sorts lower, and the length error is the one reported. Equal neighbours
  // pass; only a lower code is out of order. "á1" takes three bytes in UTF-8 but counts as two
  // characters, so it fits size 2.
  const std::vector<Case> cases{
      {{"0123"}, 5, "[rec:1] Invalid entity code length 'H.HH' found in record 1, found=4, expected=5"},
      {{"01", "0"}, 2, "[rec:2] Invalid entity code length 'H.HH' found in record 2, found=1, expected=2"},
      {{"10", "02"}, 2, "input file is out of order: [rec:2] entity H, code '02' after '10'"},
      {{"10", "10"}, 2, ""},
      {{"02", "10"}, 2, ""},
      // A code that repeats the one before is not loaded again, but still stands as the previous.
      {{"10", "11", "11", "10"}, 2, "input file is out of order: [rec:4] entity H, code '10' after '11'"},
      {{"10", "10", "02"}, 2, "input file is out of order: [rec:3] entity H, code '02' after '10'"},
      {{"01", "01", "0"}, 2, "[rec:3] Invalid entity code length 'H.HH' found in record 3, found=1, expected=2"},
      // Byte order, accented codes counted in characters.
      {{"á1", "á2"}, 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codes.back());
    variable("HH")->setSize(c.size);
    // Without this the first code of a case would be compared with the last code of the case
    // before. "02" following a case that ended on "10" would then fail as out of order.
    state_->previousCode.clear();
    state_->currentCode.clear();
    std::vector<std::vector<std::string>> rows;
    for (const auto& code : c.codes) rows.push_back({code});
    CreateFakeSource source({"HH"}, rows);
    // The order matters: CHECK_SEQUENCE looks at the code that the load just before it has put
    // into the entity's state.
    const auto code = loop(source, {DATASET_LOADENTCODE, word(household_), word(source.fieldByName("HH")), CHECK_SEQUENCE,
                                    word(household_)});
    const std::string error = failure([&] { run(source, code); });
    EXPECT_EQ(error, c.error.empty() ? "no exception" : c.error);
  }
}

TEST_F(CreateMachine, APushedRecordsFailureReachesTheCallerUnsliced) {
  variable("HH")->setSize(2);
  CreateFakeSource source({"HH"}, {{"10"}, {"02"}, {"03"}}, true);
  const auto code = loop(source, {DATASET_LOADENTCODE, word(household_), word(source.fieldByName("HH")), CHECK_SEQUENCE,
                                  word(household_)});
  try {
    run(source, code);
    FAIL() << "no exception";
  } catch (vor::exception& e) {
    EXPECT_EQ(e.error_code(), 89);
    EXPECT_NE(std::string(e.what()).find("code '02' after '10'"), std::string::npos) << e.what();
  }
  // The receiver refused the record, so the source stopped; the error stays for the source to ask.
  EXPECT_TRUE(source.stoppedByReceiver);
  // The second record, "02" after "10", is the one refused; "03" is never delivered.
  EXPECT_EQ(source.delivered, 2);
  EXPECT_NE(machine_->lastError(), nullptr);
  // Once the run has failed, push() answers false, so a source that went on would have its records
  // refused.
  EXPECT_FALSE(machine_->push());
}

TEST_F(CreateMachine, LookupValuesFallBackToTheCodeAndReadRealsAsDouble) {
  variable("HH")->setSize(2);
  // Replaces the whole table with one entry for code "01", so nothing of an earlier case remains
  // and code "02" is never found.
  auto lookup = [&](const std::string& name, const std::string& value) {
    variable(name)->loadState()->lookupValues = {{"01", value}};
  };
  struct Case {
    std::string code;
    std::string variable;
    std::string table;
    std::string expected;  // the value as text, or the error
  };
  // Code "02" has no entry, so the code itself becomes the value: "02" as text, 2 as an integer.
  // The spaces around 42 are ignored, while "4x" is refused as a whole rather than read as 4. The
  // real has nine digits on purpose: a 32-bit float would turn 123456789 into 123456792.
  const std::vector<Case> cases{
      {"01", "NAME", "North", "North"},
      {"02", "NAME", "North", "02"},
      {"01", "INC", "123456789", "123456789.000000"},
      {"01", "NUM", " 42 ", "42"},
      {"02", "NUM", "", "2"},
      {"01", "NUM", "4x", "[rec:1] Invalid lookup value '4x' for variable 'H.NUM' with type 'integer'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable + " " + c.code);
    lookup(c.variable, c.table);
    // Several cases use code "01" in a row. Clearing both codes keeps a case from being taken for
    // a repetition of the one before.
    state_->previousCode.clear();
    state_->currentCode.clear();
    CreateFakeSource source({"HH"}, {{c.code}});
    auto* target = variable(c.variable);
    const auto code = loop(source, {DATASET_LOADENTCODE, word(household_), word(source.fieldByName("HH")), LOOKUP_LDVAR,
                                    word(target)});
    const std::string error = failure([&] { run(source, code); });
    // After an error there is no value to compare. An error that was not expected still fails
    // here, because its text differs from the expected value.
    if (error != "no exception") {
      EXPECT_EQ(error, c.expected);
      continue;
    }
    switch (target->type()) {
      case VAR_TYPE_STRING: EXPECT_EQ(std::string(target->asString()), c.expected); break;
      case VAR_TYPE_REAL: EXPECT_EQ(std::to_string(target->asReal()), c.expected); break;
      default: EXPECT_EQ(std::to_string(target->asInteger()), c.expected); break;
    }
  }
}

TEST_F(CreateMachine, BadProgramsFailWithTheirTexts) {
  CreateFakeSource source({"HH"}, {{"01"}});
  struct Case {
    std::vector<std::int64_t> code;
    std::string error;
  };
  // Addresses count words, operands included. {JMP} has its operand at word 1, past the end, while
  // {OPEN_SOURCE, 0} is complete but runs on to address 2 without meeting STOPRUN. In the program
  // with two loads, the read fills 0 and 1 and the first load 2 to 4, so the second must be
  // reported at 5. A 0 in place of an object is a null pointer.
  const std::vector<Case> cases{
      {{ENDPOINT, STOPRUN}, "Invalid instruction code=85 at address 0"},
      {{JMP_ON_FALSE, 0, STOPRUN}, "Invalid instruction code=69 at address 0"},
      {{OPEN_SOURCE, 0, JMP, 2}, "[VM error] Infinite loop detected at address 0x02 (2), instruction JMP. Program terminated!"},
      {{JMP}, "Operand beyond the end of the code at address 0 (JMP)"},
      {{JMP, 99}, "Jump target 99 outside the program of 2 words at address 0 (JMP)"},
      {{OPEN_SOURCE, 0}, "Program address 2 outside the program of 2 words"},
      {{RAO_PTR, 0, STOPRUN}, "Missing entity operand at address 0 (RAO_PTR)"},
      {{DATASET_LDVAR, word(variable("NAME")), 0, STOPRUN}, "datasource field not found for variable [H.NAME]"},
      {{DATASET_LOADENTCODE, word(household_), 0, STOPRUN}, "datasource field not found for variable [H.HH]"},
      // Loads that follow one another still fail at their own address.
      {{DATASET_RDSRC, word(&source), DATASET_LDVAR, word(variable("NAME")), word(source.fieldByName("HH")),
        DATASET_LDVAR, 0, word(source.fieldByName("HH")), STOPRUN},
       "Missing variable operand at address 5 (DATASET_LDVAR)"},
      {{OPEN_LOOKUP, word(variable("NAME")), 0, STOPRUN},
       "invalid lookup name, variable is [H.NAME], lookup is []"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // These programs do not come from loop(), so the push range stays empty and execution simply
    // starts at word 0.
    EXPECT_EQ(failure([&] { run(source, c.code); }), c.error);
  }
}

TEST_F(CreateMachine, ASourceThatCannotOpenItsDataNamesThePath) {
  CreateFakeSource source({"HH"}, {{"01"}});
  source.openDataAnswer = false;
  // A program of STOPRUN alone cannot fail by itself, so the error must come from opening the
  // data. The path in the text is the one the fixture's run() passes.
  const std::vector<std::int64_t> code{STOPRUN};
  EXPECT_EQ(failure([&] { run(source, code); }), "**file [data.txt] not found");
}

TEST_F(CreateMachine, AnEndlessLoopInsideAPushedRecordIsThrownByRun) {
  CreateFakeSource source({"HH"}, {{"01"}}, true);
  // The body jumps to itself.
  std::vector<std::int64_t> code = loop(source, {JMP, 0});
  // The body's address is known only after loop() has placed it, so the operand is filled in here.
  // The JMP is at 5 and its operand at 6, which now holds 5.
  code[static_cast<std::size_t>(pushStart_) + 1] = pushStart_;
  EXPECT_EQ(failure([&] { run(source, code); }),
            "[VM error] Infinite loop detected at address 0x05 (5), instruction JMP. Program terminated!");
}

TEST_F(CreateMachine, FieldStatesDecideWhatALoadKeeps) {
  auto* number = variable("NUM");
  // Two codes that differ from each other and from the data, so that a load which wrote them into
  // the value would show up as -1 or -2 instead of 7.
  number->setNotapp(-1.0);
  number->setMissing(-2.0);
  // The three states in turn: a plain number is regular, an empty field not applicable, and "*"
  // missing.
  CreateFakeSource source({"V"}, {{"7"}, {""}, {"*"}});
  const auto code = loop(source, {DATASET_LDVAR, word(number), word(source.fieldByName("V"))});
  std::vector<std::pair<int, std::int64_t>> seen;
  machine_ = std::make_unique<TVorStatCreate>(dictionary_.get(), &source);
  // Observe after each read through the callback of the next record's report.
  machine_->progressCallback = [&](void*, int, int, int, std::shared_ptr<TVorDictionary>) {
    seen.emplace_back(static_cast<int>(number->state()), number->asInteger());
    return false;
  };
  machine_->run(code.data(), code.size(), "data.txt");
  // The callback runs three times, at the second read, the third and the one that meets the end;
  // the first report is skipped. This last entry, taken after the run, makes four, and both it and
  // the one before show the third record.
  seen.emplace_back(static_cast<int>(number->state()), number->asInteger());
  // A pulled record's report comes before its body: each report sees the record before.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], std::make_pair(static_cast<int>(VAR_STATE_REGULAR), std::int64_t{7}));
  // Not applicable and missing keep the previous value; the writer stores their codes.
  EXPECT_EQ(seen[1], std::make_pair(static_cast<int>(VAR_STATE_NOTAPPL), std::int64_t{7}));
  EXPECT_EQ(seen.back(), std::make_pair(static_cast<int>(VAR_STATE_MISSING), std::int64_t{7}));
}

// An unchanged code goes straight to where the same-code test after its load (and its sequence
// check) leads, but only when nothing else stands in between: the records counted show what ran.
TEST_F(CreateMachine, AnUnchangedCodeGoesOnWhereItsSameCodeTestLeads) {
  variable("HH")->setSize(2);
  const std::int64_t h = word(household_);
  struct Case {
    const char* name;
    bool pushed;
    // The body between the load and the count of new instances; 0 stands for the address after it.
    std::vector<std::int64_t> between;
    std::int64_t counted;
  };
  // The codes are 01, 01, 02, so a working same-code test counts the first and third record: 2.
  // With a further count before the test, 3 records plus 2 new instances make 5. The root's test
  // never sees a repeated code, so nothing is skipped and the count is 3.
  const std::vector<Case> cases{
      {"check and test", false, {CHECK_SEQUENCE, h, ON_SAME_CODE, h, 0}, 2},
      {"test alone, pushed", true, {ON_SAME_CODE, h, 0}, 2},
      // A count before the test runs for every record.
      {"count before the test", false, {RAO_PTR, h, ON_SAME_CODE, h, 0}, 5},
      // A test of another entity is not the load's.
      {"another entity's test", false, {ON_SAME_CODE, word(root_), 0}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The count is what this test checks, so it has to start at 0 along with the codes.
    state_->previousCode.clear();
    state_->currentCode.clear();
    state_->count = 0;
    CreateFakeSource source({"HH"}, {{"01"}, {"01"}, {"02"}}, c.pushed);
    std::vector<std::int64_t> body{DATASET_LOADENTCODE, h, word(source.fieldByName("HH"))};
    // Position of `between` within the body, used to find the test's last operand. For "check and
    // test" this is 3: the body starts at 5, `between` fills 8 to 12, and the placeholder is word
    // 12. The whole body has 10 words and ends at 14, so the target is 15, the JMP. In push mode
    // that address is just past the range and so ends the record.
    const auto at = static_cast<std::int64_t>(body.size());
    body.insert(body.end(), c.between.begin(), c.between.end());
    body.insert(body.end(), {RAO_PTR, h});
    auto code = loop(source, body);
    // The test's target: past the count, the loop's JMP back.
    code[static_cast<std::size_t>(pushStart_ + at) + c.between.size() - 1] = pushEnd_ + 1;
    run(source, code);
    EXPECT_EQ(state_->count, c.counted);
  }
}

}  // namespace
