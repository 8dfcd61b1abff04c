// Database creation end to end from a small CSPro census: the files, the report, the read-back,
// and every failure and a cancel leaving nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "create_fake_source.h"
#include "creation_fixture.h"
#include "vorengine/database_creation.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/variable.h"

namespace {

namespace fs = std::filesystem;
using vortest::CensusFixture;

// The files of a folder (names only), empty when the folder does not exist.
std::set<std::string> filesIn(const std::string& folder) {
  std::set<std::string> names;
  // The error_code form of exists does not throw, so a folder that was never created simply gives
  // an empty set.
  std::error_code ec;
  if (!fs::exists(folder, ec)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Reads one whole column of an entity as text. All entities are opened first and closed again
// afterwards, so a test can call this repeatedly on the same dictionary. The entity must exist in
// the dictionary.
std::vector<std::string> textColumn(TVorDictionary& dictionary, const std::string& entity, const std::string& column) {
  dictionary.forEachEntity([](TVorEntity* e) { e->open(); });
  // columnAsString is reached through the internal interface, hence the cast from the public
  // entity type.
  auto* internal = dynamic_cast<TVorEntityInternal*>(dictionary.findEntity(entity));
  auto values = internal->columnAsString(column);
  dictionary.forEachEntity([](TVorEntity* e) { e->close(); });
  return values;
}

using Creation = CensusFixture;


TEST_F(Creation, WritesTheEntityFilesTheContainerAndTheReport) {
  auto dictionary = this->dictionary();
  auto configuration = info();
  std::vector<int> percents;
  // Only the address matters: it is passed as the caller's data pointer and must reach the
  // callback unchanged.
  int marker = 0;
  void* seen = nullptr;
  auto report = vor::createDictionary(
      dictionary, configuration,
      [&](void* data, int, int, int percent, std::shared_ptr<TVorDictionary>) {
        // Returning false lets the creation go on; returning true would cancel it.
        seen = data;
        percents.push_back(percent);
        return false;
      },
      &marker);
  ASSERT_NE(report, nullptr);
  // The names come from the database name "Census" in lower case. Entity files are numbered from
  // 000 in the order of the hierarchy, COUNTRY first and PERSON last. An exact set also catches
  // temporary files left behind.
  EXPECT_EQ(filesIn(output_), (std::set<std::string>{"census.vxdb", "census000.vbfx", "census001.vbfx",
                                                      "census002.vbfx", "census003.vbfx"}));
  ASSERT_FALSE(percents.empty());
  EXPECT_EQ(seen, &marker);
  for (int p : percents) EXPECT_TRUE(p >= 0 && p <= 100) << p;

  // num, ent_var, total, na, mv, file, sdc, cmpcode
  std::vector<std::string> rows;
  report->rewind();
  while (report->next()) {
    std::string row;
    // Joins the first eight columns with bars; an empty cell reads as "null", not as an empty
    // text.
    for (int i = 0; i < 8; ++i) row += (i ? "|" : "") + report->field(i)->asString();
    rows.push_back(row);
  }
  // Entity rows count records, variable rows count values. HOUSEHOLD has 3 records, and its ROOMS
  // row splits them into 2 valid values and 1 not applicable. Variables are numbered under their
  // entity, so 3_2 is the second variable of the third one. The sdc and cmpcode cells are 1 only
  // where info() switches them on: PROVINCE has just the compound code, COUNTRY neither.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "1|COUNTRY|0|null|null|census000.vbfx|null|null",
                      "2|PROVINCE|2|null|null|census001.vbfx|null|1",
                      "2_1|  PROV|2|0|0|null|null|null",
                      "2_2|  PROVNAME|2|0|0|null|null|null",
                      "3|HOUSEHOLD|3|null|null|census002.vbfx|1|1",
                      "3_1|  HH|3|0|0|null|null|null",
                      "3_2|  ROOMS|2|1|0|null|null|null",
                      "3_3|  FACTOR|2|1|0|null|null|null",
                      "4|PERSON|5|null|null|census003.vbfx|1|1",
                      "4_1|  PERSNO|5|0|0|null|null|null",
                      "4_2|  SEX|5|0|0|null|null|null",
                      "4_3|  AGE|4|1|0|null|null|null",
                      "4_4|  NAME|5|0|0|null|null|null",
                  }));
  auto properties = report->metadata();
  EXPECT_EQ(vor::variant_to_string(properties["source.type"]), "CSPRO");
  EXPECT_EQ(vor::variant_to_string(properties["source.file"]), data_);
  EXPECT_EQ(vor::variant_to_string(properties["database.directory"]), output_);
  EXPECT_EQ(vor::variant_to_string(properties["database.dictionary"]), "Census");
  // std::get throws when the variant holds another type, so these lines also pin the times as
  // 64-bit integers and the duration as a double.
  EXPECT_LE(std::get<std::int64_t>(properties["time.start"]), std::get<std::int64_t>(properties["time.end"]));
  EXPECT_GE(std::get<double>(properties["time.duration"]), 0.0);
  // The configuration stays on the dictionary, with the folder the caller gave.
  EXPECT_EQ(dictionary->userData(), configuration.get());

