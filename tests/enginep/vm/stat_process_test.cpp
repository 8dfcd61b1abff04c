// The machine's instructions, run from programs written with opcode names over test doubles.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "output/output_internal.h"
#include "vm/instructions.h"
#include "vm/stat_process.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/rundef.h"
#include "vorengine/variable_internal.h"

namespace {

// An entity of `records` records whose code is its record number; counts opens and closes.
class FakeEntity : public TVorEntityInternal {
 public:
  // Before the first read the position is 0, so the current code is "00"; after n successful reads
  // it is "0" followed by n. The codes therefore have two digits only up to record 9, which is
  // enough for the selection test with its 5 records.
  explicit FakeEntity(std::int64_t records) : TVorEntityInternal(nullptr), records_(records) { setName("PERSON"); }
  void open() override {
    ++opens;
    // Rewinding on open lets one entity serve several runs. The cancel test and the selection test
    // both run twice over the same object and expect the second run to start again at record 1.
    position_ = 0;
  }
  void close() override { ++closes; }
  std::int64_t recordCount(bool) override { return records_; }
  bool next() override {
    // At the end the position stays on the last record, so further calls keep answering false
    // until the entity is opened again.
    if (position_ >= records_) return false;
    ++position_;
    return true;
  }
  std::string currentCode() override { return "0" + std::to_string(position_); }
  int opens = 0;
  int closes = 0;

 private:
  std::int64_t records_;
  std::int64_t position_ = 0;
};

// A variable holding one value of its type.
class FakeVariable : public TVorVariableInternal {
 public:
  // The base class keeps the name, the type and the state; this double adds only the value. The
  // entity pointer is not owned and has to outlive the variable.
  FakeVariable(TVorEntity* entity, const std::string& name, eVarType type) : TVorVariableInternal(entity) {
    setName(name);
    setType(type);
  }
  void open() override { ++opens; }
  void close() override { ++closes; }
  bool next() override { return true; }
  // Each accessor reads its own field and converts nothing. A test must therefore look at the
  // field that the variable's type is stored through: integer for integers and booleans, real for
  // reals, text for strings.
  std::int64_t asInteger() override { return integer; }
  double asReal() override { return real; }
  const char* asString() override { return text.c_str(); }
  void setInteger(std::int64_t v) override { integer = v; }
  void setReal(double v) override { real = v; }
  void setString(const char* v) override { text = v; }
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
  int opens = 0;
  int closes = 0;
};

using Token = std::variant<const char*, std::int64_t, void*>;

// Searches the instruction table by name, one entry after another. An unknown name records a test
// failure but does not throw, so the program is still built, with -1 in the place of the opcode.
std::int64_t opcodeOf(const std::string& name) {
  // Answered from the constant itself, so programs can name it without relying on a table entry.
  if (name == "POST_PROCESS") return POST_PROCESS;
  for (const auto& [code, entry] : vor::instructionTable()) {
    if (entry.name == name) return code;
  }
  ADD_FAILURE() << "no instruction " << name;
  return -1;
}

// Opcode names become their numbers, pointers their addresses, integers stay.
std::vector<std::int64_t> assemble(const std::vector<Token>& tokens) {
  // Every token fills exactly one slot, operands included, so an address in a program is simply
  // the index of its token. In {"LDXCL", I(0), "ADD"} the ADD stands at address 2. Jump targets in
  // the tests are counted this way, and inserting a token shifts the targets behind it.
  std::vector<std::int64_t> code;
  for (const Token& t : tokens) {
    if (const auto* name = std::get_if<const char*>(&t)) code.push_back(opcodeOf(*name));
    else if (const auto* n = std::get_if<std::int64_t>(&t)) code.push_back(*n);
    else code.push_back(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(std::get<void*>(t))));
  }
  return code;
}

// Gives an operand the exact integer type that Token holds and marks it in a program as a number,
// apart from the opcode names and the addresses.
std::int64_t I(std::int64_t n) { return n; }

