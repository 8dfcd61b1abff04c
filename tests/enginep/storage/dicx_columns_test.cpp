// Binary column files of legacy databases: bit order, byte order, widths, text clean-up, states
// and the seek rules of each layout.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "scratch_dir.h"
#include "storage/dictionary_dicx.h"
#include "storage/variable_dicx.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace {

// Builds column files byte by byte in a scratch folder and reads them back through variables of
// one entity. column() writes the bytes, creates the variable for the named layout and hands it to
// the shared entity; a test then calls open(), optionally a seek, and next() before it reads a
// value. The dictionary holds the root entity, while entity_ is a plain pointer kept for adding
// variables. dir_ is declared before dictionary_, so it is destroyed later and the folder outlives
// the dictionary.
class DicxColumns : public ::testing::Test {
 protected:
  DicxColumns() {
    vor::init_error_table();
    dictionary_.setFilePath(dir_.path());
    entity_ = dictionary_.createEntity(nullptr);
    entity_->setName("E");
    // The shared pointer takes over the raw entity, so the fixture must not delete entity_ itself.
    dictionary_.setRoot(std::shared_ptr<TVorEntity>(entity_));
  }

  // A variable of the layout over a column file holding bytes.
  TVorVariableInternalDicx* column(const std::string& type, int size, const std::string& bytes) {
    auto* v = dynamic_cast<TVorVariableInternalDicx*>(
        dictionary_.createVariable({{"datasetType", type}, {"datasetSize", size}}, entity_));
    // The counter gives V1, V2 and so on, so each column of a test has its own name and its own
    // file.
    v->setName("V" + std::to_string(++count_));
    v->setFileName(v->name() + ".col");
    dir_.write(v->fileName(), bytes);
    entity_->addVariable(v);
    return v;
  }

  ScratchDir dir_;
  TVorDictionaryDicx dictionary_;
  TVorEntity* entity_ = nullptr;
  int count_ = 0;
};

// Takes ints because a value such as 0x80 in a list of char would be a narrowing error where char
// is signed. Zero bytes are kept.
std::string bytes(std::initializer_list<int> list) {
  std::string out;
  for (int b : list) out.push_back(static_cast<char>(b));
  return out;
}

// Without seekTo, reading starts at record 1. The expected values may stop before the file does.
struct BitCase {
  const char* what;
  const char* type;
  int size;
  std::string file;
  std::optional<std::int64_t> seekTo;
  std::vector<std::int64_t> expected;
};

