// The generated census read back the way the engine reads it: the JSON dictionaries, the creation
// configurations, the CSPro dictionary and data through the built-in source, the lookup files.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "censusgen_run.h"
#include "datasource/create_metadata.h"
#include "datasource/cspro_datasource.h"
#include "foundation/messages.h"
#include "scratch_dir.h"
#include "storage/load_state.h"
#include "vorengine/creation_info.h"
#include "vorengine/datasource.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/validation_context.h"
#include "vorengine/variable.h"

namespace {

using censusgen_test::generate;
using censusgen_test::lines;
using censusgen_test::split;

// Generates one census of 2,000 persons with a fixed seed before the suite's first test and shares
// its folder between the tests. They only read from it, so they can run alone or in any order; a
// test that wrote there would change what the others see. A test that needs other generator
// options makes a ScratchDir of its own, as the deaths test below does.
class CensusgenFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    vor::init_error_table();
    folder_ = new ScratchDir;
    generate(folder_->path(), "--persons 2000 --seed 7");
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static std::string path(const std::string& name) { return folder_->path(name); }

  // Reads the description afresh on each call. Invalid content fails the test but does not end it,
  // since EXPECT_TRUE carries on, so callers assert that the result is not null before using it.
  static std::shared_ptr<TVorDictionary> dictionary(const std::string& kind) {
    _validation_context context;
    auto read = vor::readDictionary(path("dictionary-" + kind + ".json"), &context, true);
    EXPECT_TRUE(context.valid()) << kind << ": " << (context.valid() ? "" : context.errors().front());
    return read;
  }

  static ScratchDir* folder_;
};

ScratchDir* CensusgenFiles::folder_ = nullptr;

TEST_F(CensusgenFiles, DictionariesReadAsTheSameHierarchy) {
  for (const std::string kind : {"cspro", "csv", "spss"}) {
    SCOPED_TRACE(kind);
    const auto read = dictionary(kind);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->root()->name(), "COUNTRY");

    // Listed from the root's child downwards, because the loop steps from parent to child. An
    // empty label stands for an entity without a label variable. The size covers that level's own
    // digits: a municipality has 3 here, while its key in the lookup file, such as 01001, puts the
    // 2 of its province in front.
    struct Level {
      std::string entity;
      std::string code;
      int size;
      std::string label;
    } levels[] = {{"PROVINCE", "PROV", 2, "PROVNAME"},
                  {"MUNICIPALITY", "MUNI", 3, "MUNINAME"},
                  {"HOUSEHOLD", "HH", 5, ""},
                  {"PERSON", "PERSNO", 2, ""}};
    TVorEntity* parent = read->root().get();
    for (const auto& level : levels) {
      // Exactly one child rules out an extra entity, and the assertion must come before front(),
      // which is undefined on an empty list.
      ASSERT_EQ(parent->children().size(), 1u) << parent->name();
      TVorEntity* entity = parent->children().front();
      EXPECT_EQ(entity->name(), level.entity);
      EXPECT_TRUE(entity->selectable());
      ASSERT_NE(entity->codeVar(), nullptr) << level.entity;
      // Codes are sized strings in every format, so that stored codes keep their width.
      EXPECT_EQ(entity->codeVar()->name(), level.code);
      EXPECT_EQ(entity->codeVar()->type(), VAR_TYPE_STRING);
      EXPECT_EQ(entity->codeVar()->size(), level.size);
      EXPECT_EQ(entity->labelVar() != nullptr ? entity->labelVar()->name() : "", level.label);
      // FACTOR is a weight of the data, not the entity's automatic weight.
      EXPECT_EQ(entity->weightVar(), nullptr);
      parent = entity;
    }
    EXPECT_TRUE(parent->children().empty());

    // An empty optional is compared too: it requires that the variable declares no such code, so a
    // stray not-applicable or missing code on ROOMS or SEX fails. A label count of 0 likewise
    // requires that there are no value labels.
    struct Special {
      const char* variable;
      eVarType type;
      std::optional<double> notapp;
      std::optional<double> missing;
      std::size_t labels;
    } specials[] = {{"HOUSEHOLD.ROOMS", VAR_TYPE_INTEGER, {}, {}, 0},
                    {"HOUSEHOLD.FACTOR", VAR_TYPE_REAL, -1.0, -2.0, 0},
                    {"PERSON.SEX", VAR_TYPE_INTEGER, {}, {}, 2},
                    {"PERSON.EDUCATION", VAR_TYPE_INTEGER, 8.0, 9.0, 6},
                    {"PERSON.INCOME", VAR_TYPE_REAL, -1.0, -2.0, 2},
                    {"PERSON.LITERATE", VAR_TYPE_BOOLEAN, {}, {}, 2},
                    {"PERSON.NAME", VAR_TYPE_STRING, {}, {}, 0}};
    for (const auto& s : specials) {
      TVorVariable* variable = read->findVariable(s.variable);
      ASSERT_NE(variable, nullptr) << s.variable;
      EXPECT_EQ(variable->type(), s.type) << s.variable;
      EXPECT_EQ(variable->notapp(), s.notapp) << s.variable;
      EXPECT_EQ(variable->missing(), s.missing) << s.variable;
      EXPECT_EQ(variable->valueLabels().size(), s.labels) << s.variable;
    }
  }
}

