// The name maps of the parse context: the five sweeps over the dictionary and the lookups.
#include <gtest/gtest.h>

#include <antlr4-runtime.h>

#include "VortabSpcLexer.h"
#include "compile_support.h"
#include "language/spc_symbols.h"
#include "memory_dictionary.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/variable.h"

namespace {

// Gives each test a fresh census with two variables named household@cmpcode: one added to PROV
// like an ordinary variable, one attached to HOUSEHOLD as its compound-code variable. They differ
// only by address and owner, so tests tell them apart by pointer.
class ParseContext : public ::testing::Test {
 protected:
  void SetUp() override {
    dictionary_ = vortest::readLanguageCensus();
    household_ = dynamic_cast<TVorEntityInternal*>(dictionary_->findEntity("HOUSEHOLD"));
    // A fatal failure in SetUp keeps the test body from running, so the tests may use household_
    // unchecked.
    ASSERT_NE(household_, nullptr);
    // A variable of an earlier entity under the compound-code variable's name, which the latter
    // must replace.
    auto* prov = dictionary_->findEntity("PROV");
    impostor_ = new vortest::MemoryVariable(prov);
    impostor_->setName("household@cmpcode");
    prov->addVariable(impostor_);
    cmpcode_ = std::make_shared<vortest::MemoryVariable>(household_);
    cmpcode_->setName("household@cmpcode");
    household_->setCmpcodeVariable(cmpcode_);
  }

  // Loads the names into a new parser for each lookup, so one case cannot influence the next. The
  // empty input exists only because the parser needs a token stream; nothing is parsed.
  std::string fullNameOf(const std::string& name) {
    antlr4::ANTLRInputStream input("");
    VortabSpcLexer lexer(&input);
    antlr4::CommonTokenStream tokens(&lexer);
    TVorSpcParseInternal parser(&tokens);
    parser.loadDictionaryNames(dictionary_.get());
    // With false, an unknown name gives a null pointer; with true it throws.
    auto* v = parser.findVariable(name, false);
    return v == nullptr ? "<none>" : v->fullName();
  }

  std::shared_ptr<TVorDictionary> dictionary_;
  // Points into dictionary_, so it is valid only as long as the dictionary is.
  TVorEntityInternal* household_ = nullptr;
  TVorVariable* impostor_ = nullptr;
  std::shared_ptr<vortest::MemoryVariable> cmpcode_;
};

// Fixes the order of precedence among names. Case does not matter, a qualified name reaches its
// own entity, and a bare name goes to the first entity that has it. An alias works bare or behind
// the entity's name or alias: HOUSENUM, HOUSEHOLD.HOUSENUM and HH.HOUSENUM all mean
// HOUSEHOLD.HHNUM.
TEST_F(ParseContext, NameSweepsResolveNamesAliasesAndCompoundCodes) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"PERSON.AGE", "PERSON.AGE"},       {"person.age", "PERSON.AGE"},     {"Person.Age", "PERSON.AGE"},
      {"DEATH.AGE", "DEATH.AGE"},         {"AGE", "PERSON.AGE"},            // first in walk order
      {"age", "PERSON.AGE"},              {"EDAD", "PERSON.AGE"},           {"PERSON.EDAD", "PERSON.AGE"},
      {"HOUSENUM", "HOUSEHOLD.HHNUM"},    {"HH.HOUSENUM", "HOUSEHOLD.HHNUM"},
      {"HOUSEHOLD.HOUSENUM", "HOUSEHOLD.HHNUM"},
      {"PROVNAME", "PROV.PROVNAME"},         // a name beats another variable's alias
      {"DEATH.PROVNAME", "DEATH.DYEAR"},     {"INCOME", "HHINCOME.INCOME"},
      {"HH.HHNUM", "<none>"},             // an entity alias qualifies only variable aliases
      {"NOSUCH", "<none>"},
  };
  for (const auto& c : cases) EXPECT_EQ(fullNameOf(c.name), c.expected) << c.name;
}