// The entity is declared first because the variables are constructed with its address, and members
// are built in order of declaration. Programs hold raw pointers to these members, so a fixture
// must stay in place and alive while its program runs.
struct Fixture {
  FakeEntity entity{0};
  FakeVariable real{&entity, "R", VAR_TYPE_REAL};
  FakeVariable integer{&entity, "I", VAR_TYPE_INTEGER};
  FakeVariable boolean{&entity, "B", VAR_TYPE_BOOLEAN};
  FakeVariable text{&entity, "T", VAR_TYPE_STRING};
  FakeVariable missing{&entity, "M", VAR_TYPE_INTEGER};
  std::vector<TSymbolData> symbols;

  // Builds a new machine for each call, with no main entity, outputs or callback. Nothing is
  // carried over between calls except what the program left in the variables, and that is where
  // the tests read the results.
  void run(const std::vector<Token>& program) {
    TVorStatProcess machine(nullptr, nullptr);
    const auto code = assemble(program);
    machine.run(code, &symbols);
  }
};

// As an expected value this means "the result must be NaN". NaN compares unequal even to itself,
// so the checks have to ask std::isnan instead of comparing.
const double kNaN = std::nan("");

// The body is a function, not a finished program, because the addresses it needs exist only once
// the loop has created the fixture for that case. It may also set the fixture's variables before
// the program runs.
struct Case {
  const char* name;
  std::vector<TSymbolData> symbols;
  // The body; the fixture's variables are bound by the builder.
  std::function<std::vector<Token>(Fixture&)> body;
  // Expected: a number in R (NaN allowed), or a text in T.
  std::variant<double, std::string> expected;
};

// The type given here travels with the value as a tag that the instructions check: an ADD that
// meets a constant made by str is refused with "A number was expected on the stack".
TSymbolData num(double v) { return {VAR_TYPE_REAL, v}; }
TSymbolData str(const std::string& v) { return {VAR_TYPE_STRING, v}; }

// Programs that leave a number in R or a text in T.
std::vector<Token> toReal(Fixture& f, std::vector<Token> body) {
  // The tail is added behind the body, so addresses inside the body do not move and execution
  // falls through into the store. Cases whose flow does not end at the last token, such as the
  // jump and the subroutine, write their own tail.
  body.insert(body.end(), {"STORE_VARIABLE", &f.real, "STOPRUN"});
  return body;
}
std::vector<Token> toText(Fixture& f, std::vector<Token> body) {
  body.insert(body.end(), {"STORE_VARIABLE", &f.text, "STOPRUN"});
  return body;
}

