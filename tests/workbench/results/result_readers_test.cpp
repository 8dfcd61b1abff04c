// The readers that turn an engine output's dataset into a result record's titles and rows.
#include <QtTest/QtTest>

#include <clocale>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "area_list_reader.h"
#include "cross_table_reader.h"
#include "fake_output.h"
#include "frequency_reader.h"
#include "gui_test_main.h"
#include "output_result_builder.h"
#include "prerequisite.h"
#include "result_dump.h"
#include "result_grid.h"
#include "result_table_builder.h"

using namespace vortest::results;
using Rows = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

namespace {

// Prints both sides when they differ, which QCOMPARE cannot do for standard vectors.
bool sameRows(const Rows& actual, const Rows& expected) {
  // The result goes to the caller, so a comparison has to stand inside QVERIFY to fail the test;
  // the warning only adds the two tables.
  if (actual == expected) return true;
  auto show = [](const Rows& rows) {
    QString text;
    // One line per row, with bars between the cells so that an empty one still shows: {"1", "",
    // "4"} prints as [1||4].
    for (const auto& row : rows) {
      QStringList cells;
      for (const auto& cell : row) cells << QString::fromStdString(cell);
      text += "  [" + cells.join("|") + "]\n";
    }
    return text;
  };
  // noquote keeps QDebug from escaping the line breaks, which would run all the rows together.
  qWarning().noquote() << "actual:\n" + show(actual) + "expected:\n" + show(expected);
  return false;
}

// Wraps each list as a table of one row, so that a differing header or key list is printed the
// same way.
bool sameTexts(const Texts& actual, const Texts& expected) { return sameRows({actual}, {expected}); }

// A count of SEX of PERSON (value labels 1 Male, 2 Female, 3 Other), as the engine orders its
// rows: missing, not applicable and total first, then the categories.
struct SexCount {
  // The order of these members matters: sex takes person.get() in its initialiser, and the
  // constructor stores the address of sex in output. Destruction runs in reverse, so the output
  // goes first and the entity last.
  std::unique_ptr<TVorEntityInternal> person = namedEntity("PERSON");
  FakeVariable sex{person.get(), "SEX", "Sex", {{"1", "Male"}, {"2", "Female"}, {"3", "Other"}}};
  FakeOutput output{"T1", OUTPUT_TYPE_TABLE, TABLE_METHOD_FREQUENCY, 1};

  // The total adds up the categories alone, without the 2 missing and 5 not applicable cases: {10,
  // 30, 60} gives a total row of 100, against 107 cases in all.
  explicit SexCount(const std::vector<double>& counts, bool withTotal = true) {
    // The output points into this same object, so a fixture must stay where it was built while its
    // output is being read.
    output.vars = {&sex};
    std::vector<CellRow> rows{{{mv()}, 2}, {{na()}, 5}};
    double total = 0;
    for (double c : counts) total += c;
    if (withTotal) rows.push_back({{tot()}, total});
    const char* labels[] = {"Male", "Female", "Other"};
    // Codes start at 1, so counts[0] belongs to category 1, Male. The modulo keeps the label index
    // within the array for longer lists of counts.
    for (std::size_t i = 0; i < counts.size(); ++i)
      rows.push_back({{cat(static_cast<std::int64_t>(i + 1), labels[i % 3])}, counts[i]});
    fillTable(*output.data, {"sex"}, rows);
  }
};

}  // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data fills a table
// instead, and the slot of the same name without that ending runs once for each of its rows. Every
// test builds its own fixtures, so the order of the slots does not matter.
class ResultReadersTest : public QObject {
  Q_OBJECT

 private slots:
  // Not applicable and missing follow the total as the console prints them, each with its share
  // of all 107 cases and no cumulative value.
  void countsGetPercentagesCumulativeAndTotalRow() {
    SexCount table({10, 30, 60});
    FrequencyReader reader(&table.output, false);
    QVERIFY(sameTexts(reader.header("count"), {"PERSON.SEX", "count", "%", "Cumul%"}));
    // The categories and the total divide by the total row, 100, while the two special rows divide
    // by all cases: 5 / 107 is 4.672897 % and 2 / 107 is 1.869159 %. The cumulative column adds up
    // 10, then 10 + 30, then 40 + 60.
    QVERIFY(sameRows(reader.cells(0), {{"1. Male", "10", "10.000000", "10.000000"},
                                       {"2. Female", "30", "30.000000", "40.000000"},
                                       {"3. Other", "60", "60.000000", "100.000000"},
                                       {"__tot__", "100", "100.000000", "100.000000"},
                                       {"__na__", "5", "4.672897", ""},
                                       {"__mv__", "2", "1.869159", ""}}));
  }

