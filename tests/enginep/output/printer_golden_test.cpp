// The row producer's call lists for the layouts of tables and area lists, recorded by a printer
// that writes every call as one line. Set VOR_UPDATE_GOLDEN=1 to rewrite the goldens in
// tests/data/output/printer/.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "command.h"
#include "output/exporter_output.h"
#include "output_fixtures.h"
#include "vorengine/exception.h"

namespace {

namespace fs = std::filesystem;
using vortest::SetVariable;

class RecordingPrinter : public TVorOutputPrinter {
 public:
  void beginTable(size_t rows, size_t columns) override { add("beginTable {} {}", rows, columns); }
  void beginRow(size_t row) override { add("beginRow {}", row); }
  void setCell(size_t row, size_t column, vor::vor_variant value) override {
    std::string text;
    if (const auto* i = std::get_if<std::int64_t>(&value)) text = fmt::format("int {}", *i);
    if (const auto* d = std::get_if<double>(&value)) text = fmt::format("double {}", *d);
    if (const auto* s = std::get_if<std::string>(&value)) text = fmt::format("text \"{}\"", *s);
    add("setCell {} {} {}", row, column, text);
  }
  void endRow(size_t row) override { add("endRow {}", row); }
  void endTable() override { add("endTable"); }
  void endTitle() override { add("endTitle"); }
  void setExporter(TVorOutputExporter* producer) override {
    TVorOutputPrinter::setExporter(producer);
    add("setExporter");
  }

  std::string calls;

