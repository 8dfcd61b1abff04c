// The JSON documents of tables and area lists over hand-built outputs: member order, dimensions
// and cells, and answers that never fail.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/messages.h"
#include "output/exporters.h"
#include "output_fixtures.h"
#include "vorengine/exporter.h"
#include "vorengine/output_json.h"
#include "vorengine/rundef.h"

namespace {

using nlohmann::ordered_json;
using vortest::SetVariable;

// ordered_json keeps members in the order they were added, so comparing this list checks their
// order as well as their presence. Plain nlohmann::json would sort them.
std::vector<std::string> keys(const ordered_json& object) {
  std::vector<std::string> out;
  for (const auto& item : object.items()) out.push_back(item.key());
  return out;
}

// An empty list gives 1, the one cell of a table without dimensions.
size_t product(const ordered_json& dimensions) {
  size_t n = 1;
  for (const auto& d : dimensions) n *= d["values"].size();
  return n;
}

class JsonExport : public ::testing::Test {
 protected:
  // The message tables are filled before any test body runs, since the expected banner is looked
  // up through messageText(). The dictionary is named by a path so that the documents can show
  // what they keep of it.
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
    world_.dictionary.setName("/data/census/Census.vxdb");
    world_.dictionary.setLabel("Small census");
  }
  vortest::PrinterWorld world_;
};

TEST_F(JsonExport, TableDocumentListsEveryValueWithALabelAndMapsTheCells) {
  // Only code 1 has a label. Code 2 occurs in the data, so it must still be listed, with an empty
  // label in the matching position.
  SetVariable* sex = world_.variable("SEX", VAR_TYPE_INTEGER, "Sex", {{"1", "Male"}});
  SetVariable* walls = world_.variable("WALLS", VAR_TYPE_STRING, "Walls");
  // Three records cover three of the four combinations of SEX and WALLS; nothing is tallied for 2
  // and brick.
  auto table = vortest::tallied("t", TABLE_METHOD_FREQUENCY, {sex, walls},
                                {{"1", "adobe"}, {"1", "brick"}, {"2", "adobe"}});
  table->options().title = "Title";
  table->options().filter = "PERSON.AGE > 3";
  // The run and the table have different filters, so a mix-up would show: the run's goes to
  // universe and the table's to filter.
  TVorRunDef runDef;
  runDef.filterExpression = "PERSON.AGE > 1";
  runDef.filterLabel = "Adults";
  const ordered_json doc = vor::json::table_to_json_ex(&world_.dictionary, &runDef, table.get());

  EXPECT_EQ(keys(doc), (std::vector<std::string>{"name", "date", "type", "file", "header", "metadata", "data"}));
  EXPECT_EQ(doc["type"], "FREQUENCY");
  EXPECT_EQ(doc["file"], "t.json");
  EXPECT_EQ(keys(doc["header"]), (std::vector<std::string>{"banner", "footer"}));
  EXPECT_EQ(doc["header"]["banner"], vor::messageText("vortab.banner"));
  EXPECT_EQ(keys(doc["metadata"]),
            (std::vector<std::string>{"title", "dictionary", "universe", "filter", "selection", "dimensions"}));
  // Only the last part of the dictionary's path is given. A brace list made of pairs that start
  // with a string becomes an object, whose members are compared in order.
  EXPECT_EQ(doc["metadata"]["dictionary"], (ordered_json{{"name", "Census.vxdb"}, {"label", "Small census"}}));
  // The run's filter contributes its label only; the name stays empty even though an expression is
  // set.
  EXPECT_EQ(doc["metadata"]["universe"], (ordered_json{{"name", ""}, {"label", "Adults"}}));
  EXPECT_EQ(doc["metadata"]["filter"], (ordered_json{{"name", "PERSON.AGE > 3"}, {"label", ""}}));
  EXPECT_EQ(doc["metadata"]["selection"], (ordered_json{{"name", "All database"}, {"label", ""}}));
  const auto& dims = doc["metadata"]["dimensions"];
  ASSERT_EQ(dims.size(), 2u);
  EXPECT_EQ(keys(dims[0]), (std::vector<std::string>{"name", "label", "type", "group", "alias", "total", "values", "labels"}));
  EXPECT_EQ(dims[0]["values"], (ordered_json{1, 2}));
  EXPECT_EQ(dims[0]["labels"], (ordered_json{"Male", ""}));
  EXPECT_EQ(dims[1]["values"], (ordered_json{"adobe", "brick"}));
  EXPECT_EQ(dims[1]["total"], 2);
  EXPECT_EQ(dims[1]["type"], "string");
  EXPECT_EQ(doc["data"].size(), product(dims));
  // The combination without records is null, not 0, and keeps its place, so positions in data
  // still follow from the dimensions.
  EXPECT_EQ(doc["data"], (ordered_json{1, 1, 1, nullptr}));

  // Asked of the output itself: the dictionary, no universe.
  vor::registerJsonExporter();
  const auto own = ordered_json::parse(table->toJson());
  // The register outlives this test, so it is emptied as soon as the text has been made.
  vor::exporterRegisterClear();
  EXPECT_FALSE(own["metadata"].contains("universe"));
  EXPECT_EQ(own["metadata"]["selection"]["name"], "All database");
}