  // Reopens the database through its container file alone, so what follows checks what was written
  // and not what the creating dictionary still holds in memory.
  auto reopened = vor::readDictionary(output_ + "/census.vxdb", nullptr, true);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->label(), "Census label");
  EXPECT_EQ(reopened->findEntity("PERSON")->recordCount(false), 5);
  EXPECT_EQ(reopened->findEntity("HOUSEHOLD")->recordCount(false), 3);
  // The names come from the lookup file, where the second one is quoted because it contains the
  // separator: "South; coast" must stay one value.
  EXPECT_EQ(textColumn(*reopened, "PROVINCE", "provname"), (std::vector<std::string>{"North", "South; coast"}));
  // A compound code is the parent codes followed by the entity's own: province "01" and household
  // "001" give "01001", and a person "01" in it gives "0100101".
  EXPECT_EQ(textColumn(*reopened, "HOUSEHOLD", "household@cmpcode"),
            (std::vector<std::string>{"01001", "01002", "02001"}));
  // Each person keeps its own household's code: the household record of the next household comes
  // before the last person is written.
  EXPECT_EQ(textColumn(*reopened, "PERSON", "person@cmpcode"),
            (std::vector<std::string>{"0100101", "0100102", "0200101", "0200102", "0200103"}));
  // Text items keep their width, as the source cuts them.
  EXPECT_EQ(textColumn(*reopened, "PERSON", "name"), (std::vector<std::string>{"Ana       ", "Luís      ", "Rosa      ", "Ñandú     ", "Tom       "}));
}

// The report counts each value by the state the database stores for it: a valid source value that
// equals a declared code is that code's value once written.
TEST_F(Creation, TheReportCountsValuesByTheirStoredState) {
  // Three values of the small census are replaced by codes that mean something other than a valid
  // answer. The texts keep the width of their columns, so " 98" has a leading blank.
  auto households = vortest::censusHouseholds();
  households[0].rooms = "99";                // ROOMS' not-applicable code
  households[0].persons[0].age = " 98";      // AGE's missing code, declared below
  households[2].persons[0].sex = "9";        // SEX's not-applicable code
  auto configuration = info();
  configuration->database.sourceFile = scratch_.write("codes.dat", vortest::censusData(households));
  auto dictionary = this->dictionary();
  // The missing code has to be declared before creation, since the counts depend on the dictionary
  // as it stands then.
  dictionary->findVariable("PERSON.AGE")->setMissing(98.0);

  auto report = vor::createDictionary(dictionary, configuration, nullptr, nullptr);
  std::map<std::string, std::string> counts;
  report->rewind();
  while (report->next()) {
    // Fields 1 to 4 are the name, total, na and mv. Variable names keep the two-blank indent of
    // the report, so the lookups below need it too.
    counts[report->field(1)->asString()] = report->field(2)->asString() + "|" + report->field(3)->asString() + "|" +
                                            report->field(4)->asString();
  }
  // total|na|mv
  EXPECT_EQ(counts["  ROOMS"], "1|2|0");
  // The five ages are 98, now missing, one not applicable, and three valid ones, which gives
  // 3|1|1. ROOMS has 99, one blank and one valid value in its three households, which gives 1|2|0.
  EXPECT_EQ(counts["  AGE"], "3|1|1");
  EXPECT_EQ(counts["  SEX"], "4|1|0");
}

