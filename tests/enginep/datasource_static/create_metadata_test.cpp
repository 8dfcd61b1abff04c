// A dictionary's creation metadata and the lookup files it names.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "datasource/create_metadata.h"
#include "storage/load_state.h"
#include "scratch_dir.h"
#include "vorengine/messages.h"

namespace {

// Checks how the JSON text of a dictionary's creation metadata becomes a source type, a file, a
// metadata text and a list of lookups, and how a lookup file then fills the code-to-value map of
// the load state. The helper turns an exception into its message and a normal return into an empty
// string, so that a table row can hold either a result or an error as one text. The lookup fixture
// writes the bytes to a scratch file, reads them into a map that already has an entry, and shows
// the error together with whatever the map holds afterwards.
std::string failure(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(CreateMetadata, ReadsSourceAndLookups) {
  const TVorCreateMetadata metadata(R"({
    "datasource": {"type": "CSPRO", "file": "census.dcf", "metadata": {"z": 1, "a": [true, null]}},
    "lookup": [
      {"name": "REGIONS", "label": "Regions", "file": "regions.csv", "separator": ";", "extra": 0},
      {"name": "regions", "label": "Other case", "file": "lower.csv", "separator": ","},
      {"name": "REGIONS", "label": "Second", "file": "second.csv", "separator": "\t"}
    ],
    "other": "ignored"
  })");
  EXPECT_EQ(metadata.datasourceType, "CSPRO");
  EXPECT_EQ(metadata.datasourceFile, "census.dcf");
  // The metadata object is kept as text, written anew with an indent of two. Its keys stay in the
  // order of the source, "z" before "a", so a JSON type that sorts its keys would break this.
  EXPECT_EQ(metadata.datasourceMetadata, "{\n  \"z\": 1,\n  \"a\": [\n    true,\n    null\n  ]\n}");
  // Both entries named REGIONS are kept; duplicates are settled only when a lookup is searched
  // for.
  ASSERT_EQ(metadata.lookups.size(), 3u);
  EXPECT_EQ(metadata.lookups[0]->label, "Regions");
  EXPECT_EQ(metadata.lookups[2]->separator, "\t");

  // The object was declared const, so findLookup, called through this reference, must not write to
  // it.
  auto& reader = const_cast<TVorCreateMetadata&>(metadata);
  // The first of two equal names wins and case counts: "REGIONS" gives entry 0, "regions" entry 1,
  // and "Regions" nothing.
  EXPECT_EQ(reader.findLookup("REGIONS"), metadata.lookups[0]);
  EXPECT_EQ(reader.findLookup("regions"), metadata.lookups[1]);
  EXPECT_EQ(reader.findLookup("Regions"), nullptr);
  EXPECT_EQ(reader.findLookup(""), nullptr);
}

// Only the type is required. An absent file reads as empty text, absent metadata as "{}" and a
// null one as "null", while an absent or null lookup list means no lookups. Each lookup listed
// needs its separator too. A missing datasource gives the same error as a missing type.
TEST(CreateMetadata, DefaultsAndTypeErrors) {
  struct Case {
    std::string text;
    std::string outcome;  // "type|file|metadata|lookups" or the error
  } cases[] = {
      {R"({"datasource": {"type": "CSV"}})", "CSV||{}|0"},
      {R"({"datasource": {"type": "CSV", "metadata": null}, "lookup": null})", "CSV||null|0"},
      {R"({"datasource": {"type": "CSV", "metadata": {}}, "lookup": []})", "CSV||{}|0"},
      {R"({"lookup": []})", "[json.exception.type_error.302] type must be string, but is null"},
      {R"({"datasource": {"file": "x"}})", "[json.exception.type_error.302] type must be string, but is null"},
      {R"({"datasource": {"type": 3}})", "[json.exception.type_error.302] type must be string, but is number"},
      {R"({"datasource": {"type": "CSV", "file": false}})",
       "[json.exception.type_error.302] type must be string, but is boolean"},
      {R"({"datasource": "CSV"})",
       "[json.exception.type_error.305] cannot use operator[] with a string argument with string"},
      {R"({"datasource": {"type": "CSV"}, "lookup": [{"name": "A", "label": "B", "file": "C"}]})",
       "[json.exception.type_error.302] type must be string, but is null"},
      {R"({"datasource": {"type": "CSV"}, "lookup": [3]})",
       "[json.exception.type_error.305] cannot use operator[] with a string argument with number"},
      {"{\"datasource\": {\"type\": \"CSV\"}} // no comments", "comment"},
  };
  for (const auto& c : cases) {
    std::string read;
    std::string outcome = failure([&] {
      // Built inside the lambda because the constructor does the parsing and throws; read is
      // filled only if it succeeds.
      const TVorCreateMetadata metadata(c.text);
      read = metadata.datasourceType + "|" + metadata.datasourceFile + "|" + metadata.datasourceMetadata + "|" +
                std::to_string(metadata.lookups.size());
    });
    // An empty outcome means that nothing was thrown, so the values read take its place.
    if (outcome.empty()) outcome = read;
    // "comment" is a marker, not an expected text: for this row it is enough that the outcome is a
    // parse error.
    if (c.outcome == "comment") {
      EXPECT_NE(outcome.find("parse_error"), std::string::npos) << outcome;
    } else {
      EXPECT_EQ(outcome, c.outcome) << c.text;
    }
  }
}

class LookupFile : public ::testing::Test {
 protected:
  void SetUp() override { vor::init_error_table(); }