TEST_F(CensusgenFiles, CreationMetadataNamesEachKindsSource) {
  // The CSPro binding names a record besides the field, because that data mixes household and
  // person records; the rows of the flat files are all of one kind, so the field is enough.
  struct Case {
    std::string kind;
    std::string type;
    std::string file;
    std::string ageBinding;
  } cases[] = {{"cspro", "CSPRO", "census.dcf", R"({"field":"AGE","record":"PERSON"})"},
               {"csv", "CSV", "persons.csv", R"({"field":"AGE"})"},
               {"spss", "SPSS", "persons.sav", R"({"field":"AGE"})"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto read = dictionary(c.kind);
    ASSERT_NE(read, nullptr);
    TVorCreateMetadata metadata(read->metadata());
    EXPECT_EQ(metadata.datasourceType, c.type);
    // For CSPro this is the data dictionary, census.dcf, whereas the creation configuration
    // checked in the next test names the data itself, census.dat. The other two kinds name the
    // same file in both places.
    EXPECT_EQ(metadata.datasourceFile, path(c.file));
    ASSERT_NE(metadata.findLookup("PROVNAME"), nullptr);
    ASSERT_NE(metadata.findLookup("MUNINAME"), nullptr);
    EXPECT_EQ(metadata.findLookup("PROVNAME")->file, path("provinces.txt"));
    EXPECT_EQ(metadata.findLookup("MUNINAME")->separator, ";");
    // Parsing and dumping again drops differences of white space and sorts the keys, so that the
    // comparison is of content and not of how the generator laid out the text.
    EXPECT_EQ(nlohmann::json::parse(read->findVariable("PERSON.AGE")->metadata()).dump(), c.ageBinding);
    EXPECT_EQ(nlohmann::json::parse(read->findVariable("PROVINCE.PROVNAME")->metadata()).dump(),
              R"({"field":"PROVNAME","lookup":true})");
  }
}

TEST_F(CensusgenFiles, ConfigurationsListEveryEntity) {
  for (const std::string kind : {"cspro", "csv", "spss"}) {
    SCOPED_TRACE(kind);
    const std::string file = path("create-" + kind + ".json");
    // The SPSS source exists only once PSPP has run the syntax (interop tests): read the text.
    _validation_context context;
    const auto info = kind == "spss" ? vor::parseCreationInfo(vortest::readFile(file), &context)
                                     : vor::readCreationInfo(file, &context);
    ASSERT_TRUE(context.valid()) << context.errors().front();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->database.name, "census_" + kind);
    EXPECT_EQ(info->database.folder, folder_->path());
    const std::map<std::string, std::string> sources = {
        {"cspro", "census.dat"}, {"csv", "persons.csv"}, {"spss", "persons.sav"}};
    EXPECT_EQ(info->database.sourceFile, path(sources.at(kind)));

    // Turns each entity into its name and the flags that are set, always in the order cmp, sdc,
    // seq, all. One comparison then catches a missing entity, an extra one and a flag wrongly on
    // or off: the root, with none but the last flag, must read "COUNTRY all".
    std::vector<std::string> listed;
    for (const auto& [name, entry] : info->entities) {
      listed.push_back(name + (entry.createCompound ? " cmp" : "") + (entry.createSDC ? " sdc" : "") +
                       (entry.checkSequence ? " seq" : "") + (entry.allVariables ? " all" : ""));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"COUNTRY all", "HOUSEHOLD cmp sdc seq all",
                                                "MUNICIPALITY cmp seq all", "PERSON cmp sdc seq all",
                                                "PROVINCE cmp seq all"}));
  }
}