  void sortModesKeepEqualValuesInDeliveryOrder_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("as delivered") << 0 << QStringList{"1. Male", "2. Female", "3. Other"};
    QTest::newRow("ascending") << 1 << QStringList{"2. Female", "1. Male", "3. Other"};
    // Not the reverse of the ascending order: Male and Other tie, and Male stays ahead because it
    // was delivered first.
    QTest::newRow("descending") << 2 << QStringList{"1. Male", "3. Other", "2. Female"};
  }
  void sortModesKeepEqualValuesInDeliveryOrder() {
    QFETCH(int, mode);
    QFETCH(QStringList, order);
    // Two equal counts around a smaller one: a sort that is not stable could swap Male and Other,
    // and one that did nothing would leave Female in the middle.
    SexCount table({7, 5, 7});
    const Rows rows = FrequencyReader(&table.output, false).cells(mode);
    QStringList labels;
    for (const auto& row : rows) labels << QString::fromStdString(row.at(0));
    // The special rows take no part in the sorting. By value the total of 19 would come first in
    // descending order, and the missing cases, 2, first in ascending order.
    QCOMPARE(labels, order + QStringList({"__tot__", "__na__", "__mv__"}));
  }

  // Counts past 2^31 and reals compare as numbers; a value that is no number goes last.
  void sortingComparesNumbersAndPutsTextsLast() {
    auto person = namedEntity("PERSON");
    FakeVariable income(person.get(), "INCOME", "Income");
    FakeVariable age(person.get(), "AGE", "Age");
    FakeOutput output("T2", OUTPUT_TYPE_TABLE, TABLE_METHOD_AVERAGE, 1);
    // The measured variable stands first and the dimension after it, which is why the header below
    // names AGE and not INCOME.
    output.vars = {&income, &age};
    // The data is given column by column, so a row reads across the lists: the first is the total,
    // marked by a mask of 1, then come the ages 20 to 50, with no value for 30.
    fillColumns(*output.data, {{"age0_value", "", "", 3, {"null", "20", "30", "40", "50"}},
                               {"age0_label", "", "", 0, {"__tot__", "20", "30", "40", "50"}},
                               {"age0_mask", "", "", 3, {"1", "0", "0", "0", "0"}},
                               {"value", "", "", 2, {"3000000000.5", "2.75", "null", "3000000000.25", "2.5"}}},
                VAR_TYPE_REAL);
    FrequencyReader reader(&output, true);
    QVERIFY(sameTexts(reader.header("Average"), {"PERSON.AGE", "Average"}));
    // 2.5 and 2.75 differ only after the point: cut to integers they would tie and leave 20 ahead
    // of 50. The total stays below even the row without a number.
    QVERIFY(sameRows(reader.cells(1), {{"50", "2.500000"},
                                       {"20", "2.750000"},
                                       {"40", "3000000000.250000"},
                                       {"30", "null"},
                                       {"__tot__", "3000000000.500000"}}));
    // Descending order turns round the numbers alone; a plain reversal of the rows above would
    // have brought "null" to the top.
    QVERIFY(sameRows(reader.cells(2), {{"40", "3000000000.250000"},
                                       {"20", "2.750000"},
                                       {"50", "2.500000"},
                                       {"30", "null"},
                                       {"__tot__", "3000000000.500000"}}));
  }

  void aVariableWithoutValueLabelsShowsTheEnginesLabel() {
    auto person = namedEntity("");
    FakeVariable rooms(person.get(), "ROOMS", "Rooms");
    FakeOutput output("T3", OUTPUT_TYPE_TABLE, TABLE_METHOD_FREQUENCY, 1);
    output.vars = {&rooms};
    // ROOMS has no value labels, so a row is headed by the cell's own label, "1", where a labelled
    // variable gives "1. Male".
    fillTable(*output.data, {"rooms"}, {{{cat(1, "1")}, 4}, {{cat(2, "2")}, 6}});
    FrequencyReader reader(&output, false);
    QVERIFY(sameTexts(reader.header("count"), {"ROOMS", "count", "%", "Cumul%"}));
    // No total row: the percentages divide by zero.
    QVERIFY(sameRows(reader.cells(0), {{"1", "4", "inf", "inf"}, {"2", "6", "inf", "inf"}}));
  }

  // Row variables of 2, 3 and 4 keys give 24 rows; the row of indexes (1, 2, 3) is row 23.
  void crossGridIsMixedRadixWithChosenColumnOrder() {
    auto person = namedEntity("PERSON");
    FakeVariable a(person.get(), "A", "A", {{"1", "One"}});
    FakeVariable b(person.get(), "B", "B");
    FakeVariable c(person.get(), "C", "C");
    FakeVariable d(person.get(), "D", "D", {{"1", "x"}, {"2", "y"}});
    FakeOutput output("T4", OUTPUT_TYPE_TABLE, TABLE_METHOD_FREQUENCY, 4);
    output.vars = {&a, &b, &c, &d};
    // Seven cells out of all the possible combinations. D is the last variable and becomes the
    // columns; A, B and C head the rows.
    fillTable(*output.data, {"a", "b", "c", "d"},
              {{{tot(), tot(), tot(), tot()}, 17},
               {{tot(), tot(), tot(), cat(2, "y")}, 9},
               {{cat(1, "One"), cat(2, "2"), cat(3, "3"), tot()}, 17},
               {{cat(1, "One"), cat(2, "2"), cat(3, "3"), cat(1, "x")}, 8},
               {{cat(1, "One"), cat(2, "2"), cat(3, "3"), cat(2, "y")}, 9},
               {{cat(1, "One"), cat(1, "1"), cat(2, "2"), cat(1, "x")}, 1},
               {{cat(1, "One"), cat(1, "1"), cat(1, "1"), cat(1, "x")}, 1}});
    // The list orders the column groups: 1 stands for the categories, 0 for the total, 2 for not
    // applicable and 3 for missing. Here the categories move ahead of the total.
    const CrossTableReader reader(&output, {1, 0, 2, 3}, false);
    QVERIFY(sameTexts(reader.header(), {"PERSON.A", "PERSON.B", "PERSON.C", "2 y", "1 x", "__tot__", "__na__", "__mv__"}));
    const Rows rows = reader.cells();
    // 2 * 3 * 4 rows, although the seven cells touch just four combinations of A, B and C: the
    // grid is filled out from the keys, not from the delivered rows.
    QCOMPARE(rows.size(), std::size_t{24});
    QVERIFY(sameTexts(rows.at(0), {"__tot__", "__tot__", "__tot__", "9", "", "17", "", ""}));
    // No cell was delivered for this combination; its row keeps its place with empty texts, so the
    // row numbers below can be computed.
    QVERIFY(sameTexts(rows.at(1), {"__tot__", "__tot__", "3", "", "", "", "", ""}));
    // 1 * 12 + 2 * 4 + 3 = 23, where 12 is the 3 * 4 rows under one key of A and 4 the rows under
    // one key of B. A has a value label and shows "1 One"; B and C have none and show the bare
    // code.
    QVERIFY(sameTexts(rows.at(23), {"1 One", "1", "1", "", "1", "", "", ""}));
    // Keys follow first appearance: D (2 y, 1 x), B (total, 2, 1), C (total, 3, 2, 1).
    QVERIFY(sameTexts(rows.at(12 + 4 + 1), {"1 One", "2", "3", "9", "8", "17", "", ""}));
    // Index 2 of B is the key 1 and index 2 of C is the key 2, since the indexes count first
    // appearances and not codes.
    QVERIFY(sameTexts(rows.at(12 + 8 + 2), {"1 One", "1", "2", "", "1", "", "", ""}));
  }

  void crossSpecialColumnsStayInPlace_data() {
    QTest::addColumn<bool>("withNotApplicable");
    QTest::newRow("not applicable only") << true;
    QTest::newRow("missing only") << false;
  }
  // One of the two special categories is delivered and the other is not, and there is no total
  // either. All three columns must still be there, or the values would slip under the wrong title.
  void crossSpecialColumnsStayInPlace() {
    QFETCH(bool, withNotApplicable);
    auto person = namedEntity("PERSON");
    FakeVariable sex(person.get(), "SEX", "Sex", {{"1", "Male"}});
    FakeVariable age(person.get(), "AGE", "Age");
    FakeOutput output("T5", OUTPUT_TYPE_TABLE, TABLE_METHOD_FREQUENCY, 2);
    output.vars = {&sex, &age};
    fillTable(*output.data, {"sex", "age"},
              {{{cat(1, "Male"), withNotApplicable ? na() : mv()}, 3}, {{cat(1, "Male"), cat(7, "7")}, 4}});
    const CrossTableReader reader(&output, {0, 1, 2, 3}, false);
    // The category title joins code and label, so an unlabelled code of 7 reads "7 7".
    QVERIFY(sameTexts(reader.header(), {"PERSON.SEX", "__tot__", "7 7", "__na__", "__mv__"}));
    // The value 3 changes column with the kind of cell delivered, while the total stays empty: the
    // reader does not add one up from 3 and 4.
    const Texts expected = withNotApplicable ? Texts{"1 Male", "", "4", "3", ""} : Texts{"1 Male", "", "4", "", "3"};
    QVERIFY(sameRows(reader.cells(), {expected}));
  }

  void anUnknownColumnOrderEntryAddsNothing() {
    auto person = namedEntity("PERSON");
    FakeVariable sex(person.get(), "SEX", "Sex");
    FakeVariable age(person.get(), "AGE", "Age");
    FakeOutput output("T6", OUTPUT_TYPE_TABLE, TABLE_METHOD_FREQUENCY, 2);
    output.vars = {&sex, &age};
    fillTable(*output.data, {"sex", "age"}, {{{cat(1, "1"), cat(2, "2")}, 5}});
    // 7 stands for no column group and is passed over without an error. The groups 0, 2 and 3 are
    // not listed, so the total and the special columns are missing too.
    const CrossTableReader reader(&output, {7, 1}, false);
    QVERIFY(sameTexts(reader.header(), {"PERSON.SEX", "2 2"}));
    QVERIFY(sameRows(reader.cells(), {{"1", "5"}}));
  }

  // Names may hold "_": groups follow the fields' roles and table variables.
  void areaListGroupsFollowRolesNotNames() {
    auto person = namedEntity("PERSON");
    auto province = namedEntity("PROV", "Provinces");
    FakeVariable sex(person.get(), "P_SEX", "Sex");
    FakeVariable age(person.get(), "P_AGE", "Age");
    FakeOutput output("A1", OUTPUT_TYPE_AREALIST, TABLE_METHOD_AREALIST, 0);
    output.vars = {&sex, &age};
    output.area = province.get();
    // The field names hold underscores inside the variable's name as well as before the number, so
    // cutting them at the first "_" would put P_SEX and P_AGE into one group.
    fillColumns(*output.data, {{"vorcode", "VORCODE", "vorgeo", 0, {"01", "02"}},
                               {"pname_0", "Name", "vorgeo", 1, {"1", "2"}},
                               {"p_sex_1_1", "Male", "PERSON.P_SEX", 3, {"4", "null"}},
                               {"p_sex_2_2", "Female", "PERSON.P_SEX", 3, {"5", "6"}},
                               {"p_sex_3_$tot$", "$tot$", "PERSON.P_SEX", 6, {"9", "6"}},
                               {"p_age_4_1", "1", "PERSON.P_AGE", 3, {"9", "6"}},
                               {"p_age_5_$na$", "$na$", "PERSON.P_AGE", 5, {"0", "0"}},
                               {"p_age_6_1", "1", "PERSON.P_AGE", 3, {"9", "6"}},
                               {"rooms_7", "Rooms", "", 2, {"3", "4"}}});
    AreaListReader reader(&output);
    QVERIFY(sameTexts(reader.header(), {"VORCODE", "Name", "Male", "Female", "Total", "1", "NA", "1", "Rooms"}));
    // The code column belongs to no group, so the sizes add up to 8 for 9 titles. The second P_AGE
    // column titled "1" follows a not applicable one and opens a group of its own, though its
    // variable is the same.
    QCOMPARE(reader.getGroupSizes(), (std::vector<std::int32_t>{1, 3, 2, 1, 1}));
    // The column name keeps the engine's "$tot$", as the field's name and its title joined by a
    // point; the header shows "Total" for the same column.
    QCOMPARE(reader.getColumnNames().at(4), std::string("p_sex_3_$tot$.$tot$"));
    // One key per group, so that each group is headed by its variable: the listed one where the
    // output lists it, else the variable its columns name.
    QVERIFY(sameTexts(reader.getVariableKeys(), {"PNAME", "PERSON.P_SEX", "PERSON.P_AGE", "PERSON.P_AGE", "ROOMS"}));
    // The output lists P_AGE once, so the first of its groups takes the label "Age" and the second
    // falls back to the key.
    QVERIFY(sameTexts(reader.getVariableLabels(), {"Name", "Sex", "Age", "PERSON.P_AGE", "Rooms"}));
    // An empty cell reads "-", as the console prints it.
    QVERIFY(sameRows(reader.cells(), {{"01", "1", "4", "5", "9", "9", "0", "9", "3"},
                                      {"02", "2", "-", "6", "6", "6", "0", "6", "4"}}));
  }

  void anAreaListOfTheCodeAloneHasOneEmptyGroup() {
    FakeOutput output("A2", OUTPUT_TYPE_AREALIST, TABLE_METHOD_AREALIST, 0);
    fillColumns(*output.data, {{"vorcode", "VORCODE", "vorgeo", 0, {"01"}}});
    AreaListReader reader(&output);
    QVERIFY(sameTexts(reader.header(), {"VORCODE"}));
    // One group of size 0, not an empty list.
    QCOMPARE(reader.getGroupSizes(), (std::vector<std::int32_t>{0}));
    QVERIFY(sameRows(reader.cells(), {{"01"}}));
  }

  // The measured variable has no code column: dimension k reads column 3k.
  void averagesSizeTheirDimensionsFromTheirOwnColumns() {
    auto person = namedEntity("PERSON");
    FakeVariable income(person.get(), "INCOME", "Income");
    FakeVariable rooms(person.get(), "ROOMS", "Rooms");
    FakeVariable age(person.get(), "AGE", "Age");
    FakeOutput one("AV1", OUTPUT_TYPE_TABLE, TABLE_METHOD_AVERAGE, 1);
    one.vars = {&income, &rooms};
    fillTable(*one.data, {"rooms"}, {{{tot()}, 50}, {{cat(1, "1")}, 10}, {{cat(4, "4")}, 90}}, true);
    OutputResultBuilder builder;
    // The builder hands back a plain pointer that the caller owns, hence the unique_ptr; a null
    // pointer means that the build failed.
    std::unique_ptr<OutputResult> result(builder.buildOutputResult(&one, nullptr, {0, 1, 2, 3}, 0));
    QVERIFY(result != nullptr);
    QCOMPARE(result->getType(), 1);
    QCOMPARE(result->getDimensionSizes(), (std::vector<std::int32_t>{0, 3}));
    // The row keys hold the measured variable as well, first in the list, while the column titles
    // below leave it out and start with the dimension.
    QVERIFY(sameTexts(result->getRowKeys(), {"PERSON.INCOME", "PERSON.ROOMS"}));
    QVERIFY(sameTexts(result->getDimensionNames(), {"PERSON.ROOMS", "Average"}));
    // The total was delivered first and ends up last, as in a table of counts.
    QVERIFY(sameRows(result->getCells(), {{"1", "10.000000"}, {"4", "90.000000"}, {"__tot__", "50.000000"}}));

    FakeOutput two("AV2", OUTPUT_TYPE_TABLE, TABLE_METHOD_AVERAGE, 2);
    two.vars = {&income, &rooms, &age};
    fillTable(*two.data, {"rooms", "age"},
              {{{tot(), tot()}, 50}, {{cat(1, "1"), cat(20, "20")}, 10}, {{cat(2, "2"), cat(30, "30")}, 90}}, true);
    result.reset(builder.buildOutputResult(&two, nullptr, {0, 1, 2, 3}, 0));
    QVERIFY(result != nullptr);
    // The sizes are not key counts: each equals the highest category code less the lowest, 2 - 1
    // for ROOMS and 30 - 20 for AGE, as 4 - 1 gave 3 above. The measured variable has 0.
    QCOMPARE(result->getDimensionSizes(), (std::vector<std::int32_t>{0, 1, 10}));
    QVERIFY(sameTexts(result->getDimensionNames(), {"PERSON.ROOMS", "__tot__", "20 20", "30 30", "__na__", "__mv__"}));
    // With two dimensions the rows keep the order of delivery, so the total stays on top here.
    QVERIFY(sameRows(result->getCells(), {{"__tot__", "50.000000", "", "", "", ""},
                                          {"1", "", "10.000000", "", "", ""},
                                          {"2", "", "", "90.000000", "", ""}}));
  }

  void builderCopiesOptionsAndKinds() {
    auto person = namedEntity("PERSON");
    FakeVariable income(person.get(), "INCOME", "Income");
    FakeOutput sum("S1", OUTPUT_TYPE_TABLE, TABLE_METHOD_SUM, 0);
    sum.vars = {&income};
    OutputResultBuilder builder;
    std::unique_ptr<OutputResult> result(builder.buildOutputResult(&sum, nullptr, {0, 1, 2, 3}, 0));
    QVERIFY(result != nullptr);
    QCOMPARE(result->getTitle(), std::string("S1"));
    QCOMPARE(result->getUniverse(), std::string("All Database"));
    // The types with a name run from 0 to 7, so a sum falls outside them: the record exists and
    // carries its title, but has no rows, columns or keys.
    QVERIFY(result->getType() < 0 || result->getType() > 7);
    QVERIFY(result->getCells().empty() && result->getDimensionNames().empty() && result->getRowKeys().empty());
    // Options that were not set stay empty in the record instead of holding defaults.
    QVERIFY(!result->getSortBy() && !result->getTally() && !result->getWeight() && !result->getFilter() &&
            !result->getOutputFile() && !result->getSavePath() && !result->getUniverseFilter());

    FakeOutput scalar("S2", OUTPUT_TYPE_TABLE, TABLE_METHOD_AVERAGE, 0);
    scalar.vars = {&income};
    scalar.options().title = "Mean income";
    scalar.options().sort = TVorOutputSortConfig(OUTPUT_SORT_DESCENDING, "INCOME", std::nullopt);
    scalar.options().weighting = TVorOutputWeightConfig(OUTPUT_WEIGHT_MODE_TALLY, OUTPUT_WEIGHT_VARIABLE, "W", -1);
    scalar.options().outputFile =
        TVorOutputFileConfig("out.xlsx", OUTPUT_FILE_DEFAULT, OUTPUT_FILE_APPEND, OUTPUT_MODE_TABLE);
    scalar.options().save = "saved.csv";
    fillColumns(*scalar.data, {{"value", "value", "", 2, {"12.5"}}}, VAR_TYPE_REAL);
    result.reset(builder.buildOutputResult(&scalar, nullptr, {0, 1, 2, 3}, 0));
    QVERIFY(result != nullptr);
    QCOMPARE(result->getTitle(), std::string("Mean income"));
    QVERIFY(sameTexts(result->getDimensionNames(), {"PERSON.INCOME", "Average"}));
    // Without a dimension there is no key to head the row, and the fixed text "Value" takes its
    // place.
    QVERIFY(sameRows(result->getCells(), {{"Value", "12.500000"}}));
    // The sort above was given std::nullopt as its last argument; the record holds -1 as the
    // count.
    QCOMPARE(result->getSortBy()->count, -1);
    QVERIFY(!result->getSortBy()->ascending);
    // The weighting mode decides which field is filled: in tally mode the variable W goes to the
    // tally, and the weight stays empty.
    QCOMPARE(*result->getTally(), std::string("W"));
    QVERIFY(!result->getWeight());
    QCOMPARE(result->getOutputFile()->kind, 2);
    QCOMPARE(result->getOutputFile()->overwrite, 2);
    QCOMPARE(*result->getSavePath(), std::string("saved.csv"));

    FakeOutput list("L1", OUTPUT_TYPE_TABLIST, TABLE_METHOD_TABLIST, 1);
    fillColumns(*list.data, {{"code", "Code", "", 0, {"01", "02"}},
                             {"label", "Label", "", 1, {"North", "South"}},
                             {"a", "First", "", 2, {"1", "4"}},
                             {"b", "Second", "", 2, {"2", "5"}},
                             {"c", "Third", "", 2, {"3", "6"}}});
    result.reset(builder.buildOutputResult(&list, nullptr, {0, 1, 2, 3}, 0));
    QVERIFY(result != nullptr);
    QCOMPARE(result->getType(), 7);
    QVERIFY(sameTexts(result->getDimensionNames(), {"Label", "First", "Second", "Third"}));
    // Code and label merge into one first column, "01. North", titled after the label, so five
    // fields give four columns.
    QVERIFY(sameRows(result->getCells(), {{"01. North", "1", "2", "3"}, {"02. South", "4", "5", "6"}}));
  }

  // A list of two-dimension tables by the area code: the area column first, then one header group
  // per listed table over its categories; a list without a label field shows the code alone.
  void aTableListOfTwoTablesByTheAreaCode() {
    auto household = namedEntity("HOUSEHOLD");
    auto person = namedEntity("PERSON");
    FakeVariable rooms(household.get(), "ROOMS", "Rooms");
    FakeVariable sex(person.get(), "SEX", "Sex");
    FakeOutput list("L2", OUTPUT_TYPE_TABLIST, TABLE_METHOD_TABLIST, 2);
    list.vars = {&rooms, &sex};
    // Each inner list is one field over both areas. The group name, HOUSEHOLD.ROOMS or PERSON.SEX,
    // ties a field to its listed table.
    fillColumns(*list.data, {{"VORCODE", "Code", "VORGEO", 0, {"01", "02"}},
                             {"VORLABEL", "Province", "VORGEO", 1, {"North", "South"}},
                             {"ROOMS_0", "1", "HOUSEHOLD.ROOMS", 3, {"3", "5"}},
                             {"ROOMS_1", "2", "HOUSEHOLD.ROOMS", 3, {"4", "null"}},
                             {"ROOMS_2", "3", "HOUSEHOLD.ROOMS", 3, {"6", "1"}},
                             {"SEX_0", "Male", "PERSON.SEX", 3, {"47", "67"}},
                             {"SEX_1", "Female", "PERSON.SEX", 3, {"47", "56"}}});
    OutputResultBuilder builder;
    std::unique_ptr<OutputResult> result(builder.buildOutputResult(&list, nullptr, {0, 1, 2, 3}, 0));
    QVERIFY2(result != nullptr, builder.errorText().c_str());
    QVERIFY(sameTexts(result->getDimensionNames(), {"Province", "1", "2", "3", "Male", "Female"}));
    // The null in the second area's ROOMS_1 reads "0" here, whereas an area list shows "-" for it.
    QVERIFY(sameRows(result->getCells(),
                     {{"01. North", "3", "4", "6", "47", "47"}, {"02. South", "5", "0", "1", "67", "56"}}));
    // One size per listed table, its number of categories: 3 for ROOMS and 2 for SEX.
    QCOMPARE(result->getDimensionSizes(), (std::vector<std::int32_t>{3, 2}));
    QVERIFY(sameTexts(result->getRowKeys(), {"HOUSEHOLD.ROOMS", "PERSON.SEX"}));

    std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(result.get()));
    const ResultCellRows header = grid->getHeaderRows();
    QCOMPARE(header.size(), std::size_t{2});
    std::vector<std::string> top;
    std::vector<std::pair<std::int32_t, std::int32_t>> spans;
    for (const ResultCell& cell : header[0]) {
      top.push_back(cell.getText());
      spans.push_back(cell.getSpan());
    }
    QVERIFY(sameTexts(top, {"Province", "HOUSEHOLD.ROOMS", "PERSON.SEX"}));
    // A span is columns, then rows. The area title reaches down through both header rows, and each
    // variable covers its own categories.
    QCOMPARE(spans, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 2}, {3, 1}, {2, 1}}));
    // 3 + 2 category titles; the area column is not repeated, because its cell above already
    // covers this row.
    QCOMPARE(header[1].size(), std::size_t{5});

    const ResultTable table = buildResultTable(2, 0, result.get(), grid->getHeaderRows(), false, false);
    QCOMPARE(table.dimensionCount, 2);
    QVERIFY(table.ofVariable.isEmpty());
    QVERIFY(table.byVariables.isEmpty());
    QCOMPARE(table.cells.size(), std::size_t{2});
    // Both areas have values other than zero, so the body without empty rows loses nothing.
    QCOMPARE(table.cellsNoZeros.size(), std::size_t{2});

    FakeOutput bare("L3", OUTPUT_TYPE_TABLIST, TABLE_METHOD_TABLIST, 2);
    bare.vars = {&sex};
    // A single area field and no label field: the code stands alone, without the point that would
    // join it to a label, and the title comes from that field.
    fillColumns(*bare.data, {{"PROV", "PROV value", "group", 2, {"1"}},
                             {"SEX_0", "Male", "PERSON.SEX", 3, {"47"}},
                             {"SEX_1", "Female", "PERSON.SEX", 3, {"46"}}});
    result.reset(builder.buildOutputResult(&bare, nullptr, {0, 1, 2, 3}, 0));
    QVERIFY2(result != nullptr, builder.errorText().c_str());
    QVERIFY(sameTexts(result->getDimensionNames(), {"PROV value", "Male", "Female"}));
    QVERIFY(sameRows(result->getCells(), {{"1", "47", "46"}}));
    QCOMPARE(result->getDimensionSizes(), (std::vector<std::int32_t>{2}));
  }

  void aResultThatCannotBeBuiltIsReportedByName() {
    struct Broken : FakeOutput {
      Broken() : FakeOutput("BAD", OUTPUT_TYPE_TABLE, TABLE_METHOD_FREQUENCY, 1) {}
      // Stands for an engine output that fails while it is being read.
      TVorDataset* dataset() override { throw std::runtime_error("no dataset"); }
    } broken;
    OutputResultBuilder builder;
    // The exception must not leave the builder: it becomes a null result, and errorText gives the
    // output's name before the message. A caller has to test the pointer first.
    QVERIFY(builder.buildOutputResult(&broken, nullptr, {0, 1, 2, 3}, 0) == nullptr);
    QCOMPARE(builder.errorText(), std::string("BAD: no dataset"));
  }

  // The records and their display tables do not depend on the numeric locale.
  void sameTextsUnderASpanishLocale() {
    // Runs the whole path, from the engine's output through record and grid to the display table,
    // and dumps both ends as text, so that a locale-dependent conversion in one of them shows up
    // as a difference.
    auto build = [] {
      SexCount table({10, 30, 60});
      table.output.options().title = "Sex";
      OutputResultBuilder builder;
      std::unique_ptr<OutputResult> result(builder.buildOutputResult(&table.output, nullptr, {0, 1, 2, 3}, 1));
      std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(result.get()));
      const ResultTable shown = buildResultTable(2, 2, result.get(), grid->getHeaderRows(), false, false);
      return dumpRecord(*result) + dumpTable(shown);
    };
    const std::string classic = build();
    // Makes sure that the dump holds a decimal number; without one the two dumps could be equal
    // under a decimal comma as well.
    QVERIFY(classic.find("30.000000") != std::string::npos);
    // Copied into a string because setlocale returns a pointer to storage that its next call may
    // overwrite.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // The condition itself switches the locale, so it has to come after the classic dump and
    // before the Spanish one.
    VORX_NEED(std::setlocale(LC_ALL, "es_ES.UTF-8") != nullptr, "es_ES.UTF-8 is not generated here (scripts/install-deps generates it)");
    const std::string spanish = build();
    // Restored before the comparison: a failing QCOMPARE returns at once and would leave the
    // Spanish locale to the tests that follow.
    std::setlocale(LC_ALL, before.c_str());
    QCOMPARE(spanish, classic);
  }
};

// The class with Q_OBJECT is defined in a .cpp, so the code that moc generates for it has to be
// included below the class.
VORX_GUI_TEST_MAIN(ResultReadersTest)
#include "result_readers_test.moc"
