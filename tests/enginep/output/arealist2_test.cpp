// Area lists over hand-built outputs: the districts' rows, the columns of nested tables with their
// back-filled nulls, names, kinds, metadata and sorting, and disclosure control before each capture.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "foundation/config_internal.h"
#include "foundation/messages.h"
#include "output/arealist2.h"
#include "output/arealist_field_metadata.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "output/sdc_rr4.h"
#include "test_variable.h"
#include "vorengine/arealist_metadata.h"
#include "vorengine/config.h"
#include "vorengine/dataset.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/sdc.h"

namespace {

using vortest::TestVariable;

// The area entity: its current code is whatever the test says.
class AreaEntity : public TVorEntityInternal {
 public:
  AreaEntity() : TVorEntityInternal(nullptr) {}
  std::string currentCode() override { return code; }
  std::string code;
};

// Only the one switch is fixed here, at construction; every other setting keeps the answer of the
// base class.
class ListConfig : public TVorConfigImpl {
 public:
  explicit ListConfig(bool mnAsValues) : mnAsValues_(mnAsValues) {}
  bool arealist_mn_as_values() override { return mnAsValues_; }

 private:
  bool mnAsValues_;
};

// Installs a configuration for the scope; the defaults come back afterwards.
struct ScopedConfig {
  explicit ScopedConfig(std::shared_ptr<TVorConfig> config) { vor::installConfig(std::move(config)); }
  ~ScopedConfig() { vor::releaseConfig(); }
};

// Since -1 serves as the mark, no test can use it as a real sex or population.
constexpr std::int64_t kMissing = -1;

struct Person {
  std::int64_t sex;  // kMissing: the sex is missing
  double weight = 1;
};

struct Area {
  std::string code;
  std::int64_t pop;  // kMissing: the population is missing (stored as 999)
  double density;
  std::vector<Person> persons;
};

// Districts with DNAME (their label variable), POP and DENSITY, and persons with SEX and a real
// weight W. T counts persons by SEX, TW weighs them by W (an integer table), TR tallies W (a
// real table).
struct Districts {
  // Declared first because the district variables below take its address when they are
  // constructed.
  AreaEntity district;
  TestVariable dname{"DNAME", VAR_TYPE_STRING, &district};
  TestVariable pop{"POP", VAR_TYPE_INTEGER, &district};
  TestVariable density{"DENSITY", VAR_TYPE_REAL, &district};
  TestVariable sex{"SEX", VAR_TYPE_INTEGER};
  TestVariable weight{"W", VAR_TYPE_REAL};
  TVorOutputInternal output{nullptr};
  TVorOutputInternal t{nullptr}, tw{nullptr}, tr{nullptr};
  // The same object that output holds as its distribution; the fixture itself never deletes it.
  TVorArealist2* list;
  // Holds just the tables passed to add(), so capture() leaves the other ones untouched.
  std::vector<TVorOutputInternal*> listed;

  // Gives the area list its entity and label variable and prepares three tables over SEX. They
  // differ only in how a person counts: t by one, tw by W as a weight, tr by W as a tally.
  Districts() {
    district.setName("DISTRICT");
    district.setLabelVar(&dname);
    dname.setLabel("District name");
    dname.setGroup("names");
    pop.setLabel("Population");
    pop.setGroup("people");
    sex.addValueLabel("1", "Male");
    output.setType(OUTPUT_TYPE_AREALIST);
    output.setMethod(TABLE_METHOD_AREALIST);
    output.setEntity(&district);
    output.setName("L");
    list = newArealist2(&output);
    output.setDistribution(list);
    table(t, "T");
    table(tw, "TW");
    tw.weightVariable = &weight;
    tw.setWeight("W");
    table(tr, "TR");
    tr.tallyVariable = &weight;
    tr.setTally("W");
  }

  void table(TVorOutputInternal& table, const std::string& name) {
    table.setName(name);
    table.setDimension(1);
    table.addVariable(&sex);
    table.intermediate = true;
  }

