// The XML Schema of legacy dictionaries and the validators: generated databases pass, broken ones
// fill the context, a missing schema is an error of the context.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dicx_fixture.h"
#include "scratch_dir.h"
#include "vorengine/dicx.h"

namespace {

// Runs a generated census dictionary through the schema validators, first whole and then with
// single edits, and looks at what the validation context collects. Errors are reported through the
// context and not thrown, so the tests ask valid() and use joined() to put the collected errors
// into the failure output. readDictionaryXml() is checked alongside: given a context, it returns
// the dictionary for a valid document and null for a broken one.
std::string joined(_validation_context& context) {
  std::string out;
  for (const auto& e : context.errors()) out += e + "|";
  return out;
}

TEST(DicxSchema, InstalledBesideTheEngineAndAcceptsGeneratedDatabases) {
  ASSERT_TRUE(std::filesystem::exists(vor::dicxSchemaPath())) << vor::dicxSchemaPath();
  ScratchDir dir;
  const std::string path = vortest::writeDicxDatabase(dir.path(), "Census", vortest::censusDicx());
  _validation_context context;
  vor::validateXmlSchemaFile(path.c_str(), vor::dicxSchemaPath(), &context);
  EXPECT_TRUE(context.valid()) << joined(context);
  // A context of its own, so that errors from the file check cannot count against the text check.
  _validation_context fromText;
  const std::string xml = vortest::dicxXml(vortest::censusDicx());
  vor::validateXmlSchemaText(xml.c_str(), vor::dicxSchemaPath(), &fromText);
  EXPECT_TRUE(fromText.valid()) << joined(fromText);
  // Reading with a context validates first and then reads.
  _validation_context reading;
  const auto d = vor::readDictionaryXml(path, &reading, true);
  ASSERT_NE(d, nullptr) << joined(reading);
  EXPECT_EQ(d->name(), "Census");
}

TEST(DicxSchema, BrokenDocumentsFillTheContext) {
  ScratchDir dir;
  std::string xml = vortest::dicxXml(vortest::censusDicx());
  // Each pair is a single edit to an otherwise valid document. Read without a context, TRUE merely
  // leaves the flag unset; the schema refuses it.
  const std::vector<std::pair<std::string, std::string>> breaks = {
      {"<selectable>true</selectable>", "<selectable>TRUE</selectable>"},
      {"<datasetSize>3</datasetSize>", "<datasetSize>three</datasetSize>"},
      {"<typeType>DICX</typeType>", ""},
      {"<datasetType>pck</datasetType>", "<datasetType>xyz</datasetType>"},
  };
  for (const auto& [from, to] : breaks) {
    SCOPED_TRACE(to);
    std::string broken = xml;
    // Changes the first match only. The text must occur in the generated XML, as replace() throws
    // when find() returns npos.
    broken.replace(broken.find(from), from.size(), to);
    const std::string path = dir.write("broken.dicx", broken);
    _validation_context context;
    vor::validateXmlSchemaText(broken.c_str(), vor::dicxSchemaPath(), &context);
    EXPECT_FALSE(context.valid());
    _validation_context reading;
    EXPECT_EQ(vor::readDictionaryXml(path, &reading, true), nullptr);
    EXPECT_FALSE(reading.valid());
  }
  // Not well-formed: one error naming the document.
  _validation_context context;
  vor::validateXmlSchemaText("<vorDictionary_XML>", vor::dicxSchemaPath(), &context);
  EXPECT_FALSE(context.valid());
}

TEST(DicxSchema, MissingSchemaIsAContextError) {
  ScratchDir dir;
  const std::string path = vortest::writeDicxDatabase(dir.path(), "Census", vortest::censusDicx());
  _validation_context context;
  // The document itself is valid, so the error can only come from the schema path.
  vor::validateXmlSchemaFile(path.c_str(), dir.path() + "/schemas/vor7dicx.xsd", &context);
  ASSERT_FALSE(context.valid());
  EXPECT_NE(joined(context).find("vor7dicx.xsd"), std::string::npos) << joined(context);
  // Without a context nothing is kept and nothing is thrown.
  EXPECT_NO_THROW(vor::validateXmlSchemaFile(path.c_str(), dir.path() + "/none.xsd", nullptr));
}

}  // namespace
