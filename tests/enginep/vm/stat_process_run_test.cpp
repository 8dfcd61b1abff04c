// Compiled and assembled programs run over the small census container database.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "foundation/messages.h"
#include "output/output_internal.h"
#include "output/sdc_rr4.h"
#include "vbfx_fixture.h"
#include "duckdb_oracle.h"
#include "vm/define.h"
#include "vm/rundef_internal.h"
#include "vm/spc_assembler.h"
#include "vm/spc_compiler.h"
#include "vm/stat_process.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/output.h"
#include "vorengine/variable_internal.h"

namespace {

struct CensusRun {
  vor::pq::testing::TempDir dir;
  vortest::CensusFixture fixture{dir.path(""), "Census", true};
  std::shared_ptr<TVorDictionary> dictionary;
  vortest::CollectingListener listener;
  TVorSpcCompiler compiler{&listener};
  std::unique_ptr<TVorSpcAssembler> assembler;

  CensusRun() { dictionary = vor::readDictionary(fixture.writeDatabase(), nullptr, true); }

  void run(const std::string& program, TVorStatProcess::Callback callback = {}) {
    compiler.compileText(dictionary.get(), program);
    ASSERT_FALSE(listener.hasErrors()) << program;
    assembler = std::make_unique<TVorSpcAssembler>(dictionary.get());
    assembler->assemble(compiler.runDef().get(), compiler.defines(), compiler.outputs());
    TVorStatProcess machine(dictionary.get(), nullptr);
    machine.mainEntity = assembler->programRunEntity();
    machine.outputs = &compiler.outputs();
    machine.runDefinition = compiler.runDef();
    machine.callback = std::move(callback);
    machine.run(assembler->code, compiler.symbolTable().get());
  }

  TVorOutput* output(const std::string& name) {
    for (TVorOutput* o : compiler.outputs()) {
      if (o->name() == name) return o;
    }
    ADD_FAILURE() << "no output " << name;
    return nullptr;
  }

  // Every cell as "key|key=value".
  std::map<std::string, double> cells(const std::string& name) {
    std::map<std::string, double> out;
    output(name)->forEachCell([&out](const TVorCellKey& keys, double value, bool) {
      std::string text;
      for (const auto& k : keys) text += (text.empty() ? "" : "|") + vor::variant_to_string(k);
      out[text] = value;
    });
    return out;
  }
};

using Cells = std::map<std::string, double>;

TEST(StatProcessRun, FrequencyOfAgeReachesEveryPerson) {
  CensusRun r;
  r.run("TABLE T FREQ PERSON.AGE\n");
  // Ana 30 and Luz 45 are valid; Eva is missing and Jose's 200 lies outside the valid range;
  // Bruno is not applicable. The total holds the valid ones.
  EXPECT_EQ(r.cells("T"), (Cells{{"30", 1}, {"45", 1}, {"$mv$", 2}, {"$na$", 1}, {"$tot$", 2}}));
}

TEST(StatProcessRun, DefinesAndFiltersRunPerRecord) {
  CensusRun r;
  r.run("DEFINE HOUSEHOLD.N AS COUNT PERSON\n"
        "DEFINE PERSON.OLD AS PERSON.AGE > 40\n"
        "TABLE H FREQ HOUSEHOLD.N\n"
        "TABLE P FREQ PERSON.OLD FILTER NOT MISSING(PERSON.AGE)\n");
  // Households of 2, 0, 1 and 2 persons.
  EXPECT_EQ(r.cells("H"), (Cells{{"0", 1}, {"1", 1}, {"2", 2}, {"$mv$", 0}, {"$na$", 0}, {"$tot$", 4}}));
  // Ana (30) and Luz (45) pass; Eva and Jose are missing, and the filter, testing only MISSING,
  // skips Bruno's not-applicable age.
  EXPECT_EQ(r.cells("P"), (Cells{{"0", 1}, {"1", 1}, {"$mv$", 0}, {"$na$", 0}, {"$tot$", 2}}));
}

TEST(StatProcessRun, ACancelledRunKeepsItsCountsAndSkipsPostProcessing) {
  CensusRun r;
  int calls = 0;
  r.run("TABLE T FREQ PERSON.AGE\n", [&calls](void*, int, int, int, void*) {
    ++calls;
    return true;
  });
  EXPECT_EQ(1, calls);
  double total = 0;
  r.output("T")->forEachCell([&total](const TVorCellKey&, double value, bool inTotal) {
    if (!inTotal) total += value;
  });
  EXPECT_GT(total, 0);
  EXPECT_LT(total, 5);
}

TEST(StatProcessRun, DisclosureControlRunsAfterTheRecords) {
  CensusRun r;
  static const bool registered = [] {
    vor::init_error_table();
    registerSdcRr4Processor();
    return true;
  }();
  ASSERT_TRUE(registered);
  r.run("TABLE S FREQ HOUSEHOLD.ROOMS SDC \"RR4\"\nTABLE U FREQ HOUSEHOLD.ROOMS\n");
  // The single households of 3 and 4 rooms are protected in S only.
  EXPECT_EQ(r.cells("U").at("3"), 1);
  EXPECT_EQ(r.cells("U").at("4"), 1);
  EXPECT_EQ(r.cells("S").at("3"), 0);
  EXPECT_EQ(r.cells("S").at("4"), 0);
}

// A define that joined its entity belongs to it; the compiler must not free it too.
void keepJoined(CensusRun& r) {
  auto& defines = r.compiler.defines();
  defines.erase(std::remove_if(defines.begin(), defines.end(),
                               [&r](TVorDefine* d) {
                                 return r.dictionary->findEntity("PERSON")->findVariable(d->name(), false) == d;
                               }),
                defines.end());
}

TEST(StatProcessRun, ASavedDefineJoinsItsEntityAndReadsBackInRecordOrder) {
  CensusRun r;
  r.run("DEFINE PERSON.A AS PERSON.AGE + 1 SAVE \"a.col\"\n");
  keepJoined(r);
  ASSERT_TRUE(std::filesystem::exists(r.dir.path("a.col")));
  ASSERT_NE(r.dictionary->findEntity("PERSON")->findVariable("A", false), nullptr);

  auto* saved = dynamic_cast<TVorVariableInternal*>(r.dictionary->findEntity("PERSON")->findVariable("A", false));
  saved->open();
  std::vector<std::int64_t> values;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(saved->next());
    values.push_back(saved->asInteger());
  }
  saved->close();
  // Record order: Ana 30, Bruno (not applicable), Jose (out of range), Luz 45, Eva (missing); an
  // invalid input leaves the define missing, written as -1.
  EXPECT_EQ(values, (std::vector<std::int64_t>{31, -1, -1, 46, -1}));
}

TEST(StatProcessRun, ACancelledSaveLeavesNoFileAndNoVariable) {
  CensusRun r;
  r.run("DEFINE PERSON.A AS PERSON.AGE + 1 SAVE \"a.col\"\n", [](void*, int, int, int, void*) { return true; });
  EXPECT_FALSE(std::filesystem::exists(r.dir.path("a.col")));
  EXPECT_EQ(r.dictionary->findEntity("PERSON")->findVariable("A", false), nullptr);
}

}  // namespace
