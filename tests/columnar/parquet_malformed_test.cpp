// Damaged and hostile files: each must throw ParquetException naming the file, never crash, and
// never allocate by what a header merely claims.

#include <gtest/gtest.h>
#include <zstd.h>

#include <fstream>

#include "duckdb_oracle.h"
#include "parquet_support.h"

namespace vor::pq::testing {
namespace {

// PLAIN stores an INT64 as 8 little-endian bytes with nothing between values, so {7, -8, 9} gives
// a body of 24 bytes.
std::string Plain64(std::initializer_list<int64_t> values) {
  std::string s;
  for (int64_t v : values) s += Le64(v);
  return s;
}

// ZSTD_compressBound is the worst-case size, so the one call has room for its output; the string
// is then cut to the bytes written, because its size becomes the page's compressed size.
std::string Zstd(const std::string& raw) {
  std::string out(ZSTD_compressBound(raw.size()), '\0');
  out.resize(ZSTD_compress(out.data(), out.size(), raw.data(), raw.size(), 3));
  return out;
}

// A dictionary of {10, 20} and one data page of four indices, bit-packed with width 2.
CraftColumn DictionaryColumn(uint8_t bit_width, uint8_t packed) {
  CraftColumn c;
  c.num_rows = 4;
  CraftPage dict;
  dict.type = 2;
  dict.num_values = 2;
  dict.body = Plain64({10, 20});
  CraftPage data;
  data.num_values = 4;
  data.encoding = 8;
  // The body is the bit width, a run header and two packed bytes. Header 0x03 is (1 << 1) | 1: one
  // bit-packed group of 8 indices, which takes 2 bytes at width 2; the page's num_values of 4
  // makes the second byte padding. Indices are read from the low bits up: 0x14 is 00 01 01 00, or
  // 0, 1, 1, 0, hence 10, 20, 20, 10.
  data.body = std::string(1, static_cast<char>(bit_width)) + "\x03" + std::string(1, static_cast<char>(packed)) +
              std::string(1, '\0');
  c.pages = {dict, data};
  return c;
}

std::vector<int64_t> ReadInt64(const std::string& bytes) {
  // The column must be a REQUIRED INT64: the cast below is unchecked, and no buffer is given for
  // definition levels.
  auto reader = ParquetFileReader::Open(Buffer::Copy(bytes.data(), static_cast<int64_t>(bytes.size())),
                                        default_reader_properties(), "crafted.parquet");
  std::vector<int64_t> out;
  for (int g = 0; g < reader->num_row_groups(); ++g) {
    auto col = std::static_pointer_cast<Int64Reader>(reader->RowGroup(g)->Column(0));
    int64_t values[64];
    int64_t nv = 0;
    while (col->ReadBatch(64, nullptr, nullptr, values, &nv) > 0) out.insert(out.end(), values, values + nv);
  }
  return out;
}

TEST(ParquetMalformed, HandBuiltFilesReadAsIntended) {
  // The builders below are right: undamaged, they give the values they encode.
  CraftColumn plain;
  plain.num_rows = 3;
  CraftPage page;
  page.num_values = 3;
  page.body = Plain64({7, -8, 9});
  plain.pages = {page};
  EXPECT_EQ(ReadInt64(CraftFile(plain)), (std::vector<int64_t>{7, -8, 9}));

  EXPECT_EQ(ReadInt64(CraftFile(DictionaryColumn(2, 0x14))), (std::vector<int64_t>{10, 20, 20, 10}));

  CraftColumn zstd = plain;
  zstd.codec = 6;
  // The header must carry the decompressed size, three values of 8 bytes, since the body's own
  // length is now that of the ZSTD frame.
  zstd.pages[0].uncompressed = 24;
  zstd.pages[0].body = Zstd(Plain64({7, -8, 9}));
  EXPECT_EQ(ReadInt64(CraftFile(zstd)), (std::vector<int64_t>{7, -8, 9}));
}

TEST(ParquetMalformed, HandBuiltVersion2PageWithRunLengthBooleans) {
  // OPTIONAL BOOLEAN in a v2 page: levels 1,1,0,1,1 bit-packed without a length (it is in the header),
  // values true,false,true,true RLE-encoded with their 4-byte length.
  CraftColumn c;
  c.type = 0;
  c.optional = true;
  c.num_rows = 5;
  CraftPage page;
  page.type = 3;
  page.num_values = 5;
  page.v2_num_nulls = 1;
  page.encoding = 3;
  page.v2_def_len = 2;
  // Both parts start with 0x03, one bit-packed group of 8. Level byte 0x1b reads from the low bit
  // as 1,1,0,1,1 and value byte 0x0d as 1,0,1,1; the bits left over are padding. There are four
  // values for five levels because the null stores none.
  page.body = std::string("\x03\x1b", 2) + Le32(2) + std::string("\x03\x0d", 2);
  c.pages = {page};
  const std::string bytes = CraftFile(c);
  auto reader = ParquetFileReader::Open(Buffer::Copy(bytes.data(), static_cast<int64_t>(bytes.size())));
  auto col = std::static_pointer_cast<BoolReader>(reader->RowGroup(0)->Column(0));
  int16_t defs[8];
  bool values[8];
  int64_t nv = 0;
  // ReadBatch returns the number of levels, nulls included, and nv the number of values, which are
  // packed at the front of the array without gaps.
  ASSERT_EQ(col->ReadBatch(8, defs, nullptr, values, &nv), 5);
  ASSERT_EQ(nv, 4);
  EXPECT_EQ(std::vector<int16_t>(defs, defs + 5), (std::vector<int16_t>{1, 1, 0, 1, 1}));
  EXPECT_EQ(std::vector<bool>(values, values + 4), (std::vector<bool>{true, false, true, true}));
}

std::string ValidFile() {
  CraftColumn c;
  c.num_rows = 3;
  CraftPage page;
  page.num_values = 3;
  page.body = Plain64({1, 2, 3});
  c.pages = {page};
  return CraftFile(c);
}

uint32_t FooterLength(const std::string& file) {
  uint32_t n = 0;
  // A file ends with the footer's length in 4 bytes and the 4-byte magic, so the length starts 8
  // bytes before the end. The file must have at least those 8 bytes.
  std::memcpy(&n, file.data() + file.size() - 8, 4);
  return n;
}

struct MalformedCase {
  const char* name;
  std::string bytes;
  const char* message;  // part of the expected text
};

std::vector<MalformedCase> Cases() {
  std::vector<MalformedCase> cases;
  const std::string valid = ValidFile();

  std::string bad_magic = valid;
  bad_magic[0] = 'X';
  cases.push_back({"bad magic", bad_magic, "bad magic"});

  // Half of the footer, with its length and magic adjusted to match.
  {
    const uint32_t n = FooterLength(valid);
    const size_t footer_start = valid.size() - 8 - n;
    std::string cut = valid.substr(0, footer_start + n / 2);
    // The new length equals the bytes kept, so the length check passes and the damage is first met
    // while parsing the footer.
    cut += Le32(n / 2) + "PAR1";
    cases.push_back({"truncated footer", cut, "damaged footer"});
  }
  // Two magics make 8 bytes, while a leading magic, a footer length and a closing magic already
  // need 12.
  cases.push_back({"file shorter than a footer", "PAR1PAR1", "too small"});

  std::string past_end = valid;
  // The whole file's size cannot be the footer's: with 8 bytes behind it, the footer would have to
  // start 8 bytes before the file does.
  const uint32_t huge = static_cast<uint32_t>(valid.size());
  std::memcpy(past_end.data() + past_end.size() - 8, &huge, 4);
  cases.push_back({"footer length past the end", past_end, "does not fit"});

  // A footer whose created_by claims 150,000,000 bytes.
  {
    Compact f;
    f.I32(1, 2);
    f.Field(6, 8);
    f.Varint(150000000);
    // Three bytes follow the claimed length, so the claim has to be held against the bytes that
    // are left before a string of that size is made.
    f.out += "yo@";
    std::string file = "PAR1" + f.out + Le32(static_cast<uint32_t>(f.out.size())) + "PAR1";
    cases.push_back({"oversized Thrift string", file, "damaged footer"});
  }

  // ZSTD pages whose header declares a size the data does not decompress to.
  for (int64_t declared : {int64_t{25}, int64_t{23}, int64_t{2147483647}}) {
    CraftColumn c;
    c.codec = 6;
    c.num_rows = 3;
    CraftPage page;
    page.num_values = 3;
    // The data decompresses to 24 bytes. 25 is one too many, 23 would leave the output one byte
    // short of room, and 2147483647 is the largest size the header's 32-bit field can state.
    page.uncompressed = declared;
    page.body = Zstd(Plain64({1, 2, 3}));
    c.pages = {page};
    cases.push_back({"wrong uncompressed size", CraftFile(c), "does not decompress"});
  }
  {
    CraftColumn c;
    c.num_rows = 3;
    CraftPage page;
    page.num_values = 3;
    // Without a codec both sizes in the header describe the same bytes, so 25 against a body of 24
    // is a contradiction.
    page.uncompressed = 25;
    page.body = Plain64({1, 2, 3});
    c.pages = {page};
    cases.push_back({"uncompressed page with two sizes", CraftFile(c), "page size does not match"});
  }

  // 0x74 unpacks at width 2 to 0, 1, 3, 1; the dictionary has two entries, so the third index is
  // out of range.
  cases.push_back({"dictionary index out of range", CraftFile(DictionaryColumn(2, 0x74)), "dictionary index 3 out of range"});
  cases.push_back({"bit width 40", CraftFile(DictionaryColumn(40, 0x14)), "bit width 40"});

  // A page claiming 2^31 - 1 values in 20 bytes: fails without allocating for the claim.
  {
    CraftColumn c;
    c.num_rows = 2147483647;
    CraftPage page;
    page.num_values = 2147483647;
    // Twenty bytes hold two whole INT64 values and half of a third. The row count agrees with the
    // page's claim, so the lack of data is the one contradiction here.
    page.body = std::string(20, '\1');
    c.pages = {page};
    cases.push_back({"2^31 values in 20 bytes", CraftFile(c), "values end early"});
    c.optional = true;
    // The level block is 3 bytes long: header 0x06 is a run of 3, its level is 1, and the zero
    // after it heads a run of no values. Three levels thus stand against a claim of 2147483647.
    // The explicit length keeps that zero byte in the string.
    c.pages[0].body = Le32(3) + std::string("\x06\x01\x00", 3) + std::string(13, '\0');
    cases.push_back({"2^31 levels in 20 bytes", CraftFile(c), "definition levels end early"});
  }

  // A page whose size runs past its column chunk.
  {
    CraftColumn c;
    c.num_rows = 3;
    CraftPage page;
    page.num_values = 3;
    page.body = Plain64({1, 2, 3});
    c.pages = {page};
    std::string file = CraftFile(c);
    // Both sizes are 24 (zigzag 0x30); the second one is compressed_page_size.
    const size_t at = file.find("\x15\x30\x15\x30", 4);
    // 0x7e is zigzag for 63, more than the 24 bytes stored. It is still a one-byte varint, so the
    // header keeps its length and the offsets in the footer stay right.
    file[at + 3] = '\x7e';
    cases.push_back({"page past the chunk", file, "page runs past"});
  }

  // Chunks that lose pages: the row count promises more values than the pages hold.
  {
    CraftColumn c;
    c.num_rows = 5;
    CraftPage page;
    page.num_values = 3;
    page.body = Plain64({1, 2, 3});
    c.pages = {page};
    cases.push_back({"chunk shorter than its rows", CraftFile(c), "column chunk ends"});
  }

  // Delta encodings are refused by name.
  {
    CraftColumn c;
    c.num_rows = 3;
    CraftPage page;
    page.num_values = 3;
    page.encoding = 5;
    page.body = std::string(8, '\0');
    c.pages = {page};
    cases.push_back({"delta encoding", CraftFile(c), "unsupported encoding DELTA_BINARY_PACKED"});
    // The page still has encoding 5, yet the message expected is about the codec, so the codec
    // must be refused before the page's encoding is looked at.
    c.codec = 7;
    cases.push_back({"LZ4_RAW codec", CraftFile(c), "compression LZ4_RAW is not supported"});
  }
  return cases;
}

TEST(ParquetMalformed, EveryDamageThrowsTheLibraryException) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    try {
      auto reader = ParquetFileReader::Open(Buffer::Copy(c.bytes.data(), static_cast<int64_t>(c.bytes.size())),
                                            default_reader_properties(), "bad.parquet");
      // Some damage shows when the file is opened and some when its pages are read, so both calls
      // stand in the try block. An exception of another type is not caught here and fails the
      // test.
      ReadEverything(*reader);
      ADD_FAILURE() << "no exception";
    } catch (const ParquetException& e) {
      EXPECT_NE(std::string(e.what()).find("bad.parquet"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ParquetMalformed, MissingAndEmptyFiles) {
  EXPECT_THROW(ParquetFileReader::OpenFile("/nonexistent/dir/x.parquet"), ParquetException);
  TempDir dir;
  const std::string empty = dir.path("empty.parquet");
  // Opening and closing the stream leaves a file of zero bytes, which unlike the missing path
  // above does exist.
  std::ofstream(empty).close();
  for (bool map : {true, false}) {
    try {
      ParquetFileReader::OpenFile(empty, map);
      ADD_FAILURE() << "an empty file opened";
    } catch (const ParquetException& e) {
      EXPECT_NE(std::string(e.what()).find(empty), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vor::pq::testing