TEST_F(DicxColumns, IntegerLayoutsReadTheirBitsAndBytes) {
  // The first pck file holds the little-endian words 0x00000002 and 0x80000000, so record 11 joins
  // the bits 10 and 1 into 101, which is 5. The bin file 10100111 01000000 splits into 101, 001
  // and 110, giving 5, 1 and 6. In these two layouts a negative value needs all 32 bits:
  // 0xFFFFFFFB is -5, but 0xFFFF in 16 bits stays 65535.
  const std::vector<BitCase> cases = {
      // Record 11 of S = 3 starts at stream bit 30: the two lowest bits of word 1, then bit 31 of word 2.
      {"pck S=3 record 11 across two words", "pck", 3, bytes({0x02, 0, 0, 0, 0, 0, 0, 0x80}), 11, {5, 0}},
      {"pck S=3 streamed to record 11", "pck", 3, bytes({0x02, 0, 0, 0, 0, 0, 0, 0x80}), std::nullopt,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
      {"pck S=32 first bit set is negative", "pck", 32, bytes({0xFB, 0xFF, 0xFF, 0xFF}), std::nullopt, {-5}},
      {"pck S=16 0xFFFF is 65535", "pck", 16, bytes({0, 0, 0xFF, 0xFF}), std::nullopt, {65535, 0}},
      {"pck S=8 words are little-endian", "pck", 8, bytes({1, 2, 3, 4}), std::nullopt, {4, 3, 2, 1}},
      {"bin S=8 words are big-endian", "bin", 8, bytes({1, 2, 3, 4}), std::nullopt, {1, 2, 3, 4}},
      {"bin S=3 fields run across bytes", "bin", 3, bytes({0b10100111, 0b01000000, 0, 0}), std::nullopt, {5, 1, 6}},
      {"pck S=32 N*S a multiple of 32 reads its last record", "pck", 32, bytes({1, 0, 0, 0, 2, 0, 0, 0}),
       std::nullopt, {1, 2}},
      {"pck seek to record 2 of S=16", "pck", 16, bytes({0x02, 0, 0x01, 0}), 2, {2}},
      // A field wider than 32 bits keeps its last 32.
      {"bin S=40 keeps the last 32 bits", "bin", 40, bytes({0xAA, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0}), std::nullopt, {-2}},
      {"int FF FF is -1", "int", 0, bytes({0xFF, 0xFF, 0x02, 0x00}), std::nullopt, {-1, 2}},
      {"lng sign-extends", "lng", 0, bytes({0x01, 0, 0, 0x80}), std::nullopt, {-2147483647}},
      {"lng ignores seek", "lng", 0, bytes({7, 0, 0, 0, 8, 0, 0, 0}), 2, {7, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* v = column(c.type, c.size, c.file);
    EXPECT_EQ(v->type(), VAR_TYPE_INTEGER);
    v->open();
    if (c.seekTo) {
      // Arms the seek that follows. For lng the same two calls change nothing, and reading still
      // starts at 7.
      v->enableSeek();
      v->seek(*c.seekTo);
    }
    for (const auto expected : c.expected) {
      // A failed read must end the test here, since the variable would keep its old value and that
      // would be compared again.
      ASSERT_TRUE(v->next());
      EXPECT_EQ(v->asInteger(), expected);
    }
    v->close();
  }
}

TEST_F(DicxColumns, RealsAndFormatCodes) {
  // The bytes are little-endian: 0x3FC00000 is 1.5 as a float and 0xBFF8000000000000 is -1.5 as a
  // double. Both are exact in binary, so plain equality works.
  auto* sng = column("sng", 0, bytes({0, 0, 0xC0, 0x3F}));
  auto* dbl = column("DBL", 0, bytes({0, 0, 0, 0, 0, 0, 0xF8, 0xBF}));
  sng->open();
  dbl->open();
  ASSERT_TRUE(sng->next());
  ASSERT_TRUE(dbl->next());
  EXPECT_EQ(sng->asReal(), 1.5);
  EXPECT_EQ(dbl->asReal(), -1.5);
  EXPECT_EQ(sng->type(), VAR_TYPE_REAL);
  // Past the end the value stays.
  EXPECT_FALSE(sng->next());
  EXPECT_EQ(sng->asReal(), 1.5);
  const std::vector<std::pair<const char*, int>> formats = {{"pck", 1}, {"bin", 2}, {"chr", 3}, {"int", 4},
                                                            {"lng", 5}, {"sng", 6}, {"dbl", 7}};
  for (const auto& [type, format] : formats) {
    // The empty files do no harm because these variables are not opened; open() would refuse them.
    EXPECT_EQ(column(type, 8, "")->dataFormat(), format) << type;
  }
}

TEST_F(DicxColumns, TextIsCutAtZeroTrimmedAndMadeUtf8) {
  // Three fields of 12 bytes. The second is built with an explicit length, as a plain literal
  // would end at its leading zero; what follows that zero in the field is dropped, so the text is
  // empty. In the third, the byte E9 becomes the two bytes C3 A9 and the blanks on both sides go.
  auto* padded = column("chr", 12, "AB          " + std::string("\0zz   tail  ", 12) + "  Mar\xE9 Alta ");
  padded->open();
  ASSERT_TRUE(padded->next());
  EXPECT_STREQ(padded->asString(), "AB");
  ASSERT_TRUE(padded->next());
  EXPECT_STREQ(padded->asString(), "");
  ASSERT_TRUE(padded->next());
  EXPECT_STREQ(padded->asString(), "Mar\xC3\xA9 Alta");
  EXPECT_FALSE(padded->next());

  // Only the raw field is bounded: converted text keeps every character, and wide fields fit.
  auto* latin = column("chr", 9, "Mar\xE9 Alta");
  latin->open();
  ASSERT_TRUE(latin->next());
  EXPECT_STREQ(latin->asString(), "Mar\xC3\xA9 Alta");
  // The closing y shows that the end of the 600 bytes is not cut off.
  auto* wide = column("chr", 600, std::string(599, 'x') + "y");
  wide->open();
  ASSERT_TRUE(wide->next());
  EXPECT_EQ(std::string(wide->asString()), std::string(599, 'x') + "y");
}

TEST_F(DicxColumns, SeekMovesOncePerEnableSeek) {
  auto* text = column("chr", 2, "aabbccdd");
  text->open();
  text->seek(3);  // pending since construction
  text->seek(1);  // not armed again: ignored
  ASSERT_TRUE(text->next());
  EXPECT_STREQ(text->asString(), "cc");
  // Once armed again, a seek can also move backwards, here from record 3 to record 2.
  text->enableSeek();
  text->seek(2);
  ASSERT_TRUE(text->next());
  EXPECT_STREQ(text->asString(), "bb");

  // The word is 0x01020304, so the records read 1, 2, 3, 4 and each value equals its record
  // number.
  auto* bits = column("pck", 8, bytes({4, 3, 2, 1}));
  bits->open();
  bits->seek(2);
  bits->seek(4);
  ASSERT_TRUE(bits->next());
  EXPECT_EQ(bits->asInteger(), 2);
  bits->enableSeek();
  bits->seek(4);
  ASSERT_TRUE(bits->next());
  EXPECT_EQ(bits->asInteger(), 4);
}

TEST_F(DicxColumns, IntegerStatesFollowMissingAndNotApplicable) {
  auto* v = column("int", 0, bytes({9, 0, 8, 0, 1, 0}));
  v->setMissing(9);
  // The same code as missing: for the value 9 both match, and not applicable wins.
  v->setNotapp(9);
  // 0x98 is the top byte of the little-endian word, so the first two 4-bit records are 9 and 8.
  auto* w = column("pck", 4, bytes({0, 0, 0, 0x98}));
  w->setMissing(9);
  w->setNotapp(8);
  v->open();
  w->open();
  const std::vector<eVarState> expectedV = {VAR_STATE_NOTAPPL, VAR_STATE_REGULAR, VAR_STATE_REGULAR};
  for (auto state : expectedV) {
    ASSERT_TRUE(v->next());
    EXPECT_EQ(v->state(), state);
  }
  ASSERT_TRUE(w->next());
  EXPECT_EQ(w->state(), VAR_STATE_MISSING);
  ASSERT_TRUE(w->next());
  EXPECT_EQ(w->state(), VAR_STATE_NOTAPPL);
}

TEST_F(DicxColumns, ColumnFilesAreFoundOrNamed) {
  // An absolute name is used as it stands; a relative one is found beside the dictionary.
  auto* beside = column("lng", 0, bytes({3, 0, 0, 0}));
  auto* absolute = column("lng", 0, bytes({4, 0, 0, 0}));
  absolute->setFileName(dir_.path() + "/" + absolute->fileName());
  beside->open();
  absolute->open();
  ASSERT_TRUE(beside->next());
  ASSERT_TRUE(absolute->next());
  EXPECT_EQ(beside->asInteger() + absolute->asInteger(), 7);

  auto* lost = column("pck", 3, "");
  // Renamed after column() wrote its file, so the name points at a file that was never made. The
  // message quotes the name as set, without a folder.
  lost->setFileName("nowhere.pck");
  try {
    lost->open();
    FAIL() << "opened a missing file";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), "the column file for the [" + lost->name() + "] variable not found [nowhere.pck]");
  }
}

// A column file holds a value for every record of its entity (the root has one): a shorter file is
// refused at open, naming the file and the first record it lacks, so no record takes the value of
// the record before.
TEST_F(DicxColumns, ColumnFilesShorterThanTheirEntityAreRefused) {
  struct Case {
    const char* type;
    std::int32_t size;
    std::string bytes;
  };
  // Some cases hold part of a record: 1 of 2 bytes, 4 of 8, 3 of 4. A partial record counts as
  // lacking.
  const Case cases[] = {{"pck", 3, ""}, {"int", 0, std::string("\x03", 1)}, {"lng", 0, ""},
                        {"dbl", 0, bytes({0, 0, 0, 0})}, {"chr", 4, "abc"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto* short_ = column(c.type, c.size, c.bytes);
    try {
      short_->open();
      // Records the failure without returning, so the remaining layouts are still tried.
      ADD_FAILURE() << "opened a column without its value";
    } catch (const vor::exception& e) {
      EXPECT_EQ(std::string(e.what()), "the column file [" + dir_.path() + "/" + short_->fileName() + "] of the [" +
                                           short_->fullName() + "] variable ends before record 1");
    }
  }
  // Two bytes are exactly one record, which is all the root needs.
  auto* whole = column("int", 0, std::string("\x03\x00", 2));
  whole->open();
  ASSERT_TRUE(whole->next());
  EXPECT_EQ(whole->asInteger(), 3);
}

}  // namespace
