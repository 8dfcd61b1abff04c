// Post-processing seen through a session: operand tables of table arithmetic and table lists are
// gone after the run and never saved (unless intermediate tables are shown), and the lists built
// from them stay readable, saved and freed without touching what post-processing deleted.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "command.h"
#include "foundation/config_internal.h"
#include "foundation/messages.h"
#include "scratch_dir.h"
#include "vbfx_fixture.h"
#include "vorengine/arealist_metadata.h"
#include "vorengine/config.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

namespace {

// Writes an output's dataset field by field, the decimals of each field included: saving a list
// reads its metadata after the listed tables are gone.
class ListExporter : public TVorExporter {
 public:
  std::vector<char> exportToBuffer(TVorOutput* output, bool) override {
    std::string text;
    TVorDataset* dataset = output->dataset();
    for (std::size_t i = 0; i < dataset->fieldCount(); ++i) {
      auto field = dataset->field(static_cast<int>(i));
      text += field->name();
      if (auto metadata = field->metadata(); metadata && metadata->hasValue(vor::kArealistDecimalsKey))
        text += "/" + std::to_string(std::get<std::int64_t>(metadata->value(vor::kArealistDecimalsKey)));
      text += i + 1 < dataset->fieldCount() ? "," : "\n";
    }
    dataset->rewind();
    while (dataset->next()) {
      for (std::size_t i = 0; i < dataset->fieldCount(); ++i)
        text += dataset->field(static_cast<int>(i))->asString() + (i + 1 < dataset->fieldCount() ? "," : "\n");
    }
    return {text.begin(), text.end()};
  }
  bool isBinary() override { return false; }
};

class ListExporterFactory : public TVorExporterFactory {
 public:
  std::shared_ptr<TVorExporter> create() override { return std::make_shared<ListExporter>(); }
  std::string typeName() override { return "LST"; }
  std::string description() override { return "test listing"; }
};

class ShowingConfig : public TVorConfigImpl {
 public:
  explicit ShowingConfig(bool show) : show_(show) {}
  bool tab_show_intermediate() override { return show_; }

 private:
  bool show_;
};

class TableListSession : public ::testing::Test {
 protected:
  void SetUp() override {
    // Other suites of this program may start and stop the engine, which empties the registry.
    try {
      vor::createExporter("LST");
    } catch (const vor::exception&) {
      vor::registerExporterType(std::make_shared<ListExporterFactory>());
    }
    vor::init_error_table();
    vor::init_msgs_table();
    vortest::CensusFixture fixture(scratch_.path(), "Census", false);
    // Provinces get compound codes so that a list can be keyed by them.
    TVorEntity* province = fixture.dictionary->findEntity("PROVINCE");
    vortest::fixtureSpecialVariable(*fixture.dictionary, province, false);
    for (auto& record : fixture.root.children.front().second)
      record.values["province@cmpcode"] = record.values.at("PROV");
    dictionary_ = vor::readDictionary(fixture.writeDatabase(), nullptr, true);
    ASSERT_TRUE(dictionary_);
  }
  void TearDown() override {
    session_.reset();
    vor::releaseConfig();
  }

  void start(bool show) {
    vor::installConfig(std::make_shared<ShowingConfig>(show));
    session_ = vor::makeDefaultSession(dictionary_);
    session_->setErrorsListener(&listener_);
  }

  std::vector<std::string> outputNames() {
    std::vector<std::string> names;
    for (TVorOutput* output : session_->outputs()) names.push_back(output->name());
    return names;
  }

  TVorOutput* output(const std::string& name) {
    for (TVorOutput* output : session_->outputs())
      if (output->name() == name) return output;
    return nullptr;
  }

  ScratchDir scratch_;
  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<TVorSession> session_;
  vortest::CollectingListener listener_;
};

// WORKER over the five persons: three 0, two 1.
TEST_F(TableListSession, OperandTablesAreGoneAndUnsavedUnlessShown) {
  for (const bool show : {false, true}) {
    SCOPED_TRACE(show ? "shown" : "hidden");
    start(show);
    const std::string a = scratch_.path("a_" + std::to_string(show) + ".lst");
    const std::string t = scratch_.path("t_" + std::to_string(show) + ".lst");
    session_->executeText(
        "TABLE a FREQUENCY OF PERSON.WORKER SAVE \"" + a + "\"\nTABLE t TABOP OF a * 2 SAVE \"" + t + "\"\n", nullptr);
    EXPECT_EQ(outputNames(), show ? std::vector<std::string>({"a", "t"}) : std::vector<std::string>({"t"}));
    EXPECT_EQ(std::filesystem::exists(a), show);
    EXPECT_TRUE(std::filesystem::exists(t));
    TVorOutput* result = output("t");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->cellValue({vor::vor_variant(std::int64_t{0})}), 6.0);
    EXPECT_EQ(result->cellValue({vor::vor_variant(std::int64_t{1})}), 4.0);
    EXPECT_EQ(result->cellValueOrTotal({vor::vor_variant(std::string("$tot$"))}), 10.0);
    session_.reset();
    vor::releaseConfig();
  }
}