TEST_F(JsonExport, ScalarsRealsAndBadValuesStillAnswer) {
  // No dimension: the one element is the total, also for a table arithmetic result.
  std::unique_ptr<TVorOutputInternal> scalar(TVorOutputInternal::makeScalarOutput(nullptr, 7));
  scalar->setName("op");
  scalar->setMethod(TABLE_METHOD_TABOP);
  scalar->setType(OUTPUT_TYPE_TABOP);
  scalar->finish(nullptr);
  // Both the dictionary and the run definition may be null; the document then leaves out the
  // dictionary member.
  const ordered_json doc = vor::json::table_to_json_ex(nullptr, nullptr, scalar.get());
  EXPECT_EQ(doc["type"], "TABOP");
  EXPECT_FALSE(doc["metadata"].contains("dictionary"));
  EXPECT_EQ(doc["metadata"]["dimensions"], ordered_json::array());
  // The braces make an array of one element. nlohmann treats 7 and 7.0 as equal, so this checks
  // the value and not how the number is stored.
  EXPECT_EQ(doc["data"], (ordered_json{7.0}));

  // Real cells stay numbers; NaN becomes null; an invalid label is replaced when serialised.
  SetVariable* x = world_.variable("X", VAR_TYPE_REAL);
  SetVariable* k = world_.variable("K", VAR_TYPE_INTEGER, "bad \xFF label", {{"1", "caf\xE9"}});
  // X is averaged and K is the only dimension. The record with nan adds neither a cell nor the
  // value 3 to K, which leaves two values and two cells.
  auto average = vortest::tallied("avg", TABLE_METHOD_AVERAGE, {x, k}, {{"2.5", "1"}, {"3", "2"}, {"nan", "3"}});
  vor::registerJsonExporter();
  auto exporter = vor::createExporter("JSON");
  const std::vector<char> bytes = exporter->exportToBuffer(average.get(), false);
  vor::exporterRegisterClear();
  const std::string text(bytes.begin(), bytes.end());
  // The document is indented by two spaces, not written on one line.
  EXPECT_EQ(text.substr(0, 4), "{\n  ");
  // The parser throws on invalid UTF-8, so getting past this already shows that the bad bytes in
  // the labels were replaced.
  const auto parsed = ordered_json::parse(text);
  EXPECT_EQ(parsed["metadata"]["dimensions"][0]["values"], (ordered_json{1, 2}));
  EXPECT_EQ(parsed["data"], (ordered_json{2.5, 3.0}));
  // Only the bad byte E9 is exchanged, for the three bytes of U+FFFD, and the rest of the label
  // stays.
  EXPECT_EQ(parsed["metadata"]["dimensions"][0]["labels"][0], "caf\xEF\xBF\xBD");
}

