/*
 * Checks the tables behind the engine's messages: numbers are turned into code names, templates
 * are filled with arguments, and exceptions carry the resulting text. The tables must be
 * initialised before they are read, which the fixture does ahead of each of its tests. Lookups
 * that find nothing give empty text or the bare number, while a template given too few arguments
 * throws. The reserved-word list is tested apart from the tables.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "foundation/messages.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/reserved_words.h"

namespace {

class MessageTables : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
  }
};

// The number is an index, not the digits of the code: 3 is SE_0001 and 121 is SE_0412. Errors and
// warnings are looked up separately, so 37 is SE_0225 in one and SW_9999 in the other. A number
// without an entry gives its own decimal text, as 1 does for warnings and -3 for both.
TEST_F(MessageTables, CodeNamesFollowRunningValues) {
  struct Case {
    int value;
    const char* error;
    const char* warning;
  } cases[] = {{0, "SE_0000", "SW_0000"}, {1, "SE_0010", "1"},     {3, "SE_0001", "SW_0020"},
               {16, "SE_0107", "SW_0140"}, {116, "SE_9999", "116"}, {117, "SE_1023", "117"}, {120, "SE_1026", "120"}, {121, "SE_0412", "121"}, {122, "SE_0005", "122"},
               {129, "SE_0338", "129"}, {138, "SE_1038", "138"}, {139, "SE_1039", "139"}, {140, "SE_1040", "140"}, {1000, "1000", "1000"},
               {37, "SE_0225", "SW_9999"}, {-3, "-3", "-3"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vor::errorCodeName(vor::eSpcErrors(c.value)), c.error) << c.value;
    EXPECT_EQ(vor::warningCodeName(vor::eSpcWarnings(c.value)), c.warning) << c.value;
  }
}

TEST_F(MessageTables, UnknownLookupsNeverInsert) {
  // The order matters: had this lookup left an empty entry behind for 500, the next line could
  // find a blank code name instead of falling back to "500".
  EXPECT_EQ(vor::errorTableEntry(500), vor::TableEntry{});
  EXPECT_EQ(vor::errorCodeName(vor::eSpcErrors(500)), "500");
  EXPECT_EQ(vor::messageInfo("no.such.key"), std::make_tuple(0, std::string(), std::string()));
  EXPECT_EQ(vor::messageText("no.such.key"), "");
  EXPECT_EQ(vor::formatErrorMessage(500, "x"), "");
}

TEST_F(MessageTables, UntranslatedEntriesFormatTheirTemplate) {
  EXPECT_EQ(vor::errorTableEntry(0), (vor::TableEntry{"SE_0000", "internal.error", "Internal error {}"}));
  EXPECT_EQ(vor::formatErrorMessage(9, "x"), "variable [x] not found");
  EXPECT_EQ(vor::formatErrorMessage(103, "CSPRO"), "datasource type [CSPRO] already registered");
  EXPECT_EQ(vor::formatErrorMessage(46, "ADD", "t1", 2, "t2", 3),
            "TABOP_ADD Invalid table dimensions t1[dim=2] and t2[dim=3]");
  EXPECT_EQ(vor::formatWarningMessage(0, "abc"), "abc");
  EXPECT_EQ(vor::messageText("compiler.errors"), "compiler syntax error");
  EXPECT_EQ(vor::messageText("vortab.footer"), "");
}

TEST_F(MessageTables, TooFewArgumentsIsAnInvalidFormatKey) {
  try {
    (void)vor::formatErrorMessage(16, "only-one");
    FAIL() << "expected vor::exception";
  } catch (vor::exception& e) {
    // For this untranslated entry the text shows the message key, not the template that could not
    // be filled.
    EXPECT_STREQ(e.what(), "Invalid format key [code=SE_0107, msg=compiler.different.branches]");
    EXPECT_EQ(e.error_code(), 0);
  }
}

TEST_F(MessageTables, SE0206CarriesTwoAcuteAccents) {
  const std::string tmpl = std::get<2>(vor::errorTableEntry(30));
  std::size_t count = 0;
  // The accent U+00B4 is two bytes in UTF-8, C2 B4, so the search resumes two bytes after each
  // match.
  for (std::size_t pos = tmpl.find("\xC2\xB4"); pos != std::string::npos; pos = tmpl.find("\xC2\xB4", pos + 2)) ++count;
  EXPECT_EQ(count, 2u);
}

TEST_F(MessageTables, ExceptionTextsSpeakTheSystemsWordsForExhaustedMemory) {
  // The what() text of bad_alloc is left to the standard library, so it is replaced; the other
  // exceptions here keep their own.
  EXPECT_EQ(vor::exceptionText(std::bad_alloc()), "there is not enough memory to finish the work");
  EXPECT_EQ(vor::exceptionText(std::runtime_error("file [x] not found")), "file [x] not found");
  EXPECT_EQ(vor::exceptionText(vor::exception(7, "abc")), "abc");
}

TEST(EngineExceptions, CarryTextAndCode) {
  // This test does not use the fixture, and compiler_exception takes its text from the message
  // table.
  vor::init_msgs_table();
  EXPECT_EQ(vor::exception("abc").error_code(), 0);
  EXPECT_EQ(vor::exception(7, "abc").error_code(), 7);
  EXPECT_STREQ(vor::exception(std::runtime_error("x")).what(), "x");
  try {
    throw vor::compiler_exception();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "compiler syntax error");
  }
}

TEST(ReservedWords, ListAndTest) {
  const auto words = vor::reservedWords();
  ASSERT_EQ(words.size(), 126u);
  EXPECT_EQ(words.front(), "abs");
  EXPECT_EQ(words.back(), "xml");
  for (const char* w : {"Define", "CROSSTABS", "cros", "Execute"}) EXPECT_TRUE(vor::isReserved(w)) << w;
  // Case is ignored but spaces are not trimmed: "abs" is in the list, "abs " is not reserved.
  for (const char* w : {"denominator", "tables", "", "abs "}) EXPECT_FALSE(vor::isReserved(w)) << w;
}

}  // namespace
