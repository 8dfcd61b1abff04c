// The expression compiler over the census of the compiler tests: types, code words with their
// constants, the entity and variable sets, the tested names and the messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "compile_support.h"
#include "expression_support.h"
#include "memory_dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"

namespace {

// Holds one compile as plain numbers and texts, so that table rows can state it as literals and a
// failure prints readably. The messages and texts fields come from the same listener: the first
// gives code and place, the second the wording.
struct Outcome {
  int type = -1;
  std::string words;
  std::string entities;
  std::string variables;
  std::string deepest;
  std::string missing;
  std::string notapp;
  std::vector<std::string> messages;
  std::vector<std::string> texts;
};

class ExpressionCompiler : public ::testing::Test {
 protected:
  void SetUp() override {
    dictionary_ = vortest::readLanguageCensus();
    // A DEFINE variable stands beside the dictionary's names in the parse context only.
    define_ = std::make_unique<vortest::MemoryVariable>(dictionary_->findEntity("PERSON"));
    // The name and the text type are what the parse context needs to resolve FULLNAME as an
    // operand; compile() hands the variable to each new parser.
    define_->setName("FULLNAME");
    define_->setType(VAR_TYPE_STRING);
  }

  // Every call makes a new parser and a new compiler, so constants count from 1 in each table row;
  // only the dictionary and the define are shared. Exceptions from the compiler are not caught
  // here but go on to the caller, which the test of unknown names relies on.
  Outcome compile(const std::string& text) {
    vortest::ParsedText parsed(dictionary_.get(), text);
    parsed.parser.addVariable("FULLNAME", define_.get());
    auto* tree = parsed.parser.expression();
    // Checked before the compiler runs, so that a mistyped table row shows up as a syntax error
    // and not as a puzzling difference in the code words.
    EXPECT_EQ(parsed.parser.getNumberOfSyntaxErrors(), 0u) << text;
    TSpcVorExpressionCompiler compiler(dictionary_.get(), &parsed.parser);
    const TSpcCode code = compiler.compile(tree);
    Outcome out;
    out.type = code.type;
    // A constant's code word holds only its index, so the symbol table is needed to print the
    // value beside it, as in #1=3.
    out.words = vortest::renderCode(code.code, *parsed.parser.symbolTable());
    // The tables list names in alphabetical order, not in the order of the text: PERSON.AGE > 3
    // AND HHWEIGHT > 1 gives HOUSEHOLD before PERSON.
    out.entities = vortest::names(code.entities);
    out.variables = vortest::names(code.variables);
    // An expression without names, such as 3 + 4, has no entity; the null pointer becomes an empty
    // text.
    out.deepest = code.entity != nullptr ? code.entity->name() : "";
    // The deepest entity can be had from the code and from the compiler, and both must give the
    // same object.
    EXPECT_EQ(code.entity, compiler.deepestEntity()) << text;
    out.missing = vortest::names(compiler.missingTested());
    out.notapp = vortest::names(compiler.notappTested());
    // Read only after the compile, because the compiler reports through the parser to this
    // listener.
    out.messages = parsed.listener.wheres();
    for (const auto& m : parsed.listener.messages) out.texts.push_back(m.text);
    // One constant per literal, after the reserved entry 0.
    return out;
  }