TEST(StatProcessInstructions, ComputeAsTheLanguageSays) {
  // LDXCL pushes the symbol with the given index, and the operand pushed first is the left one: 2
  // then 3 with SUBS gives -1. MOD truncates both sides before dividing, so 7.9 and 2.1 become 7 %
  // 2 = 1, while a divisor of 0.5 becomes 0 and gives NaN. LENGTH counts bytes, hence 6 for a
  // five-letter word with one two-byte letter.
  const std::vector<Case> cases = {
      {"add", {num(2), num(3)}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "ADD"}); }, 5.0},
      {"sub order", {num(2), num(3)}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "SUBS"}); }, -1.0},
      {"div by zero", {num(0), num(0)}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "DIV"}); }, kNaN},
      {"NaN eq", {num(0), num(0)},
       [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "DIV", "LDXCL", I(0), "EQ"}); }, 0.0},
      {"NaN lt", {num(0), num(0)},
       [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "DIV", "LDXCL", I(0), "LT"}); }, 0.0},
      {"NaN ne", {num(0), num(0)},
       [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "DIV", "LDXCL", I(0), "NE"}); }, 1.0},
      {"NaN is true", {num(0), num(0)},
       [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "DIV", "LDXCL", I(1), "OR"}); }, 1.0},
      {"NaN passes JMP_ON_FALSE", {num(0), num(7)},
       [](Fixture& f) {
         // 0/0 is true: no jump, 7 is stored.
         return std::vector<Token>{"LDXCL", I(0), "LDXCL", I(0), "DIV", "JMP_ON_FALSE", I(11), "LDXCL", I(1),
                                   "JMP", I(13), "LDXCL", I(0), "STORE_VARIABLE", &f.real, "STOPRUN"};
       },
       7.0},
      {"NOT of 0", {num(0)}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "NOT"}); }, 1.0},
      {"NOT of 5", {num(5)}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "NOT"}); }, 0.0},
      {"NOT of NaN", {num(0)},
       [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(0), "DIV", "NOT"}); }, 0.0},
      {"MOD truncates", {num(7.9), num(2.1)}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "MOD"}); }, 1.0},
      {"MOD sign of left", {num(-7), num(2)}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "MOD"}); }, -1.0},
      {"MOD by 0.5", {num(7), num(0.5)}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "MOD"}); }, kNaN},
      {"MOD beyond 32 bits", {num(1e12 + 5), num(1e12)},
       [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "MOD"}); }, 5.0},
      {"MOD of -2^63 by -1", {num(-9223372036854775808.0), num(-1)},
       [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "MOD"}); }, 0.0},
      {"MOD of infinity", {num(1e308), num(3)},
       [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(0), "MULT", "LDXCL", I(1), "MOD"}); }, kNaN},
      {"SQRT negative", {num(-4)}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "SQRT"}); }, kNaN},
      {"EQ_STR ignores case", {str("ABC"), str("abc")},
       [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LDXCL", I(1), "EQ_STR"}); }, 1.0},
      {"LENGTH", {str("héllo")}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "LENGTH"}); }, 6.0},
      {"SUBSTR whole", {str("abcdef")}, [](Fixture& f) { return toText(f, {"LDXCL", I(0), "SUBSTR", I(1), I(-1)}); }, std::string("abcdef")},
      {"SUBSTR middle", {str("abcdef")}, [](Fixture& f) { return toText(f, {"LDXCL", I(0), "SUBSTR", I(2), I(3)}); }, std::string("bcd")},
      {"SUBSTR cut at end", {str("abcdef")}, [](Fixture& f) { return toText(f, {"LDXCL", I(0), "SUBSTR", I(5), I(10)}); }, std::string("ef")},
      {"SUBSTR past end", {str("abc")}, [](Fixture& f) { return toText(f, {"LDXCL", I(0), "SUBSTR", I(4), I(2)}); }, std::string("")},
      {"POS found", {str("abcabc"), str("ca")}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "POS", I(1)}); }, 3.0},
      {"POS empty pattern", {str("abc"), str("")}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "POS", I(1)}); }, 1.0},
      {"POS longer pattern", {str("ab"), str("abc")}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "POS", I(1)}); }, 0.0},
      {"STRI rounds", {num(2.5)}, [](Fixture& f) { return toText(f, {"LDXCL", I(0), "STRI"}); }, std::string("2")},
      {"STRI negative", {num(-3.7)}, [](Fixture& f) { return toText(f, {"LDXCL", I(0), "STRI"}); }, std::string("-4")},
      {"STRD", {num(1.5)}, [](Fixture& f) { return toText(f, {"LDXCL", I(0), "STRD"}); }, std::string("1.500000")},
      {"VAL", {str(" 12.5e1")}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "VAL"}); }, 125.0},
      {"VAL stops at junk", {str("3.5kg")}, [](Fixture& f) { return toReal(f, {"LDXCL", I(0), "VAL"}); }, 3.5},
      {"UPPER and TRIM", {str("  ab c ")}, [](Fixture& f) { return toText(f, {"LDXCL", I(0), "TRIM", "UPPER"}); }, std::string("AB C")},
      {"CONCAT of none", {}, [](Fixture& f) { return toText(f, {"CONCAT", I(0)}); }, std::string("")},
      {"CONCAT of two", {},
       [](Fixture& f) {
         // CONCAT is followed by a count and that many variable addresses. T is both the second
         // operand and the target of the store, so the whole text, "12" and then "x", has to be
         // put together before T is overwritten.
         f.integer.integer = 12;
         f.text.text = "x";
         return toText(f, {"CONCAT", I(2), &f.integer, &f.text});
       },
       std::string("12x")},
      {"CMPCODE", {}, [](Fixture& f) { return toText(f, {"CMPCODE", &f.entity}); }, std::string("00")},
      {"MISSING and NOTAPP", {},
       [](Fixture& f) {
         // MISSING pushes 1 for this state. The answer of NOTAPP is multiplied by symbol 0, which
         // is the zero that the loop below adds, so the sum stored in R is 1 + 0 = 1.
         f.missing.setState(VAR_STATE_MISSING);
         return toReal(f, {"MISSING", &f.missing, "NOTAPP", &f.missing, "LDXCL", I(0), "MULT", "ADD"});
       },
       1.0},
      {"subroutine", {num(4)},
       [](Fixture& f) {
         // The call jumps to address 7, where the constant is pushed, and RETURN goes back to
         // address 2, just behind the call and its operand. The value stays on the operand stack
         // across the return, so the store finds the 4.
         return std::vector<Token>{"CALL_SUBROUTINE", I(7), "STORE_VARIABLE", &f.real, "STOPRUN", "NOOP", "NOOP",
                                   "LDXCL", I(0), "RETURN"};
       },
       4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps a value or a state left by one program from satisfying the
    // check of the next.
    Fixture f;
    f.symbols = c.symbols;
    f.symbols.push_back(num(0));  // keeps index 0 valid for programs without constants
    // The symbols must be in place before this call, and the body is built before the program
    // starts, so whatever the builder sets in the variables is already visible to the first
    // instruction.
    f.run(c.body(f));
    if (const auto* n = std::get_if<double>(&c.expected)) {
      if (std::isnan(*n)) EXPECT_TRUE(std::isnan(f.real.real)) << f.real.real;
      else EXPECT_DOUBLE_EQ(*n, f.real.real);
    } else {
      EXPECT_EQ(std::get<std::string>(c.expected), f.text.text);
    }
  }
}

