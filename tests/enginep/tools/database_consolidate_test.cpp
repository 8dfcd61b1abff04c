// Consolidation: external variables become columns of their entity files in a new database, which
// reads as the source did; the source is never touched and never the destination.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "error_of.h"
#include "log_capture.h"
#include "storage/vxdb_container.h"
#include "tools/column_copy.h"
#include "tools_support.h"
#include "vorengine/dataset.h"
#include "vorengine/exception.h"
#include "vorengine/hash.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/tools.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Rows = std::vector<std::vector<std::string>>;

// The encrypted round of the first test passes this key to db_entityToCvs to read the household
// file; the plain round passes an empty string in its place.
constexpr const char* kTestKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";

// Every file under a folder with its bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
  // A map sorts by name, so two snapshots compare equal whatever order the directory iterator
  // visits the files in, and the first test can compare the names with a sorted list.
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    // Symbolic links to files count as regular files here. fs::relative resolves links first, so a
    // link is stored under the path of its target, with the target's bytes. Folders leave no
    // entry, even empty ones.
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = vortest::readFile(e.path());
  }
  return files;
}

using vortest::errorOf;

// A missing key becomes the text "(absent)", so a text comparison fails with a readable message.
// Where the value goes through std::stoll, as the times do, the same text makes stoll throw
// instead.
std::string property(TVorDataset& report, const std::string& key) {
  const auto metadata = report.metadata();
  const auto found = metadata.find(key);
  return found == metadata.end() ? "(absent)" : vor::variant_to_string(found->second);
}

class DatabaseConsolidate : public vortest::ToolsTest {
 protected:
  // The census with its external variables in "<scratch>/db".
  std::string source(bool encrypted) {
    // writeCensus gives the path of the container, which the tests hand to the tools, while
    // snapshot takes the folder. Every call writes to the same folder, so a test that calls this
    // again has to remove the folder first.
    const std::string db = writeCensus(scratch_.path("db"), encrypted);
    vortest::addExternalVariables(db);
    return db;
  }
  // Gives the error text for the tests that expect a refusal. The empty third argument means these
  // runs report no progress.
  std::string consolidate(const std::string& db, const std::string& output) {
    return errorOf([&] { vor::tools::databaseConsolidate(db, output, {}); });
  }
};

