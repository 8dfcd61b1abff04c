// The engine's message catalogues (src/enginep/foundation/vorengine-*.po) against the keys of the
// code: each must hold a finished translation of every key, with the placeholders of its English.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue_check.h"

namespace {

namespace fs = std::filesystem;

// VOR_SOURCE_DIR comes from the build, so the catalogues are read from the source tree whatever
// directory the test runs in.
const fs::path kCatalogueDir = fs::path(VOR_SOURCE_DIR) / "src/enginep/foundation";

// Takes the language from what lies between the prefix and the extension of a matching file name.
// The order of a directory walk is unspecified, so the list is sorted before it is compared or
// used to register tests.
std::vector<std::string> catalogueLanguages() {
  std::vector<std::string> languages;
  for (const auto& file : fs::directory_iterator(kCatalogueDir)) {
    const std::string name = file.path().filename().string();
    if (name.rfind("vorengine-", 0) == 0 && file.path().extension() == ".po") {
      // The prefix has 10 characters and ".po" has 3, hence the 13: "vorengine-es.po" has 15
      // characters, and substr(10, 2) gives "es".
      languages.push_back(name.substr(10, name.size() - 13));
    }
  }
  std::sort(languages.begin(), languages.end());
  return languages;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += "  " + line + "\n";
  return text;
}

class EngineCatalogue : public ::testing::TestWithParam<std::string> {};

TEST_P(EngineCatalogue, TranslatesEveryKeyOfTheCode) {
  const fs::path file = kCatalogueDir / ("vorengine-" + GetParam() + ".po");
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  const auto problems = vortest::catalogueProblems(vortest::readPo(in), vor::catalogueKeys());
  EXPECT_TRUE(problems.empty()) << file.string() << " is not finished:\n"
                                << joined(problems)
                                << "Merge the keys of the code with the target vorengine_po_update, then translate.";
}

// The folder is read when the tests are registered, so a new catalogue gets its own test without a
// change here. The language ends the test name, where googletest takes only ASCII letters, digits
// and underscores: "pt_BR" would do, "pt-BR" would not.
INSTANTIATE_TEST_SUITE_P(Languages, EngineCatalogue, ::testing::ValuesIn(catalogueLanguages()),
                         [](const auto& info) { return info.param; });

TEST(EngineCatalogues, SpanishFrenchAndPortugueseExist) {
  // The comparison is exact: a lost file fails it, and so does a new language until it is added to
  // this list.
  EXPECT_EQ(catalogueLanguages(), (std::vector<std::string>{"es", "fr", "pt"}));
}

TEST(EngineCatalogueKeys, EveryKeyOnceWithEachOfItsTexts) {
  const auto keys = vor::catalogueKeys();
  std::set<std::string> seen;
  // insert() reports false in second for a key already in the set, so a repeated key fails and is
  // named.
  for (const auto& key : keys) EXPECT_TRUE(seen.insert(key.key).second) << key.key;
  const auto shared = std::find_if(keys.begin(), keys.end(), [](const auto& k) { return k.key == "entity.file.not-found"; });
  ASSERT_NE(shared, keys.end());
  // Must stop the test on failure, because the next lines index both uses.
  ASSERT_EQ(shared->uses.size(), 2u);
  EXPECT_EQ(shared->uses[0].code, "SE_0020");
  EXPECT_EQ(shared->uses[1].code, "SE_1004");
  // Nothing to translate: an empty English text, and the warning that prints its argument as it is.
  EXPECT_EQ(seen.count("vortab.footer"), 0u);
  EXPECT_EQ(seen.count(""), 0u);
  EXPECT_EQ(seen.count("compiler.errors"), 1u);
}

TEST(PlaceholderCount, CountsOnlyPlainPlaceholders) {
  // A count of -1 marks a text with anything but plain {} placeholders: a number, a format or a
  // brace without its partner. Doubled braces are literal text, so "{{literal}} {}" counts 1.
  const struct {
    const char* text;
    int count;
  } cases[] = {{"no argument", 0},     {"[{}] and [{}]", 2},      {"TABOP_{} {}[dim={}]", 3},
               {"{{literal}} {}", 1},  {"{0} numbered", -1},      {"{:d} formatted", -1},
               {"unpaired { brace", -1}, {"unpaired } brace", -1}, {"ends in {", -1}};
  for (const auto& c : cases) EXPECT_EQ(vortest::placeholderCount(c.text), c.count) << c.text;
}

std::vector<std::string> problemsOf(const std::string& po) {
  // The key c.shared has two English texts with one placeholder in both, so a single translation
  // has to fit both uses.
  const std::vector<vor::CatalogueKey> keys = {
      {"a.one", {{"SE_0001", "a.one", "value [{}] of [{}]"}}},
      {"b.two", {{"SE_0002", "b.two", "no argument"}}},
      {"c.shared", {{"SE_0003", "c.shared", "first [{}]"}, {"SE_0004", "c.shared", "second [{}]"}}},
  };
  std::istringstream in(
      "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" + po);
  return vortest::catalogueProblems(vortest::readPo(in), keys);
}

TEST(CatalogueProblems, NameEveryUnfinishedKey) {
  const std::string done =
      "msgid \"a.one\"\nmsgstr \"valor [{}] de [{}]\"\n\n"
      "msgid \"b.two\"\nmsgstr \"sin \"\n\"argumento\"\n\n"
      "msgid \"c.shared\"\nmsgstr \"[{}]\"\n";
  const struct {
    const char* name;
    std::string po;
    std::vector<std::string> problems;
  } cases[] = {
      {"finished, a msgstr over two lines", done, {}},
      {"missing key", "msgid \"a.one\"\nmsgstr \"[{}] [{}]\"\n\nmsgid \"c.shared\"\nmsgstr \"[{}]\"\n",
       {"\"b.two\": missing"}},
      {"empty translation", "msgid \"b.two\"\nmsgstr \"\"\n\n" + done.substr(done.find("msgid \"c.")) +
                                "\nmsgid \"a.one\"\nmsgstr \"{} {}\"\n",
       {"line 5: \"b.two\": not translated"}},
      {"fuzzy translation", "#, fuzzy\nmsgid \"b.two\"\nmsgstr \"dudoso\"\n\n" + done.substr(done.find("msgid \"c.")) +
                                "\n# translator\n#, c-format\nmsgid \"a.one\"\nmsgstr \"{} {}\"\n",
       {"line 6: \"b.two\": fuzzy"}},
      {"obsolete entry", done + "\n#~ msgid \"gone\"\n#~ msgstr \"ido\"\n", {"line 15: obsolete entry \"gone\""}},
      {"entry for no key of the code", done + "\nmsgid \"z.extra\"\nmsgstr \"extra\"\n",
       {"line 15: obsolete entry \"z.extra\", no key of the code"}},
      {"placeholder lost", "msgid \"a.one\"\nmsgstr \"valor [{}]\"\n\n" + done.substr(done.find("msgid \"b.")),
       {"line 5: \"a.one\": placeholders of \"valor [{}]\" differ from SE_0001 \"value [{}] of [{}]\""}},
      {"placeholder numbered", "msgid \"a.one\"\nmsgstr \"de [{1}] valor [{0}]\"\n\n" + done.substr(done.find("msgid \"b.")),
       {"line 5: \"a.one\": placeholders of \"de [{1}] valor [{0}]\" differ from SE_0001 \"value [{}] of [{}]\""}},
      {"placeholder added to a text without argument",
       done.substr(0, done.find("msgid \"b.")) + "msgid \"b.two\"\nmsgstr \"con [{}]\"\n\nmsgid \"c.shared\"\nmsgstr \"[{}]\"\n",
       {"line 8: \"b.two\": placeholders of \"con [{}]\" differ from SE_0002 \"no argument\""}},
  };
  for (const auto& c : cases) EXPECT_EQ(problemsOf(c.po), c.problems) << c.name;
}

TEST(PoReader, ReadsContextsPluralsAndEscapes) {
  // No blank line parts the two entries; the flag comment after the first one's last string opens
  // the second. Counting the physical lines, msgid "b" is the tenth.
  std::istringstream in(
      "msgctxt \"menu\"\n\"\"\nmsgid \"a\"\nmsgid_plural \"as\"\n\"\"\nmsgstr[0] \"uno \\\"1\\\"\"\nmsgstr[1] \"varios\"\n"
      "\"\\n\"\n#, fuzzy, c-format\nmsgid \"b\"\nmsgstr \"\\tb\"\n");
  const auto entries = vortest::readPo(in);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].id, "a");
  // Only msgstr[0] is kept as the text: the "\n" string that follows continues msgstr[1] and must
  // not be added here.
  EXPECT_EQ(entries[0].text, "uno \"1\"");
  EXPECT_FALSE(entries[0].fuzzy);
  EXPECT_EQ(entries[1].id, "b");
  EXPECT_EQ(entries[1].text, "\tb");
  EXPECT_TRUE(entries[1].fuzzy);
  EXPECT_EQ(entries[1].line, 10);
}

TEST(PoReader, RefusesWhatIsNotPoSyntax) {
  // The entry before the bad line is complete, so the throw shows that an unknown line is refused
  // rather than skipped.
  std::istringstream in("msgid \"a\"\nmsgstr \"b\"\nnonsense\n");
  EXPECT_THROW(vortest::readPo(in), std::runtime_error);
}

}  // namespace
