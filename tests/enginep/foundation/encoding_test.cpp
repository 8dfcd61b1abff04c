/*
 * Checks how the engine detects the encoding of a text or file, converts it to UTF-8, and
 * translates between UTF-8 and UTF-16. Fixtures of known encoding go through the text and the file
 * variant, and the results are compared with the same text stored in UTF-8. The two variants agree
 * on success but not on failure: the text one throws std::system_error and leaves its flag false,
 * the file one throws vor::exception and leaves it true. The UTF-16 tests rely on the exception
 * types of utf8cpp, which reach the caller unchanged.
 */
#include <gtest/gtest.h>
#include <utf8cpp/utf8.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "foundation/messages.h"
#include "scratch_dir.h"
#include "vorengine/encoding.h"
#include "vorengine/exception.h"

namespace {

std::string fixture(const std::string& name) {
  return std::string(VOR_TEST_DATA_DIR) + "/foundation/encodings/" + name;
}

// A negative count must not be passed: the cast to size_t would turn it into a huge size for
// reserve().
std::string repeat(const std::string& text, int times) {
  std::string out;
  out.reserve(text.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(Encoding, ByteOrderMarkNeedsAllThreeLeadingBytes) {
  // Literals are split before "abc" because a hex escape takes in all hex digits after it:
  // "\xBFabc" would be read as one escape, not as a byte and three letters.
  const struct {
    std::string text;
    bool bom;
  } cases[] = {{"", false},
               {"\xEF\xBB", false},
               {"\xEF\xBB\xBF", true},
               {"\xEF\xBB\xBF" "abc", true},
               {"\xEF\xBB\xBE" "abc", false},
               {"a\xEF\xBB\xBF", false}};
  // Prints the size on failure, as the texts themselves are not printable.
  for (const auto& c : cases) EXPECT_EQ(vor::starts_with_bom(c.text), c.bom) << c.text.size();
}

// The detector's names for the fixtures; the file variant upper-cases them, and neither renames
// MAC-CENTRALEUROPE, which is the name the converter knows.
TEST(Encoding, DetectsTextsAndFilesAlike) {
  // The truncated Japanese text is still detected, since a cut at the end does not hide the
  // encoding; converting it is what fails, in BadSequencesFailTheConversion.
  const struct {
    const char* file;
    const char* name;
  } cases[] = {{"ascii.txt", "ASCII"},
               {"utf8-bom.txt", "UTF-8"},
               {"latin1.txt", "ISO-8859-1"},
               {"czech-mac.txt", "MAC-CENTRALEUROPE"},
               {"czech-1250.txt", "WINDOWS-1250"},
               {"thai-tis620.txt", "TIS-620"},
               {"japanese-truncated.txt", "SHIFT_JIS"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vor::uchardet_textEncoding(readFixture(fixture(c.file))), c.name) << c.file;
    EXPECT_EQ(vor::uchardet_fileEncoding(fixture(c.file)), c.name) << c.file;
  }
  // An empty text gives an empty name, not a default encoding.
  EXPECT_EQ(vor::uchardet_textEncoding(""), "");
}

// Each fixture in its encoding against the same text written in UTF-8. The Thai text triples in
// size, beyond any output space fixed at twice the input.
TEST(Encoding, ConvertsTextsAndFilesToUtf8) {
  const struct {
    const char* file;
    const char* expected;  // null: comes back unchanged
  } cases[] = {{"ascii.txt", nullptr},
               {"utf8-bom.txt", nullptr},
               {"latin1.txt", "latin1.utf8.txt"},
               {"czech-mac.txt", "czech.utf8.txt"},
               {"czech-1250.txt", "czech.utf8.txt"},
               {"thai-tis620.txt", "thai.utf8.txt"}};
  for (const auto& c : cases) {
    const std::string input = readFixture(fixture(c.file));
    const std::string expected = c.expected ? readFixture(fixture(c.expected)) : input;
    // The flag starts as the opposite of the expected value, so the check below passes only if the
    // call sets it, to false as well as to true.
    bool converted = !c.expected;
    EXPECT_EQ(vor::convertTextToUtf8(input, converted), expected) << c.file;
    EXPECT_EQ(converted, c.expected != nullptr) << c.file;
    EXPECT_EQ(vor::convertTextToUtf8(input), expected) << c.file;

    // Set back to the wrong value, or the result of the text variant would pass for that of the
    // file variant.
    converted = !c.expected;
    EXPECT_EQ(vor::convertFileToUtf8(fixture(c.file), converted), expected) << c.file;
    EXPECT_EQ(converted, c.expected != nullptr) << c.file;
  }
}

// Many blocks of detection input and several rounds of output growth; the result is exactly the
// converted bytes, nothing after them.
TEST(Encoding, ConvertsLongLatin1) {
  const std::string latin1 = repeat(readFixture(fixture("latin1.txt")), 4000);
  const std::string utf8 = repeat(readFixture(fixture("latin1.utf8.txt")), 4000);
  // Requires more than 524288 bytes. With 4000 repeats the fixture needs at least 132 bytes, and a
  // shorter one stops the test here instead of weakening it.
  ASSERT_GT(latin1.size(), 8u * 65536u);

  bool converted = false;
  const std::string text = vor::convertTextToUtf8(latin1, converted);
  EXPECT_TRUE(converted);
  EXPECT_EQ(text.size(), utf8.size());
  // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of half a megabyte;
  // the size check above gives the first hint.
  EXPECT_TRUE(text == utf8);

  ScratchDir dir;
  const std::string path = dir.write("long-latin1.txt", latin1);
  EXPECT_EQ(vor::uchardet_fileEncoding(path), "ISO-8859-1");
  converted = false;
  EXPECT_TRUE(vor::convertFileToUtf8(path, converted) == utf8);
  EXPECT_TRUE(converted);
}

TEST(Encoding, EmptyTextLeavesTheFlagAlone) {
  // Both starting values are tried, because a call that set the flag to a constant would pass with
  // one of them.
  for (bool before : {false, true}) {
    bool converted = before;
    EXPECT_EQ(vor::convertTextToUtf8("", converted), "");
    EXPECT_EQ(converted, before);
  }
  ScratchDir dir;
  bool converted = false;
  EXPECT_EQ(vor::convertFileToUtf8(dir.write("empty.txt", ""), converted), "");
}

// Bytes that are invalid, or cut off at the end, for the detected encoding fail the whole
// conversion: no partial text comes back.
TEST(Encoding, BadSequencesFailTheConversion) {
  // EILSEQ stands for a sequence that is invalid, EINVAL for one that the end of the input cuts
  // short, the same distinction that iconv makes.
  const struct {
    const char* file;
    int error;
  } cases[] = {{"japanese-invalid.txt", EILSEQ}, {"japanese-truncated.txt", EINVAL}};
  for (const auto& c : cases) {
    const std::string input = readFixture(fixture(c.file));
    // Starts true and must be false after the throw, so the flag is cleared before the conversion
    // fails.
    bool converted = true;
    try {
      (void)vor::convertTextToUtf8(input, converted);
      ADD_FAILURE() << c.file << ": expected std::system_error";
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.code(), std::error_code(c.error, std::system_category())) << c.file;
      EXPECT_FALSE(converted) << c.file;
    }

    // The reverse of the text variant: starts false and must be true after the throw. A caller
    // therefore cannot read success from this flag once an exception has been thrown.
    converted = false;
    try {
      (void)vor::convertFileToUtf8(fixture(c.file), converted);
      ADD_FAILURE() << c.file << ": expected vor::exception";
    } catch (const vor::exception& e) {
      // The file variant passes on only the message of the system error, not its code, so the text
      // is all there is to compare.
      EXPECT_EQ(e.what(), std::system_category().message(c.error)) << c.file;
      EXPECT_TRUE(converted) << c.file;
    }
  }
}

// A file that cannot be read is an error naming it, never an empty text or an endless read.
TEST(Encoding, UnreadableFilesThrowFileNotFound) {
  vor::init_error_table();
  ScratchDir dir;
  // The second path is the folder itself: it exists, and on Linux it can even be opened for
  // reading, but a read from it fails.
  for (const std::string& path : {dir.path() + "/missing.txt", dir.path()}) {
    const std::string expected = "**file [" + path + "] not found";
    // Checks the error table first, so that a later mismatch points at the encoding functions and
    // not at the text of message 8.
    ASSERT_EQ(vor::formatErrorMessage(8, path), expected);
    try {
      (void)vor::uchardet_fileEncoding(path);
      ADD_FAILURE() << path << ": expected vor::exception";
    } catch (const vor::exception& e) {
      EXPECT_EQ(e.what(), expected);
    }
    bool converted = false;
    try {
      (void)vor::convertFileToUtf8(path, converted);
      ADD_FAILURE() << path << ": expected vor::exception";
    } catch (const vor::exception& e) {
      EXPECT_EQ(e.what(), expected);
    }
  }
}

TEST(Encoding, Utf16AndUtf8RoundTrip) {
  // Covers one to four UTF-8 bytes and both ends of the surrogate range. The pair D83D DE00 gives
  // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, while D800 DC00 is 10000, the first code point
  // beyond 16 bits, and DBFF DFFF is 10FFFF, the last.
  const struct {
    std::u16string utf16;
    std::string utf8;
  } cases[] = {{u"", ""},
               {u"A", "A"},
               {u"\u00E9", "\xC3\xA9"},
               {u"\u20AC", "\xE2\x82\xAC"},
               {u"\uFFFD", "\xEF\xBF\xBD"},
               {{char16_t(0xD83D), char16_t(0xDE00)}, "\xF0\x9F\x98\x80"},
               {{char16_t(0xD800), char16_t(0xDC00)}, "\xF0\x90\x80\x80"},
               {{char16_t(0xDBFF), char16_t(0xDFFF)}, "\xF4\x8F\xBF\xBF"},
               {{u'a', char16_t(0xD83D), char16_t(0xDE00), u'b'}, "a\xF0\x9F\x98\x80" "b"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vor::utf16to8(c.utf16), c.utf8) << c.utf8;
    EXPECT_EQ(vor::utf8to16(c.utf8), c.utf16) << c.utf8;
  }
}

TEST(Encoding, MalformedUtf16Throws) {
  // The word reported depends on where the pair breaks: a high surrogate at the end of the text is
  // reported itself, but one followed by something other than a low surrogate has that next word
  // reported, as with 'A'.
  const struct {
    std::u16string text;
    char16_t offending;
  } cases[] = {{{char16_t(0xDC00)}, 0xDC00},
               {{u'x', char16_t(0xD83D)}, 0xD83D},
               {{char16_t(0xD83D), u'A'}, u'A'},
               {{char16_t(0xD83D), char16_t(0xD83D)}, 0xD83D}};
  for (const auto& c : cases) {
    try {
      (void)vor::utf16to8(c.text);
      ADD_FAILURE() << "expected utf8::invalid_utf16 for " << int(c.offending);
    } catch (const utf8::invalid_utf16& e) {
      EXPECT_EQ(e.utf16_word(), c.offending);
    }
  }
}

TEST(Encoding, MalformedUtf8Throws) {
  enum Kind { InvalidUtf8, NotEnoughRoom, InvalidCodePoint };
  const struct {
    std::string text;
    Kind kind;
  } cases[] = {{"\xC0\x80", InvalidUtf8},           // overlong NUL
               {"\xE0\x80\x80", InvalidUtf8},       // overlong three-byte form
               {"\x80", InvalidUtf8},               // continuation without lead
               {"a\xFF", InvalidUtf8},              // never a lead byte
               {"\xE2\x28\xA1", InvalidUtf8},       // broken continuation
               {"\xF0\x9F\x98", NotEnoughRoom},     // cut in the middle
               {"ab\xC3", NotEnoughRoom},
               {"\xED\xA0\x80", InvalidCodePoint},  // surrogate D800
               {"\xF4\x90\x80\x80", InvalidCodePoint}};  // 110000
  for (const auto& c : cases) {
    // Has no initial value: the handlers each set it, and the path without an exception leaves
    // through continue before it is read.
    Kind thrown;
    try {
      (void)vor::utf8to16(c.text);
      ADD_FAILURE() << "no exception for case of size " << c.text.size();
      continue;
    } catch (const utf8::invalid_utf8&) {
      thrown = InvalidUtf8;
    } catch (const utf8::not_enough_room&) {
      thrown = NotEnoughRoom;
    } catch (const utf8::invalid_code_point&) {
      thrown = InvalidCodePoint;
    }
    EXPECT_EQ(thrown, c.kind) << "case of size " << c.text.size();
  }
}

}  // namespace