TEST_F(DatabaseConsolidate, ExternalVariablesBecomeColumnsOfTheirEntityFiles) {
  // Both rounds write their source to the same "db" folder but their results to different folders,
  // so the list of written files at the end holds the files of one round only.
  for (const bool encrypted : {false, true}) {
    const std::string db = source(encrypted);
    const auto before = snapshot(scratch_.path("db"));
    // Neither "out" nor the folder below it exists yet, so the tool has to create the whole path.
    const std::string output = scratch_.path(encrypted ? "out/sealed" : "out/plain");
    std::vector<std::string> progress;
    vortest::LogCapture log;
    const auto report = vor::tools::databaseConsolidate(db, output, [&](void* data, std::string message, int value) {
      EXPECT_EQ(data, nullptr);
      EXPECT_EQ(value, 0);
      progress.push_back(message);
      return true;  // the answer is ignored: consolidation cannot be cancelled
    });

    EXPECT_EQ(vortest::reportColumns(*report), (std::vector<std::string>{"num", "entName", "updated", "vars", "cases"}));
    // Only HOUSEHOLD is marked as updated. DWELLING.AREA is a DWELLING variable, but its values go
    // into the household file, as the progress messages below show, so the DWELLING row has no
    // mark of its own.
    EXPECT_EQ(vortest::reportRows(*report), (Rows{{"1", "CENSUS", "", "0", "1"},
                                                  {"2", "PROVINCE", "", "3", "3"},
                                                  {"3", "HOUSEHOLD", "*", "5", "4"},
                                                  {"4", "DWELLING", "", "3", "4"},
                                                  {"5", "PERSON", "", "5", "5"}}));
    EXPECT_EQ(property(*report, "db.source"), db);
    EXPECT_EQ(property(*report, "db.output"), output);
    // The three times are whole numbers in text form, so the duration must equal end minus start
    // exactly, with no tolerance for rounding.
    EXPECT_EQ(std::stoll(property(*report, "time.duration")),
              std::stoll(property(*report, "time.end")) - std::stoll(property(*report, "time.start")));

    // This has to be an ASSERT: front() and back() on an empty vector are undefined, so the test
    // must stop here if nothing was reported.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), "Consolidating database");
    EXPECT_EQ(progress.back(), "Saving new dictionary");
    // Contains looks for each message anywhere in the list, so the order of the steps between the
    // first and the last message is left open.
    for (const char* step : {"HOUSEHOLD consolidating", "HOUSEHOLD entity has changed",
                             "HOUSEHOLD copying unchanged variable [household@cmpcode]",
                             "HOUSEHOLD copying new variable [HOUSEHOLD.RENT]",
                             "HOUSEHOLD copying new variable [DWELLING.AREA]"}) {
      EXPECT_THAT(progress, ::testing::Contains(step)) << step;
    }
    EXPECT_TRUE(log.has("debug PERSON schema==>no changes detected"));

    // The old columns in their order, then the new ones in variable order; the values by household.
    const std::string household = output + "/census003.vbfx";
    // Matching one unbroken piece of the schema checks several things together: the new columns
    // directly follow floors, they come as rent, garden, area, and each is "not null".
    EXPECT_THAT(vor::tools::db_dumpSchema(household),
                HasSubstr("floors: int64 not null\nrent: int64 not null\ngarden: bool not null\n"
                          "area: double not null\n"));
    // The CSV goes into the output folder itself, which is why household.csv turns up among the
    // written files at the end of the round.
    const std::string csv = output + "/household.csv";
    vor::tools::db_entityToCvs(encrypted ? kTestKey : "", household, csv, "hhno, rent, garden, area");
    // Four households give four rows. The fourth has number "1" again because household numbers
    // restart in each province, so hhno alone does not identify a row.
    EXPECT_EQ(vortest::readFile(csv), "\"hhno\",\"rent\",\"garden\",\"area\"\n\"1\",100,true,50.5\n"
                                      "\"2\",250,false,80.25\n\"3\",0,true,33\n\"1\",75,true,120.125\n");
    // Entity files stay as encrypted as their database.
    EXPECT_EQ(vortest::readFile(household).substr(0, 4), encrypted ? "PARE" : "PAR1");

    // The new container: the variables are ordinary columns, the files those beside it.
    const std::string container = output + "/census.vxdb";
    auto dictionary = vor::readDictionary(container, nullptr, true);
    EXPECT_EQ(dictionary->encrypted(), encrypted);
    for (const char* name : {"HOUSEHOLD.RENT", "HOUSEHOLD.GARDEN", "DWELLING.AREA"}) {
      TVorVariable* variable = dictionary->findVariable(name);
      ASSERT_NE(variable, nullptr) << name;
      EXPECT_FALSE(variable->local()) << name;
    }
    // The column name is the variable's own name in lower case, without the entity in front.
    EXPECT_EQ(dictionary->findVariable("HOUSEHOLD.RENT")->fileName(), "rent");
    const vor::vxdb::Vxdb metadata = vor::decodeVxdb(vortest::readFile(container));
    // The container stores no folder of its own. The loop below finds each entity file by joining
    // the output folder and the entity's path, so those paths are relative to the container.
    EXPECT_EQ(metadata.path(), "");
    // Four entities stand against five rows in the report, because DWELLING shares the household
    // file. This matches the four .vbfx files listed below.
    ASSERT_EQ(metadata.entities().size(), 4u);
    for (const auto& [name, entity] : metadata.entities()) {
      // The stored hash must be that of the finished file. A hash taken before the new columns
      // were added would differ for the household file.
      EXPECT_EQ(entity.sha256(), vor::SHA256FromFile(output + "/" + entity.path())) << name;
    }
    const auto consistency = vor::tools::databaseConsistency(container);
    EXPECT_EQ(property(*consistency, "final.message"), "no inconsistencies found");
    // Row 2, counted from zero, is HOUSEHOLD, and column 7 holds the path of its file. It must
    // point into the new folder, not back to the source.
    EXPECT_EQ(vortest::reportRows(*consistency)[2][7], output + "/census003.vbfx");

    // Only the new database was written; the source is as it was.
    EXPECT_EQ(snapshot(scratch_.path("db")), before);
    std::vector<std::string> written;
    for (const auto& [name, bytes] : snapshot(output)) written.push_back(name);
    // No rent.vbfx or other external file appears here: their values now live in census003.vbfx,
    // so the new database does not need them.
    EXPECT_EQ(written, (std::vector<std::string>{"census.vxdb", "census001.vbfx", "census002.vbfx", "census003.vbfx",
                                                 "census004.vbfx", "household.csv"}));
    // The next round writes its encrypted source to the same folder, so the plain one has to go
    // first.
    fs::remove_all(scratch_.path("db"));
  }
}

