// VIEW outputs over hand-built records: one field per listed variable, nulls for missing values,
// and the row limit that protects listings of raw records.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "foundation/config_internal.h"
#include "memory_dictionary.h"
#include "output/arealist_field_metadata.h"
#include "output/output_internal.h"
#include "output/view.h"
#include "test_variable.h"
#include "vorengine/config.h"
#include "vorengine/dataset.h"

namespace {

using vortest::TestVariable;

// Stands in for an installed configuration and answers the row limit with the number given; other
// settings keep the base class's behaviour.
class RowsConfig : public TVorConfigImpl {
 public:
  explicit RowsConfig(std::size_t rows) : rows_(rows) {}
  std::size_t view_max_rows() override { return rows_; }

 private:
  std::size_t rows_;
};

// Differs from the plain in-memory dictionary in isProtected() alone, so the two differ in a test
// by nothing but protection.
class ProtectedDictionary : public vortest::MemoryDictionary {
 public:
  bool isProtected() override { return true; }
};

// Ties the installed configuration to a scope. The destructor releases it even when a failed
// assertion leaves the test early, so it can't leak into a later case that expects none.
struct ScopedConfig {
  explicit ScopedConfig(std::shared_ptr<TVorConfig> config) { vor::installConfig(std::move(config)); }
  ~ScopedConfig() { vor::releaseConfig(); }
};

// A VIEW output over the given dictionary with its view as body.
struct ViewOutput {
  // Declared before view because the view is constructed with its address. The raw view pointer is
  // kept so that tests can call the view directly after setDistribution.
  TVorOutputInternal output;
  TVorView* view;
  explicit ViewOutput(TVorDictionary* dictionary) : output(dictionary) {
    output.setType(OUTPUT_TYPE_AREALIST);
    output.setMethod(TABLE_METHOD_VIEW);
    view = new TVorView(&output);
    output.setDistribution(view);
  }
};

TEST(View, OneFieldPerVariableAndNullsForMissingValues) {
  TestVariable age("AGE", VAR_TYPE_INTEGER), sex("SEX", VAR_TYPE_BOOLEAN), income("Income", VAR_TYPE_REAL),
      name("NAME", VAR_TYPE_STRING);
  age.setLabel("Age in years");
  age.setGroup("demography");
  ViewOutput v(nullptr);
  // Columns hold the variables' addresses, so each captureRow() below records whatever state the
  // variables have at that moment.
  for (TestVariable* variable : {&age, &sex, &income, &name}) v.view->addColumn({variable, nullptr});
  // The machine's calls: start, one per record, and the output's finishing step.
  v.view->clear();
  age.set(30);
  sex.set(1);
  income.set(1500.25);
  name.setText("Ana");
  v.view->captureRow();
  // Missing and not applicable must both come out as null, while sex and name stay valid in the
  // same record: a null belongs to one cell, not to the row.
  age.setMissingState();
  income.setNotApplicableState();
  sex.set(0);
  name.setText("Bruno");
  v.view->captureRow();
  v.output.finish(nullptr);

  TVorDataset* dataset = v.output.dataset();
  ASSERT_EQ(dataset->fieldCount(), 4u);
  // A field is named by the variable's name in lower case and its column position from 0:
  // "Income", third in the list, gives income_2.
  const char* names[] = {"age_0", "sex_1", "income_2", "name_3"};
  for (int i = 0; i < 4; ++i) {
    auto field = dataset->field(i);
    EXPECT_EQ(field->name(), names[i]);
    EXPECT_EQ(field->fieldType(), 2);
    EXPECT_TRUE(field->metadata()->hasValue(vor::kArealistVariableKey));
  }
  auto field = dataset->field("age_0");
  EXPECT_EQ(field->label(), "Age in years");
  EXPECT_EQ(field->description(), "demography");
  EXPECT_EQ(field->type(), VAR_TYPE_INTEGER);
  EXPECT_EQ(dataset->field("sex_1")->type(), VAR_TYPE_BOOLEAN);
  // The key holds an untyped pointer. The cast to TVorVariable* comes first because a base class
  // part may lie at another address than the whole TestVariable.
  EXPECT_EQ(std::get<void*>(field->metadata()->value(vor::kArealistVariableKey)),
            static_cast<void*>(static_cast<TVorVariable*>(&age)));

  ASSERT_EQ(dataset->rowCount(), 2);
  dataset->rewind();
  ASSERT_TRUE(dataset->next());
  EXPECT_EQ(dataset->field(0)->asInteger(), 30);
  EXPECT_EQ(dataset->field(1)->asString(), "true");
  EXPECT_EQ(dataset->field(2)->asReal(), 1500.25);
  EXPECT_EQ(dataset->field(3)->asString(), "Ana");
  ASSERT_TRUE(dataset->next());
  EXPECT_TRUE(dataset->field(0)->isNull());
  EXPECT_EQ(dataset->field(1)->asString(), "false");
  EXPECT_TRUE(dataset->field(2)->isNull());
  EXPECT_EQ(dataset->field(3)->asString(), "Bruno");
}

// Without a configuration the limit is 100. On an open database a setting can lower it but not
// raise it, so 20 gives 20 and 500 gives 100; on a protected one 500 holds.
TEST(View, RowLimits) {
  struct Case {
    const char* what;
    std::optional<std::size_t> setting;  // none: no configuration installed
    bool protectedDatabase;
    std::int64_t rows;
  } cases[] = {
      {"no configuration", std::nullopt, false, 100},
      {"default setting", 100, false, 100},
      {"a smaller setting", 20, false, 20},
      {"a larger setting is capped on an open database", 500, false, 100},
      {"a larger setting holds on a protected database", 500, true, 500},
      {"zero lists no row", 0, false, 0},
  };
  for (const Case& c : cases) {
    std::unique_ptr<ScopedConfig> config;
    // Made before the view and destroyed after it, so the setting stays installed for the whole of
    // the case.
    if (c.setting) config = std::make_unique<ScopedConfig>(std::make_shared<RowsConfig>(*c.setting));
    ProtectedDictionary protectedDictionary;
    vortest::MemoryDictionary openDictionary;
    ViewOutput v(c.protectedDatabase ? static_cast<TVorDictionary*>(&protectedDictionary) : &openDictionary);
    TestVariable age("AGE", VAR_TYPE_INTEGER);
    v.view->addColumn({&age, nullptr});
    v.view->clear();
    // 600 records exceed the largest limit of 500, so each case goes past its limit; the surplus
    // calls must simply add no row.
    for (int i = 0; i < 600; ++i) {
      age.set(i);
      v.view->captureRow();
    }
    v.output.finish(nullptr);
    EXPECT_EQ(v.output.dataset()->rowCount(), c.rows) << c.what;
    EXPECT_EQ(v.view->rowCount(), c.rows) << c.what;
    if (c.rows > 0) {
      // Each age equals its record's index, so the last row shows that the first records were
      // kept: with a limit of 20, row 19 holds 19. Zero rows are skipped, as the index would be
      // -1.
      EXPECT_EQ(v.output.dataset()->integerAt(static_cast<int>(c.rows) - 1, 0), c.rows - 1) << c.what;
    }
  }
}

}  // namespace