TEST_F(JsonExport, AreaListDocumentWithGroupsColumnsAndRows) {
  SetVariable* sex = world_.variable("SEX", VAR_TYPE_INTEGER, "Sex");
  SetVariable* name = world_.variable("NAME", VAR_TYPE_STRING, "Name");
  name->setSize(12);
  // The dictionary finds the group variable by its full name; NAME sizes nothing here.
  for (auto& variable : world_.variables) world_.person->addVariable(variable.release());
  // The loop has passed ownership of each variable to the entity, leaving empty pointers here. The
  // objects themselves did not move, so sex and name remain valid.
  world_.variables.clear();
  // The group's label and type can only be found if this lookup works, so the test stops here
  // otherwise.
  ASSERT_EQ(world_.dictionary.findVariable("PERSON.SEX"), sex);
  using M = std::map<std::string, TVorDatasetFieldMetadata::value_type>;
  // Four group texts occur. PERSON.SEX appears on two columns and must give one group, PERSON.GONE
  // names no variable, and vorgeo and the empty text give no group.
  std::unique_ptr<TVorDataset, void (*)(TVorDataset*)> dataset(
      vortest::listDataset(
          {{"vorcode", "VOROCODE", "vorgeo", VAR_TYPE_STRING, 0, {}},
           {"name_0", "Name", "", VAR_TYPE_STRING, 2, M{{"arealist.variable", static_cast<void*>(name)}}},
           {"sex_1_1", "1", "PERSON.SEX", VAR_TYPE_REAL, 3, M{{vor::kArealistDecimalsKey, std::int64_t{2}}}},
           {"sex_2_2", "2", "PERSON.SEX", VAR_TYPE_REAL, 3, {}},
           {"gone_3_1", "1", "PERSON.GONE", VAR_TYPE_INTEGER, 3, {}},
           {"flag_4", "Flag", "", VAR_TYPE_BOOLEAN, 2, {}}},
          {{"11", "Ana", "1.5", "null", "4", "1"}, {"12", "Jos\xE9", "null", "2", "null", "0"}}),
      [](TVorDataset* d) { d->release(); });
  TVorOutputInternal list(&world_.dictionary);
  list.setName("L");
  list.setType(OUTPUT_TYPE_AREALIST);
  list.setMethod(TABLE_METHOD_AREALIST);
  list.setEntity(world_.person);
  list.options().decimals = 1;
  list.setDataset(dataset.get());
  const ordered_json doc = vor::json::arealist_to_json_ex(&world_.dictionary, nullptr, &list);
  EXPECT_EQ(doc["type"], "AREALIST");
  // Without a run definition or a filter on the list, the universe and filter members are absent,
  // not empty.
  EXPECT_EQ(keys(doc["metadata"]), (std::vector<std::string>{"title", "dictionary", "selection", "entity", "key",
                                                              "groups", "columns"}));
  EXPECT_EQ(doc["metadata"]["entity"], "PERSON");
  EXPECT_EQ(doc["metadata"]["key"], "VORCODE");
  // One group per distinct group text; an unknown variable gives its name only.
  EXPECT_EQ(doc["metadata"]["groups"],
            (ordered_json{{{"name", "PERSON.SEX"}, {"label", "Sex"}, {"type", "integer"}, {"group", ""}, {"alias", ""},
                           {"decimals", 1}},
                          {{"name", "PERSON.GONE"}}}));
  const auto& columns = doc["metadata"]["columns"];
  ASSERT_EQ(columns.size(), 6u);
  EXPECT_EQ(keys(columns[0]), (std::vector<std::string>{"name", "label", "type", "group", "source"}));
  EXPECT_EQ(columns[2], (ordered_json{{"name", "sex_1_1"}, {"label", "1"}, {"type", "real"}, {"group", "PERSON.SEX"},
                                      {"source", "category"}, {"decimals", 2}}));
  // The column has no decimals key of its own, and the list's setting of 1 is not filled in for
  // it.
  EXPECT_FALSE(columns[3].contains("decimals"));
  // Rows are numbered from 1 and null cells stay in place. Booleans appear as 1 and 0. The text
  // that is not UTF-8 is already replaced in the document as built, before anything is serialised.
  EXPECT_EQ(doc["data"],
            (ordered_json{{{"rowNum", 1}, {"values", {"11", "Ana", 1.5, nullptr, 4, 1}}},
                          {{"rowNum", 2}, {"values", {"12", "****invalid****", nullptr, 2.0, nullptr, 0}}}}));

  // A table list is an area-list document too; without a dictionary groups give names only.
  list.setType(OUTPUT_TYPE_TABLIST);
  // The same list is used with only its type changed, and the document still calls itself
  // AREALIST.
  const ordered_json bare = vor::json::arealist_to_json_ex(nullptr, nullptr, &list);
  EXPECT_EQ(bare["type"], "AREALIST");
  EXPECT_EQ(bare["metadata"]["groups"], (ordered_json{{{"name", "PERSON.SEX"}}, {{"name", "PERSON.GONE"}}}));
  // The entity set on the list is not named when no dictionary is passed.
  EXPECT_EQ(bare["metadata"]["entity"], "");
}

}  // namespace
