// Creation configurations: schema validation, reading, and the file form's checks.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "vorengine/creation_info.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace {

namespace fs = std::filesystem;

// Holds a member of the JSON document without the outer braces, so that document() can join it
// with the others. The source file need not exist, because parsing alone does not look for it.
const std::string kDatabase = R"("database": {"name": "Census", "folder": "/tmp/out", "sourceFile": "census.dat"})";
const std::string kOptions = R"("options": {"createNotAppMissingInRange": true, "createNoRanges": false})";

// Joins the three parts of a configuration into one JSON object. The entities argument is the
// inside of the array, so "" gives an empty list and several objects need their own commas. A test
// that wants one part invalid replaces that argument and keeps valid defaults for the rest.
std::string document(const std::string& entities, const std::string& database = kDatabase,
                     const std::string& options = kOptions) {
  return "{" + database + ", " + options + R"(, "entities": [)" + entities + "]}";
}

// One line for the database and options, then one per entity in the order they are walked.
std::string summary(const TVorDatabaseCreationInfo& info) {
  const auto& d = info.database;
  // Flags print as 0 or 1. The two options share the last field without a bar, so "10" means
  // createNotAppMissingInRange on and createNoRanges off.
  std::string out = d.name + "|" + d.folder + "|" + d.sourceFile + "|" + d.password + "|" + d.label + "|" + d.author +
                    "|" + std::to_string(d.encrypted) + "|" + std::to_string(info.options.createNotAppMissingInRange) +
                    std::to_string(info.options.createNoRanges);
  // Prints the map key and the entity's own name side by side, so an entry filed under a different
  // name would show.
  for (const auto& [key, e] : info.entities) {
    out += "\n" + key + "=" + e.name + " cmp" + std::to_string(e.createCompound) + " sdc" + std::to_string(e.createSDC) +
           " rec[" + e.recType + "] all" + std::to_string(e.allVariables) + " seq" + std::to_string(e.checkSequence) +
           " vars[";
    for (const auto& v : e.variables) out += v + ";";
    out += "]";
  }
  return out;
}

// The summary of kDatabase and kOptions with no entities. Password, label and author are empty,
// which gives the four bars in a row before the encrypted flag.
const std::string kHead = "Census|/tmp/out|census.dat||||0|10";

class CreationInfo : public ::testing::Test {
 protected:
  // The tests compare whole error texts, so the message table is loaded before each of them. The
  // rest of the engine is not started here.
  void SetUp() override { vor::init_error_table(); }
};