  // Declared before the define, which points to an entity of this dictionary; members are
  // destroyed in reverse order, so the define goes first.
  std::shared_ptr<TVorDictionary> dictionary_;
  std::unique_ptr<vortest::MemoryVariable> define_;
};

// Most type errors do not end a compile. The message is reported, the words are still produced and
// the outer expression goes on, so a row can have both a message and a full list of words.
TEST_F(ExpressionCompiler, TypesWordsAndMessagesFollowTheTypingTable) {
  const struct {
    const char* text;
    // 1 is an integer, 2 a real, 3 a text and 4 a boolean; 0 means that no type could be settled.
    // An error does not always lead to 0: 7.5 % 2 is reported and still counts as an integer.
    // Division gives a real even for 7 / 2.
    int type;
    // Operands come before their operator, so 1 + 2 * 3 ends in MULT ADD. Equal operators group
    // from the left: 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2, which is 64 and not 512. IN is unfolded into
    // comparisons that load the variable anew for each item. A comparison between a text and a
    // number leaves both operands but no operator word. SUBSTR carries its start and size as plain
    // words, with -1 for a size not given.
    const char* words;
    // Each entry is a message code with line and column, the column counted from 0. Binary
    // operators are reported at the operator: the plus in PERSON.AGE + PERSON.NAME stands at 11.
    // Functions and unary operators are mostly reported at their first token, 1:0. The same entry
    // may repeat, as for CONCAT with two numeric variables.
    std::vector<std::string> messages;
  } cases[] = {
      // Literals: one constant each, counted from 1, equal literals not merged.
      {"3", 1, "LDXCL #1=3", {}},
      {"2.5", 2, "LDXCL #1=2.5", {}},
      {"-5", 1, "LDXCL #1=-5", {}},
      {"3000000000", 1, "LDXCL #1=3000000000", {}},
      {"-9223372036854775808", 1, "LDXCL #1=-9223372036854775808", {}},
      {"1 + 1", 1, "LDXCL #1=1 LDXCL #2=1 ADD", {}},
      {"\"01\"", 3, "LDXCL #1=\"01\"", {}},
      {"TRUE", 4, "LDXCL #1=1", {}},
      {"FALSE", 4, "LDXCL #1=0", {}},
      {"PERSON.AGE", 1, "LOAD_VARIABLE PERSON.AGE", {}},
      {"EDAD", 1, "LOAD_VARIABLE PERSON.AGE", {}},
      {"HHWEIGHT", 2, "LOAD_VARIABLE HOUSEHOLD.HHWEIGHT", {}},
      {"(PERSON.NAME)", 3, "LOAD_VARIABLE PERSON.NAME", {}},
      // Unary minus.
      {"-PERSON.AGE", 1, "LOAD_VARIABLE PERSON.AGE SUBS1", {}},
      {"-(TRUE)", 4, "LDXCL #1=1 SUBS1", {"SE_0106 1:0"}},
      {"-PERSON.NAME", 3, "LOAD_VARIABLE PERSON.NAME SUBS1", {"SE_0106 1:0"}},
      // Arithmetic.
      {"1 + 2.5", 2, "LDXCL #1=1 LDXCL #2=2.5 ADD", {}},
      {"TRUE + TRUE", 4, "LDXCL #1=1 LDXCL #2=1 ADD", {}},
      {"PERSON.AGE + PERSON.NAME", 0, "LOAD_VARIABLE PERSON.AGE LOAD_VARIABLE PERSON.NAME ADD", {"SE_0106 1:11"}},
      {"2 * 3", 1, "LDXCL #1=2 LDXCL #2=3 MULT", {}},
      {"HHWEIGHT - PERSON.AGE", 2, "LOAD_VARIABLE HOUSEHOLD.HHWEIGHT LOAD_VARIABLE PERSON.AGE SUBS", {}},
      {"TRUE - TRUE", 0, "LDXCL #1=1 LDXCL #2=1 SUBS", {"SE_0106 1:5"}},
      {"\"a\" * 2", 0, "LDXCL #1=\"a\" LDXCL #2=2 MULT", {"SE_0106 1:4"}},
      {"7 / 2", 2, "LDXCL #1=7 LDXCL #2=2 DIV", {}},
      {"TRUE / 2", 0, "LDXCL #1=1 LDXCL #2=2 DIV", {"SE_0106 1:5"}},
      {"2 ^ 3 ^ 2", 1, "LDXCL #1=2 LDXCL #2=3 EXP LDXCL #3=2 EXP", {}},
      {"2 ^ 0.5", 2, "LDXCL #1=2 LDXCL #2=0.5 EXP", {}},
      {"7 % 2", 1, "LDXCL #1=7 LDXCL #2=2 MOD", {}},
      {"7.5 % 2", 1, "LDXCL #1=7.5 LDXCL #2=2 MOD", {"SE_0106 1:4"}},
      {"TRUE % 2", 1, "LDXCL #1=1 LDXCL #2=2 MOD", {"SE_0106 1:5"}},
      {"1 + 2 * 3", 1, "LDXCL #1=1 LDXCL #2=2 LDXCL #3=3 MULT ADD", {}},
      // NOT binds tighter than comparisons: NOT A > 3 is (NOT A) > 3.
      {"NOT (PERSON.AGE > 3)", 4, "LOAD_VARIABLE PERSON.AGE LDXCL #1=3 GT NOT", {}},
      {"NOT PERSON.AGE > 3", 4, "LOAD_VARIABLE PERSON.AGE NOT LDXCL #1=3 GT", {"SE_0106 1:0"}},
      // Comparisons.
      {"PERSON.AGE < 3", 4, "LOAD_VARIABLE PERSON.AGE LDXCL #1=3 LT", {}},
      {"TRUE > FALSE", 4, "LDXCL #1=1 LDXCL #2=0 GT", {"SE_0106 1:5"}},
      {"PERSON.AGE < \"A\"", 0, "LOAD_VARIABLE PERSON.AGE LDXCL #1=\"A\"", {"SE_0106 1:11"}},
      {"\"A\" >= \"B\"", 0, "LDXCL #1=\"A\" LDXCL #2=\"B\"", {"SE_0106 1:4"}},
      {"PERSON.AGE <= 2.5", 4, "LOAD_VARIABLE PERSON.AGE LDXCL #1=2.5 LE", {}},
      {"PERSON.AGE = \"x\"", 0, "LOAD_VARIABLE PERSON.AGE LDXCL #1=\"x\"", {"SE_0106 1:11"}},
      {"PERSON.NAME == \"ann\"", 4, "LOAD_VARIABLE PERSON.NAME LDXCL #1=\"ann\" EQ_STR", {}},
      {"PERSON.NAME != \"ann\"", 4, "LOAD_VARIABLE PERSON.NAME LDXCL #1=\"ann\" NE_STR", {}},
      {"PERSON.AGE != 3", 4, "LOAD_VARIABLE PERSON.AGE LDXCL #1=3 NE", {}},
      {"\"x\" != 3", 0, "LDXCL #1=\"x\" LDXCL #2=3", {"SE_0106 1:4"}},
      {"TRUE = 1", 4, "LDXCL #1=1 LDXCL #2=1 EQ", {}},
      // AND and OR: one level, from the left.
      {"TRUE OR FALSE AND TRUE", 4, "LDXCL #1=1 LDXCL #2=0 OR LDXCL #3=1 AND", {}},
      {"PERSON.AGE AND TRUE", 4, "LOAD_VARIABLE PERSON.AGE LDXCL #1=1 AND", {"SE_0106 1:11"}},
      // Functions.
      {"ABS(PERSON.AGE)", 1, "LOAD_VARIABLE PERSON.AGE ABS", {}},
      {"ABS(HHWEIGHT)", 2, "LOAD_VARIABLE HOUSEHOLD.HHWEIGHT ABS", {}},
      {"ABS(PERSON.NAME)", 2, "LOAD_VARIABLE PERSON.NAME ABS", {"SE_0106 1:0"}},
      {"CONCAT(PROVCODE, HHNUM)", 3, "CONCAT 2 PROV.PROVCODE HOUSEHOLD.HHNUM", {}},
      {"CONCAT(PROVCODE, PERSON.AGE, ROOMS)", 3, "CONCAT 3 PROV.PROVCODE PERSON.AGE HOUSEHOLD.ROOMS",
       {"SE_0370 1:0", "SE_0370 1:0"}},
      {"LENGTH(PERSON.NAME)", 1, "LOAD_VARIABLE PERSON.NAME LENGTH", {}},
      {"LENGTH(PERSON.AGE)", 1, "LOAD_VARIABLE PERSON.AGE LENGTH", {"SE_0106 1:0"}},
      {"LN(PERSON.AGE)", 2, "LOAD_VARIABLE PERSON.AGE LN", {}},
      {"LOG(HHWEIGHT)", 2, "LOAD_VARIABLE HOUSEHOLD.HHWEIGHT LOG", {}},
      {"SQRT(PERSON.NAME)", 2, "LOAD_VARIABLE PERSON.NAME SQRT", {"SE_0106 1:0"}},
      {"LOWER(PERSON.NAME)", 3, "LOAD_VARIABLE PERSON.NAME LOWER", {}},
      {"TRIM(PERSON.NAME)", 3, "LOAD_VARIABLE PERSON.NAME TRIM", {}},
      {"UPPER(PERSON.AGE)", 3, "LOAD_VARIABLE PERSON.AGE UPPER", {"SE_0106 1:0"}},
      {"STR(PERSON.AGE)", 3, "LOAD_VARIABLE PERSON.AGE STRI", {}},
      {"STR(HHWEIGHT)", 3, "LOAD_VARIABLE HOUSEHOLD.HHWEIGHT STRD", {}},
      {"STR(PERSON.NAME)", 3, "LOAD_VARIABLE PERSON.NAME STRD", {"SE_0106 1:0"}},
      {"SUBSTR(PERSON.NAME, 2)", 3, "LOAD_VARIABLE PERSON.NAME SUBSTR 2 -1", {}},
      {"SUBSTR(PERSON.NAME, 2, 3)", 3, "LOAD_VARIABLE PERSON.NAME SUBSTR 2 3", {}},
      {"SUBSTR(PERSON.NAME, 0)", 3, "LOAD_VARIABLE PERSON.NAME SUBSTR 0 -1", {"SE_0110 1:0"}},
      {"SUBSTR(PERSON.NAME, 1, 0)", 3, "LOAD_VARIABLE PERSON.NAME SUBSTR 1 0", {"SE_0111 1:0"}},
      // A position beyond 32 bits is reported at its literal and read as the largest.
      {"SUBSTR(PERSON.NAME, 3000000000)", 3, "LOAD_VARIABLE PERSON.NAME SUBSTR 2147483647 -1", {"SE_0115 1:20"}},
      {"SUBSTR(PERSON.AGE, 1)", 3, "LOAD_VARIABLE PERSON.AGE SUBSTR 1 -1", {"SE_0109 1:0"}},
      {"VAL(PERSON.NAME)", 2, "LOAD_VARIABLE PERSON.NAME VAL", {}},
      {"VAL(TRUE)", 2, "LDXCL #1=1 VALBOOL", {}},
      {"VAL(PERSON.AGE)", 2, "LOAD_VARIABLE PERSON.AGE VALBOOL", {"SE_0106 1:0"}},
      // POS resolves like every operand: names, aliases and DEFINE variables.
      {"POS(PERSON.NAME, \"an\")", 1, "LOAD_VARIABLE PERSON.NAME POS #1=\"an\"", {}},
      {"POS(HOUSENUM, \"1\")", 1, "LOAD_VARIABLE HOUSEHOLD.HHNUM POS #1=\"1\"", {}},
      {"POS(FULLNAME, \"x\")", 1, "LOAD_VARIABLE PERSON.FULLNAME POS #1=\"x\"", {}},
      {"POS(PERSON.AGE, \"1\")", 1, "LOAD_VARIABLE PERSON.AGE POS #1=\"1\"", {"SE_0106 1:0"}},
      // State tests and IN.
      {"MISSING(PERSON.SCHOOL) OR NOTAPP(INCOME)", 4, "MISSING PERSON.SCHOOL NOTAPP HHINCOME.INCOME OR", {}},
      {"MISSING(PERSON.NAME)", 4, "MISSING PERSON.NAME", {"SE_0106 1:0"}},
      {"NOTAPP(PERSON.NAME)", 4, "NOTAPP PERSON.NAME", {"SE_0106 1:0"}},
      {"MISSING(PERSON.*)", 0, "", {"SE_0100 1:8"}},
      {"NOTAPP(HH.*)", 0, "", {"SE_0100 1:7"}},
      {"PERSON.* IN (1, 2)", 0, "", {"SE_0100 1:0"}},
      {"PERSON.SEX IN (1, 2)", 4,
       "LOAD_VARIABLE PERSON.SEX LDXCL #1=1 EQ LOAD_VARIABLE PERSON.SEX LDXCL #2=2 EQ OR", {}},
      {"PROVCODE IN (\"01\", \"02\")", 4,
       "LOAD_VARIABLE PROV.PROVCODE LDXCL #1=\"01\" EQ_STR LOAD_VARIABLE PROV.PROVCODE LDXCL #2=\"02\" EQ_STR OR", {}},
      {"PERSON.AGE IN (15:64)", 4,
       "LOAD_VARIABLE PERSON.AGE LDXCL #1=15 GE LOAD_VARIABLE PERSON.AGE LDXCL #2=64 LE AND", {}},
      // CMPCODE names an entity, which joins the entity set.
      {"CMPCODE(PERSON)", 3, "CMPCODE PERSON", {}},
      {"CMPCODE(HH) == \"0101\"", 4, "CMPCODE HOUSEHOLD LDXCL #1=\"0101\" EQ_STR", {}},
      {"CMPCODE(NOSUCH)", 0, "", {"SE_0101 1:8"}},
      // Siblings: one report, at the first token.
      {"PERSON.AGE > DEATH.AGE OR PERSON.SEX = DEATH.CAUSE", 4,
       "LOAD_VARIABLE PERSON.AGE LOAD_VARIABLE DEATH.AGE GT LOAD_VARIABLE PERSON.SEX LOAD_VARIABLE DEATH.CAUSE EQ OR",
       {"SE_0107 1:0"}},
  };
  for (const auto& c : cases) {
    // The checks below do not stop the loop, and each prints the source text, so one run shows all
    // rows that differ.
    const Outcome out = compile(c.text);
    EXPECT_EQ(out.type, c.type) << c.text;
    EXPECT_EQ(out.words, c.words) << c.text;
    EXPECT_EQ(out.messages, c.messages) << c.text;
  }
}

TEST_F(ExpressionCompiler, SetsOfEntitiesVariablesAndTestedNames) {
  const struct {
    const char* text;
    // Holds the entities of the variables used as well as those named by CMPCODE, which is why
    // this list can be longer than the variables suggest. Virtual entities appear under their own
    // name, such as HHINCOME.
    const char* entities;
    const char* variables;
    // The lowest entity on the branch: PROV together with HOUSEHOLD gives HOUSEHOLD. This is the
    // level at which the expression has all its values.
    const char* deepest;
    // Variables inside MISSING, given without their entity. Plain use does not count, so INCOME >
    // 0 leaves this and the next list empty, and a variable tested both ways stands in both.
    const char* missing;
    const char* notapp;
  } cases[] = {
      {"3 + 4", "", "", "", "", ""},
      {"PERSON.AGE > 3 AND HHWEIGHT > 1", "HOUSEHOLD,PERSON", "HOUSEHOLD.HHWEIGHT,PERSON.AGE", "PERSON", "", ""},
      // A virtual entity counts as its real entity: no branch conflict with PERSON, and the deepest
      // entity is real.
      {"MISSING(PERSON.SCHOOL) OR NOTAPP(INCOME)", "HHINCOME,PERSON", "HHINCOME.INCOME,PERSON.SCHOOL", "PERSON",
       "SCHOOL", "INCOME"},
      {"INCOME > 0", "HHINCOME", "HHINCOME.INCOME", "HOUSEHOLD", "", ""},
      {"NOTAPP(PERSON.SCHOOL) AND MISSING(PERSON.SCHOOL)", "PERSON", "PERSON.SCHOOL", "PERSON", "SCHOOL", "SCHOOL"},
      // Names inside function arguments count too; CMPCODE's entity joins without a variable.
      {"SUBSTR(PROVNAME, 1) = CMPCODE(HH)", "HOUSEHOLD,PROV", "PROV.PROVNAME", "HOUSEHOLD", "", ""},
      {"POS(FULLNAME, \"x\") > 0", "PERSON", "PERSON.FULLNAME", "PERSON", "", ""},
  };
  for (const auto& c : cases) {
    const Outcome out = compile(c.text);
    EXPECT_EQ(out.entities, c.entities) << c.text;
    EXPECT_EQ(out.variables, c.variables) << c.text;
    EXPECT_EQ(out.deepest, c.deepest) << c.text;
    EXPECT_EQ(out.missing, c.missing) << c.text;
    EXPECT_EQ(out.notapp, c.notapp) << c.text;
  }
}

TEST_F(ExpressionCompiler, MessageTextsCarryTheirArguments) {
  const struct {
    const char* text;
    // Function names are quoted as they were typed, so abs stays in lower case. CONCAT names the
    // variable alone, while a failed lookup repeats the whole name, as in PERSON.*.
    std::vector<std::string> texts;
  } cases[] = {
      {"PERSON.AGE = \"x\"", {"incompatible operands [=]"}},
      {"7.5 % 2", {"incompatible operands [%]"}},
      {"abs(PERSON.NAME)", {"incompatible operands [abs]"}},
      {"SUBSTR(PERSON.NAME, 0)", {"invalid start position [0] in the SUBSTR function"}},
      {"SUBSTR(PERSON.NAME, 1, 0)", {"invalid size [0] in the SUBSTR function"}},
      {"CONCAT(PROVCODE, PERSON.AGE)", {"[AGE] variable in the CONCAT expression has to be alphanumeric"}},
      {"MISSING(PERSON.*)", {"variable [PERSON.*] not found"}},
      {"CMPCODE(NOSUCH)", {"entity [NOSUCH] not found"}},
  };
  for (const auto& c : cases) EXPECT_EQ(compile(c.text).texts, c.texts) << c.text;

  // The pair of siblings, in either order.
  const auto siblings = compile("PERSON.AGE > DEATH.AGE").texts;
  // This must be an ASSERT: the next lines read the first element, which does not exist in an
  // empty list.
  ASSERT_EQ(siblings.size(), 1u);
  EXPECT_TRUE(siblings[0] == "entities [PERSON] and [DEATH] do not belong to the same branch" ||
              siblings[0] == "entities [DEATH] and [PERSON] do not belong to the same branch")
      << siblings[0];
}

TEST_F(ExpressionCompiler, CompileEndsOnUnknownNamesAndLiteralsOutOfRange) {
  // These errors end the compile with an exception, unlike the type errors above, which only reach
  // the listener. The first number is one more than the largest signed 64-bit integer; the same
  // digits after a minus sign do compile, as the typing table shows. The long literal lies beyond
  // the range of a double, about 1.8e308.
  const struct {
    const char* text;
    // Compared as a whole, so a change of wording breaks the test. Despite the name stoi in the
    // text, the limit is that of 64 bits: 3000000000 compiles.
    const char* what;
  } cases[] = {
      {"NOSUCH + 1", "symbol [NOSUCH] not found"},
      {"LENGTH(NOSUCH)", "symbol [NOSUCH] not found"},
      {"9223372036854775808", "stoi argument out of range"},
      {"99999999999999999999 > 1", "stoi argument out of range"},
      {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000.5",
       "stod argument out of range"},
  };
  for (const auto& c : cases) {
    try {
      compile(c.text);
      // Reached only when the compile returned normally. It records a failure without leaving the
      // test, so the remaining rows still run.
      ADD_FAILURE() << "expected vor::exception for " << c.text;
    } catch (const vor::exception& e) {
      EXPECT_STREQ(e.what(), c.what) << c.text;
    }
  }
}

TEST_F(ExpressionCompiler, NamesAreMarkedActiveAndConstantsShareOneTable) {
  // Built here and not through compile(), because both compilers have to work on the same parser
  // and so on the same symbol table.
  vortest::ParsedText parsed(dictionary_.get(), "PERSON.AGE > 1");
  // Both compilers walk this one tree, so a compile must leave it fit for another walk.
  auto* first = parsed.parser.expression();
  TSpcVorExpressionCompiler one(dictionary_.get(), &parsed.parser);
  const TSpcCode a = one.compile(first);
  TSpcVorExpressionCompiler two(dictionary_.get(), &parsed.parser);
  const TSpcCode b = two.compile(first);
  // The second compiler appends its own constant to the same table.
  ASSERT_EQ(parsed.parser.symbolTable()->size(), 3u);
  // GT takes no argument word, so it is the very last word of the code.
  EXPECT_EQ(a.code.back() == GT && b.code.back() == GT, true);
  // The five words are LOAD_VARIABLE, the variable, LDXCL, the constant's index and GT, which puts
  // the index at position 3. Entry 0 of the table is reserved, so the first compiler gets 1 and
  // the second 2, and the table ends with three entries.
  EXPECT_EQ(a.code[3], 1);
  EXPECT_EQ(b.code[3], 2);
  // Compiling also changes the dictionary: the named variable and its entity become active. DEATH
  // does not occur in the text and must stay inactive.
  EXPECT_TRUE(dictionary_->findVariable("PERSON.AGE")->active());
  EXPECT_TRUE(dictionary_->findEntity("PERSON")->active());
  EXPECT_FALSE(dictionary_->findEntity("DEATH")->active());
  // A second compile with the same object keeps the earlier words.
  const TSpcCode again = one.compile(first);
  // The first result is a separate object and still has five words, while the new one has ten.
  // Code meant to stand alone therefore needs a new compiler for each expression.
  EXPECT_EQ(again.code.size(), 2 * a.code.size());
}

}  // namespace