TEST_F(Creation, AnEncryptedDatabaseReopensUnderTheContainerKey) {
  // The container key comes from the environment of the test run; without it the test stops here
  // instead of failing later with a less clear error.
  ASSERT_NE(std::getenv("VORTAB_CONTAINER_KEY"), nullptr);
  vor::createDictionary(dictionary(), info(true), nullptr, nullptr);
  // Looks at the last four bytes of the PERSON file. A Parquet file with a plain footer ends in
  // "PAR1" instead.
  const std::string person = readFixture(output_ + "/census003.vbfx");
  // Encrypted files end with the encrypted-footer magic.
  EXPECT_EQ(person.substr(person.size() - 4), "PARE");
  auto reopened = vor::readDictionary(output_ + "/census.vxdb", nullptr, true);
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(reopened->encrypted());
  // No password is passed on reopening, so getting the names back in clear shows that the entity
  // files can be decrypted through the container.
  EXPECT_EQ(textColumn(*reopened, "PERSON", "name"), (std::vector<std::string>{"Ana       ", "Luís      ", "Rosa      ", "Ñandú     ", "Tom       "}));
}

// Records of a type the dictionary does not have are passed over, as before, but counted and
// warned about in the report; the database holds every other record.
TEST_F(Creation, SkippedRecordsAreCountedAndWarnedAbout) {
  std::string data = vortest::censusData(vortest::censusHouseholds());
  data.insert(0, "301001xx\n");
  // The very long line must count as one record, and its warning must name only the type character
  // and not repeat the contents.
  data += "garbage line\n" + std::string(100000, '#') + "\n";
  auto configuration = info();
  configuration->database.sourceFile = scratch_.write("skipped.dat", data);
  auto report = vor::createDictionary(dictionary(), configuration, nullptr, nullptr);
  auto properties = report->metadata();
  // The total and the count for this one reason agree, because an unknown record type is the only
  // cause of skipping in this source.
  EXPECT_EQ(std::get<std::int64_t>(properties["records.skipped"]), 3);
  EXPECT_EQ(std::get<std::int64_t>(properties["records.skipped.unknown-type"]), 3);
  EXPECT_EQ(vor::variant_to_string(properties["warnings"]),
            "SW_0810 line [1]: the record type [3] is not in the dictionary. Record skipped\n"
            "SW_0810 line [10]: the record type [g] is not in the dictionary. Record skipped\n"
            "SW_0810 line [11]: the record type [#] is not in the dictionary. Record skipped\n"
            "SW_0811 [3] records of a type that is not in the dictionary were skipped");
  // The skipped records cost nothing else: the five persons around them are all stored.
  auto reopened = vor::readDictionary(output_ + "/census.vxdb", nullptr, true);
  EXPECT_EQ(reopened->findEntity("PERSON")->recordCount(false), 5);

  // A clean source: nothing skipped, no warning.
  auto clean = vor::createDictionary(dictionary(), info(), nullptr, nullptr)->metadata();
  EXPECT_EQ(std::get<std::int64_t>(clean["records.skipped"]), 0);
  EXPECT_EQ(vor::variant_to_string(clean["warnings"]), "");
}