TEST_F(DatabaseConsolidate, AProgramGivesTheSameTablesOverBothDatabases) {
  const std::string db = source(false);
  vor::tools::databaseConsolidate(db, scratch_.path("out"), {});
  // Runs one program over a container and returns its cells as a map from text to value. A key is
  // the table name and the cell's codes joined with "|", so garden true and rent 100 in table a
  // become "a|1|100".
  const auto tables = [](const std::string& container) {
    auto dictionary = vor::readDictionary(container, nullptr, true);
    auto session = vor::makeDefaultSession(dictionary);
    vortest::CollectingListener listener;
    session->setErrorsListener(&listener);
    session->executeText(
        "TABLE a FREQUENCY OF HOUSEHOLD.GARDEN BY HOUSEHOLD.RENT\n"
        "TABLE b SUM OF DWELLING.AREA BY HOUSEHOLD.OWNER\n"
        "TABLE c FREQUENCY OF PROVINCE.PROV BY HOUSEHOLD.GARDEN",
        nullptr);
    std::map<std::string, double> cells;
    for (TVorOutput* output : session->outputs()) {
      output->forEachCell([&](const TVorCellKey& key, double value, bool) {
        std::string text = output->name();
        for (const auto& part : key) text += "|" + vor::variant_to_string(part);
        // Empty cells of a sum are NaN, which equals nothing.
        if (!std::isnan(value)) cells[text] = value;
      });
    }
    return cells;
  };
  const auto expected = tables(db);
  EXPECT_EQ(expected.at("a|1|100"), 1);
  EXPECT_EQ(expected.at("a|0|250"), 1);
  // The areas add up to 283.875. All four are exact in binary, so the sum has no rounding error
  // and can be compared with ==.
  EXPECT_EQ(expected.at("b|$tot$"), 50.5 + 80.25 + 33.0 + 120.125);
  // The owners' areas, whatever text the key of that cell has.
  EXPECT_EQ(std::count_if(expected.begin(), expected.end(),
                          [](const auto& cell) { return cell.first.rfind("b|", 0) == 0 && cell.second == 50.5 + 33.0; }),
            1);
  // Province 11 has households 1, 2 and 3 with gardens true, false and true, so the count for
  // garden 1 is 2.
  EXPECT_EQ(expected.at("c|11|1"), 2);
  // Comparing whole maps also catches a cell that exists on one side only. The hand-computed
  // values above show that the expected map is not simply empty.
  EXPECT_EQ(tables(scratch_.path("out") + "/census.vxdb"), expected);
}

TEST_F(DatabaseConsolidate, TheDatabaseFolderIsNeverTheOutput) {
  const std::string db = source(false);
  const auto before = snapshot(scratch_.path("db"));
  fs::create_directory_symlink(scratch_.path("db"), scratch_.path("link"));
  // The "other" folder must exist for the case "other/../db/." too, because the system resolves
  // ".." by passing through it.
  fs::create_directories(scratch_.path("other"));
  // This is a different folder from the source, yet its census003.vbfx is the source's own file.
  // Comparing folder paths alone would not notice that.
  fs::create_symlink(scratch_.path("db") + "/census003.vbfx", scratch_.path("other") + "/census003.vbfx");
  struct Case {
    const char* what;
    std::string output;
    const char* error;
  } cases[] = {
      {"empty", "", "a database is never consolidated in place"},
      {"the folder", scratch_.path("db"), "holds the files of database"},
      {"the folder with a slash", scratch_.path("db") + "/", "holds the files of database"},
      {"another spelling", scratch_.path("other") + "/../db/.", "holds the files of database"},
      {"a link to the folder", scratch_.path("link"), "holds the files of database"},
      {"a folder linking an entity file", scratch_.path("other"), "holds the files of database"},
  };
  // All cases use the same source, and the snapshots after the loop check that none of the refused
  // calls changed it.
  for (const auto& c : cases) {
    const std::string error = consolidate(db, c.output);
    EXPECT_THAT(error, HasSubstr(c.error)) << c.what;
    EXPECT_THAT(error, ::testing::StartsWith("ERROR: ")) << c.what;
  }
  EXPECT_EQ(snapshot(scratch_.path("db")), before);
  EXPECT_EQ(snapshot(scratch_.path("other")).size(), 1u);
}

