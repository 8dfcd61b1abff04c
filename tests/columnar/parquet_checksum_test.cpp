// Page checksums: our files carry them, and no altered byte of a page is read as data.

#include <gtest/gtest.h>

#include <cstring>

#include "parquet/page_checksum.h"
#include "parquet/thrift_io.h"
#include "parquet_support.h"

namespace vor::pq::testing {
namespace {

// Shared by the writer and the readers below: the page walk uses it to find the end of the first
// column, and the skips to know how many entries remain.
constexpr int64_t kRows = 2000;

// Two columns (a dictionary one and a PLAIN one), several pages each, in one row group; pages of
// about pageSize bytes, their size looked at every batch rows.
std::vector<uint8_t> OurFile(Compression::type codec, int64_t pageSize = 1024, int64_t batch = kDefaultWriteBatchSize) {
  schema::NodeVector fields;
  fields.push_back(schema::PrimitiveNode::Make("d", Repetition::OPTIONAL, Type::INT64));
  fields.push_back(schema::PrimitiveNode::Make("s", Repetition::REQUIRED, Type::BYTE_ARRAY, ConvertedType::UTF8));
  auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
  auto props = WriterProperties::Builder()
                   .compression(codec)
                   ->data_pagesize(pageSize)
                   ->write_batch_size(batch)
                   ->dictionary_pagesize_limit(512)
                   ->build();
  auto sink = BufferOutputStream::Create();
  auto writer = ParquetFileWriter::Open(sink, root, props);
  RowGroupWriter* group = writer->AppendRowGroup();
  const TestColumn d{Type::INT64, true};
  const TestColumn s{Type::BYTE_ARRAY, false};
  ColumnWriter* first = group->NextColumn();
  // Taking the row modulo 50 gives at most 50 different cells, so at 8 bytes each the dictionary
  // needs at most 400 bytes and stays under the 512 limit. The second column gets the plain row
  // number.
  for (int64_t row = 0; row < kRows; ++row) WriteCell(first, d, row % 50);
  ColumnWriter* second = group->NextColumn();
  for (int64_t row = 0; row < kRows; ++row) WriteCell(second, s, row);
  // The footer is written on close, so the bytes may be taken from the sink only afterwards.
  writer->Close();
  return sink->bytes();
}

// Every entry of the file as text, so that two reads can be compared.
std::string Contents(const std::vector<uint8_t>& bytes) {
  // The name given here is what the flip test looks for in the error messages.
  auto reader = ParquetFileReader::Open(Buffer::Copy(bytes.data(), static_cast<int64_t>(bytes.size())),
                                        default_reader_properties(), "flipped.parquet");
  std::string out;
  auto d = std::static_pointer_cast<Int64Reader>(reader->RowGroup(0)->Column(0));
  int16_t defs[256];
  int64_t ints[256];
  int64_t nv = 0;
  while (int64_t n = d->ReadBatch(256, defs, nullptr, ints, &nv)) {
    // Definition levels go into the text as well as values, so a null that moved to another row
    // shows up even if the values stay the same. n counts entries with nulls, nv the values
    // without them.
    for (int64_t i = 0; i < n; ++i) out += std::to_string(defs[i]) + ",";
    for (int64_t i = 0; i < nv; ++i) out += std::to_string(ints[i]) + ",";
  }
  auto s = std::static_pointer_cast<ByteArrayReader>(reader->RowGroup(0)->Column(1));
  ByteArray texts[256];
  // This column is REQUIRED, so no levels are asked for and each entry has a value.
  while (s->ReadBatch(256, nullptr, nullptr, texts, &nv) > 0) {
    for (int64_t i = 0; i < nv; ++i) out += std::string(texts[i].view()) + ",";
  }
  return out;
}

TEST(ParquetChecksum, TheStandardCheckValue) {
  // CRC-32 of "123456789" is 0xCBF43926 for the gzip polynomial.
  const std::string check = "123456789";
  // The expected value has its top bit set and would be negative as a signed 32-bit number, hence
  // the cast to unsigned.
  EXPECT_EQ(static_cast<uint32_t>(PageChecksum(reinterpret_cast<const uint8_t*>(check.data()), check.size())),
            0xCBF43926u);
}

TEST(ParquetChecksum, EveryPageOfOurFilesCarriesTheChecksumOfItsBody) {
  for (Compression::type codec : {Compression::UNCOMPRESSED, Compression::ZSTD}) {
    SCOPED_TRACE(CompressionToString(codec));
    const std::vector<uint8_t> bytes = OurFile(codec);
    uint32_t footer = 0;
    std::memcpy(&footer, bytes.data() + bytes.size() - 8, 4);
    // A Parquet file ends with a 4-byte footer length and a 4-byte magic, so this is where the
    // footer starts. Pages lie between the 4-byte leading magic and this offset.
    const size_t end = bytes.size() - 8 - footer;
    int pages = 0;
    for (size_t pos = 4; pos < end; ++pages) {
      format::PageHeader h;
      // The return value is the header's length, which moves pos to the page body. The checksum
      // covers the body as stored, after compression, so it is computed over compressed_page_size
      // bytes without decompressing.
      pos += DeserializeThrift(bytes.data() + pos, static_cast<uint32_t>(end - pos), h, {1 << 20, 1 << 20}, "ours",
                               "page header");
      ASSERT_TRUE(h.__isset.crc) << "page " << pages;
      EXPECT_EQ(h.crc, PageChecksum(bytes.data() + pos, static_cast<size_t>(h.compressed_page_size))) << "page " << pages;
      pos += static_cast<size_t>(h.compressed_page_size);
    }
    EXPECT_GT(pages, 4);
  }
}

// Whatever byte of the column chunks is altered, the file reads as written or not at all.
TEST(ParquetChecksum, NoFlippedByteOfAPageIsReadAsData) {
  for (Compression::type codec : {Compression::UNCOMPRESSED, Compression::ZSTD}) {
    SCOPED_TRACE(CompressionToString(codec));
    const std::vector<uint8_t> bytes = OurFile(codec);
    const std::string expected = Contents(bytes);
    uint32_t footer = 0;
    std::memcpy(&footer, bytes.data() + bytes.size() - 8, 4);
    const size_t end = bytes.size() - 8 - footer;
    int refused = 0;
    // The range takes in page headers as well as bodies.
    for (size_t at = 4; at < end; ++at) {
      std::vector<uint8_t> flipped = bytes;
      // XOR with a nonzero mask changes exactly one bit, so the byte is sure to differ from the
      // original.
      flipped[at] ^= 0x10;
      try {
        // Equal contents are accepted because a flip in a header may hit something that doesn't
        // affect the values.
        ASSERT_EQ(Contents(flipped), expected) << "byte " << at << " changed the data";
      } catch (const ParquetException& e) {
        ++refused;
        EXPECT_NE(std::string(e.what()).find("flipped.parquet"), std::string::npos) << e.what();
      }
    }
    // Keeps the test from passing on a reader that ignores most damage: of 20000 bytes, for
    // example, more than 18000 flips must be refused.
    EXPECT_GT(refused, static_cast<int>((end - 4) * 9 / 10));
  }
}

// A skip that passes whole pages unread leaves a damaged page to whichever read decodes it: it
// goes over the page unchecked, but stopping in it, reading it or a checked skip over it is refused.
TEST(ParquetChecksum, PagesPassedUnreadAreCheckedByWhoeverDecodesThem) {
  for (Compression::type codec : {Compression::UNCOMPRESSED, Compression::ZSTD}) {
    SCOPED_TRACE(CompressionToString(codec));
    // Smaller pages, checked every 100 rows, give the first column enough of them to have
    // undamaged ones on both sides of the damaged one.
    std::vector<uint8_t> bytes = OurFile(codec, 256, 100);
    // The data pages of the first column: where each body lies and the entries before it.
    struct Page {
      size_t body = 0;
      int64_t first = 0;
      int64_t entries = 0;
    };
    std::vector<Page> pages;
    int64_t entries = 0;
    // Stops once the first column's entries are all counted, so pages of the second column are
    // never listed.
    for (size_t pos = 4; entries < kRows;) {
      format::PageHeader h;
      pos += DeserializeThrift(bytes.data() + pos, 1 << 16, h, {1 << 20, 1 << 20}, "ours", "page header");
      // A dictionary page is stepped over without counting, since its values are not rows. For a
      // data page num_values includes nulls, so in this flat column it equals the number of rows.
      if (h.type == format::PageType::DATA_PAGE) {
        pages.push_back({pos, entries, h.data_page_header.num_values});
        entries += h.data_page_header.num_values;
      }
      pos += static_cast<size_t>(h.compressed_page_size);
    }
    ASSERT_GE(pages.size(), 4u);
    // With at least four pages the middle one always has a page after it, which the cases that
    // skip beyond it need.
    const Page damaged = pages[pages.size() / 2];
    std::vector<uint8_t> flipped = bytes;
    // The flip lands in the body and leaves the header intact, so the reader can still step over
    // the page by its header.
    flipped[damaged.body + 1] ^= 0x10;
    // Skips to a row (checked or not), then reads the rest: the entries read, or failure.
    const auto readFrom = [](const std::vector<uint8_t>& file, int64_t row, bool checked) {
      auto reader = ParquetFileReader::Open(Buffer::Copy(file.data(), static_cast<int64_t>(file.size())),
                                            default_reader_properties(), "flipped.parquet");
      auto d = std::static_pointer_cast<Int64Reader>(reader->RowGroup(0)->Column(0));
      const int64_t skipped = checked ? d->Skip(row) : d->SkipUnread(row);
      // The lambda returns a value, so the fatal ASSERT macros can't be used in it.
      EXPECT_EQ(skipped, row);
      std::vector<int16_t> defs(kRows);
      std::vector<int64_t> values(kRows);
      int64_t nv = 0;
      const int64_t n = d->ReadBatch(kRows, defs.data(), nullptr, values.data(), &nv);
      // Values are packed at the front without gaps for nulls; the unused tail is cut so that two
      // reads compare equal.
      values.resize(static_cast<size_t>(nv));
      EXPECT_EQ(n, kRows - row);
      return values;
    };
    // The first row behind the damaged page. If that page starts at row 1000 and holds 100
    // entries, this is 1100: skipping unread to 1100 or 1101 passes it, while stopping at 1000 or
    // 1001 leaves entries in it to be decoded.
    const int64_t after = damaged.first + damaged.entries;
    struct Case {
      const char* what;
      int64_t row;
      bool checked;
      bool refused;
    };
    const Case cases[] = {
        {"passed unread to the page after it", after, false, false},
        {"passed unread past it, into the next page", after + 1, false, false},
        {"passed unread to its first entry, then read", damaged.first, false, true},
        {"passed unread into it", damaged.first + 1, false, true},
        {"skipped checked past it", after, true, true},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      try {
        const std::vector<int64_t> read = readFrom(flipped, c.row, c.checked);
        EXPECT_FALSE(c.refused) << "a damaged page was decoded";
        // The undamaged file is read with the same skip, so both sides cover the same rows.
        EXPECT_EQ(read, readFrom(bytes, c.row, c.checked));
      } catch (const ParquetException& e) {
        EXPECT_TRUE(c.refused) << e.what();
        EXPECT_NE(std::string(e.what()).find("page checksum mismatch"), std::string::npos) << e.what();
      }
    }
  }
}

// Reads the same three values with the checksum absent, right, and wrong by one bit. The body
// never changes, so a refusal can come only from the checksum.
TEST(ParquetChecksum, HandBuiltPagesWithAndWithoutChecksums) {
  const std::string body = Le64(7) + Le64(-8) + Le64(9);
  CraftColumn c;
  c.num_rows = 3;
  CraftPage page;
  page.num_values = 3;
  page.body = body;
  c.pages = {page};
  const auto read = [](const std::string& file) {
    auto reader = ParquetFileReader::Open(Buffer::Copy(file.data(), static_cast<int64_t>(file.size())),
                                          default_reader_properties(), "crafted.parquet");
    auto col = std::static_pointer_cast<Int64Reader>(reader->RowGroup(0)->Column(0));
    int64_t values[3];
    int64_t nv = 0;
    col->ReadBatch(3, nullptr, nullptr, values, &nv);
    return std::vector<int64_t>(values, values + nv);
  };
  // Written before page checksums: read as before.
  EXPECT_EQ(read(CraftFile(c)), (std::vector<int64_t>{7, -8, 9}));
  c.pages[0].crc = PageChecksum(reinterpret_cast<const uint8_t*>(body.data()), body.size());
  EXPECT_EQ(read(CraftFile(c)), (std::vector<int64_t>{7, -8, 9}));
  // Flipping the lowest bit guarantees a mismatch.
  c.pages[0].crc = *c.pages[0].crc ^ 1;
  try {
    read(CraftFile(c));
    ADD_FAILURE() << "a wrong checksum was accepted";
  } catch (const ParquetException& e) {
    // The message has to name the file, the column and the cause together.
    EXPECT_NE(std::string(e.what()).find("crafted.parquet: column 'c': page checksum mismatch"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace vor::pq::testing