// A household line and a person line each given twice with the same contents lose nothing: the
// database is the one of the source without them, and the report warns of each by its line.
TEST_F(Creation, RecordsRepeatedWithTheSameContentsAreWarnedAbout) {
  std::string data = vortest::censusData(vortest::censusHouseholds());
  for (const std::string line : {"101002     2.0\n", "201001011 34Ana       \n"}) {
    const std::size_t at = data.find(line);
    // The lines must match the generated census to the character; if its layout changes, the test
    // stops here and names the line.
    ASSERT_NE(at, std::string::npos) << line;
    data.insert(at + line.size(), line);
  }
  auto configuration = info();
  configuration->database.sourceFile = scratch_.write("repeated.dat", data);
  auto properties = vor::createDictionary(dictionary(), configuration, nullptr, nullptr)->metadata();
  EXPECT_EQ(vor::variant_to_string(properties["warnings"]),
            "SW_0812 line [3]: the [PERSON] record repeats one of the same [PERSON] with the same contents. Read "
            "once\n"
            "SW_0812 line [6]: the [HOUSEHOLD] record repeats one of the same [HOUSEHOLD] with the same contents. "
            "Read once");
  auto reopened = vor::readDictionary(output_ + "/census.vxdb", nullptr, true);
  EXPECT_EQ(reopened->findEntity("HOUSEHOLD")->recordCount(false), 3);
  EXPECT_EQ(reopened->findEntity("PERSON")->recordCount(false), 5);
}

// A source that gives no entity a record, empty or all of it passed over, makes an empty database
// that says so; a source with records says nothing of the kind.
TEST_F(Creation, ASourceWithoutRecordsIsWarnedAbout) {
  struct Case {
    const char* name;
    std::string data;
    std::string warnings;
  };
  // The braces stand for the path of the source, which is known only once the file is written in
  // the loop.
  const std::string noRecords = "SW_0820 the source [{}] held no records: the database is empty";
  // Blank lines are neither records nor skipped records, so "blank.dat" gives just the last
  // warning. A line of an unknown type is reported as skipped first, and the empty database after
  // that.
  const Case cases[] = {
      {"empty.dat", "", noRecords},
      {"blank.dat", "\n\n", noRecords},
      {"skipped.dat", "9 not a record\n",
       "SW_0810 line [1]: the record type [9] is not in the dictionary. Record skipped\n"
       "SW_0811 [1] records of a type that is not in the dictionary were skipped\n" + noRecords},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto configuration = info();
    configuration->database.sourceFile = scratch_.write(c.name, c.data);
    auto report = vor::createDictionary(dictionary(), configuration, nullptr, nullptr);
    // The pattern is chosen at run time, so fmt::runtime is needed to get past the compile-time
    // check of format strings.
    EXPECT_EQ(vor::variant_to_string(report->metadata()["warnings"]),
              fmt::format(fmt::runtime(c.warnings), configuration->database.sourceFile));
    // An empty database is still a complete one: it reopens and answers with a count of zero.
    auto reopened = vor::readDictionary(output_ + "/census.vxdb", nullptr, true);
    EXPECT_EQ(reopened->findEntity("PERSON")->recordCount(false), 0);
  }
}

// A host that sets a password but leaves the encryption off still gets encrypted entity files.
TEST_F(Creation, APasswordEncryptsTheEntityFiles) {
  auto configuration = info(false);
  configuration->database.password = "secret";
  vor::createDictionary(dictionary(), configuration, nullptr, nullptr);
  // The four files are COUNTRY, PROVINCE, HOUSEHOLD and PERSON; the password has to cover every
  // one of them, including the root.
  for (int file = 0; file < 4; ++file) {
    const std::string bytes = readFixture(fmt::format("{}/census{:03}.vbfx", output_, file));
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "PARE") << file;
  }
  // Encryption follows from the password, but the caller's configuration is not changed to say so.
  EXPECT_FALSE(configuration->database.encrypted);
}