TEST_F(ParseContext, CompoundCodeVariableReplacesAnEarlierName) {
  antlr4::ANTLRInputStream input("");
  VortabSpcLexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  TVorSpcParseInternal parser(&tokens);
  parser.loadDictionaryNames(dictionary_.get());
  // For ordinary variables the first one found keeps the bare name, as AGE does; the compound-code
  // variable is the exception and takes it over. The qualified name of the replaced variable still
  // resolves, as the next line checks.
  EXPECT_EQ(parser.findVariable("HOUSEHOLD@CMPCODE", false), cmpcode_.get());
  EXPECT_EQ(parser.findVariable("PROV.household@cmpcode", false), impostor_);
}

TEST_F(ParseContext, SymbolCountsFollowTheSameSweeps) {
  antlr4::ANTLRInputStream input("");
  VortabSpcLexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  TVorSpcParseInternal parser(&tokens);
  // The constructor does the counting itself, so this test never calls loadDictionaryNames.
  TSpcSymbols symbols(dictionary_.get(), &parser);
  const struct {
    const char* name;
    int count;
  } cases[] = {
      {"PERSON.AGE", 1}, {"AGE", 2},      {"age", 2},         {"EDAD", 1},     {"PERSON.EDAD", 1},
      {"HH.HOUSENUM", 1}, {"HOUSEHOLD.HOUSENUM", 1}, {"PROVNAME", 2},  // a name and an alias
      {"household@cmpcode", 2},  // the impostor and the compound-code variable
      {"NOSUCH", 0},
  };
  // The count tells how many variables claim a name, where findVariable settles on one. AGE counts
  // 2, for PERSON.AGE and DEATH.AGE, so a bare name with a count above 1 is ambiguous, while
  // PERSON.AGE counts 1.
  for (const auto& c : cases) EXPECT_EQ(symbols.countOf(c.name), c.count) << c.name;
  EXPECT_FALSE(symbols.known("NOSUCH"));
  // A name of blanks must not be counted, not even as the empty name that is left after trimming.
  symbols.count("  ");
  EXPECT_FALSE(symbols.known(""));
}

TEST_F(ParseContext, LookupsOfUnknownNamesNeverInsert) {
  antlr4::ANTLRInputStream input("");
  VortabSpcLexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  TVorSpcParseInternal parser(&tokens);
  parser.loadDictionaryNames(dictionary_.get());
  // Taken before the failing lookups and compared after them: a map read with operator[] would
  // grow by an empty entry for each unknown name.
  const auto before = parser.variables().size();
  EXPECT_EQ(parser.findVariable("NOSUCH", false), nullptr);
  EXPECT_EQ(parser.findOutput("tab1", false), nullptr);
  // Written as try and catch because the message is checked too; ADD_FAILURE covers the case that
  // nothing is thrown.
  try {
    parser.findVariable("NOSUCH", true);
    ADD_FAILURE() << "no exception";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "symbol [NOSUCH] not found");
  }
  EXPECT_THROW(parser.findOutput("tab1", true), vor::exception);
  EXPECT_EQ(parser.variables().size(), before);
  EXPECT_EQ(vor::errorCodeName(vor::eSpcErrors(13)), "SE_0104");

  auto* output = reinterpret_cast<TVorOutput*>(&parser);  // only compared, never used
  parser.addOutput("tab1", output);
  // Stored as tab1 and found as TAB1, so output names ignore case like variable names.
  EXPECT_EQ(parser.findOutput("TAB1", true), output);
  TVorVariable* age = dictionary_->findVariable("PERSON.AGE");
  // The key is the name given here, not the variable's own, so PERSON.NEWVAR becomes a second way
  // to reach PERSON.AGE.
  parser.addVariable("person.newvar", age);
  EXPECT_EQ(parser.findVariable("PERSON.NEWVAR", true), age);
}

}  // namespace