// Pins what a document leaves unsaid: an entity without the switches reads as cmp0, sdc0 and seq1,
// and encrypted reads as 0. In the case with two entries named "A" the second replaces the first
// whole, giving rec[2] and all0, and the walk goes A, a, b because upper-case letters sort first
// by byte value.
TEST_F(CreationInfo, DocumentsReadAsConfigured) {
  struct Case {
    std::string name;
    std::string document;
    std::string summary;
  } cases[] = {
      {"no entities", document(""), kHead},
      {"defaults of an entity", document(R"({"name": "PERSON", "allVariables": false})"),
       kHead + "\nPERSON=PERSON cmp0 sdc0 rec[] all0 seq1 vars[]"},
      {"every switch",
       document(R"({"name": "HOUSE", "allVariables": true, "createCompound": true, "createSDC": true,
                    "checkSequence": false, "recType": "H", "variables": ["B", "A"]})"),
       kHead + "\nHOUSE=HOUSE cmp1 sdc1 rec[H] all1 seq0 vars[A;B;]"},
      {"later entry of a name wins, walk in byte order",
       document(R"({"name": "b", "allVariables": true}, {"name": "A", "allVariables": true, "recType": "1"},
                   {"name": "a", "allVariables": true}, {"name": "A", "allVariables": false, "recType": "2"})"),
       kHead + "\nA=A cmp0 sdc0 rec[2] all0 seq1 vars[]\na=a cmp0 sdc0 rec[] all1 seq1 vars[]"
               "\nb=b cmp0 sdc0 rec[] all1 seq1 vars[]"},
      {"repeated variable names collapse",
       document(R"({"name": "P", "allVariables": false, "variables": ["AGE", "SEX", "AGE"]})"),
       kHead + "\nP=P cmp0 sdc0 rec[] all0 seq1 vars[AGE;SEX;]"},
      {"password, project and type",
       R"({"type": "config", "database": {"name": "c", "folder": "f", "sourceFile": "s", "project": "p",
           "password": "cGFzcw=="}, "options": {"createNotAppMissingInRange": false, "createNoRanges": true},
           "entities": []})",
       "c|f|s|cGFzcw==|||1|01"},
  };
  for (const auto& c : cases) {
    // A fresh context for each case, since one that already holds an error makes the parse return
    // nothing.
    _validation_context context;
    const auto info = vor::parseCreationInfo(c.document, &context);
    // Stops here on null because the summary dereferences the result; the first schema error is
    // shown to explain the failure.
    ASSERT_NE(info, nullptr) << c.name << ": " << (context.errors().empty() ? "" : context.errors()[0]);
    EXPECT_EQ(summary(*info), c.summary) << c.name;
    EXPECT_TRUE(context.valid()) << c.name;
    // Without a context the same document reads the same.
    EXPECT_EQ(summary(*vor::parseCreationInfo(c.document, nullptr)), c.summary) << c.name;
  }
}

// Each document breaks the schema in one place, and the error must point there in JSON pointer
// form. A missing member is reported at the object that lacks it, so a database without sourceFile
// gives "#/database", while a member that is not allowed is reported at its own path, as
// "#/database/label". Label, author and encrypted can be set in code but not in a file.
TEST_F(CreationInfo, SchemaViolationsNameTheirLocation) {
  // A valid first entity, so that the faulty one after it has index 1 in the expected path.
  const std::string entity = R"({"name": "P", "allVariables": true})";
  struct Case {
    std::string document;
    std::string location;
  } cases[] = {
      {document("", R"("database": {"name": "c", "folder": "f", "sourceFile": "s", "label": "L"})"), "#/database/label"},
      {document("", R"("database": {"name": "c", "folder": "f", "sourceFile": "s", "author": "A"})"),
       "#/database/author"},
      {document("", R"("database": {"name": "c", "folder": "f", "sourceFile": "s", "encrypted": true})"),
       "#/database/encrypted"},
      {document(R"({"name": "P"})"), "#/entities/0"},
      {document(entity + R"(, {"name": "Q", "allVariables": true, "checksequence": true})"), "#/entities/1/checksequence"},
      {document(R"({"name": "P", "allVariables": true, "variables": ["A", 2]})"), "#/entities/0/variables/1"},
      {document("", R"("database": {"name": "c", "folder": "f"})"), "#/database"},
      {document("", kDatabase, R"("options": {"createNoRanges": false})"), "#/options"},
      {document("", kDatabase, R"("options": {"createNotAppMissingInRange": 1, "createNoRanges": false})"),
       "#/options/createNotAppMissingInRange"},
      {"{" + kDatabase + ", " + kOptions + "}", "#"},
      {"[]", "#"},
  };
  for (const auto& c : cases) {
    _validation_context context;
    EXPECT_EQ(vor::parseCreationInfo(c.document, &context), nullptr) << c.document;
    ASSERT_EQ(context.errors().size(), 1u) << c.document;
    const std::string& error = context.errors()[0];
    // An error reads as location, colon, space, explanation. Only the part before the first ": "
    // is compared with the case.
    EXPECT_EQ(error.substr(0, error.find(": ")), c.location) << error;
    // The same violation without a context to collect it becomes an exception, whose message wraps
    // the very text the context received.
    try {
      vor::parseCreationInfo(c.document, nullptr);
      ADD_FAILURE() << "no exception for " << c.document;
    } catch (const vor::exception& e) {
      EXPECT_EQ(std::string(e.what()), "Invalid document [" + error + "], please check the schema");
    }
  }
}