// Runs one table of faulty configurations, dictionaries and sources. Every row must end in an
// engine exception with exactly the given text and an output folder that is empty or was never
// made.
TEST_F(Creation, EveryFailureAndACancelLeaveNoFiles) {
  // Builds a new configuration for each case and changes only that one, so no case sees the
  // changes of another.
  const auto withEntities = [this](std::function<void(TVorDatabaseCreationInfo&)> change) {
    auto result = info();
    change(*result);
    return result;
  };
  // Many households, so that progress passes 37 %.
  std::vector<vortest::CensusHousehold> many;
  // Gives 300 households of two persons, 900 records in all. The codes are padded to three digits
  // because they must rise as texts.
  for (int h = 1; h <= 300; ++h) {
    many.push_back({"01", fmt::format("{:03}", h), " 2", "   1.0", {{"01", "1", " 20", "A"}, {"02", "2", " 21", "B"}}});
  }
  const std::string manyData = scratch_.write("many.dat", vortest::censusData(many));
  auto outOfOrder = vortest::censusHouseholds();
  // Household 002 now comes before 001 in the same province, which is the order error expected
  // below.
  std::swap(outOfOrder[0], outOfOrder[1]);
  const std::string unorderedData = scratch_.write("unordered.dat", vortest::censusData(outOfOrder));
  // A person line copied before its household line, once where the household code is in every
  // record type and once where only the household record holds it.
  const std::string census = vortest::censusData(vortest::censusHouseholds());
  // The first line is a household, so the text after the first line break is its first person.
  const std::size_t firstPerson = census.find('\n') + 1;
  // The length runs up to and including the next line break, so the copied person line stays a
  // line of its own in front of the census.
  const std::string strayPersonData = scratch_.write(
      "stray.dat", census.substr(firstPerson, census.find('\n', firstPerson) + 1 - firstPerson) + census);
  // A household line, then a person line, given twice with the same codes and other contents: the
  // second would replace the first.
  auto twice = [&](const std::string& line, const std::string& changed) {
    // Returns the census with the changed line right after the original one. Both lines must have
    // the same codes for the case to test a repeated record.
    std::string data = census;
    const std::size_t at = data.find(line);
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. The test on the
    // next line then avoids inserting at a position that was not found.
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) data.insert(at + line.size(), changed);
    return data;
  };
  // The rooms change from blank to 4 while province and household codes stay the same.
  const std::string householdTwiceData =
      scratch_.write("household-twice.dat", twice("101002     2.0\n", "101002 4   2.0\n"));
  // Only the age differs, 35 instead of 34, so it is still the same person by its codes.
  const std::string personTwiceData =
      scratch_.write("person-twice.dat", twice("201001011 34Ana       \n", "201001011 35Ana       \n"));
  std::string ownCodes = vortest::censusDictionary(dcf_, lookup_);
  const std::string householdCode = R"("label": "Household code", "size": 3)";
  // Ties the household code to the HOUSEHOLD record, so a person line no longer supplies it. If
  // the wording of the census dictionary changes, find returns npos and replace throws, so the
  // test fails instead of running on an unchanged dictionary.
  ownCodes.replace(ownCodes.find(householdCode), householdCode.size(),
                   std::string(householdCode) + R"(, "metadata": {"record": "HOUSEHOLD"})");
  const std::string ownCodesDictionary = scratch_.write("owncodes.json", ownCodes);
  const std::string noDcfDictionary =
      scratch_.write("nodcf.json", vortest::censusDictionary(scratch_.path("missing.dcf"), lookup_));

  // A row names its dictionary file, its configuration and the full text of the expected error.
  struct Case {
    std::string name;
    std::string dictionary;  // empty: the census dictionary
    std::shared_ptr<TVorDatabaseCreationInfo> info;
    std::string error;
    bool cancel = false;
  };
  // The stray person line fails in two ways. Where person lines carry the household code, that
  // line already begins the household, and the error comes at the household record that follows
  // too late. Where only the household record holds the code, the person has no household to
  // belong to and is refused itself.
  std::vector<Case> cases{
      {"unlisted entity", "", withEntities([](auto& i) { i.entities.erase("PERSON"); }),
       "Entity [PERSON] is not listed in the creation configuration"},
      {"unknown entity", "", withEntities([](auto& i) { i.entities["NOPE"].name = "NOPE"; }), "entity [NOPE] not found"},
      {"unknown variable", "",
       withEntities([](auto& i) {
         i.entities["PERSON"].allVariables = false;
         i.entities["PERSON"].variables = {"AGE", "HEIGHT"};
       }),
       "variable [HEIGHT] not found"},
      {"missing description", noDcfDictionary, info(), "**file [" + scratch_.path("missing.dcf") + "] not found"},
      {"missing data", "", withEntities([this](auto& i) { i.database.sourceFile = scratch_.path("missing.dat"); }),
       "**file [" + scratch_.path("missing.dat") + "] not found"},
      {"codes out of order", "", withEntities([&](auto& i) { i.database.sourceFile = unorderedData; }),
       "input file is out of order: [rec:28] entity HOUSEHOLD, code '001' after '002'"},
      {"person line before its household line", "",
       withEntities([&](auto& i) { i.database.sourceFile = strayPersonData; }),
       "input file is out of order: [rec:36] entity HOUSEHOLD, a HOUSEHOLD record after records of PERSON of the "
       "same HOUSEHOLD"},
      {"person line before any household line", ownCodesDictionary,
       withEntities([&](auto& i) { i.database.sourceFile = strayPersonData; }),
       "input file is out of order: [rec:22] entity PERSON, a record before any record of HOUSEHOLD"},
      {"household line twice with other contents", "",
       withEntities([&](auto& i) { i.database.sourceFile = householdTwiceData; }),
       "input file has a repeated record: [rec:87] entity HOUSEHOLD, a second HOUSEHOLD record of the same "
       "HOUSEHOLD with other contents"},
      {"person line twice with other contents", "",
       withEntities([&](auto& i) { i.database.sourceFile = personTwiceData; }),
       "input file has a repeated record: [rec:58] entity PERSON, a second PERSON record of the same PERSON with "
       "other contents"},
      {"cancel at 37 %", "", withEntities([&](auto& i) { i.database.sourceFile = manyData; }), "Canceled", true},
      {"no database name", "", withEntities([](auto& i) { i.database.name.clear(); }),
       "the creation configuration gives no database name: its files would have no name"},
  };
  // A name that is not a plain file name would put the files elsewhere or hide them.
  const std::vector<std::pair<std::string, std::string>> badNames{
      {"../escape", "../escape"}, {"..", ".."}, {".", "."},         {".hidden", ".hidden"},
      {"a/b", "a/b"},             {"/abs", "/abs"}, {"a\\b", "a\\b"}, {"tab\tname", "tab\\x09name"},
      {std::string("nul\0x", 5), "nul\\x00x"}, {"del\x7f", "del\\x7f"}};
  // The second text of a pair is the name as the message shows it: control characters appear as \x
  // and two hexadecimal digits, so a tab becomes \x09. The other names are shown as they are.
  for (const auto& [name, shown] : badNames) {
    cases.push_back({"database name " + shown, "", withEntities([name](auto& i) { i.database.name = name; }),
                     "the database name [" + shown +
                         "] is not a plain file name: it may not hold \"/\", \"\\\" or control characters, be "
                         "\".\" or \"..\", or begin with a dot"});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case reads its dictionary afresh, because creation leaves its configuration on the
    // dictionary it was given.
    auto dictionary = vor::readDictionary(c.dictionary.empty() ? dictionaryFile_ : c.dictionary, nullptr, true);
    // Stays -1 when the callback is never called, which would fail the range check of the cancel
    // case.
    int last = -1;
    // Cancels at the first report of 37 % or more. Percentages may jump past 37, so equality would
    // not do.
    const vor::TVorCreationProgress cancelAt37 = [&](void*, int, int, int percent, std::shared_ptr<TVorDictionary>) {
      last = percent;
      return percent >= 37;
    };
    try {
      // The other cases pass an empty function, which means no progress reports and no way to
      // cancel.
      vor::createDictionary(dictionary, c.info, c.cancel ? cancelAt37 : vor::TVorCreationProgress{}, nullptr);
      ADD_FAILURE() << "no exception";
    } catch (const vor::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
    if (c.cancel) {
      // The last percentage stays below 100, so the creation stopped at the cancel and did not run
      // on to the end.
      EXPECT_TRUE(last >= 37 && last < 100) << last;
    }
    // The first file name is read only when the expectation fails, and then the set has at least
    // one.
    EXPECT_TRUE(filesIn(output_).empty()) << *filesIn(output_).begin();
    // The name "../escape" joined to the output folder would land one level up, in the scratch
    // folder itself. An empty output folder would not reveal that, so the container and the first
    // entity file are looked for there.
    EXPECT_FALSE(fs::exists(scratch_.path("escape.vxdb")));
    EXPECT_FALSE(fs::exists(scratch_.path("escape000.vbfx")));
  }
}