// Every variable binds to an item of census.dcf, and the data cut by the engine's own source
// holds, person by person, the values of persons.csv: the same text, names without padding.
TEST_F(CensusgenFiles, CsproSourceReadsWhatTheCsvHolds) {
  const auto read = dictionary("cspro");
  ASSERT_NE(read, nullptr);
  TCSProDatasource source;
  ASSERT_TRUE(source.open(path("census.dcf")));
  ASSERT_EQ(source.groupCount(), 2);
  EXPECT_EQ(source.group(0), std::make_tuple(std::string("HOUSEHOLD"), std::string("1")));
  EXPECT_EQ(source.group(1), std::make_tuple(std::string("PERSON"), std::string("2")));
  std::vector<std::unique_ptr<TVorCreateVariableMetadata>> bindings;
  // parseVariableMetadata hands over a raw pointer that the caller owns, hence the unique_ptr. The
  // 14 expected are 4 codes, the 2 area names, ROOMS and FACTOR of the household, and SEX, AGE,
  // EDUCATION, INCOME, LITERATE and NAME of the person.
  read->forEachVariable([&](TVorVariable* variable) {
    bindings.emplace_back(source.parseVariableMetadata(variable, variable->metadata()));
  });
  EXPECT_EQ(bindings.size(), 14u);

  const auto csv = lines(path("persons.csv"));
  ASSERT_GT(csv.size(), 1u);
  const auto header = split(csv.front(), ',');
  ASSERT_TRUE(source.openData(path("census.dat")));
  // Index 0 is the header, so data starts at 1, and the line number in the failure message is row
  // + 1.
  std::size_t row = 1;
  std::int64_t households = 0;
  std::int64_t vacant = 0;
  bool lastWasHousehold = false;
  // The call before the first eof() test brings in the first record. Household records are counted
  // without touching the CSV, which has a row per person; only a person record moves row forward.
  for (source.next(nullptr); !source.eof(); source.next(nullptr)) {
    if (source.currentRecordType() == 1) {
      ++households;
      // Two household records in a row mean that the first had no persons. For record types 1, 1,
      // 2 the count becomes 1, added when the second household is met.
      if (lastWasHousehold) ++vacant;
      lastWasHousehold = true;
      continue;
    }
    lastWasHousehold = false;
    ASSERT_EQ(source.currentRecordType(), 2);
    // Stops before csv is read past its end if the data holds more persons than the CSV; the
    // comparison after the loop catches the opposite case, fewer persons.
    ASSERT_LT(row, csv.size());
    const auto fields = split(csv[row], ',');
    ASSERT_EQ(fields.size(), header.size()) << csv[row];
    for (std::size_t i = 0; i < header.size(); ++i) {
      // Numbers are right-aligned; the name ends its line, so it comes without padding.
      std::string value = source.fieldByName(header[i])->asString();
      // A value made of blanks alone gives npos, and erase(0, npos) empties it, so a blank number
      // equals the empty field of the CSV.
      value.erase(0, value.find_first_not_of(' '));
      ASSERT_EQ(value, fields[i]) << "column " << header[i] << " of CSV line " << row + 1;
    }
    ++row;
  }
  EXPECT_EQ(row, csv.size());
  EXPECT_EQ(row - 1, 2000u);
  // About four persons to a household, a few of them vacant (in the CSPro data only).
  EXPECT_GT(households, 400);
  // 2,000 persons at about four each make some 500 occupied households. The vacant ones are
  // counted as well, and the bounds leave room for them and for the random sizes.
  EXPECT_LT(households, 650);
  EXPECT_GT(vacant, 0);
}

TEST_F(CensusgenFiles, LookupFilesNameEveryArea) {
  // The first name contains the separator itself: the text after the code must come back whole,
  // not cut at its semicolon. The accented names check that their bytes survive the reading.
  struct Case {
    std::string file;
    std::size_t areas;
    std::string code;
    std::string name;
  } cases[] = {{"provinces.txt", 20, "02", "Lagos; Ribera Este"},
               {"provinces.txt", 20, "04", "Río Claro"},
               {"municipalities.txt", 40, "01001", "San Álamo"}};
  for (const auto& c : cases) {
    TVorCreteVariableRuntimeData state;
    vor::readLookupFile(state, TVorLookupEntry{"NAME", "", path(c.file), ";"});
    // The size is checked before the lookup by code, because operator[] adds an empty entry for a
    // code that is absent.
    EXPECT_EQ(state.lookupValues.size(), c.areas) << c.file;
    EXPECT_EQ(state.lookupValues[c.code], c.name) << c.file;
  }
}