// Table arithmetic of numbers alone reads no entity: there is no record loop, but the table is
// still computed, kept, saved and given to the exporters.
TEST_F(TableListSession, TableArithmeticOfNumbersAloneIsComputed) {
  start(false);
  const std::string saved = scratch_.path("o.lst");
  session_->executeText("TABLE o TABOP OF 10 - 3 SAVE \"" + saved + "\"\n", nullptr);
  EXPECT_EQ(outputNames(), std::vector<std::string>{"o"});
  TVorOutput* result = output("o");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->cellValueOrTotal({vor::vor_variant(std::string("$tot$"))}), 7.0);
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(vortest::readFile(saved), "value\n7.000000\n");
}

// Average incomes by province (José's is out of range, Luz's not applicable), provinces counted,
// listed by the province codes; the list outlives both tables.
TEST_F(TableListSession, AListOutlivesTheTablesItListed) {
  start(false);
  const std::string saved = scratch_.path("l.lst");
  session_->executeText(
      "TABLE b AVERAGE OF PERSON.INCOME BY PROVINCE.PROV DECIMALS 2\n"
      "TABLE c FREQUENCY OF PROVINCE.PROV\n"
      "TABLE l TABLIST OF PROVINCE, b, c SAVE \"" +
          saved +
          "\"\n"
          "TABLE m AVERAGE OF PERSON.INCOME BY HOUSEHOLD.ROOMS BY PERSON.WORKER\n"
          "TABLE l2 TABLIST OF m\n",
      nullptr);
  EXPECT_EQ(outputNames(), (std::vector<std::string>{"l", "l2"}));
  TVorOutput* list = output("l");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->type(), OUTPUT_TYPE_TABLIST);
  EXPECT_EQ(vortest::readFile(saved),
            "VORCODE,VORLABEL,b/2,c\n11,Norte,760.125000,1\n12,Sur,10.000000,1\n13,Este,null,1\n");
  // The two-dimension list of an average table: integer row keys (the averaged variable is real),
  // real cells, null where no income was valid (ROOMS 99 of household 3 reads as missing): an
  // average of nothing has no number.
  TVorDataset* two = output("l2")->dataset();
  ASSERT_EQ(two->fieldCount(), 3u);
  EXPECT_EQ(two->field(0)->name(), "ROOMS");
  EXPECT_EQ(two->field(0)->type(), VAR_TYPE_INTEGER);
  EXPECT_EQ(two->field(1)->name(), "WORKER_0");
  EXPECT_EQ(two->field(1)->type(), VAR_TYPE_REAL);
  std::map<std::int64_t, std::vector<double>> rows;
  two->rewind();
  while (two->next()) {
    for (int i = 1; i < 3; ++i)
      rows[two->field(0)->asInteger()].push_back(two->field(i)->isNull() ? -1 : two->field(i)->asReal());
  }
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.at(3), (std::vector<double>{20, 1500.25}));
  EXPECT_EQ(rows.at(4)[0], -1);
  EXPECT_EQ(rows.at(4)[1], 10);
  // Ending the history frees the lists and nothing else.
  session_->history()->clear();
  session_.reset();
}

TEST_F(TableListSession, StatisticsTablesBecomeLists) {
  start(false);
  const std::string saved = scratch_.path("g.lst");
  session_->executeText("TABLE g GINI OF PERSON.AGE SAVE \"" + saved +
                            "\"\nTABLE s STATS OF PERSON.AGE\n"
                            "TABLE q QUANTILE OF PERSON.AGE 2\n",
                        nullptr);
  ASSERT_EQ(outputNames(), (std::vector<std::string>{"g", "s", "q"}));
  for (TVorOutput* o : session_->outputs()) EXPECT_EQ(o->type(), OUTPUT_TYPE_TABLIST) << o->name();
  // The two valid ages, 30 and 45: X = 1/2, 1; Y = 0.4, 1.
  EXPECT_EQ(vortest::readFile(saved), "desc,count,value\nCount and Gini,2.000000,0.100000\n");
  TVorDataset* stats = output("s")->dataset();
  std::map<std::string, double> values;
  stats->rewind();
  while (stats->next()) values[stats->field(0)->asString()] = stats->field(1)->asReal();
  EXPECT_EQ(values.at("Count"), 2);
  EXPECT_EQ(values.at("Mean"), 37.5);
  EXPECT_EQ(values.at("Variance"), 56.25);
  EXPECT_EQ(output("q")->dataset()->rowCount(), 2);
}

}  // namespace