TEST(StatProcessInstructions, StoreIntoBooleanTruncatesFirst) {
  // The value is cut to an integer first and then tested against zero: 0.4 becomes 0 and is stored
  // as 0, 2.9 becomes 2 and is stored as 1, and -1.0 is also stored as 1 since any nonzero integer
  // counts as true.
  for (const auto& [value, stored] : std::vector<std::pair<double, std::int64_t>>{{0.4, 0}, {-1.0, 1}, {2.9, 1}}) {
    Fixture f;
    f.symbols = {num(value)};
    f.run({"LDXCL", I(0), "STORE_VARIABLE", &f.boolean, "STOPRUN"});
    EXPECT_EQ(stored, f.boolean.integer) << value;
    EXPECT_EQ(VAR_STATE_REGULAR, f.boolean.state());
  }
}

// A value with no finite answer is stored as missing, with the variable's missing code (or 0, or
// NaN for a real without one), and never as a number: no category, no term of a sum or average.
TEST(StatProcessInstructions, AValueWithoutAFiniteAnswerIsStoredMissing) {
  struct StoreCase {
    const char* name;
    std::vector<TSymbolData> symbols;
    std::vector<Token> expression;
    eVarType type;
    // Without a value the variable has no missing code. The integer and boolean cases then expect
    // 0 to be stored, and the real case expects NaN.
    std::optional<double> missingCode;
    eVarState state;
    double stored;  // NaN: a NaN is stored
  };
  // 2^63 is exact as a double. Its negative is the lowest 64-bit integer and fits, but 2^63 itself
  // is one past the highest. The literal 9223372036854775807.0 already rounds up to 2^63, and
  // adding 30 changes nothing because doubles there lie 2048 apart, so that sum is out of range.
  constexpr double kTwo63 = 9223372036854775808.0;
  const std::vector<StoreCase> cases = {
      {"integer of 0 / 0", {num(0)}, {"LDXCL", I(0), "LDXCL", I(0), "DIV"}, VAR_TYPE_INTEGER, -1.0,
       VAR_STATE_MISSING, -1},
      {"integer of 7 / 0", {num(7), num(0)}, {"LDXCL", I(0), "LDXCL", I(1), "DIV"}, VAR_TYPE_INTEGER, -1.0,
       VAR_STATE_MISSING, -1},
      {"integer of 7 % 0", {num(7), num(0)}, {"LDXCL", I(0), "LDXCL", I(1), "MOD"}, VAR_TYPE_INTEGER, std::nullopt,
       VAR_STATE_MISSING, 0},
      {"integer past 2^63", {num(9223372036854775807.0), num(30)}, {"LDXCL", I(0), "LDXCL", I(1), "ADD"},
       VAR_TYPE_INTEGER, -1.0, VAR_STATE_MISSING, -1},
      {"integer of 10 ^ 400", {num(10), num(400)}, {"LDXCL", I(0), "LDXCL", I(1), "EXP"}, VAR_TYPE_INTEGER, -1.0,
       VAR_STATE_MISSING, -1},
      {"integer of -2^63 fits", {num(-kTwo63)}, {"LDXCL", I(0)}, VAR_TYPE_INTEGER, -1.0, VAR_STATE_REGULAR, -kTwo63},
      {"integer truncates", {num(-7.9)}, {"LDXCL", I(0)}, VAR_TYPE_INTEGER, -1.0, VAR_STATE_REGULAR, -7},
      {"real of SQRT(-1)", {num(-1)}, {"LDXCL", I(0), "SQRT"}, VAR_TYPE_REAL, -1.0, VAR_STATE_MISSING, -1},
      {"real of LN(0)", {num(0)}, {"LDXCL", I(0), "LN"}, VAR_TYPE_REAL, -1.0, VAR_STATE_MISSING, -1},
      {"real of LOG(-5) without a code", {num(-5)}, {"LDXCL", I(0), "LOG"}, VAR_TYPE_REAL, std::nullopt,
       VAR_STATE_MISSING, kNaN},
      {"real of 10 ^ 400", {num(10), num(400)}, {"LDXCL", I(0), "LDXCL", I(1), "EXP"}, VAR_TYPE_REAL, -1.0,
       VAR_STATE_MISSING, -1},
      {"real 1e300 is finite", {num(1e300)}, {"LDXCL", I(0)}, VAR_TYPE_REAL, -1.0, VAR_STATE_REGULAR, 1e300},
      {"boolean of 0 / 0", {num(0)}, {"LDXCL", I(0), "LDXCL", I(0), "DIV"}, VAR_TYPE_BOOLEAN, std::nullopt,
       VAR_STATE_MISSING, 0},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.symbols = c.symbols;
    // Declared after the fixture, so it is destroyed before the entity it points to.
    FakeVariable v(&f.entity, "V", c.type);
    v.setMissing(c.missingCode);
    // A value stored before must not survive.
    v.integer = 5;
    v.real = 5;
    std::vector<Token> program = c.expression;
    program.insert(program.end(), {"STORE_VARIABLE", &v, "STOPRUN"});
    f.run(program);
    EXPECT_EQ(c.state, v.state());
    // Both kinds are compared as doubles. This loses nothing here: the integers expected are
    // small, or are -2^63, which a double holds exactly.
    const double stored = c.type == VAR_TYPE_REAL ? v.real : static_cast<double>(v.integer);
    if (std::isnan(c.stored)) EXPECT_TRUE(std::isnan(stored)) << stored;
    else EXPECT_EQ(c.stored, stored);
  }
}