// Test populations depend on them: the declared codes and blanks occur, and so do vacant
// households (checked above).
TEST_F(CensusgenFiles, DeclaredCodesAndBlanksOccur) {
  const auto csv = lines(path("persons.csv"));
  const auto header = split(csv.front(), ',');
  // Collects the distinct values of each column, blanks included, as the empty string.
  std::map<std::string, std::set<std::string>> seen;
  std::set<std::string> nonAscii;
  for (std::size_t row = 1; row < csv.size(); ++row) {
    const auto fields = split(csv[row], ',');
    for (std::size_t i = 0; i < header.size(); ++i) {
      seen[header[i]].insert(fields[i]);
      // The unsigned type matters: where char is signed, bytes from 0x80 up are negative and the
      // test below would never be true.
      for (const unsigned char ch : fields[i]) {
        if (ch >= 0x80) nonAscii.insert(header[i]);
      }
    }
  }
  for (const auto& [column, value] : std::vector<std::pair<std::string, std::string>>{
           {"EDUCATION", ""}, {"EDUCATION", "8"}, {"EDUCATION", "9"}, {"INCOME", ""},
           {"INCOME", "-2.00"}, {"FACTOR", ""}, {"LITERATE", "0"}, {"LITERATE", "1"}}) {
    // A set holds a value at most once, so count is 1 or 0. A column missing from the header gives
    // an empty set and fails here in the same way. The brackets make a blank value visible in the
    // message.
    EXPECT_EQ(seen[column].count(value), 1u) << column << " never holds [" << value << "]";
  }
  // Equality, unlike the checks above, also forbids anything else: no blank and no third code.
  EXPECT_EQ(seen["SEX"], (std::set<std::string>{"1", "2"}));
  EXPECT_EQ(nonAscii, std::set<std::string>{"NAME"});
}

}  // namespace

namespace {

// With deaths in place of persons the descriptions change with them.
TEST(CensusgenDeaths, DescriptionsNameTheDeathEntity) {
  vor::init_error_table();
  ScratchDir folder;
  generate(folder.path(), "--persons 3000 --members deaths");
  for (const std::string kind : {"cspro", "csv", "spss"}) {
    SCOPED_TRACE(kind);
    _validation_context context;
    const auto read = vor::readDictionary(folder.path("dictionary-" + kind + ".json"), &context, true);
    ASSERT_TRUE(context.valid()) << context.errors().front();
    TVorEntity* death = read->findEntity("DEATH");
    ASSERT_NE(death, nullptr);
    EXPECT_EQ(death->parent()->name(), "HOUSEHOLD");
    EXPECT_EQ(read->findEntity("PERSON"), nullptr);
    ASSERT_NE(death->codeVar(), nullptr);
    EXPECT_EQ(death->codeVar()->name(), "DEATHNO");
    EXPECT_EQ(death->codeVar()->size(), 2);
    EXPECT_EQ(read->findVariable("DEATH.CAUSE")->missing(), std::optional<double>(9.0));

    const auto info = vor::parseCreationInfo(vortest::readFile(folder.path("create-" + kind + ".json")), &context);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->entities.count("DEATH"), 1u);
    EXPECT_TRUE(info->entities.at("DEATH").createSDC);
    EXPECT_EQ(info->entities.count("PERSON"), 0u);
  }
  TCSProDatasource source;
  ASSERT_TRUE(source.open(folder.path("census.dcf")));
  // The deaths take over the persons' place as the second group, with the same record code.
  EXPECT_EQ(source.group(1), std::make_tuple(std::string("DEATH"), std::string("2")));
  const auto read = vor::readDictionary(folder.path("dictionary-cspro.json"), nullptr, true);
  int bound = 0;
  read->forEachVariable([&](TVorVariable* variable) {
    // The binding is released at once, since the test needs just to see each variable parsed
    // against census.dcf. There are 11, against 14 with persons.
    delete source.parseVariableMetadata(variable, variable->metadata());
    ++bound;
  });
  EXPECT_EQ(bound, 11);
}

}  // namespace