TEST_F(Creation, AFailedCreationLeavesAnOlderDatabaseAsItWas) {
  vor::createDictionary(dictionary(), info(), nullptr, nullptr);
  std::map<std::string, std::string> before;
  // Keeps the full bytes of every file by name, taken before the second creation aims at the same
  // folder and database name.
  for (const auto& name : filesIn(output_)) before[name] = readFixture(output_ + "/" + name);

  auto broken = vortest::censusHouseholds();
  // The persons of the last household are now numbered 01, 01, 00. The configuration is valid and
  // the earlier households are in order, so the failure comes from the data while it is being
  // read.
  broken[2].persons[1].number = "01";  // the person codes repeat, then go back
  broken[2].persons[2].number = "00";
  auto configuration = info();
  configuration->database.sourceFile = scratch_.write("broken.dat", vortest::censusData(broken));
  EXPECT_THROW(vor::createDictionary(dictionary(), configuration, nullptr, nullptr), vor::exception);

  std::map<std::string, std::string> after;
  for (const auto& name : filesIn(output_)) after[name] = readFixture(output_ + "/" + name);
  // Comparing the maps covers contents and names at once: a changed, missing or additional file
  // makes them differ.
  EXPECT_EQ(after, before);
  EXPECT_NE(vor::readDictionary(output_ + "/census.vxdb", nullptr, true), nullptr);
}