// A context is not reset by the parse: the document here is valid, yet the earlier error alone
// makes the result null, and no second error is added. Callers need a fresh context for each
// document.
TEST_F(CreationInfo, AContextHoldingAnErrorGivesNothing) {
  _validation_context context;
  context.add_error("earlier");
  EXPECT_EQ(vor::parseCreationInfo(document(""), &context), nullptr);
  EXPECT_EQ(context.errors(), std::vector<std::string>{"earlier"});
}

TEST_F(CreationInfo, TextThatIsNotJsonThrowsWithoutQuotingIt) {
  // The parser's own error, even with a context; the text it stopped in (here the password's)
  // is left out of the message.
  const std::string secret = "s3cr3t-pa55";
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "[json.exception.parse_error.101] parse error at line 1, column 1: syntax error while parsing value - "
           "unexpected end of input; expected '[', '{', or a literal"},
      {R"({"database": {"password": ")" + secret + "\n\"}}",
       "[json.exception.parse_error.101] parse error at line 2, column 0: syntax error while parsing value - invalid "
       "string: control character U+000A (LF) must be escaped to \\u000A or \\n"},
      {R"({"database": {"password": ")" + secret + R"(\q"}})",
       "[json.exception.parse_error.101] parse error at line 1, column 40: syntax error while parsing value - invalid "
       "string: forbidden character after backslash"},
      {R"({"database": {"password": )" + secret + "}}",
       "[json.exception.parse_error.101] parse error at line 1, column 27: syntax error while parsing value - invalid "
       "literal"},
      {R"({"database" )", "[json.exception.parse_error.101] parse error at line 1, column 13: syntax error while "
                          "parsing object separator - unexpected end of input; expected ':'"},
  };
  for (const auto& c : cases) {
    _validation_context context;
    try {
      // The context is given but does not absorb the error: it collects schema violations, and
      // text that is not JSON never gets as far as the schema.
      vor::parseCreationInfo(c.text, &context);
      ADD_FAILURE() << "no exception for " << c.text;
    } catch (const nlohmann::json::parse_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      // Searches for the first three characters only, so that a message quoting just the beginning
      // of the password would fail too.
      EXPECT_EQ(std::string(e.what()).find("s3c"), std::string::npos);
    }
  }
  // Nor does a violation quote a value.
  _validation_context context;
  // A number where the password's text belongs breaks the schema, so the value itself is what the
  // error is about and could easily end up in its text.
  vor::parseCreationInfo(document("", R"("database": {"name": "c", "folder": "f", "sourceFile": "s", "password": 314159})"),
                         &context);
  ASSERT_EQ(context.errors().size(), 1u);
  // rfind with position 0 tests that the error starts with this location.
  EXPECT_EQ(context.errors()[0].rfind("#/database/password: ", 0), 0u) << context.errors()[0];
  EXPECT_EQ(context.errors()[0].find("314159"), std::string::npos) << context.errors()[0];
}

// A structure built in code starts with encryption on and sequence checks off, the reverse of what
// a file that does not mention them gives. A host that fills the structure itself must set both on
// purpose.
TEST_F(CreationInfo, DefaultsInCodeDifferFromDefaultsInFiles) {
  const TVorDatabaseCreationInfo info;
  EXPECT_TRUE(info.database.encrypted);
  EXPECT_TRUE(info.entities.empty());
  const TVorDatabaseCreationInfo_Entity entity;
  EXPECT_TRUE(entity.allVariables);
  EXPECT_FALSE(entity.checkSequence);

  TVorDatabaseCreationInfo filled;
  filled.database.name = "db";
  filled.database.password = "secret";
  filled.options.createNoRanges = true;
  // Indexing creates the entry under "P" but does not set its name, which is why the expected
  // summary has nothing between "P=" and " cmp0".
  filled.entities["P"].variables.insert("AGE");
  // Copy construction and assignment are checked separately; both must carry the nested entity map
  // and its variable set as well as the plain fields.
  TVorDatabaseCreationInfo copy(filled);
  TVorDatabaseCreationInfo assigned;
  assigned = filled;
  EXPECT_EQ(summary(copy), "db|||secret|||1|01\nP= cmp0 sdc0 rec[] all1 seq0 vars[AGE;]");
  EXPECT_EQ(summary(assigned), summary(copy));
}

