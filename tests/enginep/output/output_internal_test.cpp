/*
 * Checks table outputs and area lists directly, without running a program. A typical case sets up
 * an output's method, dimension and variables, calls buildCells, then for each record sets the
 * variables' current values and calls distribution()->add(), which reads them at that moment.
 * Results are read back as cell values, sums and totals, or through finish, which builds the
 * dataset and saves it when a path is set. Weight and key variables must be attached before
 * buildCells. The exporter and disclosure processor registries outlive a test, so the tests that
 * fill them empty them again at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "foundation/messages.h"
#include "output/arealist.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "output/sdc_rr4.h"
#include "test_variable.h"
#include "vorengine/dataset.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"
#include "vorengine/messages.h"

namespace fs = std::filesystem;

namespace {

using vortest::TestVariable;
using V = vor::vor_variant;

// Turns the outcome of a call into one string, so an expected error is compared by its exact text
// and a call that wrongly succeeds shows up as "no exception". Only exceptions derived from
// std::exception are turned into text; others pass through to the test runner.
std::string failure(const std::function<void()>& call) {
  try {
    call();
  } catch (std::exception& e) {
    return e.what();
  }
  return "no exception";
}

TEST(Outputs, DefaultsNamesAndCopies) {
  TVorOutputInternal output(nullptr);
  EXPECT_EQ(output.typeName(), "TABLE");
  EXPECT_EQ(output.methodName(), "FREQUENCY");
  EXPECT_EQ(output.dimension(), 0);
  EXPECT_EQ(output.name(), "");
  EXPECT_FALSE(output.tally() || output.sdcMethod() || output.sdcKey());
  output.setMethod(TABLE_METHOD_VIEW);
  output.setType(OUTPUT_TYPE_TABOP);
  EXPECT_EQ(output.methodName(), "VIEW");
  EXPECT_EQ(output.typeName(), "TABOP");
  // 9 is no named output type; typeName must answer it with an empty string rather than fail.
  output.setType(static_cast<eOutputType>(9));
  EXPECT_EQ(output.typeName(), "");
  EXPECT_EQ(vor::tableMethodNames().size(), 13u);

  output.options().title = "T";
  output.options().saveParams["separator"] = ";";
  TVorOutputInternal other(nullptr);
  // Assigning through the base interface copies the options by value: the title changed on the
  // source afterwards must not show in the copy.
  static_cast<TVorOutput&>(other) = output;
  output.options().title = "changed";
  EXPECT_EQ(other.options().title, "T");
  EXPECT_EQ(other.options().saveParams.at("separator"), ";");

  // Two calls must give the same pointer, so a dataset is not made anew for each request.
  EXPECT_EQ(output.dataset(), output.dataset());
}

TEST(Outputs, ValueType) {
  struct Case {
    eTableMethod method;
    eVarType weight;  // VAR_TYPE_NONE: no weight variable
    eVarType tally;
    eVarType last;
    eVarType expected;
  };
  // The rules behind the rows: a frequency table stays integer even under a real weight, and only
  // a real tally variable makes it real. SUM and MAXIMUM follow the averaged variable, but a real
  // weight turns an integer SUM real. AVERAGE, MEDIAN and TABOP are real even over integers.
  const std::vector<Case> cases = {
      {TABLE_METHOD_FREQUENCY, VAR_TYPE_NONE, VAR_TYPE_NONE, VAR_TYPE_INTEGER, VAR_TYPE_INTEGER},
      {TABLE_METHOD_FREQUENCY, VAR_TYPE_REAL, VAR_TYPE_NONE, VAR_TYPE_INTEGER, VAR_TYPE_INTEGER},
      {TABLE_METHOD_FREQUENCY, VAR_TYPE_REAL, VAR_TYPE_INTEGER, VAR_TYPE_INTEGER, VAR_TYPE_INTEGER},
      {TABLE_METHOD_FREQUENCY, VAR_TYPE_REAL, VAR_TYPE_REAL, VAR_TYPE_INTEGER, VAR_TYPE_REAL},
      {TABLE_METHOD_FREQUENCY, VAR_TYPE_INTEGER, VAR_TYPE_REAL, VAR_TYPE_INTEGER, VAR_TYPE_REAL},
      {TABLE_METHOD_SUM, VAR_TYPE_NONE, VAR_TYPE_NONE, VAR_TYPE_INTEGER, VAR_TYPE_INTEGER},
      {TABLE_METHOD_MAXIMUM, VAR_TYPE_NONE, VAR_TYPE_NONE, VAR_TYPE_REAL, VAR_TYPE_REAL},
      {TABLE_METHOD_SUM, VAR_TYPE_REAL, VAR_TYPE_NONE, VAR_TYPE_INTEGER, VAR_TYPE_REAL},
      {TABLE_METHOD_AVERAGE, VAR_TYPE_NONE, VAR_TYPE_NONE, VAR_TYPE_INTEGER, VAR_TYPE_REAL},
      {TABLE_METHOD_MEDIAN, VAR_TYPE_NONE, VAR_TYPE_NONE, VAR_TYPE_INTEGER, VAR_TYPE_REAL},
      {TABLE_METHOD_TABOP, VAR_TYPE_NONE, VAR_TYPE_NONE, VAR_TYPE_INTEGER, VAR_TYPE_REAL},
  };
  for (const Case& c : cases) {
    // All four variables are made for every case, but a weight or tally of type VAR_TYPE_NONE is
    // never attached to the output below.
    TestVariable averaged("X", c.last), weight("W", c.weight), tally("T", c.tally), dim("D", VAR_TYPE_REAL);
    // Relies on the methods that average a variable lying in one unbroken enum range from AVERAGE
    // to SUM. A method added inside or moved out of that range changes which output class is built
    // here.
    const bool averageLike = c.method >= TABLE_METHOD_AVERAGE && c.method <= TABLE_METHOD_SUM;
    std::unique_ptr<TVorOutputInternal> output(averageLike ? new TVorOutputInternalAvg(nullptr, &averaged)
                                                           : new TVorOutputInternal(nullptr));
    output->setMethod(c.method);
    // For the averaging methods the dimension is real while X may be integer, so the integer
    // result expected of SUM can only come from the averaged variable, not from the last
    // dimension.
    output->addVariable(averageLike ? &dim : &averaged);
    if (c.weight != VAR_TYPE_NONE) output->weightVariable = &weight;
    if (c.tally != VAR_TYPE_NONE) output->tallyVariable = &tally;
    EXPECT_EQ(output->valueType(), c.expected) << c.method << " " << c.weight << " " << c.tally << " " << c.last;
  }
  // With no variables there is no type to follow, and the answer is real.
  TVorOutputInternal empty(nullptr);
  EXPECT_EQ(empty.valueType(), VAR_TYPE_REAL);
}

TEST(Outputs, CounterChoice) {
  enum Kind { Plain, Tally, Operation, OperationTally };
  struct Case {
    eTableMethod method;
    bool weighted;
    Kind kind;
  };
  // Weighting moves a frequency table from the plain counter to the tally one, and a median from
  // the operation counter to the combined one. STATS and QUANTILE need the tally counter even
  // unweighted, while GINI does not.
  const std::vector<Case> cases = {
      {TABLE_METHOD_FREQUENCY, false, Plain}, {TABLE_METHOD_FREQUENCY, true, Tally},
      {TABLE_METHOD_GINI, false, Plain},      {TABLE_METHOD_STATS, false, Tally},
      {TABLE_METHOD_QUANTILE, false, Tally},  {TABLE_METHOD_AVERAGE, false, Operation},
      {TABLE_METHOD_MEDIAN, true, OperationTally},
  };
  TestVariable x("X", VAR_TYPE_INTEGER);
  for (const Case& c : cases) {
    const bool averageLike = c.method >= TABLE_METHOD_AVERAGE && c.method <= TABLE_METHOD_SUM;
    std::unique_ptr<TVorOutputInternal> output(averageLike ? new TVorOutputInternalAvg(nullptr, &x)
                                                           : new TVorOutputInternal(nullptr));
    output->setMethod(c.method);
    // The weighted cases attach no weight variable: naming a disclosure method is enough for
    // newCounter to choose a counter that tallies weights.
    if (c.weighted) output->setSdcMethod("RR4");
    std::unique_ptr<TVorCntSum> counter(output->newCounter());
    Kind kind = Plain;
    // The combined kind is tried first because a dynamic_cast to a base class also succeeds; were
    // a simpler kind tested earlier, a counter derived from it would be misreported.
    if (dynamic_cast<TVorCntSumOperationTally*>(counter.get())) kind = OperationTally;
    else if (dynamic_cast<TVorCntSumOperation*>(counter.get())) kind = Operation;
    else if (dynamic_cast<TVorCntSumTally*>(counter.get())) kind = Tally;
    EXPECT_EQ(kind, c.kind) << c.method << " " << c.weighted;
    // Counters without an operation give no state and skip these checks. Among the cases only the
    // median has to keep its single values, since it cannot be worked out from running sums.
    if (TVorOperationState* state = vor::operationState(counter.get())) {
      EXPECT_EQ(state->keepValues, c.method == TABLE_METHOD_MEDIAN);
      EXPECT_TRUE(state->integerCoded);
    }
  }
}

TEST(Outputs, SumTotalAndScalar) {
  TestVariable a("A", VAR_TYPE_INTEGER);
  TVorOutputInternal output(nullptr);
  output.setName("T");
  output.setDimension(1);
  output.addVariable(&a);
  output.buildCells();
  for (int v : {3, 4, 4, 4, 4}) {
    a.set(v);
    output.distribution()->add();
  }
  a.setMissingState();
  output.distribution()->add();
  output.distribution()->add();
  // The sum adds the cells of the categories, not the values themselves: one record of 3 and four
  // of 4 give 1 + 4 = 5. The two missing records count neither here nor in the total.
  EXPECT_EQ(output.outputSum(), 5);
  EXPECT_EQ(output.outputTotal(), 5);

  TVorOutputInternal two(nullptr);
  two.setName("X");
  two.setDimension(2);
  two.addVariable(&a);
  two.addVariable(&a);
  two.buildCells();
  // Both operations refuse a two-dimensional table, and the message carries the output's name and
  // dimension.
  EXPECT_EQ(failure([&] { two.outputSum(); }), "Invalid output 'X' in OUTPUT_SUM operation, dimension=2");
  EXPECT_EQ(failure([&] { two.outputTotal(); }), "Invalid output 'X' in OUTPUT_TOTAL operation, dimension=2");

  std::unique_ptr<TVorOutputInternal> scalar(TVorOutputInternal::makeScalarOutput(nullptr, 2.5));
  EXPECT_EQ(scalar->dimension(), 0);
  // A scalar output has no dimension, so its value lives in the total cell. The sum of categories
  // is therefore 0 while the total is 2.5.
  EXPECT_EQ(scalar->cellValueOrTotal({V("$tot$")}), 2.5);
  EXPECT_EQ(scalar->outputTotal(), 2.5);
  EXPECT_EQ(scalar->outputSum(), 0);
  EXPECT_EQ(scalar->valueType(), VAR_TYPE_REAL);
}

TEST(Outputs, SumOfTwoCategories) {
  TestVariable a("A", VAR_TYPE_INTEGER);
  TestVariable w("W", VAR_TYPE_INTEGER);
  TVorOutputInternal output(nullptr);
  output.setDimension(1);
  output.addVariable(&a);
  output.setWeight("W");
  output.weightVariable = &w;
  output.buildCells();
  for (int v : {3, 4}) {
    a.set(v);
    w.set(v);
    output.distribution()->add();
  }
  a.setMissingState();
  output.distribution()->add();
  output.distribution()->add();
  // The cells hold weights, so the categories give 3 + 4 = 7. W still stands at 4 for the two
  // missing records, whose 8 must stay out of the sum.
  EXPECT_EQ(output.outputSum(), 7);
}

TEST(Outputs, DisclosureControlRoundsWeightedCellsToMultiplesOfFour) {
  vor::init_error_table();
  registerSdcRr4Processor();
  TestVariable a("A", VAR_TYPE_INTEGER), b("B", VAR_TYPE_INTEGER), key("K", VAR_TYPE_REAL);
  TVorOutputInternal output(nullptr);
  output.setDimension(2);
  output.addVariable(&a);
  output.addVariable(&b);
  // The method name is given with its quotation marks inside the string, and the processor must be
  // found all the same.
  output.setSdcMethod("\"RR4\"");
  output.sdcKeyVariable = &key;
  output.buildCells();
  std::mt19937 random(7);
  // 3000 records over 9 x 30 combinations put about 11 in each cell, so many counts are not
  // multiples of 4 beforehand and the rounding has work to do.
  for (int i = 0; i < 3000; ++i) {
    a.set(static_cast<double>(random() % 9));
    b.set(static_cast<double>(random() % 30));
    key.set(std::uniform_real_distribution<double>(0, 1)(random));
    output.distribution()->add();
  }
  std::vector<double> before;
  // The values are kept in visiting order and compared by position below, so applySdc must neither
  // add, drop nor reorder cells.
  output.forEachCell([&before](const TVorCellKey&, double value, bool) { before.push_back(value); });

  TVorOutputInternal unknown(nullptr);
  unknown.setSdcMethod("NOPE");
  EXPECT_EQ(failure([&] { unknown.applySdc(); }), "sdc processor [NOPE] not found");

  output.applySdc();
  size_t i = 0;
  size_t changed = 0;
  output.forEachCell([&](const TVorCellKey&, double value, bool) {
    // Each cell lands on a multiple of 4 less than 4 away: a count of 11 may become 8 or 12, and
    // one that is already a multiple stays as it is.
    EXPECT_EQ(std::fmod(value, 4), 0) << value;
    EXPECT_LT(std::abs(value - before[i]), 4);
    changed += value != before[i] ? 1 : 0;
    ++i;
  });
  // Without this the loop would also pass if all the counts had happened to be multiples of 4
  // already.
  EXPECT_GT(changed, 0u);
  vor::sdc::deregisterAll();
}

TEST(Outputs, CloneCopiesTheTreeUnderTheNewOwner) {
  TestVariable x("X", VAR_TYPE_REAL), a("A", VAR_TYPE_INTEGER), w("W", VAR_TYPE_REAL);
  TVorOutputInternalAvg output(nullptr, &x);
  output.setName("M");
  output.setMethod(TABLE_METHOD_MEDIAN);
  output.setDimension(1);
  output.addVariable(&a);
  output.setWeight("W");
  output.weightVariable = &w;
  output.buildCells();
  for (double v : {1.0, 2.0, 3.0}) {
    x.set(v);
    a.set(1);
    w.set(1);
    output.distribution()->add();
  }
  std::unique_ptr<TVorOutputInternal> copy(output.clone());
  // Only the start of the clone's name is fixed, so the test looks for the prefix at position 0
  // and leaves the rest open.
  EXPECT_EQ(copy->name().rfind("$M_clone2_", 0), 0u) << copy->name();
  // The averaged variable counts as one of the variables, next to the single dimension.
  EXPECT_EQ(copy->variables().size(), 2u);
  // The copied tree must point back to the copy; a pointer left on the original would make it read
  // the original's weight and outlive its owner.
  EXPECT_EQ(copy->distribution()->output(), copy.get());
  EXPECT_EQ(copy->cellValue({V(std::int64_t{1})}), 2);
  // The copy's weighted cells read the copy's settings.
  TestVariable otherWeight("W2", VAR_TYPE_REAL);
  // With weight 100 the value 50 outweighs the cloned 1, 2 and 3, which weigh 1 each, so the
  // median jumps to 50. Had the copy still read W, which stands at 1, the median would have stayed
  // near 2.
  copy->weightVariable = &otherWeight;
  otherWeight.set(100);
  x.set(50);
  copy->distribution()->add();
  EXPECT_EQ(copy->cellValue({V(std::int64_t{1})}), 50);
  // The record added to the copy must not reach the original's kept values.
  EXPECT_EQ(output.cellValue({V(std::int64_t{1})}), 2);
}

// An area list that was given no distribution has no cells: the visitor is never called, and cell
// lookups come back empty instead of failing.
TEST(Outputs, OutputsWithoutTreeVisitNothing) {
  TVorOutputInternal list(nullptr);
  list.setType(OUTPUT_TYPE_AREALIST);
  int visited = 0;
  list.forEachCell([&visited](const TVorCellKey&, double, bool) { ++visited; });
  EXPECT_EQ(visited, 0);
  EXPECT_FALSE(list.cellValue({V(std::int64_t{1})}));
  EXPECT_FALSE(list.cellValueOrTotal({V("$tot$")}));
  EXPECT_EQ(list.areaEntity(), nullptr);
}

// Writes the output's dataset: its row count and the value column.
class RowExporter : public TVorExporter {
 public:
  std::vector<char> exportToBuffer(TVorOutput* output, bool raw) override {
    TVorDataset* dataset = output->dataset();
    std::ostringstream text;
    text << (raw ? "raw " : "") << dataset->rowCount();
    // The cursor's position after the build is not relied on: rewind puts it before the first row,
    // and next moves onto each row before its value is read.
    dataset->rewind();
    while (dataset->next()) text << " " << dataset->field("value")->asString();
    const std::string bytes = text.str();
    return {bytes.begin(), bytes.end()};
  }
  bool isBinary() override { return false; }
};

class RowExporterFactory : public TVorExporterFactory {
 public:
  std::shared_ptr<TVorExporter> create() override { return std::make_shared<RowExporter>(); }
  // The name that a save path's extension is matched with; "t.rows" finds it although the case
  // differs.
  std::string typeName() override { return "ROWS"; }
  std::string description() override { return "test rows"; }
};

TEST(Outputs, FinishBuildsTheDatasetAndSaves) {
  vor::init_error_table();
  vor::registerExporterType(std::make_shared<RowExporterFactory>());
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("vor-output-test-" + std::to_string(getpid()));
  fs::create_directories(folder);

  TestVariable a("A", VAR_TYPE_INTEGER);
  TVorOutputInternal output(nullptr);
  output.setName("T");
  output.setDimension(1);
  output.addVariable(&a);
  output.buildCells();
  for (int v : {2, 1, 2}) {
    a.set(v);
    output.distribution()->add();
  }
  output.savePath = (folder / "t.rows").string();
  output.options().raw = true;
  output.finish(nullptr);
  // One row for the total and one for each of the two categories.
  EXPECT_EQ(output.dataset()->rowCount(), 3);
  std::ifstream file(*output.savePath);
  std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // "raw" shows that the option reached the exporter, and the first 3 is the row count. Then come
  // the values: the total 3, category 1 with one record and category 2 with two, in category order
  // although 2 was tallied first.
  EXPECT_EQ(content, "raw 3 3 1 2");

  TVorOutputInternal unknown(nullptr);
  unknown.savePath = (folder / "t.nothing").string();
  // An extension without a registered exporter is refused, and the error names the extension.
  EXPECT_EQ(failure([&] { unknown.finish(nullptr); }), vor::formatErrorMessage(112, "nothing"));
  TVorOutputInternal view(nullptr);
  view.setMethod(TABLE_METHOD_VIEW);
  view.setType(OUTPUT_TYPE_AREALIST);
  view.savePath = (folder / "v.rows").string();
  EXPECT_EQ(failure([&] { view.finish(nullptr); }), vor::formatErrorMessage(115));
  // The refusal has to come before the file is opened, or an empty file would be left behind.
  EXPECT_FALSE(fs::exists(folder / "v.rows"));
  TVorOutputInternal unwritable(nullptr);
  // The parent folder does not exist, and saving reports that the file can't be opened instead of
  // creating the folder.
  unwritable.savePath = (folder / "missing" / "t.rows").string();
  EXPECT_EQ(failure([&] { unwritable.finish(nullptr); }),
            "Can't open file [" + *unwritable.savePath + "] to write");
  // toJson looks its exporter up in the same registry, where only ROWS is registered at this
  // point.
  EXPECT_EQ(failure([&] { output.toJson(); }), vor::formatErrorMessage(112, "JSON"));

  vor::exporterRegisterClear();
  fs::remove_all(folder);
}

TEST(Outputs, DatasetGivenByACallerStaysTheCallers) {
  TVorDataset* dataset = vor::createDataset();
  {
    TVorOutputInternal output(nullptr);
    output.setDataset(dataset);
    EXPECT_EQ(output.dataset(), dataset);
  }
  // Reading the dataset after the output is destroyed shows that the output did not release it;
  // that remains the caller's duty.
  EXPECT_EQ(dataset->rowCount(), 0);
  dataset->release();
}

// The least an area list needs to be instantiated: capturing a row only counts it, and no dataset
// is built.
class TestArealist : public TVorArealist {
 public:
  using TVorArealist::TVorArealist;
  void captureRow() override { ++rowCount_; }
  void buildDataset(std::shared_ptr<TVorRunDef>) override {}
};

TEST(Arealists, ColumnsAndNames) {
  TestVariable pop("POP", VAR_TYPE_INTEGER), sex("SEX", VAR_TYPE_INTEGER);
  sex.setAlias("GENDER");
  TVorOutputInternal owner(nullptr);
  owner.setType(OUTPUT_TYPE_AREALIST);
  auto* list = new TestArealist(&owner);
  owner.setDistribution(list);  // owned and deleted by the output
  TVorOutputInternal nested(nullptr);
  nested.addVariable(&sex);
  TVorOutputInternal empty(nullptr);

  // A new list already has one column, the VORCODE found by name below without having been added.
  EXPECT_EQ(list->columns().size(), 1u);
  list->addColumn({&pop, nullptr});
  list->addColumn({nullptr, &nested});
  // Names match whatever their case. A column holding a nested output answers to its variable's
  // name and alias, and a leading dot before the name is accepted.
  for (const char* name : {"pop", "VORCODE", "sex", "gender", ".SEX"}) EXPECT_TRUE(list->hasColumn(name)) << name;
  EXPECT_FALSE(list->hasColumn("AGE"));
  EXPECT_FALSE(list->hasOutput(&nested));
  list->captureRow();
  EXPECT_EQ(list->rowCount(), 1);
  list->clear();
  EXPECT_EQ(list->rowCount(), 0);
  list->addColumn({nullptr, &empty});
  // The same lookup gave false before; now the search reaches a column whose nested output has no
  // variable to take a name from, and it throws.
  EXPECT_THROW(list->hasColumn("AGE"), std::out_of_range);
  EXPECT_EQ(owner.arealist(), list);
  // Although handed over through setDistribution, an area list is reached only through arealist();
  // distribution() must give null, so callers don't treat it as a table's tree.
  EXPECT_EQ(owner.distribution(), nullptr);
}

}  // namespace