  // A column holds either a variable or a table, and the other pointer stays null.
  void add(TVorVariable* variable) { list->addColumn({variable, nullptr}); }
  void add(TVorOutputInternal& table) {
    // The cells are built before the table is listed, so they exist when capture() tallies the
    // first person.
    table.buildCells();
    list->addColumn({nullptr, &table});
    listed.push_back(&table);
  }

  // One district: its persons are tallied into every listed table, then its row is captured.
  void capture(const Area& area) {
    // The row takes its code from currentCode(), so this must be set before captureRow().
    district.code = area.code;
    dname.setText("name " + area.code);
    if (area.pop == kMissing) {
      // The value is set before the state, so 999 stays stored behind the missing mark; a list
      // that shows missing values as stored prints it.
      pop.set(999);
      pop.setMissingState();
    } else {
      pop.set(static_cast<double>(area.pop));
    }
    density.set(area.density);
    for (const Person& person : area.persons) {
      if (person.sex == kMissing) {
        // The 9 never becomes a category of its own: the missing state sends the person to the
        // $mv$ column.
        sex.set(9);
        sex.setMissingState();
      } else {
        sex.set(static_cast<double>(person.sex));
      }
      weight.set(person.weight);
      // The tables read SEX and W at this moment, so both must already hold the values of this
      // person.
      for (TVorOutputInternal* table : listed) table->distribution()->add();
    }
    // Runs after the last person, because it reads the finished counts and empties the nested
    // tables for the next district. Persons of sex 2 and 1, for example, give 1, 1 and a total of
    // 2.
    list->captureRow();
  }
};

std::string names(TVorDataset* dataset) {
  std::string out;
  for (size_t i = 0; i < dataset->fieldCount(); ++i)
    out += (i ? "," : "") + dataset->field(static_cast<int>(i))->name();
  return out;
}

// Every row as "a|b|c", a null as "-".
std::vector<std::string> rows(TVorDataset* dataset) {
  std::vector<std::string> out;
  // Rewinding first makes the result independent of any earlier reading of the dataset.
  dataset->rewind();
  while (dataset->next()) {
    std::string row;
    for (size_t i = 0; i < dataset->fieldCount(); ++i) {
      auto field = dataset->field(static_cast<int>(i));
      // Null is asked first, since a null has no value to format. Reals go through fmt, which
      // writes the shortest exact form, such as 1.5 or 2.9.
      std::string text = field->isNull() ? "-"
                         : field->type() == VAR_TYPE_REAL ? fmt::format("{}", field->asReal())
                         : field->asString();
      row += (i ? "|" : "") + text;
    }
    out.push_back(row);
  }
  return out;
}

// Each case lists its columns, captures its areas in order, builds the dataset and compares field
// names and rows as text. Expected names carry a running number, which keeps columns of the same
// variable apart.
TEST(Arealist2, RowsColumnsAndSorting) {
  vor::init_msgs_table();
  using Setup = std::function<void(Districts&)>;
  const std::vector<Area> three = {{"01", 10, 1.5, {}}, {"02", 30, 2.5, {}}, {"03", 20, 0.5, {}}};
  // Sex 2 first occurs in the fourth district; the second district has a person of missing sex.
  const std::vector<Area> four = {{"01", 10, 1, {{1}}},
                                  {"02", 30, 1, {{1}, {kMissing}}},
                                  {"03", 20, 1, {{1}, {1}}},
                                  {"04", 40, 1, {{2}, {1}}}};
  // Category 10 comes before 2 because codes are ordered as text.
  const std::vector<Area> tens = {{"01", 10, 1, {{1}, {10}, {10}, {2}}}, {"02", 30, 1, {{2}}}};
  // In district 02 the integer table shows 1.25 as 1, 0.5 as 1 and the total 1.75 as 2; the total
  // is rounded from its own sum, not added up from rounded cells.
  const std::vector<Area> weighted = {{"01", 10, 1, {{1, 2.9}}}, {"02", 30, 1, {{1, 1.25}, {2, 0.5}}}};
  struct Case {
    const char* what;
    Setup setup;
    std::vector<Area> areas;
    std::string names;
    std::vector<std::string> rows;
  } cases[] = {
      {"variables only: one row per area, named in the listed order",
       [](Districts& d) {
         d.add(&d.pop);
         d.add(&d.density);
       },
       three,
       "vorcode,pop_0,density_1",
       {"01|10|1.5", "02|30|2.5", "03|20|0.5"}},
      {"a late category has leading nulls; absent categories and zero specials are null",
       [](Districts& d) { d.add(d.t); },
       four,
       "vorcode,sex_0_1,sex_1_2,sex_2_$mv$,sex_3_$na$,sex_4_$tot$",
       {"01|1|-|-|-|1", "02|1|-|1|-|1", "03|2|-|-|-|2", "04|1|1|-|-|2"}},
      {"categories in byte-wise order, then the specials; n counts on after the table",
       [](Districts& d) {
         // Three categories and three specials take the numbers 0 to 5, so POP becomes pop_6.
         d.add(d.t);
         d.add(&d.pop);
       },
       tens,
       "vorcode,sex_0_1,sex_1_10,sex_2_2,sex_3_$mv$,sex_4_$na$,sex_5_$tot$,pop_6",
       {"01|1|2|1|-|-|4|10", "02|-|-|1|-|-|1|30"}},
      {"missing values are listed as stored by default",
       [](Districts& d) { d.add(&d.pop); },
       {{"01", kMissing, 1, {}}, {"02", 5, 1, {}}},
       "vorcode,pop_0",
       {"01|999", "02|5"}},
      {"2.9 persons: rounded to 3 in an integer table (0.5 to 1), kept in a real one",
       [](Districts& d) {
         // Both tables count the same variable, so only the number tells their columns apart: 0 to
         // 4 belong to tw and 5 to 9 to tr.
         d.add(d.tw);
         d.add(d.tr);
       },
       weighted,
       "vorcode,sex_0_1,sex_1_2,sex_2_$mv$,sex_3_$na$,sex_4_$tot$,sex_5_1,sex_6_2,sex_7_$mv$,sex_8_$na$,sex_9_$tot$",
       {"01|3|-|-|-|3|2.9|-|-|-|2.9", "02|1|1|-|-|2|1.25|0.5|-|-|1.75"}},
      {"a cell beyond the integers (NaN) is null in an integer table",
       [](Districts& d) { d.add(d.tw); },
       {{"01", 10, 1, {{1, std::nan("")}, {2, 3}}}},
       "vorcode,sex_0_1,sex_1_2,sex_2_$mv$,sex_3_$na$,sex_4_$tot$",
       {"01|-|3|-|-|-"}},
      {"an infinite cell is null in a real table, and so is the total it makes infinite",
       [](Districts& d) { d.add(d.tr); },
       {{"01", 10, 1, {{1, HUGE_VAL}, {2, 3}}}},
       "vorcode,sex_0_1,sex_1_2,sex_2_$mv$,sex_3_$na$,sex_4_$tot$",
       {"01|-|3|-|-|-"}},
      {"SORT on a variable, descending",
       [](Districts& d) {
         d.add(&d.pop);
         // The key names entity and variable in lower case and still finds POP. The populations
         // 10, 30, 20 come out as 30, 20, 10.
         d.output.options().sort = TVorOutputSortConfig(OUTPUT_SORT_DESCENDING, "district.pop", std::nullopt);
       },
       three,
       "vorcode,pop_0",
       {"02|30", "03|20", "01|10"}},
      {"SORT on a nested category, ascending, nulls last",
       [](Districts& d) {
         d.add(d.t);
         // Category 1 picks the column to sort by. Its cells are 2, null and 1 for districts 01,
         // 02 and 03, which gives the order 03, 01, 02.
         d.output.options().sort = TVorOutputSortConfig(OUTPUT_SORT_ASCENDING, "sex", 1);
       },
       {{"01", 0, 1, {{1}, {1}}}, {"02", 0, 1, {{2}}}, {"03", 0, 1, {{1}}}},
       "vorcode,sex_0_1,sex_1_2,sex_2_$mv$,sex_3_$na$,sex_4_$tot$",
       {"03|1|-|-|-|1", "01|2|-|-|-|2", "02|-|1|-|-|1"}},
      {"SORT on a nested table without a category keeps the capture order",
       [](Districts& d) {
         d.add(d.t);
         // Without a category no single column is chosen. Sorting by the totals 1 and 2 would put
         // district 02 first, so the expected order shows that nothing was sorted.
         d.output.options().sort = TVorOutputSortConfig(OUTPUT_SORT_DESCENDING, "SEX", std::nullopt);
       },
       {{"01", 0, 1, {{1}}}, {"02", 0, 1, {{1}, {1}}}},
       "vorcode,sex_0_1,sex_1_$mv$,sex_2_$na$,sex_3_$tot$",
       {"01|1|-|-|1", "02|2|-|-|2"}},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps columns, counts and sort settings from leaking into the
    // next one.
    Districts d;
    c.setup(d);
    // The columns are already listed here, and the names expected below show that they survive the
    // clearing.
    d.list->clear();
    for (const Area& area : c.areas) d.capture(area);
    d.list->buildDataset(nullptr);
    TVorDataset* dataset = d.output.dataset();
    EXPECT_EQ(names(dataset), c.names) << c.what;
    EXPECT_EQ(rows(dataset), c.rows) << c.what;
    // The nested tables were emptied after each row and the list keeps nothing.
    for (TVorOutputInternal* table : d.listed) EXPECT_TRUE(table->distribution()->categories().empty()) << c.what;
    EXPECT_TRUE(d.list->dynamicColumns().empty()) << c.what;
  }
}

// The same two districts are listed with the switch off and on. Only the missing population
// differs, null or 999; the string column is the same both times.
TEST(Arealist2, MissingValuesAreNullWhenTheSwitchIsOff) {
  for (const bool mnAsValues : {false, true}) {
    // Installed before the fixture is made and, being destroyed in reverse order, released only
    // after it is gone.
    ScopedConfig config(std::make_shared<ListConfig>(mnAsValues));
    Districts d;
    d.add(&d.pop);
    d.add(&d.dname);
    d.capture({"01", kMissing, 1, {}});
    // Leaves a special state behind on purpose: the next capture sets 5, and the row must show
    // that value rather than the old state.
    d.pop.setNotApplicableState();
    d.capture({"02", 5, 1, {}});
    d.list->buildDataset(nullptr);
    const std::vector<std::string> expected =
        mnAsValues ? std::vector<std::string>{"01|999|name 01", "02|5|name 02"}
                   : std::vector<std::string>{"01|-|name 01", "02|5|name 02"};
    EXPECT_EQ(rows(d.output.dataset()), expected) << mnAsValues;
  }
}

TEST(Arealist2, FieldsCarryLabelsGroupsKindsAndMetadata) {
  vor::init_msgs_table();
  Districts d;
  // Set on the nested table, this comes back below as the decimals entry of the columns made from
  // it.
  d.t.options().decimals = 2;
  d.add(&d.dname);
  d.add(&d.pop);
  d.add(d.t);
  d.capture({"01", 3, 1, {{1}, {2}}});
  d.list->buildDataset(nullptr);
  TVorDataset* dataset = d.output.dataset();
  ASSERT_EQ(names(dataset), "vorcode,dname_0,pop_1,sex_2_1,sex_3_2,sex_4_$mv$,sex_5_$na$,sex_6_$tot$");
  struct Expected {
    const char* name;
    const char* label;
    const char* group;
    eVarType type;
    // The expected values give 0 to the area code, 1 to the label variable, 2 to another variable,
    // 3 to a category, and 4, 5 and 6 to $mv$, $na$ and $tot$.
    int kind;
  } expected[] = {
      {"vorcode", "VOROCODE", "vorgeo", VAR_TYPE_STRING, 0},
      {"dname_0", "District name", "vorgeo", VAR_TYPE_STRING, 1},
      {"pop_1", "Population", "people", VAR_TYPE_INTEGER, 2},
      {"sex_2_1", "Male", ".SEX", VAR_TYPE_INTEGER, 3},
      {"sex_3_2", "2", ".SEX", VAR_TYPE_INTEGER, 3},
      {"sex_4_$mv$", "$mv$", ".SEX", VAR_TYPE_INTEGER, 4},
      {"sex_5_$na$", "$na$", ".SEX", VAR_TYPE_INTEGER, 5},
      {"sex_6_$tot$", "$tot$", ".SEX", VAR_TYPE_INTEGER, 6},
  };
  for (const Expected& e : expected) {
    auto field = dataset->field(e.name);
    ASSERT_TRUE(field) << e.name;
    // Sex 1 has the value label "Male"; sex 2 has none, so its code serves as the label.
    EXPECT_EQ(field->label(), e.label) << e.name;
    // DNAME was put in the group "names", yet as the label variable it is listed under "vorgeo"
    // beside the code. Columns of a table are grouped under a dot and the name of their variable.
    EXPECT_EQ(field->description(), e.group) << e.name;
    EXPECT_EQ(field->type(), e.type) << e.name;
    EXPECT_EQ(field->fieldType(), e.kind) << e.name;
    ASSERT_TRUE(field->metadata()) << e.name;
  }
  using Value = TVorDatasetFieldMetadata::value_type;
  auto code = dataset->field("vorcode")->metadata();
  // An absent key reads as 0 and stays absent.
  EXPECT_EQ(code->value(vor::kArealistVariableKey), Value(std::int64_t{0}));
  EXPECT_FALSE(code->hasValue(vor::kArealistVariableKey));
  auto pop = dataset->field("pop_1")->metadata();
  // The pointer is turned into the base type before it becomes void*. The address of a base part
  // can differ from that of the whole object, so a direct cast might not compare equal.
  EXPECT_EQ(pop->value(vor::kArealistVariableKey), Value(static_cast<void*>(static_cast<TVorVariable*>(&d.pop))));
  EXPECT_FALSE(pop->hasValue(vor::kArealistDecimalsKey));
  auto one = dataset->field("sex_2_1")->metadata();
  EXPECT_EQ(one->value(vor::kArealistVariableKey), Value(static_cast<void*>(static_cast<TVorVariable*>(&d.sex))));
  // An integer category is stored as a number, while a special such as $tot$ is stored as text.
  EXPECT_EQ(one->value(vor::kArealistCategoryKey), Value(std::int64_t{1}));
  EXPECT_EQ(one->value(vor::kArealistDecimalsKey), Value(std::int64_t{2}));
  EXPECT_EQ(dataset->field("sex_6_$tot$")->metadata()->value(vor::kArealistCategoryKey), Value(std::string("$tot$")));
  EXPECT_FALSE(one->hasValue("arealist.output"));
}

// These questions are answered from the listed columns alone, before any row is captured or
// dataset built.
TEST(Arealist2, CompileTimeQuestions) {
  Districts d;
  d.add(&d.pop);
  d.add(d.t);
  EXPECT_TRUE(d.list->hasOutput(&d.t));
  EXPECT_FALSE(d.list->hasOutput(&d.tw));
  // The POP column carries a null table pointer, and asking for null must not match it.
  EXPECT_FALSE(d.list->hasOutput(nullptr));
  // Names are compared without regard to case, and the code column counts although nobody listed
  // it.
  for (const char* name : {"POP", "vorcode", "Sex"}) EXPECT_TRUE(d.list->hasColumn(name)) << name;
  EXPECT_FALSE(d.list->hasColumn("density"));
}

// A real-valued category cannot name a column: the build stops there, naming the table and its
// variable, and keeps the table and the fields made before.
TEST(Arealist2, ARealCategoryFailsNamingTheTable) {
  Districts d;
  TestVariable share("SHARE", VAR_TYPE_REAL);
  TVorOutputInternal shares(nullptr);
  shares.setName("S");
  shares.setDimension(1);
  shares.addVariable(&share);
  shares.buildCells();
  d.add(&d.pop);
  // Listed directly and not through add(), since this test tallies the table itself.
  d.list->addColumn({nullptr, &shares});
  d.pop.set(4);
  share.set(0.5);
  shares.distribution()->addReal();
  d.list->captureRow();
  // Stays empty if nothing is thrown, and then both searches below fail.
  std::string text;
  try {
    d.list->buildDataset(nullptr);
  } catch (const vor::exception& e) {
    text = e.what();
  }
  EXPECT_NE(text.find("[S]"), std::string::npos) << text;
  EXPECT_NE(text.find("SHARE"), std::string::npos) << text;
  TVorDataset* dataset = d.output.dataset();
  // The captured row is still there although the columns were not completed.
  EXPECT_EQ(dataset->rowCount(), 1);
  // The category sorts before the table's specials ("~" follows it), so the build stops at the
  // table's first column.
  EXPECT_EQ(names(dataset), "vorcode,pop_0");
  EXPECT_TRUE(d.list->dynamicColumns().empty());
}

// Each captured district is protected before its cells are read: every cell is a multiple of 4
// within 3 of the raw count.
TEST(Arealist2, DisclosureControlProtectsEachRow) {
  // The processor is registered before table t names its method, and the registry is emptied again
  // at the end of the test.
  registerSdcRr4Processor();
  Districts d;
  TestVariable key("KEY", VAR_TYPE_REAL);
  d.t.setSdcMethod("RR4");
  d.t.sdcKeyVariable = &key;
  d.add(d.t);
  // The seed is fixed and the standard defines the sequence of this generator, so each run sees
  // the same persons.
  std::mt19937 random(7);
  std::vector<std::vector<int>> raw;  // per district: count of sex 1, sex 2, total
  for (int i = 0; i < 40; ++i) {
    // The loop does the work of capture() itself, because every person also needs a key.
    d.district.code = fmt::format("{:02}", i);
    std::vector<int> counts(3, 0);
    // Gives 0 to 19 persons, so a district may be empty.
    const int persons = static_cast<int>(random() % 20);
    for (int p = 0; p < persons; ++p) {
      const int s = 1 + static_cast<int>(random() % 2);
      // Keys run from 0 to 0.999 and must be set before add(), which tallies the current person.
      key.set(static_cast<double>(random() % 1000) / 1000.0);
      d.sex.set(s);
      d.t.distribution()->add();
      ++counts[static_cast<size_t>(s - 1)];
      ++counts[2];
    }
    raw.push_back(counts);
    d.list->captureRow();
  }
  d.list->buildDataset(nullptr);
  TVorDataset* dataset = d.output.dataset();
  ASSERT_EQ(names(dataset), "vorcode,sex_0_1,sex_1_2,sex_2_$mv$,sex_3_$na$,sex_4_$tot$");
  dataset->rewind();
  int rounded = 0;
  for (const auto& counts : raw) {
    ASSERT_TRUE(dataset->next());
    // Positions of sex 1, sex 2 and the total; field 0 is the code, and 3 and 4 are the $mv$ and
    // $na$ columns.
    const int columns[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i) {
      auto field = dataset->field(columns[i]);
      // A cell without a count is null in the list, so null is compared as 0.
      const std::int64_t value = field->isNull() ? 0 : field->asInteger();
      EXPECT_EQ(value % 4, 0) << dataset->field(0)->asString() << " " << field->name();
      // A raw count of 5, for example, may appear as 4 or 8, but not as 0 or 12.
      EXPECT_LE(std::abs(value - counts[static_cast<size_t>(i)]), 3) << field->name();
      if (value != counts[static_cast<size_t>(i)]) ++rounded;
    }
  }
  // At least one cell must have changed, so the test cannot pass on counts that were multiples of
  // 4 from the start.
  EXPECT_GT(rounded, 0);
  vor::sdc::deregisterAll();
}

}  // namespace