  // Reads the file with the separator; the map as "code=value;..." and the error, if any.
  std::string read(const std::string& bytes, const std::string& separator) {
    const TVorLookupEntry entry{"REGIONS", "Regions", folder_.write("lookup.csv", bytes), separator};
    TVorCreteVariableRuntimeData state;
    // An entry from before the read shows that the map is added to and not cleared, on success and
    // on failure alike.
    state.lookupValues["kept"] = "from before";
    std::string text = failure([&] { vor::readLookupFile(state, entry); });
    // The error goes in front of the pairs, so rows stored before a failure remain visible in the
    // result.
    if (!text.empty()) text = "(" + text + ") ";
    for (const auto& [code, value] : state.lookupValues) text += code + "=" + value + ";";
    return text;
  }

  ScratchDir folder_;
};

TEST_F(LookupFile, RowsBecomePairs) {
  // The same name that read() writes to, as the error messages quote the full path.
  const std::string file = folder_.path("lookup.csv");
  struct Case {
    std::string bytes;
    std::string separator;
    std::string result;
  } cases[] = {
      {"01;North\n02;\"South;East\"\n", ";", "01=North;02=South;East;kept=from before;"},
      {"01;North\r\n01;Norte;extra\r\n", ";", "01=Norte;kept=from before;"},
      {"\n01;North\n\n\n02; South \n\n", ";-", "01=North;02= South ;kept=from before;"},
      {"\xEF\xBB\xBF" "01|\"a \"\"b\"\"\nc\"\n", "|", "01=a \"b\"\nc;kept=from before;"},
      {"01;North\n02;South\n03\n04;West\n", ";",
       "(Runtime error: Invalid lookup value in file [" + file + "], using separator [;], line 2) "
       "01=North;02=South;kept=from before;"},
      {"01,North\n", ";", "(Runtime error: Invalid lookup value in file [" + file + "], using separator [;], line 0) "
                          "kept=from before;"},
      {"01;North\n", "\"",
       "(There should be no overlap between the quote character, the set of possible delimiters and the set of "
       "whitespace characters. Offending characters: '\"'.) kept=from before;"},
      {"01;North\n", "", "(Runtime error: Lookup [REGIONS] of file [" + file + "] has no separator) kept=from before;"},
      {"", ";", "(the file [" + file + "] is empty) kept=from before;"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.bytes, c.separator), c.result) << c.bytes;
}

TEST_F(LookupFile, MissingFileIsTheReadersError) {
  const TVorLookupEntry entry{"R", "", folder_.path("absent.csv"), ";"};
  TVorCreteVariableRuntimeData state;
  // The message carries no "Runtime error" prefix, so this error passes through readLookupFile as
  // it was thrown.
  EXPECT_EQ(failure([&] { vor::readLookupFile(state, entry); }), "Cannot open file " + entry.file);
}

}  // namespace