TEST_F(DatabaseConsolidate, BrokenSourcesFailAndLeaveNoContainer) {
  // An external file shorter than its entity.
  std::string db = source(false);
  // The good file is kept under another name outside the database, so it can be put back before
  // the second half of the test.
  fs::rename(scratch_.path("db") + "/rent.vbfx", scratch_.path("rent4.vbfx"));
  {
    namespace pq = vor::pq;
    auto writer = vor::openParquetFileWriter(
        true, scratch_.path("db") + "/rent.vbfx",
        std::static_pointer_cast<pq::schema::GroupNode>(pq::schema::GroupNode::Make(
            "rent", pq::Repetition::REQUIRED, {pq::schema::PrimitiveNode::Make("rent", pq::Repetition::REQUIRED,
                                                                              pq::Type::INT64)})));
    // Three values are written for four households, so reading the fourth runs past the end. The
    // column is REQUIRED and not nested, so it has no definition or repetition levels and both
    // pointers may be null.
    static_cast<pq::Int64Writer*>(writer->AppendRowGroup()->NextColumn())
        ->WriteBatch(3, nullptr, nullptr, vortest::kRent.data());
    // Parquet keeps its metadata in a footer that is written on closing, so the file has to be
    // closed before the tool reads it.
    writer->Close();
  }
  vortest::LogCapture log;
  std::string error = consolidate(db, scratch_.path("out1"));
  EXPECT_THAT(error, HasSubstr("HOUSEHOLD.RENT read past the end"));
  // The logged line is the level "error" followed by the same text that the exception carries.
  EXPECT_TRUE(log.has("error ERROR: " + error));
  // Both checks matter: without a container no database can be opened, and the half-copied
  // household file must not stay behind either.
  EXPECT_FALSE(fs::exists(scratch_.path("out1") + "/census.vxdb"));
  EXPECT_FALSE(fs::exists(scratch_.path("out1") + "/census003.vbfx"));
  // The rename replaces the short file, so the source is whole again and the next failure can come
  // only from the person file.
  fs::rename(scratch_.path("rent4.vbfx"), scratch_.path("db") + "/rent.vbfx");

  // An entity file of two row groups: the second would be lost.
  {
    namespace pq = vor::pq;
    const std::string file = scratch_.path("db") + "/census004.vbfx";
    auto reader = vor::openParquetFileReader(false, file);
    const auto* schema = reader->parquet_reader()->metadata()->schema();
    const auto rows = reader->parquet_reader()->metadata()->num_rows();
    // The copy goes to a separate file because the reader is still reading the original, which is
    // replaced only after the writer is closed.
    auto writer = vor::openParquetFileWriter(false, scratch_.path("two.vbfx"),
                                             vor::makeParquetGroupSchema(*schema->group_node()));
    // Both groups are filled from row group 0, so the new file holds every person two times.
    // NextColumn only moves forward, so the columns must be copied in schema order.
    for (int group = 0; group < 2; ++group) {
      auto* rowGroup = writer->AppendRowGroup();
      for (int i = 0; i < schema->num_columns(); ++i) {
        auto column = reader->parquet_reader()->RowGroup(0)->Column(i);
        EXPECT_EQ(vor::copyColumnBatches(*column, *rowGroup->NextColumn()), rows);
      }
    }
    writer->Close();
    fs::rename(scratch_.path("two.vbfx"), file);
  }
  // The full text is compared, so the message has to name the file, the entity and the number of
  // groups found.
  error = consolidate(db, scratch_.path("out2"));
  EXPECT_EQ(error, "ERROR: entity file [" + scratch_.path("db") + "/census004.vbfx] of entity PERSON has 2 row "
                   "groups; one is expected");
  EXPECT_FALSE(fs::exists(scratch_.path("out2") + "/census.vxdb"));
}

}  // namespace
