// Conversion of a legacy database into a container: files, report, every value, state and code read
// back through the container, the container's flags, cancellation and missing sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "converter_support.h"
#include "dicx_walk.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/vxdb_container.h"
#include "vorengine/dataset.h"
#include "vorengine/dicx.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

namespace {

namespace fs = std::filesystem;
using vortest::LegacyCensus;
using vortest::ProgressLog;

// Binary mode keeps the container's bytes unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The parameter is the encryption flag handed to the conversion.
class ConvertDicx : public ::testing::TestWithParam<bool> {};

// Converts once, then checks the result from the outside in: file names, report, progress
// messages, container entries, and last the values, by walking the legacy and the new dictionary
// and comparing record by record.
TEST_P(ConvertDicx, TheContainerHoldsWhatTheLegacyDatabaseHeld) {
  const bool encrypted = GetParam();
  LegacyCensus census;
  ProgressLog progress;
  const auto report =
      vor::tools::convertDicxToVxdb(&progress, census.source(), census.target(), true, ProgressLog::record, encrypted);

  // Seven entities give six entity files, because the virtual DWELLING has none of its own. The
  // file numbers skip it too: PERSON is number 5 in the report but lies in census-003.
  EXPECT_EQ(census.filesIn(census.target()),
            (std::vector<std::string>{"Census.vxdb", "census-000.vbfx", "census-001.vbfx", "census-002.vbfx",
                                      "census-003.vbfx", "census-004.vbfx", "census-005.vbfx"}));

  // One report row per entity, virtual ones included, in walk order.
  struct Row {
    std::string num, name;
    std::int64_t vars, cases;
  };
  // The variable counts cover only the entity's own variables, not the pointer, sdc or code
  // columns: CENSUS shows 0 although it gets a pointer column. DWELLING has the same 4 cases as
  // HOUSEHOLD.
  const std::vector<Row> rows = {{"1", "CENSUS", 0, 1},    {"2", "PROVINCE", 3, 3}, {"3", "HOUSEHOLD", 4, 4},
                                 {"4", "DWELLING", 2, 4},  {"5", "PERSON", 5, 5},   {"6", "BLOCK", 1, 3},
                                 {"7", "FLAT", 1, 3}};
  ASSERT_EQ(report->rowCount(), static_cast<std::int64_t>(rows.size()));
  // Moves the cursor back to the start, so that the first next() lands on the CENSUS row.
  report->rewind();
  for (const auto& row : rows) {
    ASSERT_TRUE(report->next());
    EXPECT_EQ(report->field("num")->asString(), row.num);
    EXPECT_EQ(report->field("entName")->asString(), row.name);
    EXPECT_EQ(report->field("vars")->asInteger(), row.vars) << row.name;
    EXPECT_EQ(report->field("cases")->asInteger(), row.cases) << row.name;
  }
  auto metadata = report->metadata();
  EXPECT_EQ(std::get<std::string>(metadata.at("db.source")), census.source());
  // The source is reported as the path that was passed in, the target only as the database name
  // without folder or extension.
  EXPECT_EQ(std::get<std::string>(metadata.at("db.target")), "Census");
  const auto start = std::get<std::int64_t>(metadata.at("time.start"));
  const auto end = std::get<std::int64_t>(metadata.at("time.end"));
  EXPECT_GT(start, 1700000000);
  EXPECT_EQ(std::get<std::int64_t>(metadata.at("time.duration")), end - start);

  const auto has = [&](const std::string& m) {
    return std::find(progress.messages.begin(), progress.messages.end(), m) != progress.messages.end();
  };
  // A virtual entity loses its pointer, but its variables are still migrated, as the
  // DWELLING.WALLS message shows. The root gets no sdc column, which agrees with its container
  // entry below.
  EXPECT_TRUE(has("Migrating pointer CENSUS-->province@ptr"));
  EXPECT_TRUE(has("Migrating pointer DWELLING discarded, virtual entity"));
  EXPECT_TRUE(has("Creating sdc variable for entity PERSON"));
  EXPECT_FALSE(has("Creating sdc variable for entity CENSUS"));
  EXPECT_TRUE(has("Migrating variable DWELLING.WALLS"));

  // The container's entries say which optional columns each file got.
  const auto container = vor::decodeVxdb(readAll(census.target() + "/Census.vxdb"));
  EXPECT_EQ(container.encrypted(), encrypted);
  struct Entry {
    const char* name;
    std::int64_t population;
    bool sdc, cmpcode;
    const char* file;
  };
  // Entries are keyed by lower-case names and DWELLING has none. BLOCK gets an sdc column but no
  // code column, so the loop over "@cmpcode" at the end of this test leaves it out.
  const std::vector<Entry> entries = {{"census", 1, false, false, "census-000.vbfx"},
                                      {"province", 3, true, true, "census-001.vbfx"},
                                      {"household", 4, true, true, "census-002.vbfx"},
                                      {"person", 5, true, true, "census-003.vbfx"},
                                      {"block", 3, true, false, "census-004.vbfx"},
                                      {"flat", 3, true, true, "census-005.vbfx"}};
  ASSERT_EQ(container.entities().size(), entries.size());
  for (const auto& e : entries) {
    SCOPED_TRACE(e.name);
    const auto& entry = container.entities().at(e.name);
    EXPECT_EQ(entry.population(), e.population);
    EXPECT_EQ(entry.hassdc(), e.sdc);
    EXPECT_EQ(entry.hascmpcode(), e.cmpcode);
    EXPECT_EQ(entry.path(), e.file);
    // A SHA-256 digest written in hex has 64 characters. Only the length is checked, not the
    // digest itself.
    EXPECT_EQ(entry.sha256().size(), 64u);
  }

  // Every value, state and full code of the legacy walk, read through the new container.
  const auto legacy = vor::readDictionary(census.source(), nullptr, true);
  const auto converted = vor::readDictionary(census.target() + "/Census.vxdb", nullptr, true);
  EXPECT_EQ(converted->name(), "Census");
  const auto before = vortest::walkDictionary(*legacy);
  const auto after = vortest::walkDictionary(*converted);
  // With equal sizes, and at() throwing for a name that is absent, both walks must cover the same
  // entities.
  ASSERT_EQ(before.size(), after.size());
  for (const auto& [entity, records] : before) {
    SCOPED_TRACE(entity);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same
    // `i`.
    ASSERT_EQ(after.at(entity).size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(after.at(entity)[i].code, records[i].code);
      EXPECT_EQ(after.at(entity)[i].values, records[i].values);
      EXPECT_EQ(after.at(entity)[i].states, records[i].states);
    }
  }
  // "@cmpcode" holds the legacy full code; "@sdc" reals in [0, 1).
  for (const char* name : {"PROVINCE", "HOUSEHOLD", "PERSON", "FLAT"}) {
    SCOPED_TRACE(name);
    auto* entity = dynamic_cast<TVorEntityInternalVbfx*>(converted->findEntity(name));
    entity->open();
    std::vector<std::string> codes;
    // The expected codes come from the legacy walk, in record order, so the column must match in
    // content and in row order.
    for (const auto& r : before.at(name)) codes.push_back(r.code);
    EXPECT_EQ(entity->columnAsString(vor::toLowerCopy(name) + "@cmpcode"), codes);
    // The cast also checks the column's type: anything other than a double array becomes null and
    // stops the test before the values are read.
    const auto sdc = std::dynamic_pointer_cast<vor::col::DoubleArray>(entity->readEntityColumn(vor::toLowerCopy(name) + "@sdc"));
    ASSERT_NE(sdc, nullptr);
    ASSERT_EQ(sdc->length(), static_cast<std::int64_t>(codes.size()));
    for (std::int64_t i = 0; i < sdc->length(); ++i) {
      EXPECT_GE(sdc->Value(i), 0.0);
      // The upper bound is excluded, so a value of exactly 1.0 fails.
      EXPECT_LT(sdc->Value(i), 1.0);
    }
    entity->close();
  }
}

// Bool() yields false and true, so the whole round trip runs once plain and once encrypted.
INSTANTIATE_TEST_SUITE_P(EncryptedAndPlain, ConvertDicx, ::testing::Bool());

// An empty target sends the container and its entity files to the source's folder, and the false
// after it turns the sdc columns off.
TEST(ConvertDicxOptions, WithoutSdcAndWithoutTargetFilesLieBesideTheSource) {
  LegacyCensus census;
  ProgressLog progress;
  vor::tools::convertDicxToVxdb(&progress, census.source(), "", false, ProgressLog::record, false);
  const auto files = census.filesIn(census.legacyFolder());
  // The folder holds the legacy files as well, so single names are looked up instead of comparing
  // the whole list.
  EXPECT_NE(std::find(files.begin(), files.end(), "Census.vxdb"), files.end());
  EXPECT_NE(std::find(files.begin(), files.end(), "census-005.vbfx"), files.end());
  const auto container = vor::decodeVxdb(readAll(census.legacyFolder() + "/Census.vxdb"));
  for (const auto& [name, entry] : container.entities()) EXPECT_FALSE(entry.hassdc()) << name;
  // The step must not be announced either: no message may contain "Creating sdc" for any entity.
  for (const auto& m : progress.messages) EXPECT_EQ(m.find("Creating sdc"), std::string::npos) << m;
}

TEST(ConvertDicxFailures, CancelStopsInsideTheEntityAndWritesNoContainer) {
  LegacyCensus census;
  ProgressLog progress;
  // `record` returns true at the first message starting with this text, and the conversion takes
  // that answer as a request to cancel.
  progress.cancelAt = "Migrating variable";
  try {
    vor::tools::convertDicxToVxdb(&progress, census.source(), census.target(), true, ProgressLog::record);
    FAIL() << "not canceled";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Error converting entity: Canceled");
  }
  EXPECT_FALSE(fs::exists(census.target() + "/Census.vxdb"));
  // CENSUS has no variables, so the first matching message belongs to PROVINCE. That it is also
  // the last one recorded shows that nothing was reported after the cancel.
  EXPECT_EQ(progress.messages.back().rfind("Migrating variable PROVINCE.", 0), 0u) << progress.messages.back();
}

TEST(ConvertDicxFailures, MissingOrBrokenSourcesFailBeforeAnyFileIsWritten) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> damage;
    std::vector<std::string> named;
  };
  // Builds a damage step that deletes one legacy file. The lambda keeps only the pointer, which is
  // fine for the string literals passed here because they live as long as the program.
  const auto remove = [](const char* file) { return [file](const std::string& folder) { fs::remove(folder + "/" + file); }; };
  const std::vector<Case> cases = {
      {"missing column file", remove("age.pck"), {"PERSON", "AGE", "age.pck"}},
      {"missing column file of a virtual entity", remove("walls.chr"), {"DWELLING", "WALLS", "walls.chr"}},
      {"missing pointer file", remove("flat.ptr"), {"FLAT", "flat.ptr"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case damages a freshly written census, so no deletion carries over into the next one.
    LegacyCensus census;
    c.damage(census.legacyFolder());
    ProgressLog progress;
    try {
      vor::tools::convertDicxToVxdb(&progress, census.source(), census.target(), false, ProgressLog::record);
      FAIL() << "converted";
    } catch (const vor::exception& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind("Error converting entity: ", 0), 0u) << text;
      // The message must lead to the cause: it names the file and its entity, and for a column
      // file the variable too.
      for (const auto& n : c.named) EXPECT_NE(text.find(n), std::string::npos) << text;
    }
    // The fixture created the target folder, so an empty listing means that the conversion put
    // nothing there.
    EXPECT_TRUE(census.filesIn(census.target()).empty());
    EXPECT_TRUE(progress.messages.empty());
  }
}