// A program that runs through yields a text that matches none of the expected messages, so a fault
// that fails to occur shows up as a mismatch. Only vor::exception is caught; an exception of
// another type leaves the helper and fails the test.
std::string failureOf(Fixture& f, const std::vector<Token>& program) {
  try {
    f.run(program);
  } catch (const vor::exception& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(StatProcessInstructions, FaultsAreExceptionsNamingAddressAndInstruction) {
  struct ErrorCase {
    const char* name;
    std::function<std::vector<Token>(Fixture&)> program;
    const char* expected;
  };
  const std::string longText(512, 'a');
  // The address in a message is that of the instruction's opcode, not of its operand: in the tag
  // mismatch case two LDXCL with their operands fill 0 to 3, so ADD is reported at 4. Several
  // programs begin with NOOP so that the fault lies at an address other than 0.
  const std::vector<ErrorCase> cases = {
      {"operand underflow", [](Fixture&) { return std::vector<Token>{"ADD", "STOPRUN"}; },
       "Operand stack underflow at address 0 (ADD)"},
      {"operand overflow",
       [](Fixture&) {
         // Each pass pushes one number and takes none off, until the stack is full. The JMP stands
         // at address 2 and goes to 0, so it is not refused as a jump to itself.
         return std::vector<Token>{"LDXCL", I(0), "JMP", I(0)};
       },
       "Operand stack overflow at address 0 (LDXCL)"},
      {"return underflow", [](Fixture&) { return std::vector<Token>{"NOOP", "RETURN"}; },
       "Return stack underflow at address 1 (RETURN)"},
      {"return overflow", [](Fixture&) { return std::vector<Token>{"NOOP", "CALL_SUBROUTINE", I(0)}; },
       "Return stack overflow at address 1 (CALL_SUBROUTINE)"},
      {"long text",
       [](Fixture& f) {
         // One byte more than the 511 that a text may have, so the load itself is refused.
         f.text.text = std::string(512, 'a');
         return std::vector<Token>{"LOAD_VARIABLE", &f.text, "STOPRUN"};
       },
       "The text of PERSON.T of 512 bytes exceeds 511 bytes at address 0 (LOAD_VARIABLE)"},
      {"tag mismatch", [](Fixture&) { return std::vector<Token>{"LDXCL", I(1), "LDXCL", I(0), "ADD", "STOPRUN"}; },
       "A number was expected on the stack at address 4 (ADD)"},
      {"self jump", [](Fixture&) { return std::vector<Token>{"NOOP", "JMP", I(1)}; },
       "[VM error] Infinite loop detected at address 0x01 (1), instruction JMP. Program terminated!"},
      {"opcode 80", [](Fixture&) { return std::vector<Token>{"NOOP", I(80), I(0), "STOPRUN"}; },
       "Invalid instruction code=80 at address 1"},
      {"TABGINI without an output", [](Fixture&) { return std::vector<Token>{"TABGINI", I(0), "STOPRUN"}; },
       "An output operand was expected at address 0 (TABGINI)"},
      {"OUTPUT_SUNB1 on an empty stack", [](Fixture&) { return std::vector<Token>{"OUTPUT_SUNB1", "STOPRUN"}; },
       "Operand stack underflow at address 0 (OUTPUT_SUNB1)"},
      {"substr position", [](Fixture&) { return std::vector<Token>{"LDXCL", I(1), "SUBSTR", I(5), I(1), "STOPRUN"}; },
       "the SUBSTR function cannot start at position 5 of [abc], which has 3 bytes"},
      {"constant index", [](Fixture&) { return std::vector<Token>{"LDXCL", I(9), "STOPRUN"}; },
       "invalid vector subscript at address 0 (LDXCL)"},
      {"VAL of a word", [](Fixture&) { return std::vector<Token>{"LDXCL", I(1), "VAL", "STOPRUN"}; },
       "the VAL function finds no number in [abc]"},
      {"VAL of an empty text", [](Fixture&) { return std::vector<Token>{"LDXCL", I(2), "VAL", "STOPRUN"}; },
       "the VAL function finds no number in []"},
      {"VAL beyond a double", [](Fixture&) { return std::vector<Token>{"NOOP", "LDXCL", I(3), "VAL", "STOPRUN"}; },
       "the number in [1e999] is out of range for the VAL function"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    vor::init_error_table();  // VAL and SUBSTR refuse their values with coded errors
    Fixture f;
    // The programs above refer to these by index: 0 is the number, 1 a text without digits, and 3
    // a text whose number is beyond the largest double, about 1.8e308. Index 9 is outside the list
    // on purpose.
    f.symbols = {num(1), str("abc"), str(""), str("1e999")};
    EXPECT_EQ(c.expected, failureOf(f, c.program(f)));
  }
}

TEST(StatProcessInstructions, AFaultClosesWhatTheProgramOpened) {
  Fixture f;
  FakeEntity other(3);
  TVorStatProcess machine(nullptr, nullptr);
  machine.mainEntity = &f.entity;
  const auto code = assemble({"OPEN_ENTITY_FILE", &other, "OPEN_VAR_FILE", &f.real, "CLOSE_VAR_FILE", &f.real,
                              "OPEN_VAR_FILE", &f.integer, "ADD", "STOPRUN"});
  EXPECT_THROW(machine.run(code, &f.symbols), vor::exception);
  // No instruction opens this entity: the machine opens and closes its main entity by itself, also
  // when the run ends in a fault.
  EXPECT_EQ(1, f.entity.opens);
  EXPECT_EQ(1, f.entity.closes);
  EXPECT_EQ(1, other.closes);
  EXPECT_EQ(1, f.real.closes);
  EXPECT_EQ(1, f.integer.closes);
}

// The fields stand in the order of the callback's arguments, because the callback fills them by
// position.
struct ProgressCall {
  int expectedMs;
  int elapsedMs;
  int percent;
};

// Counts the records of the main entity into I, then post-processes and stops.
struct CountingRun {
  explicit CountingRun(std::int64_t records) : f{}, entity(records) {}
  Fixture f;
  // The entity that is read. The one inside the fixture has no records and only owns the
  // variables.
  FakeEntity entity;
  std::vector<ProgressCall> calls;
  std::vector<std::int64_t> countsAtCall;
  bool cancelAtFirstCall = false;

  // Returns whether the intermediate output was post-processed away.
  bool run() {
    // The constant and the counter are set anew, so the same object can run again. The recorded
    // calls are not cleared here; a test that runs twice clears them itself.
    f.symbols = {num(1)};
    f.integer.integer = 0;
    std::vector<TVorOutput*> outputs;
    // Post-processing takes an intermediate output out of the list, so an empty list afterwards
    // proves that the instruction was executed.
    auto* intermediate = new TVorOutputInternal(nullptr);
    intermediate->intermediate = true;
    outputs.push_back(intermediate);
    TVorStatProcess machine(nullptr, nullptr);
    machine.mainEntity = &entity;
    machine.outputs = &outputs;
    machine.userData = this;
    // The lambda captures nothing; it reaches this object through userData, which comes back as
    // the first argument. Returning true asks the machine to cancel.
    machine.callback = [](void* self, int expected, int elapsed, int percent, void*) {
      auto* me = static_cast<CountingRun*>(self);
      me->calls.push_back({expected, elapsed, percent});
      me->countsAtCall.push_back(me->f.integer.integer);
      return me->cancelAtFirstCall;
    };
    // 0 READ_NEXT_ENTALL, 3 LOAD, 5 LDXCL, 7 ADD, 8 STORE, 10 JMP, 12 post-process, 13 STOPRUN
    const auto code = assemble({"READ_NEXT_ENTALL", &entity, I(12), "LOAD_VARIABLE", &f.integer, "LDXCL", I(0), "ADD",
                                "STORE_VARIABLE", &f.integer, "JMP", I(0), "POST_PROCESS", "STOPRUN"});
    machine.run(code, &f.symbols);
    // Has to be read before the loop below, which frees whatever a cancelled run left in the list
    // but does not shorten it.
    const bool processed = outputs.empty();
    for (TVorOutput* o : outputs) delete o;
    return processed;
  }
};

TEST(StatProcessProgress, FiftyRecordsReportAfterRecordsTwoToFifty) {
  CountingRun r(50);
  EXPECT_TRUE(r.run());
  EXPECT_EQ(50, r.f.integer.integer);
  // With 50 records each one is a crossing, and the first is not reported, which leaves 49 calls.
  // The first call comes at record 2, and 2 of 50 is 4 percent.
  ASSERT_EQ(49u, r.calls.size());
  // The call comes as the record is read, before its instructions run.
  EXPECT_EQ(1, r.countsAtCall.front());
  EXPECT_EQ(49, r.countsAtCall.back());
  EXPECT_EQ(4, r.calls.front().percent);
  EXPECT_EQ(100, r.calls.back().percent);
  for (const ProgressCall& c : r.calls) {
    EXPECT_GE(c.elapsedMs, 0);
    EXPECT_GE(c.expectedMs, 0);
  }
  EXPECT_EQ(1, r.entity.opens);
  EXPECT_EQ(1, r.entity.closes);
}

TEST(StatProcessProgress, LargeRunsReportAboutEveryPercent) {
  // The step is 10 records, which makes 100 crossings and 99 reports. The first report comes at
  // record 11, where 1.1 percent is cut to 1, and the last at record 991, where 99.1 is cut to 99.
  CountingRun r(1000);
  r.run();
  EXPECT_EQ(1000, r.f.integer.integer);
  // Crossings at records 1, 11, ..., 991; the first is never reported.
  ASSERT_EQ(99u, r.calls.size());
  EXPECT_EQ(1, r.calls.front().percent);
  EXPECT_EQ(99, r.calls.back().percent);
}

TEST(StatProcessProgress, TheLastThresholdIsClampedBelowTheTotal) {
  // Step 4: crossings at 1, 5, ..., 401; the threshold 404 past the total becomes 400.
  CountingRun r(401);
  r.run();
  // From 1 to 401 in steps of 4 there are 101 crossings, and the first is not reported. The last
  // one falls on record 401 itself, which is why the final report reads 100 percent.
  ASSERT_EQ(100u, r.calls.size());
  EXPECT_EQ(100, r.calls.back().percent);
}

TEST(StatProcessProgress, ACancelStopsAtOnceAndTheNextRunCountsAll) {
  CountingRun r(50);
  r.cancelAtFirstCall = true;
  EXPECT_FALSE(r.run()) << "post-processing ran after a cancel";
  EXPECT_EQ(1, r.f.integer.integer);
  EXPECT_EQ(1u, r.calls.size());
  EXPECT_EQ(1, r.entity.closes);

  r.cancelAtFirstCall = false;
  r.calls.clear();
  EXPECT_TRUE(r.run());
  EXPECT_EQ(50, r.f.integer.integer);
  EXPECT_EQ(49u, r.calls.size());
}

TEST(StatProcessProgress, NoCallbackNoReports) {
  Fixture f;
  FakeEntity entity(5);
  TVorStatProcess machine(nullptr, nullptr);
  machine.mainEntity = &entity;
  // The loop body is empty: records are read until none is left, and then the read jumps to
  // address 5. No outputs are set either, so POST_PROCESS has to cope with having none.
  const auto code = assemble({"READ_NEXT_ENTALL", &entity, I(5), "JMP", I(0), "POST_PROCESS", "STOPRUN"});
  machine.run(code, &f.symbols);
  EXPECT_FALSE(machine.cancelled());
  EXPECT_EQ(1, entity.closes);
}

// Selects the records whose code is in the set.
class FakeSelection : public TVorSelection {
 public:
  // Only the two contains methods decide anything here, and they look at the code alone, whatever
  // entity is asked about. The other overrides are there because the interface requires them.
  explicit FakeSelection(std::set<std::string> codes) : TVorSelection(nullptr), codes_(std::move(codes)) {}
  std::string label() override { return ""; }
  int type() override { return 1; }
  void add(TVorEntity*, const std::string&, bool) override {}
  void add(const std::string&, const std::string&, bool) override {}
  bool contains(TVorEntity*, const std::string& code) override { return codes_.count(code) > 0; }
  bool contains(const std::string&, const std::string& code) override { return codes_.count(code) > 0; }
  std::vector<std::pair<std::string, bool>> codes(TVorEntity*) override { return {}; }
  bool hasEntity(TVorEntity*) override { return true; }
  int reserved() override { return 0; }
  void activate() override {}
  std::string source() override { return ""; }

 private:
  std::set<std::string> codes_;
};

TEST(StatProcessLoops, TheSelectionSkipsRecordsOutsideIt) {
  Fixture f;
  f.symbols = {num(1)};
  FakeEntity entity(5);
  TVorStatProcess machine(nullptr, nullptr);
  machine.mainEntity = &entity;
  machine.selection = std::make_shared<FakeSelection>(std::set<std::string>{"02", "04"});
  // The last operand of CHECK_SELECTION is the address to continue at when the record is not
  // selected; 0 leads straight to the next read and past the counting. Of the codes 01 to 05 only
  // 02 and 04 get through. The read itself leaves the loop for address 15, STOPRUN.
  const auto code = assemble({"READ_NEXT_ENTALL", &entity, I(15), "CHECK_SELECTION", &entity, I(0), "LOAD_VARIABLE",
                              &f.integer, "LDXCL", I(0), "ADD", "STORE_VARIABLE", &f.integer, "JMP", I(0), "STOPRUN"});
  machine.run(code, &f.symbols);
  EXPECT_EQ(2, f.integer.integer);
  // With no selection the same check lets every record pass, so the unchanged program now counts
  // all 5. The machine is reused, which also shows that a finished run can be followed by another.
  machine.selection.reset();
  f.integer.integer = 0;
  machine.run(code, &f.symbols);
  EXPECT_EQ(5, f.integer.integer);
}

}  // namespace
