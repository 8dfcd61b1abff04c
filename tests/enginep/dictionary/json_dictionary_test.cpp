/*
 * Checks the way of a dictionary between a JSON document and its tree of entities and variables,
 * and the exact messages for documents that are refused. Most tests write a text into a folder of
 * their own, read it back with readDictionary and compare the tree or the errors. The validation
 * context decides how faults are told: schema and reader faults are collected in it, or thrown
 * when it is null. Files that are no JSON, nest too deeply, are missing or have a wrong extension
 * throw even with a context. Further tests cover what a write loses and who owns the result.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "census.h"
#include "dictionary/json_dictionary.h"
#include "foundation/json_schema.h"
#include "storage/dictionary_vbfx.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/variable_vbfx.h"
#include "vorengine/entity_internal.h"
#include "vorengine/schemas.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

namespace fs = std::filesystem;
using ordered_json = nlohmann::ordered_json;

namespace {

// Gives each test an empty folder named after it, so that tests running side by side do not share
// files.
class JsonDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    dir_ = fs::temp_directory_path() /
           ("vor-jsondict-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the path is handed to a reader. A second write under the same name replaces the
    // first.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  fs::path dir_;
};

TEST_F(JsonDictionary, CensusReadsIntoTheContainerClasses) {
  // The expected values below are those of the census document, so a change to that document must
  // be matched here.
  auto dict = vortest::readCensus();
  EXPECT_EQ(dict->name(), "census");
  EXPECT_EQ(dict->label(), "Synthetic census");
  EXPECT_EQ(dict->author(), "Vortab tests");
  EXPECT_EQ(dict->created(), "20260101");
  EXPECT_EQ(dict->updated(), "20260102");
  EXPECT_EQ(dict->type(), "VBFX");
  EXPECT_EQ(dict->fileName(), vortest::censusPath());
  // The casts check the concrete classes, since the type name alone would not show that the reader
  // built the container variants.
  EXPECT_NE(dynamic_cast<TVorDictionaryVbfx*>(dict.get()), nullptr);
  // Metadata is kept re-indented.
  EXPECT_EQ(dict->metadata(), "{\n  \"datasource\": {\n    \"file\": \"census.dat\",\n    \"type\": \"CSPRO\"\n  }\n}");

  auto* root = dict->root().get();
  EXPECT_TRUE(root->selectable());  // absent on the root: selectable
  auto* household = dict->findEntity("HOUSEHOLD");
  EXPECT_NE(dynamic_cast<TVorEntityInternalVbfx*>(household), nullptr);
  EXPECT_NE(dynamic_cast<TVorEntityVirtual*>(dict->findEntity("HHINCOME")), nullptr);
  EXPECT_FALSE(dict->findEntity("PERSON")->selectable());  // absent below the root: not selectable
  EXPECT_EQ(household->codeVar(), dict->findVariable("HHNUM"));
  EXPECT_EQ(household->weightVar(), dict->findVariable("WEIGHT"));
  EXPECT_EQ(household->labelVar(), nullptr);
  EXPECT_EQ(household->alias(), "HH");
  EXPECT_EQ(household->documentation(), "One dwelling unit.");
  EXPECT_EQ(dict->findEntity("PROVINCE")->labelVar()->name(), "PROVNAME");

  struct VariableCase {
    const char* name;
    eVarType type;
    int size;
    std::optional<double> notapp, missing;
    std::vector<std::pair<double, double>> ranges;
  } variables[] = {
      {"PROV", VAR_TYPE_STRING, 2, {}, {}, {}},
      {"WEIGHT", VAR_TYPE_REAL, -1, {}, -1.5, {}},
      {"OWNER", VAR_TYPE_BOOLEAN, -1, {}, {}, {}},
      {"INCOME", VAR_TYPE_REAL, -1, -2.0, -1.0, {{0, 100000}}},
      {"AGE", VAR_TYPE_INTEGER, -1, 998.0, 999.0, {{0, 120}, {998, 999}}},
  };
  // A size of -1 means that none is set; of these variables only the string has one.
  // Not-applicable and missing values stay empty unless the document gives them, and are held as
  // doubles for integer variables too.
  for (const auto& c : variables) {
    auto* v = dynamic_cast<TVorVariableInternal*>(dict->findVariable(c.name));
    ASSERT_NE(v, nullptr) << c.name;
    EXPECT_EQ(v->type(), c.type) << c.name;
    EXPECT_EQ(v->size(), c.size) << c.name;
    EXPECT_EQ(v->notapp(), c.notapp) << c.name;
    EXPECT_EQ(v->missing(), c.missing) << c.name;
    EXPECT_EQ(v->validRanges(), c.ranges) << c.name;
    EXPECT_FALSE(v->local());
  }
  auto* age = dict->findVariable("AGE");
  EXPECT_EQ(age->tag(), 7);
  EXPECT_EQ(age->alias(), "EDAD");
  // Labels can be looked up by text or by typed value. For a real variable the text carries six
  // decimals, so 1.5 is found as "1.500000".
  EXPECT_EQ(age->valueLabel(std::string("999")), "Not stated");
  EXPECT_NE(dynamic_cast<TVorVariableVbfx<std::int64_t>*>(age), nullptr);
  EXPECT_NE(dynamic_cast<TVorVariableVbfxString*>(dict->findVariable("NAME")), nullptr);
  EXPECT_EQ(dict->findVariable("INCOME")->valueLabel(std::string("1.500000")), "One and a half");
  EXPECT_EQ(dict->findVariable("INCOME")->valueLabel(vor::vor_variant(-1.0)), "Unknown");
  // 3000000000 is above 2147483647, so this label is lost if any step narrows the value to 32
  // bits.
  EXPECT_EQ(dict->findVariable("DWELLID")->valueLabel(vor::vor_variant(std::int64_t{3000000000})),
            "Unregistered");
  EXPECT_EQ(dict->findVariable("NAME")->documentation(), "As written.");
  EXPECT_EQ(dict->findVariable("NAME")->fileName(), "name.col");
  EXPECT_EQ(dict->findVariable("DWELLID")->group(), "ids");
}

TEST_F(JsonDictionary, WriteReadWriteKeepsTheDocument) {
  auto dict = vortest::readCensus();
  // Comparing the two written texts catches any member that the reader drops or the writer
  // changes. The schema check in between makes sure that the writer's output is a document the
  // reader may accept.
  const std::string first = dict->toJson();
  _validation_context ctx;
  vor::validateJsonSchemaText(first, vor::schemas::dictionaryJsonSchema(), &ctx);
  EXPECT_TRUE(ctx.valid()) << (ctx.errors().empty() ? "" : ctx.errors().front());
  auto again = vor::readDictionary(write("again.json", first), &ctx, true);
  ASSERT_TRUE(again && ctx.valid());
  EXPECT_EQ(again->toJson(), first);
  // Large integers must come back as plain digits, without an exponent or a cut to 32 bits.
  EXPECT_EQ(again->findVariable("DWELLID")->valueLabels().front()->value, "3000000000");
}

TEST_F(JsonDictionary, TheListedLossesOfAWriteAndRead) {
  auto dict = vor::newDictionaryEx();
  dict->setName("D");
  TVorEntity* root = dict->createEntity(nullptr);
  // createEntity for the root does not make it the root; setRoot does, and the shared pointer
  // takes ownership.
  dict->setRoot(std::shared_ptr<TVorEntity>(root));
  root->setName("R");
  root->setSelectable(false);
  TVorEntity* e = dict->createEntity(root);
  e->setName("E");
  // Creating a variable does not yet list it under its entity, hence the separate addVariable. The
  // name is set first.
  auto make = [&](const char* name, const char* type) {
    TVorVariableOptions options{{"type", std::string(type)}, {"local", 0}};
    TVorVariable* v = dict->createVariable(options, e);
    v->setName(name);
    e->addVariable(v);
    return v;
  };
  auto* flag = make("FLAG", "boolean");
  flag->setMissing(9.0);
  flag->setNotapp(8.0);
  flag->setSize(3);
  auto* count = make("COUNT", "integer");
  count->setMissing(9.7);  // written as the integer 9
  count->setSize(5);
  count->addValueLabel("1", "one");
  count->addValueLabel("01", "one again");
  auto* text = make("TEXT", "string");
  text->setMissing(1.0);
  text->setSize(12);

  _validation_context ctx;
  auto back = vor::readDictionary(write("losses.json", dict->toJson()), &ctx, true);
  ASSERT_TRUE(back && ctx.valid()) << (ctx.errors().empty() ? "" : ctx.errors().front());
  // The false set on the root is not kept: a root reads back as selectable.
  EXPECT_TRUE(back->root()->selectable());
  // What survives depends on the type. A boolean loses missing, not-applicable and size; an
  // integer keeps its missing value, cut to a whole number, but loses its size; a string keeps its
  // size and loses its missing value.
  auto* flagBack = back->findVariable("FLAG");
  EXPECT_FALSE(flagBack->missing().has_value());
  EXPECT_FALSE(flagBack->notapp().has_value());
  EXPECT_EQ(flagBack->size(), -1);
  auto* countBack = back->findVariable("COUNT");
  EXPECT_EQ(countBack->missing(), 9.0);
  EXPECT_EQ(countBack->size(), -1);
  // "1" and "01" are both the integer 1 once written; the first label stays.
  ASSERT_EQ(countBack->valueLabels().size(), 1u);
  EXPECT_EQ(countBack->valueLabel(std::string("1")), "one");
  EXPECT_FALSE(back->findVariable("TEXT")->missing().has_value());
  EXPECT_EQ(back->findVariable("TEXT")->size(), 12);
}

TEST_F(JsonDictionary, LabelsThatDoNotConvertAreLeftOutWithAWarning) {
  std::ostringstream log;
  // The default logger is shared by the whole process, so the old one is kept and put back after
  // the write.
  auto previous = spdlog::default_logger();
  spdlog::set_default_logger(
      std::make_shared<spdlog::logger>("test", std::make_shared<spdlog::sinks::ostream_sink_st>(log)));
  auto dict = vor::newDictionaryEx();
  TVorEntity* root = dict->createEntity(nullptr);
  dict->setRoot(std::shared_ptr<TVorEntity>(root));
  root->setName("R");
  TVorVariableOptions options{{"type", std::string("integer")}, {"local", 0}};
  TVorEntity* e = dict->createEntity(root);
  e->setName("E");
  TVorVariable* v = dict->createVariable(options, e);
  v->setName("CODE");
  e->addVariable(v);
  v->addValueLabel("abc", "not a number");
  // The largest 64-bit integer is 9223372036854775807, so these twenty nines have no integer form.
  v->addValueLabel("99999999999999999999", "too large");
  v->addValueLabel("12", "twelve");
  const auto doc = ordered_json::parse(dict->toJson());
  // Restored before the first check, because a failing ASSERT leaves the test at once and the
  // replaced logger would go on writing to a stream that no longer exists.
  spdlog::set_default_logger(previous);
  const auto& labels = doc["root"]["entities"][0]["variables"][0]["valueLabels"];
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]["value"], 12);
  // The warning must name the variable with its entity and quote the refused text, so that the
  // label can be found in a large dictionary.
  EXPECT_NE(log.str().find("E.CODE"), std::string::npos) << log.str();
  EXPECT_NE(log.str().find("'abc'"), std::string::npos) << log.str();
  EXPECT_NE(log.str().find("'99999999999999999999'"), std::string::npos) << log.str();
}

// A small valid document with one defect spliced in.
std::string document(const std::string& general, const std::string& rootName,
                     const std::string& entityExtra, const std::string& variables) {
  // The pieces are pasted in as raw text and bring their own commas: general ends with one,
  // entityExtra and variables begin with one. E is always entities/0 and C variables/0, so an
  // added variable is variables/1, the index the schema test expects in its locations.
  return R"({"metadata": {}, )" + general + R"("root": {"name": ")" + rootName +
         R"(", "entities": [{"name": "E", "selectable": true, "codeVar": "C")" + entityExtra +
         R"(, "variables": [{"name": "C", "type": "string", "size": 1})" + variables + "]}]}}";
}

TEST_F(JsonDictionary, ReaderMessagesForDocumentsThatPassTheSchema) {
  struct Case {
    std::string text;
    std::string message;
    bool stillReads;  // collected in the context while reading goes on
  } cases[] = {
      {document(R"("general": {"name": ""}, )", "R", "", ""), "Dictionary [name] is empty", true},
      {document("", "", "", ""), "ROOT [name] is empty", true},
      {document("", "R", R"(, "entities": [{"name": ""}])", ""), "Entity [name] is empty", true},
      {document("", "R", "", R"(, {"name": "", "type": "integer"})"), "Variable 'name' is empty", true},
      {document("", "R", R"(, "labelVar": "nope")", ""), "variable [nope] not found", false},
      {document("", "R", R"(, "weightVar": "W", "entities": [{"name": "K", "variables": [{"name": "W", "type": "real"}]}])", ""),
       "variable [W] not found", false},
      {R"({"metadata": {}, "root": {"name": "R", "entities": [{"name": "E", "selectable": true}]}})",
       "Entity selectable, but not entity code found!", false},
      {document("", "R", "", R"(, {"name": "I", "type": "integer", "valueLabels": [{"value": "7", "label": "x"}]})"),
       "Invalid VL found for variable [I], expected INTEGER found STRING", false},
      {document("", "R", "", R"(, {"name": "D", "type": "real", "valueLabels": [{"value": "7", "label": "x"}]})"),
       "Invalid VL found for variable [D], expected DOUBLE found REAL", false},
      {document("", "R", "", R"(, {"name": "S", "type": "string", "valueLabels": [{"value": 7, "label": "x"}]})"),
       "Invalid VL found for variable [S], expected STRING found NUMBER", false},
      {document("", "R", "", R"(, {"name": "B", "type": "integer", "valueLabels": [{"value": 1e20, "label": "x"}]})"),
       "Invalid VL found for variable [B], value 1e+20 outside the 64-bit integer range", false},
      {document("", "R", "", R"(, {"name": "U", "type": "integer", "valueLabels": [{"value": 9223372036854775808, "label": "x"}]})"),
       "Invalid VL found for variable [U], value 9223372036854775808 outside the 64-bit integer range", false},
  };
  // The schema accepts each of these texts, so the single error comes from the reader. Empty names
  // are noted and reading goes on; unresolved variables, a selectable entity without a code and
  // labels of the wrong kind end it with a null result. A weight variable must belong to the
  // entity itself: W sits in the child K and is not found for E.
  for (const auto& c : cases) {
    const std::string path = write("case.json", c.text);
    // Errors add up in a context, so each case needs a new one to see only its own.
    _validation_context ctx;
    auto dict = vor::readDictionary(path, &ctx, true);
    EXPECT_EQ(ctx.errors(), std::vector<std::string>{c.message}) << c.text;
    EXPECT_EQ(dict != nullptr, c.stillReads) << c.text;
    try {
      // Without a context even the faults that let reading go on become exceptions, with the same
      // text.
      vor::readDictionary(path, nullptr, true);
      ADD_FAILURE() << "expected " << c.message;
    } catch (const vor::exception& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST_F(JsonDictionary, SchemaViolationsAreLinesWithLocations) {
  struct Case {
    std::string text;
    std::vector<std::string> locations;
  } cases[] = {
      {document("", "R", "", R"(, {"name": "T"})"), {"#/root/entities/0/variables/1"}},
      {document("", "R", R"(, "colour": "red")", ""), {"#/root/entities/0"}},
      {document("", "R", "", R"(, {"name": "T", "type": "INTEGER"})"), {"#/root/entities/0/variables/1/type"}},
      {R"({"metadata": {}})", {"#"}},
      {document("", "R", "", R"(, {"name": "T", "type": "real", "metadata": {"range": [{"min": 1}]}, "valueLabels": [{"value": true, "label": "x"}]})"),
       {"#/root/entities/0/variables/1/metadata/range/0", "#/root/entities/0/variables/1/valueLabels/0/value"}},
      {document("", "R", R"(, "entities": [{"name": 5}, {"label": "x"}])", ""),
       {"#/root/entities/0/entities/0/name", "#/root/entities/0/entities/1"}},
  };
  // A missing or unknown member is located at the object that should or does hold it, a wrong
  // value at the value itself. So a variable without a type gives variables/1, but the type
  // "INTEGER", refused for its capitals, gives variables/1/type. Several faults are all listed, in
  // document order.
  for (const auto& c : cases) {
    const std::string path = write("case.json", c.text);
    _validation_context ctx;
    // A schema violation always gives null here, unlike the empty names of the reader test.
    EXPECT_EQ(vor::readDictionary(path, &ctx, true), nullptr) << c.text;
    std::vector<std::string> locations;
    // A line is the location, then ": ", then the message. Only the location is compared, so the
    // wording may change.
    for (const auto& line : ctx.errors()) locations.push_back(line.substr(0, line.find(": ")));
    EXPECT_EQ(locations, c.locations) << c.text;
    try {
      vor::readDictionary(path, nullptr, true);
      ADD_FAILURE() << "expected a schema error";
    } catch (const vor::exception& e) {
      // The exception has room for one violation and carries the last one; for a text with two
      // faults the first is not in it.
      EXPECT_EQ(std::string(e.what()), "Invalid document [" + ctx.errors().back() + "], please check the schema");
    }
  }
}

TEST_F(JsonDictionary, NonJsonAndDeepNestingThrowEvenWithAContext) {
  _validation_context ctx;
  // Named as the file it is, where it breaks, without the parser's own tag.
  const std::string broken = write("broken.json", "{\"root\": ");
  try {
    vor::readDictionary(broken, &ctx, true);
    ADD_FAILURE() << "expected a file that is no JSON";
  } catch (const vor::exception& e) {
    // The text has nine characters, so the input ends at column 10.
    EXPECT_EQ(std::string(e.what()), vor::formatErrorMessage(166, broken,
                                                             "at line 1, column 10: syntax error while parsing value - "
                                                             "unexpected end of input; expected '[', '{', or a literal"));
  }
  std::string deep = R"({"metadata": {}, "root": {"name": "R")";
  // Each entity opens an array and an object, so 300 of them nest 600 levels below the root.
  for (int i = 0; i < 300; ++i) deep += R"(, "entities": [{"name": "E")";
  for (int i = 0; i < 300; ++i) deep += "}]";
  deep += "}}";
  EXPECT_THROW(vor::readDictionary(write("deep.json", deep), &ctx, true), vor::exception);
  // These faults are thrown and leave no trace in the context, so a caller that passes one must
  // still catch exceptions.
  EXPECT_TRUE(ctx.valid());
  // Just inside the limit the validator and the reader recurse without trouble.
  std::string nested = R"({"metadata": {}, "root": {"name": "R")";
  // 126 entities at two levels each, plus the document and the root object, make 254 levels.
  for (int i = 0; i < 126; ++i) nested += R"(, "entities": [{"name": "E)" + std::to_string(i) + "\"";
  for (int i = 0; i < 126; ++i) nested += "}]";
  nested += "}}";
  auto dict = vor::readDictionary(write("nested.json", nested), &ctx, true);
  ASSERT_TRUE(dict && ctx.valid());
  // The root is counted too: 126 + 1.
  EXPECT_EQ(dict->countEntities(), 127);
  try {
    vor::readDictionary((dir_ / "missing.json").string(), &ctx, true);
    ADD_FAILURE() << "expected a missing file";
  } catch (const vor::exception& e) {
    EXPECT_EQ(e.what(), vor::formatErrorMessage(99, (dir_ / "missing.json").string()));
  }
  EXPECT_TRUE(ctx.valid());
}

TEST_F(JsonDictionary, DispatchByExtension) {
  const std::string census = vor::readWholeBinFile(vortest::censusPath());
  _validation_context ctx;
  // The content is the valid census each time, so the file name alone decides. The extension
  // matches in any case.
  EXPECT_NE(vor::readDictionary(write("CENSUS.JSON", census), &ctx, true), nullptr);
  EXPECT_NE(vor::readDictionary(write("census.Json", census), &ctx, true), nullptr);
  // Only the last extension counts, so ".json.bak" is refused. The name ".json" is refused as
  // well: its leading dot begins a file name and not an extension.
  for (const char* name : {"census.json.bak", "census", ".json", "census.vxdb.bak", "census.dicx.bak"}) {
    const std::string path = write(name, census);
    try {
      vor::readDictionary(path, &ctx, true);
      ADD_FAILURE() << "accepted " << name;
    } catch (const vor::exception& e) {
      EXPECT_EQ(std::string(e.what()), "Invalid dictionary extension [" + path + "]");
    }
  }
  EXPECT_TRUE(ctx.errors().empty());
}

TEST_F(JsonDictionary, NotOwnedDictionariesOutliveTheirPointer) {
  // With false as the last argument the pointer does not own the dictionary. Once it is reset the
  // weak pointer has expired, yet the object lives on, and the caller must delete it.
  auto dict = vor::readDictionary(vortest::censusPath(), nullptr, false);
  TVorDictionary* raw = dict.get();
  std::weak_ptr<TVorDictionary> weak = dict;
  dict.reset();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(raw->findEntity("PERSON")->name(), "PERSON");
  delete raw;

  auto owned = vor::readDictionary(vortest::censusPath(), nullptr, true);
  // A count of one shows that the dictionary holds no shared pointer to itself, which would keep
  // it from ever being freed.
  EXPECT_EQ(owned.use_count(), 1);
}

TEST_F(JsonDictionary, NewDictionaryIsAnEmptyContainerDictionary) {
  auto dict = vor::newDictionaryEx();
  EXPECT_EQ(dict->type(), "VBFX");
  EXPECT_NE(std::dynamic_pointer_cast<TVorDictionaryVbfx>(dict), nullptr);
  EXPECT_EQ(dict->root(), nullptr);
  EXPECT_FALSE(dict->isProtected());
  EXPECT_EQ(dict->countEntities(), 0);
  // Writing must work before a root is set: the text still has a root object, with an empty name,
  // and empty metadata.
  const auto doc = ordered_json::parse(dict->toJson());
  EXPECT_EQ(doc["root"]["name"], "");
  EXPECT_EQ(doc["metadata"], ordered_json::object());
}

}  // namespace
