// Which field texts count as numbers (and so as never quoted in the source's positions).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "csv_numbers.h"

namespace {

struct NumberCase {
  std::string text;
  bool number;
};

TEST(CsvNumbers, AFieldIsANumberOnlyWhenTheWholeTextReadsAsAFiniteOne) {
  // Long but finite: 64 sevens are about 7.8e63, far below a double's limit near 1.8e308, so
  // length alone must not disqualify a text. The 400 nines further down do pass that limit.
  const std::string sixtyFourDigits(64, '7');
  // Blanks around a number are accepted, while hex, inf and nan are not, though strtod would take
  // all three. A text of blanks alone is not a number either.
  const std::vector<NumberCase> cases = {
      {"0", true},           {"0042", true},         {"-3", true},          {"4.", true},
      {".5", true},          {"-.5", true},          {"7754.20", true},     {" 12\t", true},
      {"+8", true},          {"1e5", true},          {"-2.5E-3", true},     {sixtyFourDigits, true},
      {"-" + sixtyFourDigits + "." + sixtyFourDigits, true},
      {std::string(400, '9'), false},  // too large for a double
      {"1e400", false},      {".", false},           {"-", false},          {"-.", false},
      {"1.2.3", false},      {"12a", false},         {"1-2", false},        {"--8", false},
      {"+-8", false},        {"++8", false},         {"inf", false},        {"-nan", false},
      {"0x10", false},       {"1,5", false},         {"", false},           {"  ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(csvfeed::isNumber(c.text), c.number) << "'" << c.text << "'";
}

// The one-pass reads give what the blank test and then the leading reads give, one after the other,
// value for value (a double bit for bit) and error for error: the short fields read as they are
// passed over, the rest through the leading reads.
TEST(CsvNumbers, AOnePassReadGivesTheBlankTestAndTheLeadingReadOneAfterTheOther) {
  // The long integers straddle limits: 9223372036854775807 is the largest int64 and the next one
  // up overflows; 9007199254740993 is 2^53 + 1, which no double holds exactly. The last text has a
  // NUL inside, so its length 3 is passed explicitly, and its literal is split because "\02" would
  // read as one octal escape.
  const std::vector<std::string> texts = {
      "", " ", " \t\r\n\v\f", "0", "7", "42", "0042", "-0", "-7", "+8", "  7", "7  ", " -12 ", "12abc", "1 2",
      "12.7", "+", "-", "+-5", "-+5", "++5", "--5", "+ 5", "- 5", "+ +5", "abc", "x1", "1e5", "-2.5E-3", "1e999",
      "nan", "-inf", "0x10", "1,5", ".", "-.", ".5", "-.5", "+.5", "5.", "1.2.3", "1.5x", "7754.20", "514.48",
      "-0.0", "0.1", "0.3", "123456.7890123456", "12345678901234567", "123456789012345678",
      "1234567890123456789", "9223372036854775807", "-9223372036854775808", "9223372036854775808",
      "99999999999999999999", "9007199254740992", "9007199254740993", "900719925474099.3", "0.00000000000000001",
      "00000000000000000001", std::string(64, '9'), std::string(400, '9'), std::string("1\0" "2", 3),
  };
  // The two reads report through different enums, so both are turned into words and compared as
  // text. A NumberError other than none and outOfRange comes out as "invalid".
  const auto name = [](csvfeed::NumberError error) {
    return error == csvfeed::NumberError::none ? "value" : error == csvfeed::NumberError::outOfRange ? "outOfRange" : "invalid";
  };
  // The words must match those of the lambda above exactly, since EXPECT_STREQ compares them.
  const auto readName = [](csvfeed::FieldNumber read) {
    switch (read) {
      case csvfeed::FieldNumber::value: return "value";
      case csvfeed::FieldNumber::blank: return "blank";
      case csvfeed::FieldNumber::outOfRange: return "outOfRange";
      case csvfeed::FieldNumber::invalid: break;
    }
    return "invalid";
  };
  for (const auto& text : texts) {
    const bool blank = csvfeed::isBlank(text);
    std::int64_t integer = 0;
    std::int64_t expectedInteger = 0;
    const char* integerRead = readName(csvfeed::readInteger(text, integer));
    // A blank text never reaches the leading read: "  " expects "blank", while "12abc" goes on and
    // expects a value.
    const char* expectedIntegerRead = blank ? "blank" : name(csvfeed::leadingInteger(text, expectedInteger));
    EXPECT_STREQ(integerRead, expectedIntegerRead) << "'" << text << "'";
    // Contents are compared only after a successful read; what a failed one leaves in its output
    // is not pinned down. strcmp is needed because == would compare the addresses of the words.
    if (std::strcmp(expectedIntegerRead, "value") == 0) {
      EXPECT_EQ(integer, expectedInteger) << "'" << text << "'";
    }

    double real = 0;
    double expectedReal = 0;
    const char* realRead = readName(csvfeed::readReal(text, real));
    const char* expectedRealRead = blank ? "blank" : name(csvfeed::leadingReal(text, expectedReal));
    EXPECT_STREQ(realRead, expectedRealRead) << "'" << text << "'";
    if (std::strcmp(expectedRealRead, "value") == 0) {
      // Comparing bits tells -0.0 from 0.0, which == calls equal, and shows a difference in the
      // last place that printed values could hide.
      std::uint64_t bits = 0;
      std::uint64_t expectedBits = 0;
      std::memcpy(&bits, &real, sizeof bits);
      std::memcpy(&expectedBits, &expectedReal, sizeof bits);
      EXPECT_EQ(bits, expectedBits) << "'" << text << "': " << real << " against " << expectedReal;
    }
  }
  // A few read by hand, so that the table does not only agree with itself.
  std::int64_t integer = 0;
  double real = 0;
  EXPECT_EQ(csvfeed::readInteger("0042", integer), csvfeed::FieldNumber::value);
  EXPECT_EQ(integer, 42);
  // The leading read stops at the first letter and keeps 12, although isNumber rejects a text such
  // as "12a".
  EXPECT_EQ(csvfeed::readInteger("12abc", integer), csvfeed::FieldNumber::value);
  EXPECT_EQ(integer, 12);
  EXPECT_EQ(csvfeed::readInteger(" \t", integer), csvfeed::FieldNumber::blank);
  EXPECT_EQ(csvfeed::readInteger("99999999999999999999", integer), csvfeed::FieldNumber::outOfRange);
  EXPECT_EQ(csvfeed::readInteger("+-5", integer), csvfeed::FieldNumber::invalid);
  EXPECT_EQ(csvfeed::readReal("7754.20", real), csvfeed::FieldNumber::value);
  // Exact equality is intended: the text has to round to the same double as the literal, and the
  // trailing zero changes nothing.
  EXPECT_EQ(real, 7754.2);
  EXPECT_EQ(csvfeed::readReal(".", real), csvfeed::FieldNumber::invalid);
  EXPECT_EQ(csvfeed::readReal("1e999", real), csvfeed::FieldNumber::outOfRange);
}

}  // namespace
