// Table arithmetic run by the machine: tables combined cell by cell with numbers and other tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "../output/test_variable.h"
#include "list_support.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "vm/instructions.h"
#include "vm/stat_process.h"

namespace {

using vortest::TestVariable;
using vortest::Token;
using vortest::assemble;

// Gives a literal the exact integer type used in the program. A bare 0 is an int and also a null
// pointer constant, so it is not passed as it stands.
std::int64_t I(std::int64_t n) { return n; }

// a: 1 twice, 2 once (total 3); b: 1 and 3 once each (total 2); s2: no dimensions, total 2.
struct Tables {
  // Shared by a and b, which keep its address. It is declared before them and therefore destroyed
  // after them.
  TestVariable variable{"A", VAR_TYPE_INTEGER};
  TVorOutputInternal a{nullptr};
  TVorOutputInternal b{nullptr};
  std::unique_ptr<TVorOutputInternal> s2{TVorOutputInternal::makeScalarOutput(nullptr, 2)};
  std::unique_ptr<TVorOutputInternal> s10{TVorOutputInternal::makeScalarOutput(nullptr, 10)};
  TVorOutputInternal t{nullptr};

  // The dimension and its variable are in place before the cells are built, and each value is set
  // before add(), which counts the category the variable holds at that moment. For {1, 1, 2} this
  // leaves 2 in cell 1, 1 in cell 2 and a total of 3.
  static void fill(TVorOutputInternal& output, TestVariable& variable, const char* name, std::vector<int> values) {
    output.setName(name);
    output.setDimension(1);
    output.addVariable(&variable);
    output.buildCells();
    for (int v : values) {
      variable.set(v);
      output.distribution()->add();
    }
  }
  Tables() {
    fill(a, variable, "a", {1, 1, 2});
    fill(b, variable, "b", {1, 3});
    t.setName("t");
  }
};

// Looks up one category. An absent cell comes back as nullopt rather than 0, and the cases rely on
// that difference.
std::optional<double> cell(TVorOutputInternal& t, std::int64_t key) { return t.cellValue({vor::vor_variant(key)}); }
// Works for tables without dimensions too. A table lacking a total makes value() throw, which
// fails the test.
double total(TVorOutputInternal& t) { return t.cellValueOrTotal({vor::vor_variant(std::string("$tot$"))}).value(); }

struct Case {
  const char* name;
  // A function rather than a ready list, because the tokens hold addresses of tables that are
  // created anew for each case.
  std::function<std::vector<Token>(Tables&)> expression;
  // Between two tables the left one decides: a / s2 has one dimension, s10 - a has none. A number
  // beside a table takes on the table's dimensions from either side.
  int dimension;
  // A category mapped to nullopt must be missing from the result.
  std::map<std::int64_t, std::optional<double>> cells;  // by category of A
  // Computed from the operands' totals, not by adding up the result's cells. For a - b the cells
  // are 1 and 1, but the total is 3 - 2 = 1; for a - 2 the cells are 0 and -1, and the total is 3
  // - 2 = 1.
  double total;
};

// Writes each expression in postfix order: operands are loaded left to right and the operator
// follows, so LDXCL 1, LDXCL 2, OUTPUT_SUBS means 10 - 3.
TEST(TableArithmetic, CombinesCellsAsTheMachineRunsIt) {
  auto load = [](TVorOutputInternal& o) { return Token{static_cast<void*>(&o)}; };
  const std::vector<Case> cases = {
      {"a - 2", [&](Tables& x) { return std::vector<Token>{"OUTPUT_LOAD", load(x.a), "LDXCL", I(0), "OUTPUT_SUBS"}; }, 1,
       {{1, 0.0}, {2, -1.0}, {3, std::nullopt}}, 1.0},
      {"2 * a", [&](Tables& x) { return std::vector<Token>{"LDXCL", I(0), "OUTPUT_LOAD", load(x.a), "OUTPUT_MULT"}; }, 1,
       {{1, 4.0}, {2, 2.0}}, 6.0},
      {"10 - 3", [&](Tables&) { return std::vector<Token>{"LDXCL", I(1), "LDXCL", I(2), "OUTPUT_SUBS"}; }, 0, {}, 7.0},
      {"a / s2 takes the total of a table without dimensions",
       [&](Tables& x) { return std::vector<Token>{"OUTPUT_LOAD", load(x.a), "OUTPUT_LOAD", load(*x.s2), "OUTPUT_DIV"}; }, 1,
       {{1, 1.0}, {2, 0.5}}, 1.5},
      {"a - b keeps cells only in a, drops cells only in b",
       [&](Tables& x) { return std::vector<Token>{"OUTPUT_LOAD", load(x.a), "OUTPUT_LOAD", load(x.b), "OUTPUT_SUBS"}; }, 1,
       {{1, 1.0}, {2, 1.0}, {3, std::nullopt}}, 1.0},
      {"s10 - a has no dimensions",
       [&](Tables& x) { return std::vector<Token>{"OUTPUT_LOAD", load(*x.s10), "OUTPUT_LOAD", load(x.a), "OUTPUT_SUBS"}; }, 0,
       {}, 7.0},
      {"-a", [&](Tables& x) { return std::vector<Token>{"OUTPUT_LOAD", load(x.a), "OUTPUT_SUNB1"}; }, 1,
       {{1, -2.0}, {2, -1.0}}, -3.0},
      {"abs(-a)", [&](Tables& x) { return std::vector<Token>{"OUTPUT_LOAD", load(x.a), "OUTPUT_SUNB1", "OUTPUT_ABS"}; }, 1,
       {{1, 2.0}, {2, 1.0}}, 3.0},
      {"-(10) then 0D", [&](Tables&) { return std::vector<Token>{"LDXCL", I(1), "OUTPUT_SUNB1", "OUTPUT_0D"}; }, 0, {}, -10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New tables for each case keep one result from leaking into the next.
    Tables x;
    // LDXCL picks a constant by its index in this list: 0 is 2, 1 is 10 and 2 is 3. Reordering the
    // entries changes the meaning of the expressions above.
    std::vector<TSymbolData> symbols = {{VAR_TYPE_REAL, 2.0}, {VAR_TYPE_REAL, 10.0}, {VAR_TYPE_REAL, 3.0}};
    std::vector<Token> program = c.expression(x);
    // The shared ending: TABOP stores the value left by the expression in t, then the machine
    // stops.
    program.insert(program.end(), {"TABOP", Token{static_cast<void*>(&x.t)}, "STOPRUN"});
    {
      TVorStatProcess machine(nullptr, nullptr);
      machine.run(assemble(program), &symbols);
    }
    // The machine is gone with its temporaries: t owns the tree it took over.
    EXPECT_EQ(x.t.type(), OUTPUT_TYPE_TABOP);
    EXPECT_EQ(x.t.method(), TABLE_METHOD_TABOP);
    EXPECT_EQ(x.t.dimension(), c.dimension);
    EXPECT_DOUBLE_EQ(total(x.t), c.total);
    // Comparing optionals checks both presence and value in one step. Exact equality is enough,
    // since these small results are represented exactly.
    for (const auto& [key, value] : c.cells) EXPECT_EQ(cell(x.t, key), value) << "category " << key;
    // The operands are untouched.
    EXPECT_EQ(cell(x.a, 1), 2.0);
    EXPECT_DOUBLE_EQ(total(x.a), 3.0);
  }
}

}  // namespace