TEST_F(Creation, CodeVariablesMustBeTextsOfAFixedSize) {
  auto dictionary = this->dictionary();
  // Changes only the dictionary in memory. Compound codes are codes joined end to end, as in
  // "01001", which can be told apart only when each part has a fixed width.
  dictionary->findEntity("HOUSEHOLD")->codeVar()->setSize(0);
  // The lambda is called on the spot and turns the outcome into a text, so a creation that does
  // not throw shows up as "no exception" in the comparison.
  EXPECT_EQ([&] {
    try {
      vor::createDictionary(dictionary, info(), nullptr, nullptr);
    } catch (const vor::exception& e) {
      return std::string(e.what());
    }
    return std::string("no exception");
  }(),
            "Entity [HOUSEHOLD]: code variable HOUSEHOLD.HH must be a text of a fixed size (type string, size 0)");
  EXPECT_TRUE(filesIn(output_).empty());
}

// Pushing sources made through the registry, with the rows and record types a test sets.
struct PushSetup {
  // One row is a flat record with its cells in the column order given in PushFactory. The groups
  // pair a record name with its type value; leaving them empty makes a source without record
  // types.
  std::vector<std::vector<std::string>> rows;
  std::vector<std::pair<std::string, std::string>> groups;
};

// The registry creates the source, so a test cannot hand it the rows directly and leaves them here
// instead. The object lives as long as the process, so each test assigns both members before it
// starts a creation.
PushSetup& pushSetup() {
  static PushSetup setup;
  return setup;
}

