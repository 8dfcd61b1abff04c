// t = a * 2 over tables of every average-like method, unweighted and weighted: the result doubles
// every cell, totals and missing rows included, and leaves the operand as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../output/test_variable.h"
#include "list_support.h"
#include "output/distribution.h"
#include "output/output_internal.h"

namespace {

using vortest::TestVariable;
using vortest::Token;

// Reads the table into a map so that two tables can be matched key by key, whatever order their
// cells are visited in. The callback's last argument is ignored, so cells are collected without
// regard to it.
std::map<std::string, double> cells(TVorOutputInternal& output) {
  std::map<std::string, double> out;
  output.forEachCell([&out](const TVorCellKey& key, double value, bool) { out[vor::variant_to_string(key)] = value; });
  return out;
}

// Builds the operand afresh for each method, with and without weight, and fills it by hand instead
// of compiling a program. A snapshot taken before the machine runs serves twice: as the source of
// the doubled values and as proof that the operand did not change.
TEST(TableArithmeticMethods, DoublingDoublesEveryCell) {
  const eTableMethod methods[] = {TABLE_METHOD_AVERAGE, TABLE_METHOD_MEDIAN, TABLE_METHOD_MAXIMUM, TABLE_METHOD_MINIMUM,
                                  TABLE_METHOD_SUM};
  struct Record {
    double d;
    double x;
    double w;
    bool notApplicable = false;
  };
  // The values include a fraction, a negative and a not-applicable category. Unweighted, the x
  // values of category 1 sum to 3.5 + 10 + 4 = 17.5, so the SUM cell of the result must be 35.
  const std::vector<Record> records = {{1, 3.5, 2},   {1, 10, 0.5}, {1, 4, 1},
                                       {2, -1.25, 3}, {2, 7, 1},    {0, 5, 1.5, true}};
  for (const bool weighted : {false, true}) {
    for (const eTableMethod method : methods) {
      SCOPED_TRACE(vor::tableMethodNames().at(method) + (weighted ? " weighted" : ""));
      TestVariable d("D", VAR_TYPE_INTEGER);
      TestVariable x("X", VAR_TYPE_REAL);
      TestVariable w("W", VAR_TYPE_REAL);
      TVorOutputInternalAvg a(nullptr, &x);
      a.setName("a");
      a.setMethod(method);
      a.setDimension(1);
      a.addVariable(&d);
      if (weighted) {
        a.setWeight("W");
        // No compiler runs here to link the weight name to a variable, so the pointer is set
        // directly beside the name. In the unweighted round w still receives values, but nothing
        // connects it to the table.
        a.weightVariable = &w;
      }
      a.buildCells();
      for (const Record& r : records) {
        d.set(r.d);
        if (r.notApplicable) d.setNotApplicableState();
        x.set(r.x);
        w.set(r.w);
        // The tally takes no arguments: it works from what d, x and w hold at this moment, so they
        // must be set first for each record.
        a.distribution()->addReal();
      }
      const std::map<std::string, double> before = cells(a);
      // Something was tallied into every row, the not-applicable one included.
      ASSERT_EQ(before.size(), 5u);
      TVorOutputInternal t(nullptr);
      t.setName("t");
      // LDXCL 0 in the program below refers to the first entry here, the constant 2.0.
      std::vector<TSymbolData> symbols = {{VAR_TYPE_REAL, 2.0}};
      {
        TVorStatProcess machine(nullptr, nullptr);
        machine.run(vortest::assemble({"OUTPUT_LOAD", Token{static_cast<void*>(&a)}, "LDXCL", std::int64_t{0},
                                       "OUTPUT_MULT", "TABOP", Token{static_cast<void*>(&t)}, "STOPRUN"}),
                    &symbols);
      }
      const std::map<std::string, double> after = cells(t);
      ASSERT_EQ(after.size(), before.size());
      for (const auto& [key, value] : before) {
        // NaN never compares equal, not even to itself, so an undefined cell has to be tested for
        // staying undefined instead of being doubled.
        if (std::isnan(value)) {
          EXPECT_TRUE(std::isnan(after.at(key))) << key;
        } else {
          EXPECT_DOUBLE_EQ(after.at(key), 2 * value) << key;
        }
      }
      EXPECT_EQ(cells(a).size(), before.size());
      for (const auto& [key, value] : cells(a)) {
        // For the operand, NaN cells are skipped and are covered only by the size check above.
        if (!std::isnan(value)) {
          EXPECT_DOUBLE_EQ(value, before.at(key)) << "operand " << key;
        }
      }
    }
  }
}

}  // namespace