TEST(ConvertDicxFailures, CorruptPointerFilesAndShortColumnsAreNamed) {
  const auto write = [](const std::string& path, const std::string& bytes) {
    // Truncation drops the old content entirely. The temporary stream closes at the end of the
    // statement, so the bytes are on file before the conversion reads them.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  // household.ptr needs 4 entries, a leading 0 and one total for each of the 3 provinces. {0, 3,
  // 2, 4} has enough but falls from 3 to 2, while {0, 3} stops after the first province.
  const std::vector<std::tuple<const char*, std::string, std::string, std::string>> cases = {
      {"decreasing pointers", "household.ptr", vortest::encodePointers({0, 3, 2, 4}), "decreases"},
      {"too few pointers", "household.ptr", vortest::encodePointers({0, 3}), "fewer than 4 entries"},
      {"short column", "rooms.int", std::string("\x03\x00", 2), "rooms.int] of the [HOUSEHOLD.ROOMS] variable ends before record 2"},
  };
  for (const auto& [what, file, bytes, text] : cases) {
    SCOPED_TRACE(what);
    LegacyCensus census;
    write(census.legacyFolder() + "/" + file, bytes);
    try {
      vor::tools::convertDicxToVxdb(nullptr, census.source(), census.target(), false, {});
      FAIL() << "converted";
    } catch (const vor::exception& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Error converting entity: ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
    }
    // Only the container is checked here. Unlike the test for missing files, this one makes no
    // claim about entity files already in the target folder.
    EXPECT_FALSE(fs::exists(census.target() + "/Census.vxdb"));
  }
}

}  // namespace