// Makes the pushing source when creation asks the registry for one. The rows and groups are read
// at that moment, so changes made to the setup later do not reach a source that already exists.
class PushFactory : public TVorDatasourceFactory {
 public:
  std::shared_ptr<TVorDatasource> create() override {
    auto source = std::make_shared<vortest::CreateFakeSource>(
        std::vector<std::string>{"PROV", "HH", "ROOMS", "FACTOR", "PERSNO", "SEX", "AGE", "NAME"}, pushSetup().rows,
        true);
    source->groups = pushSetup().groups;
    return source;
  }
  // Must equal the type name written into push.json by the fixture below, since that is how the
  // dictionary finds this factory.
  std::string typeName() override { return "FAKECREATE"; }
  std::string description() override { return "Pushing test source"; }
};

class PushCreation : public CensusFixture {
 protected:
  void SetUp() override {
    // Comes first because it starts the engine that the factory is registered with, and because it
    // sets the paths used for push.json.
    CensusFixture::SetUp();
    vor::registerDatasourceType(std::make_shared<PushFactory>());
    pushDictionary_ = scratch_.write("push.json", vortest::censusDictionary(dcf_, lookup_, "FAKECREATE"));
  }
  std::string pushDictionary_;
};

TEST_F(PushCreation, PushedRecordsMakeTheSameDatabase) {
  // Household values repeat on each person's row, and an empty text stands for a blank value. The
  // four rows hold four persons but just two households, which the counts and codes below confirm.
  pushSetup() = {{{"01", "001", "3", "1.5", "01", "1", "34", "Ana"},
                  {"01", "001", "3", "1.5", "02", "2", "7", "Luís"},
                  {"02", "001", "5", "", "01", "1", "61", "Rosa"},
                  {"02", "001", "5", "", "02", "2", "", "Ñandú"}},
                 {}};
  auto dictionary = vor::readDictionary(pushDictionary_, nullptr, true);
  int calls = 0;
  // The counter never goes below zero, so the callback always returns false: it counts the calls
  // without cancelling.
  auto report = vor::createDictionary(
      dictionary, info(), [&](void*, int, int, int, std::shared_ptr<TVorDictionary>) { return ++calls < 0; }, nullptr);
  // Pins the exact number of progress calls for this small source, so a change in how often
  // progress is reported shows up here.
  EXPECT_EQ(calls, 3);
  auto reopened = vor::readDictionary(output_ + "/census.vxdb", nullptr, true);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->findEntity("PERSON")->recordCount(false), 4);
  EXPECT_EQ(textColumn(*reopened, "PERSON", "person@cmpcode"),
            (std::vector<std::string>{"0100101", "0100102", "0200101", "0200102"}));
  // The repeated household values collapse into one record each, 01001 and 02001.
  EXPECT_EQ(textColumn(*reopened, "HOUSEHOLD", "household@cmpcode"), (std::vector<std::string>{"01001", "02001"}));
}

TEST_F(PushCreation, APushingSourceWithRecordTypesIsRefused) {
  // No rows are needed: the combination of pushing and record types is refused whatever the data.
  pushSetup() = {{}, {{"HOUSEHOLD", "1"}, {"PERSON", "2"}}};
  try {
    vor::createDictionary(vor::readDictionary(pushDictionary_, nullptr, true), info(), nullptr, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "Datasource type FAKECREATE pushes its records and has record types: not supported");
  }
  EXPECT_TRUE(filesIn(output_).empty());
}

TEST_F(PushCreation, ACancelWhilePushingLeavesNoFiles) {
  pushSetup() = {{{"01", "001", "3", "1.5", "01", "1", "34", "Ana"},
                  {"01", "001", "3", "1.5", "02", "2", "7", "Luís"},
                  {"02", "001", "5", "", "01", "1", "61", "Rosa"}},
                 {}};
  try {
    // The very first progress call cancels, so the stop comes through the pushing path and must
    // clean up just as a cancelled file source does.
    vor::createDictionary(vor::readDictionary(pushDictionary_, nullptr, true), info(),
                          [](void*, int, int, int, std::shared_ptr<TVorDictionary>) { return true; }, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "Canceled");
  }
  EXPECT_TRUE(filesIn(output_).empty());
}

}  // namespace
