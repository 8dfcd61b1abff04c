// Exports of tables computed from a fixture database: the files that SAVE writes and the other
// forms of the same outputs, compared with reviewed golden files in tests/data/output/exports/
// ("date" masked). Every CSV golden parses back to what it was written from, every JSON document
// parses with one cell per combination of its dimension values. Set VOR_UPDATE_GOLDEN=1 to
// rewrite the goldens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "collecting_listener.h"
#include "command.h"
#include "foundation/messages.h"
#include "output/exporters.h"
#include "scratch_dir.h"
#include "output_fixtures.h"
#include "vbfx_fixture.h"
#include "vorengine/csv_reader.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/variable.h"

namespace {

namespace fs = std::filesystem;

// Exporters hand back raw bytes. The range constructor keeps all of them, zero bytes included, so
// a comparison misses nothing.
std::string text(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The date differs from run to run, so its value is replaced before comparing. The pattern expects
// exactly one space after the colon and stops at the next quote; a document serialised with other
// spacing would keep its date and never match its golden.
std::string masked(const std::string& json) {
  static const std::regex date(R"("date": "[^"]*")");
  return std::regex_replace(json, date, R"("date": "<date>")");
}

// SetUp writes a database and opens a session on it. Each test then either runs a program through
// session_ and fetches its outputs by name, or builds an output itself over dictionary_.
class ExportsGolden : public vortest::ExporterTest {
 protected:
  void SetUp() override {
    ExporterTest::SetUp();

    // The census of the storage tests, with household weights summing to 1234567 and labels
    // that need quoting.
    vortest::CensusFixture fixture(scratch_.path(), "Census", false);
    // All changes to the fixture, in its dictionary and its records alike, must come before
    // writeDatabase() below, because the tests work on the dictionary read back from that file and
    // not on this one.
    TVorEntity* household = fixture.dictionary->findEntity("HOUSEHOLD");
    vortest::fixtureVariable(*fixture.dictionary, household, "HHWT", "real");
    // Every combination of these weights has its own sum, so a wrong cell shows which households
    // it counted: 1034000 can only be the first and the third. There must be at least as many
    // weights as household records visited below, since next is not checked against the array's
    // end.
    const double weights[] = {1000000, 200000, 34000, 567};
    std::size_t next = 0;
    for (auto& province : fixture.root.children.front().second)
      for (auto& [name, households] : province.children)
        for (auto& record : households) record.values["HHWT"] = vor::vor_variant(weights[next++]);
    // Provinces get compound codes so that a table list can be keyed by them.
    TVorEntity* province = fixture.dictionary->findEntity("PROVINCE");
    // The special variable is created first, then each province's code is copied into it.
    vortest::fixtureSpecialVariable(*fixture.dictionary, province, false);
    for (auto& record : fixture.root.children.front().second)
      record.values["province@cmpcode"] = record.values.at("PROV");
    // The label holds both the CSV separator and the quote character, so a printed form that fails
    // to quote it would split or garble the cell when parsed back.
    fixture.dictionary->findVariable("PERSON.WORKER")->addValueLabel("1", "Works \"full; time\"");
    fixture.dictionary->findVariable("PERSON.WORKER")->addValueLabel("0", "No");
    fixture.dictionary->findVariable("HOUSEHOLD.ROOMS")->addValueLabel("3", "Three");
    fixture.dictionary->findVariable("PROVINCE.PROV")->addValueLabel("11", "Norte");
    dictionary_ = vor::readDictionary(fixture.writeDatabase(), nullptr, true);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use dictionary_
    // and session_ without checking them.
    ASSERT_TRUE(dictionary_);
    session_ = vor::makeDefaultSession(dictionary_);
    session_->setErrorsListener(&listener_);
  }
  // The session holds the address of listener_, which is declared after session_ and would
  // therefore be destroyed before it. Resetting the session here ends this reference to it while
  // the listener still exists.
  void TearDown() override {
    session_.reset();
    ExporterTest::TearDown();
  }

  // The name must match exactly, case included. A missing output records a failure but does not
  // stop the test, and the caller then gets null.
  TVorOutput* output(const std::string& name) {
    for (TVorOutput* o : session_->outputs())
      if (o->name() == name) return o;
    ADD_FAILURE() << "no output " << name;
    return nullptr;
  }

  std::string path(const std::string& file) { return scratch_.path(file); }

  // When goldens are being updated the bytes are written first and then compared like any others,
  // so the comparison also checks the write. The temporary stream closes at the end of its
  // statement, before the file is read. Binary mode keeps line ends unchanged. A missing golden
  // ends only this function, and the test goes on to its next comparison.
  static void compareWithGolden(const std::string& name, const std::string& bytes) {
    const fs::path golden = fs::path(VOR_TEST_DATA_DIR) / "output" / "exports" / name;
    if (vortest::updatingGoldens()) std::ofstream(golden, std::ios::binary) << bytes;
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (VOR_UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(bytes, vortest::readFile(golden)) << name;
  }

  // The golden parsed as CSV with ";", header row included.
  static std::vector<std::vector<std::string>> parsedGolden(const std::string& name) {
    vor::CsvFormat format;
    format.delimiter = ';';
    // With header off, the reader returns the line of names as an ordinary row, so rows[0] holds
    // the names and data starts at rows[1].
    format.header = false;
    vor::CsvReader reader((fs::path(VOR_TEST_DATA_DIR) / "output" / "exports" / name).string(), format);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> fields;
    while (reader.next(fields)) rows.push_back(fields);
    return rows;
  }

  // A raw CSV golden holds the output's dataset: its names, then each row's values.
  static void expectRawCsvOf(const std::string& name, TVorDataset* dataset) {
    // The check reads the golden file and not the exporter's bytes, so it speaks for the exporter
    // only together with compareWithGolden() on the same name.
    const auto rows = parsedGolden(name);
    const size_t n = dataset->fieldCount();
    // The extra row is the header. This must be fatal, because the loops below index rows by the
    // dataset's own count.
    ASSERT_EQ(rows.size(), static_cast<size_t>(dataset->rowCount()) + 1) << name;
    for (size_t f = 0; f < n; ++f) EXPECT_EQ(rows[0].at(f), dataset->field(static_cast<int>(f))->name()) << name;
    // The dataset has one cursor, which an earlier reader may have left anywhere. After the
    // rewind, the first next() lands on the first row, matching r = 1.
    dataset->rewind();
    for (size_t r = 1; dataset->next(); ++r) {
      // A separator after the last cell parses as one more, empty field: a line such as 11;5;
      // gives three fields for two columns.
      ASSERT_EQ(rows[r].size(), n + 1) << name << " row " << r;
      EXPECT_EQ(rows[r][n], "") << "every cell is followed by the separator";
      for (size_t f = 0; f < n; ++f) {
        const auto field = dataset->field(static_cast<int>(f));
        const std::string& cell = rows[r][f];
        // Null is tested before the type because its cell is empty, and std::stod or std::stoll
        // would throw on empty text.
        if (field->isNull()) {
          EXPECT_EQ(cell, "") << name;
        } else if (field->type() == VAR_TYPE_REAL) {
          // The comparison is exact, so the raw form must write enough digits for the text to turn
          // back into the same double.
          EXPECT_EQ(std::stod(cell), field->asReal()) << name;
        } else if (field->type() == VAR_TYPE_STRING) {
          EXPECT_EQ(cell, field->asString()) << name;
        } else {
          // Every type other than real and string is compared through its integer value.
          EXPECT_EQ(std::stoll(cell), field->asInteger()) << name;
        }
      }
    }
  }

  // Dimensions with 2 and 3 values call for 6 cells. The product starts at 1, so a document
  // without dimensions must still hold one cell. Like the CSV check, this reads the golden file.
  static void expectJsonCellsMatchValues(const std::string& name) {
    const auto doc = nlohmann::json::parse(vortest::readFile(fs::path(VOR_TEST_DATA_DIR) / "output" / "exports" / name));
    size_t product = 1;
    for (const auto& d : doc["metadata"]["dimensions"]) {
      product *= d["values"].size();
      EXPECT_EQ(d["total"], d["values"].size()) << name;
      EXPECT_EQ(d["labels"].size(), d["values"].size()) << name;
    }
    EXPECT_EQ(doc["data"].size(), product) << name;
  }

  // Declared first and so destroyed last, after the session and dictionary that were opened on
  // files below it.
  ScratchDir scratch_;
  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<TVorSession> session_;
  vortest::CollectingListener listener_;
};

// The extensions appear in both cases, csv and CSV, json and TXT, to show that the format chosen
// by SAVE does not depend on case.
TEST_F(ExportsGolden, SavedFilesAndTheOtherFormsOfTheSameTables) {
  const std::string program =
      "RUNDEF census\n"
      "TABLE hh FREQUENCY OF PROVINCE.PROV BY HOUSEHOLD.OWNER WEIGHT HOUSEHOLD.HHWT SAVE \"" + path("hh.csv") + "\" RAW\n"
      "TABLE workers FREQUENCY OF PERSON.WORKER SAVE \"" + path("workers.CSV") + "\"\n"
      "TABLE rooms FREQUENCY OF HOUSEHOLD.ROOMS SAVE \"" + path("rooms.sidra") +
      "\" PARAMS [YEAR = 2020, _header = \"TRUE\"]\n"
      "TABLE inc AVERAGE OF PERSON.AGE BY PERSON.WORKER DECIMALS 2 SAVE \"" + path("inc.json") + "\"\n"
      "TABLE ages FREQUENCY OF PERSON.AGE BY PERSON.WORKER SAVE \"" + path("ages.TXT") + "\"\n";
  session_->executeText(program, nullptr);
  // gtest evaluates the streamed text only when the assertion fails, so front() is never called on
  // an empty list.
  ASSERT_TRUE(listener_.messages.empty()) << listener_.messages.front().text;

  // The files that SAVE wrote.
  compareWithGolden("hh_raw.csv", vortest::readFile(path("hh.csv")));
  compareWithGolden("workers.csv", vortest::readFile(path("workers.CSV")));
  compareWithGolden("rooms_header_year.sidra", vortest::readFile(path("rooms.sidra")));
  compareWithGolden("inc.json", masked(vortest::readFile(path("inc.json"))));
  compareWithGolden("ages.txt", vortest::readFile(path("ages.TXT")));

  // The other forms of the same outputs.
  const auto exporter = [](const char* type) { return vor::createExporter(type); };
  // The second argument asks for raw values. The program saved hh RAW and workers printed, so each
  // is exported here in the form that SAVE did not write.
  compareWithGolden("hh.csv", text(exporter("CSV")->exportToBuffer(output("hh"), false)));
  compareWithGolden("hh.txt", text(exporter("TXT")->exportToBuffer(output("hh"), false)));
  compareWithGolden("workers_raw.csv", text(exporter("CSV")->exportToBuffer(output("workers"), true)));
  // Anything the raw text export prints to standard output is captured and dropped, which keeps it
  // out of the test log. The capture must be ended below, because gtest allows only one at a time.
  testing::internal::CaptureStdout();
  compareWithGolden("inc_raw.txt", text(exporter("TXT")->exportToBuffer(output("inc"), true)));
  testing::internal::GetCapturedStdout();
  compareWithGolden("inc.txt", text(exporter("TXT")->exportToBuffer(output("inc"), false)));
  auto json = exporter("JSON");
  // The exporter gets a plain pointer, so dictionary_ must stay alive while it is used. One
  // exporter serves both documents that follow.
  json->setDatabase(dictionary_.get());
  compareWithGolden("hh.json", masked(text(json->exportToBuffer(output("hh"), false))));
  compareWithGolden("rooms.json", masked(text(json->exportToBuffer(output("rooms"), false))));

  TVorOutput* hh = output("hh");
  auto sidra = exporter("SIDRA");
  compareWithGolden("hh.sidra", text(sidra->exportToBuffer(hh, false)));
  // The parameters stay on the output for later exports, so they are set only after the plain
  // SIDRA form has been compared.
  hh->options().saveParams = {{"_level", "false"}, {"_Header", "true"}};
  compareWithGolden("hh_nolevel_Header.sidra", text(sidra->exportToBuffer(hh, false)));

  for (const char* name : {"hh_raw.csv", "workers_raw.csv"}) {
    SCOPED_TRACE(name);
    // name is a const char*; turning it into a string compares the characters and not the
    // pointers.
    expectRawCsvOf(name, std::string(name) == "hh_raw.csv" ? output("hh")->dataset() : output("workers")->dataset());
  }
  // The printed forms parse to the grid: one field per column plus the empty one after the last.
  for (const auto& [name, columns] : {std::pair{"hh.csv", 4u}, std::pair{"workers.csv", 4u}}) {
    const auto rows = parsedGolden(name);
    ASSERT_FALSE(rows.empty()) << name;
    for (const auto& row : rows) EXPECT_EQ(row.size(), columns + 1) << name;
  }
  // Code and label share one field, and the separator and quotes inside the label have to survive
  // the parsing.
  EXPECT_EQ(parsedGolden("workers.csv")[2][0], "1. Works \"full; time\"");
  for (const char* name : {"inc.json", "hh.json", "rooms.json"}) expectJsonCellsMatchValues(name);
}

TEST_F(ExportsGolden, ATableWithoutDimensionsAnswersItsTotal) {
  // A table over an entity makes the run walk the records; the operation runs after them.
  session_->executeText("TABLE a FREQUENCY OF PERSON.WORKER\nTABLE s TABOP OF 10 - 3\n", nullptr);
  ASSERT_TRUE(listener_.messages.empty()) << listener_.messages.front().text;
  auto json = vor::createExporter("JSON");
  json->setDatabase(dictionary_.get());
  compareWithGolden("scalar.json", masked(text(json->exportToBuffer(output("s"), false))));
  compareWithGolden("scalar.txt", text(vor::createExporter("TXT")->exportToBuffer(output("s"), false)));
  // With no dimensions the expected count is 1, the single cell holding 10 - 3 = 7.
  expectJsonCellsMatchValues("scalar.json");
}

TEST_F(ExportsGolden, ASavedDocumentNamesTheRunsUniverseAndSelection) {
  const std::string selection = path("south.json");
  // The selection file must be complete before the program runs. The temporary stream closes at
  // the end of this statement.
  std::ofstream(selection) << R"({"label": "South", "selections": [{"entity": "PROVINCE", "codes": ["12"]}]})";
  session_->executeText("RUNDEF south FILTER PERSON.AGE > 1 FILTERLABEL \"Over one\" SELECTION \"" + selection +
                            "\"\nTABLE w FREQUENCY OF PERSON.WORKER SAVE \"" + path("w.json") + "\"\n",
                        nullptr);
  ASSERT_TRUE(listener_.messages.empty()) << listener_.messages.front().text;
  const auto saved = nlohmann::ordered_json::parse(vortest::readFile(path("w.json")));
  // An ordered_json object compares its members in order, so a swapped name and label would fail
  // too.
  EXPECT_EQ(saved["metadata"]["universe"], (nlohmann::ordered_json{{"name", ""}, {"label", "Over one"}}));
  // The selection is named by its path, which lies in the scratch directory. That is why this
  // document is checked by member and not against a golden.
  EXPECT_EQ(saved["metadata"]["selection"], (nlohmann::ordered_json{{"name", selection}, {"label", "South"}}));
  // Asked of the output itself, the document knows no run definition.
  const auto own = nlohmann::ordered_json::parse(output("w")->toJson());
  EXPECT_FALSE(own["metadata"].contains("universe"));
  EXPECT_EQ(own["metadata"]["selection"]["name"], "All database");
  // The cells were computed when the program ran, with its filter and selection applied, so both
  // documents hold the same data although only the saved one names those conditions.
  EXPECT_EQ(own["data"], saved["data"]);
}

TEST_F(ExportsGolden, AnAreaListAndAViewOfARun) {
  session_->executeText(
      "TABLE W FREQUENCY OF PERSON.WORKER DECIMALS 1\n"
      "TABLE A AREALIST OF PROVINCE, PROVINCE.PNAME, PROVINCE.PAREA, W SORT PAREA SAVE \"" + path("a.json") + "\"\n"
      "TABLE V VIEW OF PERSON, PERSON.AGE, PERSON.NAME, PERSON.WORKER\n",
      nullptr);
  ASSERT_TRUE(listener_.messages.empty()) << listener_.messages.front().text;
  compareWithGolden("run_arealist.json", masked(vortest::readFile(path("a.json"))));
  TVorOutput* list = output("A");
  TVorOutput* view = output("V");
  compareWithGolden("run_arealist.txt", text(vor::createExporter("TXT")->exportToBuffer(list, false)));
  compareWithGolden("run_arealist_raw.csv", text(vor::createExporter("CSV")->exportToBuffer(list, true)));
  expectRawCsvOf("run_arealist_raw.csv", list->dataset());
  compareWithGolden("run_view.txt", text(vor::createExporter("TXT")->exportToBuffer(view, false)));
  const auto doc = nlohmann::json::parse(vortest::readFile(path("a.json")));
  // The group of W's columns carries the name of the tabulated variable, not that of the table.
  EXPECT_EQ(doc["metadata"]["groups"][0]["name"], "PERSON.WORKER");
  // An area list has one data element per row, here one per province, where a table has one per
  // cell.
  EXPECT_EQ(doc["data"].size(), 3u);
  // A view is never written, not even where the file could be.
  const std::string viewFile = path("v.csv");
  try {
    vor::createExporter("CSV")->exportOutput(view, viewFile, false);
    ADD_FAILURE() << "a view was exported";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), vor::formatErrorMessage(115));
  }
  // The refusal must not leave even an empty file behind.
  EXPECT_FALSE(fs::exists(viewFile));
}

TEST_F(ExportsGolden, ATableListOfARun) {
  session_->executeText(
      "TABLE T1 FREQUENCY OF PROVINCE.PROV\n"
      "TABLE M AVERAGE OF PERSON.INCOME BY PROVINCE.PROV DECIMALS 2\n"
      "TABLE L TABLIST OF PROVINCE, T1, M\n",
      nullptr);
  ASSERT_TRUE(listener_.messages.empty()) << listener_.messages.front().text;
  TVorOutput* list = output("L");
  // output() only records a failure for a missing name, so the test stops here before null reaches
  // an exporter.
  ASSERT_NE(list, nullptr);
  auto json = vor::createExporter("JSON");
  json->setDatabase(dictionary_.get());
  compareWithGolden("run_tablist.json", masked(text(json->exportToBuffer(list, false))));
  compareWithGolden("run_tablist.txt", text(vor::createExporter("TXT")->exportToBuffer(list, false)));
}

// A list built by hand in the area lists' layout over the fixture's variables: a variable column
// whose text is not valid UTF-8, the columns of a listed table by category, and the decimals a
// listed table hands to its columns.
TEST_F(ExportsGolden, AreaListDocumentsAndPrintedForms) {
  TVorVariable* pname = dictionary_->findVariable("PROVINCE.PNAME");
  TVorVariable* worker = dictionary_->findVariable("PERSON.WORKER");
  ASSERT_TRUE(pname != nullptr && worker != nullptr);
  using M = std::map<std::string, TVorDatasetFieldMetadata::value_type>;
  // Builds the metadata of one WORKER column: the variable, the category it stands for, and one
  // decimal. The category is an integer code or, for the total column, the text $tot$.
  const auto cell = [&](TVorDatasetFieldMetadata::value_type category) {
    return M{{"arealist.variable", static_cast<void*>(worker)},
             {"arealist.category", std::move(category)},
             {vor::kArealistDecimalsKey, std::int64_t{1}}};
  };
  // The deleter gives back this test's reference with release(). The list below is declared later
  // and so destroyed earlier, while that reference is still held.
  std::unique_ptr<TVorDataset, void (*)(TVorDataset*)> dataset(
      vortest::listDataset({{"vorcode", "VOROCODE", "vorgeo", VAR_TYPE_STRING, 0, {}},
                            {"pname_0", "", "vorgeo", VAR_TYPE_STRING, 1, M{{"arealist.variable", static_cast<void*>(pname)}}},
                            {"worker_1_0", "No", "PERSON.WORKER", VAR_TYPE_REAL, 3, cell(std::int64_t{0})},
                            {"worker_2_1", "Works \"full; time\"", "PERSON.WORKER", VAR_TYPE_REAL, 3, cell(std::int64_t{1})},
                            {"worker_3_$tot$", "$tot$", "PERSON.WORKER", VAR_TYPE_REAL, 6, cell(std::string("$tot$"))}},
                           {{"11", "Norte", "2", "1", "3"}, {"12", "S\xFCr", "1", "null", "1.5"}, {"13", "Este", "null", "null", "null"}}),
      [](TVorDataset* d) { d->release(); });
  TVorOutputInternal list(dictionary_.get());
  list.setName("provinces");
  list.setType(OUTPUT_TYPE_AREALIST);
  list.setMethod(TABLE_METHOD_AREALIST);
  list.setEntity(dictionary_->findEntity("PROVINCE"));
  list.options().decimals = 1;
  list.setDataset(dataset.get());

  auto json = vor::createExporter("JSON");
  json->setDatabase(dictionary_.get());
  compareWithGolden("arealist.json", masked(text(json->exportToBuffer(&list, false))));
  compareWithGolden("arealist.txt", text(vor::createExporter("TXT")->exportToBuffer(&list, false)));
  compareWithGolden("arealist.csv", text(vor::createExporter("CSV")->exportToBuffer(&list, false)));
  compareWithGolden("arealist_raw.csv", text(vor::createExporter("CSV")->exportToBuffer(&list, true)));
  // Cells are compared with the dataset's own strings, so the byte that is not UTF-8 must come
  // through the raw CSV unchanged.
  expectRawCsvOf("arealist_raw.csv", dataset.get());
  const auto doc = nlohmann::json::parse(vortest::readFile(fs::path(VOR_TEST_DATA_DIR) / "output" / "exports" / "arealist.json"));
  // In JSON the same text cannot be kept, and the whole value is replaced, not just the bad byte.
  EXPECT_EQ(doc["data"][1]["values"][1], "****invalid****");
}

}  // namespace