 private:
  template <typename... Args>
  void add(fmt::format_string<Args...> format, Args&&... args) {
    calls += fmt::format(format, std::forward<Args>(args)...);
    calls += '\n';
  }
};

std::string record(TVorOutput* output, int repeatLabels = 0) {
  RecordingPrinter printer;
  output->exporter(repeatLabels)->print(&printer);
  return printer.calls;
}

void compareWithGolden(const std::string& name, const std::string& calls) {
  const fs::path golden = fs::path(VOR_TEST_DATA_DIR) / "output" / "printer" / (name + ".calls");
  if (vortest::updatingGoldens()) std::ofstream(golden, std::ios::binary) << calls;
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (VOR_UPDATE_GOLDEN=1 writes it)";
  EXPECT_EQ(calls, vortest::readFile(golden)) << name;
}

TEST(PrinterGolden, OneWayTables) {
  vortest::PrinterWorld world;
  SetVariable* age = world.variable("AGE", VAR_TYPE_INTEGER, "Age");
  // Values 1 (three records) and 2 (one): the 4 x 4 grid; one missing record adds the MV row.
  auto plain = vortest::tallied("plain", TABLE_METHOD_FREQUENCY, {age}, {{"1"}, {"1"}, {"2"}, {"1"}});
  compareWithGolden("one_way", record(plain.get()));
  auto missing = vortest::tallied("missing", TABLE_METHOD_FREQUENCY, {age}, {{"1"}, {"1"}, {"2"}, {"1"}, {"mv"}});
  compareWithGolden("one_way_mv", record(missing.get()));

  // Labels for some values: an unlabelled value prints as "7. ".
  SetVariable* kind = world.variable("KIND", VAR_TYPE_INTEGER, "", {{"1", "One"}, {"2", "Two"}});
  auto labelled = vortest::tallied("labelled", TABLE_METHOD_FREQUENCY, {kind}, {{"1"}, {"7"}, {"7"}, {"na"}});
  compareWithGolden("one_way_labels", record(labelled.get()));

  // An average over an integer variable: the total is a double, not a truncated integer, and the
  // column is headed by the statistic.
  SetVariable* income = world.variable("INCOME", VAR_TYPE_INTEGER);
  auto average = vortest::tallied("average", TABLE_METHOD_AVERAGE, {income, kind}, {{"3", "1"}, {"4", "1"}, {"4", "2"}});
  compareWithGolden("one_way_average", record(average.get()));
  // A statistic heads its column and has no percentages, neither on its categories nor on its MV row.
  auto median = vortest::tallied("median", TABLE_METHOD_MEDIAN, {income, kind},
                                 {{"3", "1"}, {"5", "1"}, {"4", "2"}, {"9", "mv"}});
  compareWithGolden("one_way_median", record(median.get()));
}

TEST(PrinterGolden, CrossTables) {
  vortest::PrinterWorld world;
  SetVariable* sex = world.variable("SEX", VAR_TYPE_INTEGER, "Sex", {{"1", "Male"}});
  SetVariable* group = world.variable("GROUP", VAR_TYPE_INTEGER, "", {{"1", "Young "}, {"2", "Adult"}, {"3", "Old"}});
  // 2 x 3 with the combination (2, 3) never observed, which prints "-"; value 2 of SEX has no
  // label and prints bare.
  const std::vector<std::vector<std::string>> records = {{"1", "1"}, {"1", "2"}, {"1", "2"}, {"1", "3"},
                                                         {"2", "1"}, {"2", "2"}, {"2", "mv"}};
  auto cross = vortest::tallied("cross", TABLE_METHOD_FREQUENCY, {sex, group}, records);
  compareWithGolden("cross_2x3", record(cross.get()));

  // Three dimensions: the first label stands on the first row of its group unless repeated.
  SetVariable* owner = world.variable("OWNER", VAR_TYPE_BOOLEAN, "Owner");
  auto deep = vortest::tallied("deep", TABLE_METHOD_FREQUENCY, {sex, owner, group},
                               {{"1", "0", "1"}, {"1", "1", "2"}, {"2", "0", "3"}, {"2", "1", "1"}});
  compareWithGolden("cross_3d", record(deep.get()));
  compareWithGolden("cross_3d_repeat", record(deep.get(), 1));

  // A real-valued table (an average) prints doubles in the body as well.
  SetVariable* income = world.variable("INCOME", VAR_TYPE_REAL);
  auto average = vortest::tallied("avg", TABLE_METHOD_AVERAGE, {income, sex, group},
                                  {{"2.5", "1", "1"}, {"3.5", "1", "1"}, {"10", "2", "2"}});
  compareWithGolden("cross_average", record(average.get()));
}

TEST(PrinterGolden, ScalarTables) {
  std::unique_ptr<TVorOutputInternal> scalar(TVorOutputInternal::makeScalarOutput(nullptr, 2.5));
  compareWithGolden("scalar", record(scalar.get()));
  // A zero total has no dataset row, yet it is the table's value.
  std::unique_ptr<TVorOutputInternal> zero(TVorOutputInternal::makeScalarOutput(nullptr, 0));
  zero->finish(nullptr);
  EXPECT_NE(record(zero.get()).find("setCell 1 0 double 0\n"), std::string::npos) << record(zero.get());
}

TEST(PrinterGolden, AreaListDatasets) {
  vortest::PrinterWorld world;
  SetVariable* name = world.variable("NAME", VAR_TYPE_STRING);
  SetVariable* rooms = world.variable("ROOMS", VAR_TYPE_INTEGER);
  rooms->setMissing(99);
  rooms->setNotapp(98);
  SetVariable* sex = world.variable("SEX", VAR_TYPE_INTEGER, "", {{"1", "Male"}});
  SetVariable* walls = world.variable("WALLS", VAR_TYPE_STRING);
  using M = std::map<std::string, TVorDatasetFieldMetadata::value_type>;
  const auto category = [&](SetVariable* v, TVorDatasetFieldMetadata::value_type c) {
    return M{{"arealist.variable", static_cast<void*>(v)}, {"arealist.category", c}};
  };
  std::unique_ptr<TVorDataset, void (*)(TVorDataset*)> dataset(
      vortest::listDataset(
          {{"vorcode", "VORCODE", "vorgeo", VAR_TYPE_STRING, 0, {}},
           {"name_0", "Name", "vorgeo", VAR_TYPE_STRING, 1, M{{"arealist.variable", static_cast<void*>(name)}}},
           {"rooms_1", "Rooms", "", VAR_TYPE_INTEGER, 2, M{{"arealist.variable", static_cast<void*>(rooms)}}},
           {"sex_2_1", "Male", "PERSON.SEX", VAR_TYPE_INTEGER, 3, category(sex, std::int64_t{1})},
           {"sex_3_2", "2", "PERSON.SEX", VAR_TYPE_INTEGER, 3, category(sex, std::int64_t{2})},
           {"sex_4_$mv$", "$mv$", "PERSON.SEX", VAR_TYPE_INTEGER, 4, category(sex, std::string("$mv$"))},
           {"sex_5_$na$", "$na$", "PERSON.SEX", VAR_TYPE_INTEGER, 5, category(sex, std::string("$na$"))},
           {"sex_6_$tot$", "$tot$", "PERSON.SEX", VAR_TYPE_INTEGER, 6, category(sex, std::string("$tot$"))},
           {"walls_7_adobe", "adobe", "DWELLING.WALLS", VAR_TYPE_INTEGER, 3, category(walls, std::string("adobe"))}},
          // A count of 99 in a table column is a count, not the missing code of ROOMS.
          {{"11", "Norte", "3", "99", "1", "null", "null", "100", "2"},
           {"12", "Sur", "99", "null", "2", "1", "null", "3", "null"},
           {"13", "null", "98", "null", "null", "null", "null", "null", "null"}}),
      [](TVorDataset* d) { d->release(); });
  TVorOutputInternal list(nullptr);
  list.setType(OUTPUT_TYPE_AREALIST);
  list.setMethod(TABLE_METHOD_AREALIST);
  list.setDataset(dataset.get());
  compareWithGolden("arealist", record(&list));

  // A category held as a real cannot head a column.
  std::unique_ptr<TVorDataset, void (*)(TVorDataset*)> real(
      vortest::listDataset({{"vorcode", "", "", VAR_TYPE_STRING, 0, {}},
                            {"sex_0_1.5", "", "", VAR_TYPE_INTEGER, 3, category(sex, 1.5)}},
                           {}),
      [](TVorDataset* d) { d->release(); });
  list.setDataset(real.get());
  RecordingPrinter printer;
  try {
    list.exporter(0)->print(&printer);
    ADD_FAILURE() << "a real category printed";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Invalid alternative: exporter_output.cpp:", 0), 0u) << e.what();
  }
  EXPECT_EQ(printer.calls.find("endTable"), std::string::npos);
}

TEST(PrinterGolden, UnknownOutputTypeIsRefused) {
  TVorOutputInternal odd(nullptr);
  odd.setType(static_cast<eOutputType>(7));
  RecordingPrinter printer;
  try {
    odd.exporter(0)->print(&printer);
    ADD_FAILURE() << "printed";
  } catch (const vor::exception& e) {
    EXPECT_NE(std::string(e.what()).find('7'), std::string::npos) << e.what();
  }
  EXPECT_EQ(printer.calls, "setExporter\n");
}

}  // namespace