class CreationInfoFile : public CreationInfo {
 protected:
  // The base SetUp must still run, or the error texts compared below would have no table behind
  // them.
  void SetUp() override {
    CreationInfo::SetUp();
    // mkdtemp replaces the six X characters in place and creates the folder, so it needs a
    // writable buffer, and pattern holds the real name only after the call.
    std::string pattern = (fs::temp_directory_path() / "vortest-config-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The temporary stream closes at the end of its statement, so the file is complete on disk
  // before its path is returned. A second call with the same name replaces the contents.
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name) << text;
    return (folder_ / name).string();
  }
  // The path is pasted into the JSON without escaping, so it must not contain quotes or
  // backslashes.
  std::string withSource(const std::string& source) {
    return document(R"({"name": "P", "allVariables": true})",
                    R"("database": {"name": "c", "folder": "f", "sourceFile": ")" + source + R"("})");
  }

  fs::path folder_;
};

// Returns the message of an engine exception, or "no exception", which then fails the comparison
// with the expected text. Exceptions of other types pass through and fail the test by themselves.
std::string engineError(const std::function<void()>& call) {
  try {
    call();
  } catch (const vor::exception& e) {
    return e.what();
  }
  return "no exception";
}

// The accented name checks that a UTF-8 path survives both the JSON and the lookup on disk
// unchanged.
TEST_F(CreationInfoFile, ReadsAFileAndChecksItsSource) {
  const std::string source = write("données.dat", "data");
  const auto info = vor::readCreationInfo(write("config.json", withSource(source)), nullptr);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->database.sourceFile, source);
  EXPECT_EQ(info->entities.count("P"), 1u);
}

TEST_F(CreationInfoFile, MissingFilesAreNamed) {
  const std::string missingSource = (folder_ / "missing.dat").string();
  const std::string config = write("config.json", withSource(missingSource));
  // Only the file form checks the source.
  EXPECT_NE(vor::parseCreationInfo(withSource(missingSource), nullptr), nullptr);
  EXPECT_EQ(engineError([&] { vor::readCreationInfo(config, nullptr); }), "**file [" + missingSource + "] not found");

  const std::string missingConfig = (folder_ / "none.json").string();
  EXPECT_EQ(engineError([&] { vor::readCreationInfo(missingConfig, nullptr); }),
            "**file [" + missingConfig + "] not found");
  // A folder exists but is not a file, and is reported in the same words as a missing one.
  EXPECT_EQ(engineError([&] { vor::readCreationInfo(folder_.string(), nullptr); }),
            "**file [" + folder_.string() + "] not found");
}

// The document has two problems, a label that the schema does not allow and a source that is not
// there. Only the first is reported, and through the context, so validation has to finish before
// the source is looked for.
TEST_F(CreationInfoFile, AnInvalidFileGivesNothingBeforeItsSourceIsChecked) {
  const std::string config = write(
      "config.json", document("", R"("database": {"name": "c", "folder": "f", "sourceFile": "none.dat", "label": "L"})"));
  _validation_context context;
  EXPECT_EQ(vor::readCreationInfo(config, &context), nullptr);
  ASSERT_EQ(context.errors().size(), 1u);
  EXPECT_EQ(context.errors()[0].rfind("#/database/label: ", 0), 0u) << context.errors()[0];
}

}  // namespace
