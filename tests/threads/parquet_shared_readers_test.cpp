// Readers shared from one another read the same column chunk on many threads at once: each
// stretch reads as one reader alone reads it, whether its reader jumps to it passing whole pages
// unread or goes on from the stretch before, a damaged page failing every reader that decodes it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "parquet_encryption_support.h"
#include "parquet_support.h"

namespace vor::pq::testing {
namespace {

constexpr int64_t kRows = 60000;

const std::string kKey = KeyOfLength(16);

// One INT64 column of many small pages: a dictionary falling back to plain pages; encrypted, each
// page a module of its own whose ordinal a reader has to keep.
std::vector<uint8_t> ManyPages(bool encrypted = false) {
  schema::NodeVector fields;
  fields.push_back(schema::PrimitiveNode::Make("v", Repetition::REQUIRED, Type::INT64));
  auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
  WriterProperties::Builder builder;
  builder.compression(Compression::ZSTD)->data_pagesize(2048)->dictionary_pagesize_limit(4096);
  if (encrypted) builder.encryption(FileEncryptionProperties::Builder(kKey).build());
  auto props = builder.build();
  auto sink = BufferOutputStream::Create();
  auto writer = ParquetFileWriter::Open(sink, root, props);
  RowGroupWriter* group = writer->AppendRowGroup();
  ColumnWriter* column = group->NextColumn();
  for (int64_t row = 0; row < kRows; ++row) WriteCell(column, {Type::INT64, false}, row % 700 + (row / 20000) * 1000);
  writer->Close();
  return sink->bytes();
}

// The file, which its column readers need open, and its column's reader.
struct Opened {
  std::unique_ptr<ParquetFileReader> file;
  std::shared_ptr<Int64Reader> column;
};

Opened Open(const std::vector<uint8_t>& bytes, bool encrypted = false) {
  Opened opened;
  opened.file = ParquetFileReader::Open(Buffer::Copy(bytes.data(), static_cast<int64_t>(bytes.size())),
                                        encrypted ? DecryptingProperties(kKey) : default_reader_properties(),
                                        "shared.parquet");
  opened.column = std::static_pointer_cast<Int64Reader>(opened.file->RowGroup(0)->Column(0));
  return opened;
}

// Reads stretches of `length` rows, every `threads`-th one from `first` on, as a cursor of a
// range does: unread to the stretch's first row, then decoded.
void ReadStretches(Int64Reader& reader, int first, int threads, int64_t length, std::vector<int64_t>& out,
                   std::string& failure) {
  try {
    int64_t at = 0;
    for (int64_t start = first * length; start < kRows; start += threads * length) {
      if (reader.SkipUnread(start - at) != start - at) throw ParquetException("short skip");
      const int64_t n = std::min(length, kRows - start);
      int64_t values = 0;
      reader.ReadBatch(n, nullptr, nullptr, out.data() + start, &values);
      if (values != n) throw ParquetException("short read");
      at = start + n;
    }
  } catch (const ParquetException& e) {
    failure = e.what();
  }
}

// Each reader on a thread of its own reads every readers.size()-th stretch of `length` rows, from
// its own turn on: the rows all of them read, every reader having read its own without failing.
std::vector<int64_t> ReadOnThreads(const std::vector<std::shared_ptr<Int64Reader>>& readers, int64_t length) {
  const int count = static_cast<int>(readers.size());
  std::vector<int64_t> read(kRows, -1);
  std::vector<std::string> failures(readers.size());
  std::vector<std::thread> threads;
  for (int t = 0; t < count; ++t) {
    threads.emplace_back([&, t] { ReadStretches(*readers[t], t, count, length, read, failures[t]); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
  return read;
}

void StretchesReadOnManyThreads(bool encrypted) {
  const std::vector<uint8_t> bytes = ManyPages(encrypted);
  std::vector<int64_t> expected(kRows);
  {
    int64_t values = 0;
    Open(bytes, encrypted).column->ReadBatch(kRows, nullptr, nullptr, expected.data(), &values);
    ASSERT_EQ(values, kRows);
  }
  // Stretches within a page, across a few and across many.
  for (const int64_t length : {97, 1000, 7001}) {
    SCOPED_TRACE(length);
    constexpr int kThreads = 8;
    // The reader shared from stands in a page it loaded itself, which it goes on reading with the others.
    auto root = Open(bytes, encrypted);
    std::vector<int64_t> head(10);
    int64_t got = 0;
    root.column->ReadBatch(10, nullptr, nullptr, head.data(), &got);
    EXPECT_EQ(head, std::vector<int64_t>(expected.begin(), expected.begin() + 10));
    std::vector<std::shared_ptr<Int64Reader>> readers;
    for (int t = 0; t < kThreads; ++t) readers.push_back(root.column->Share());
    std::vector<int64_t> rest(kRows - 10);
    std::thread own([&] { root.column->ReadBatch(kRows - 10, nullptr, nullptr, rest.data(), &got); });
    const std::vector<int64_t> read = ReadOnThreads(readers, length);
    own.join();
    EXPECT_EQ(read, expected);
    EXPECT_EQ(rest, std::vector<int64_t>(expected.begin() + 10, expected.end()));
  }
}

TEST(ParquetSharedReaders, StretchesReadOnManyThreadsAsByOneReader) { StretchesReadOnManyThreads(false); }

TEST(ParquetSharedReaders, StretchesOfAnEncryptedChunkReadOnManyThreadsAsByOneReader) {
  StretchesReadOnManyThreads(true);
}

// A reader knows where the page it stands in ends, and so where the next one starts. Readers
// shared from one another read the first value of every page ahead on a thread of their own,
// holding each page, while others read stretches of the chunk, as the ranges' cursors do with a
// page read ahead for them: every value reads as one reader alone reads it.
TEST(ParquetSharedReaders, PagesReadAheadWhileOthersReadThem) {
  const std::vector<uint8_t> bytes = ManyPages();
  std::vector<int64_t> expected(kRows);
  int64_t got = 0;
  Open(bytes).column->ReadBatch(kRows, nullptr, nullptr, expected.data(), &got);
  ASSERT_EQ(got, kRows);
  auto root = Open(bytes);
  // The first row of each page, from where the one before ends.
  std::vector<int64_t> starts;
  {
    auto walker = root.column->Share();
    EXPECT_EQ(walker->PageLeft(), 0);
    for (int64_t at = 0; at < kRows;) {
      starts.push_back(at);
      int64_t value = 0;
      walker->ReadBatch(1, nullptr, nullptr, &value, &got);
      ASSERT_EQ(value, expected[static_cast<size_t>(at)]);
      const int64_t left = walker->PageLeft();
      ASSERT_GT(left + 1, 0);
      if (at + 1 + left < kRows) {
        ASSERT_EQ(walker->SkipUnread(left), left);
      }
      at += 1 + left;
    }
  }
  ASSERT_GT(starts.size(), 10u);
  for (const int64_t length : {97, 7001}) {
    SCOPED_TRACE(length);
    constexpr int kThreads = 4;
    std::vector<std::shared_ptr<Int64Reader>> ahead;
    for (size_t p = 0; p < starts.size(); ++p) ahead.push_back(root.column->Share());
    std::vector<std::shared_ptr<Int64Reader>> readers;
    for (int t = 0; t < kThreads; ++t) readers.push_back(root.column->Share());
    std::vector<int64_t> firsts(starts.size(), -1);
    std::thread reading([&] {
      for (size_t p = 0; p < starts.size(); ++p) {
        int64_t n = 0;
        if (ahead[p]->SkipUnread(starts[p]) != starts[p]) return;
        ahead[p]->ReadBatch(1, nullptr, nullptr, &firsts[p], &n);
      }
    });
    const std::vector<int64_t> read = ReadOnThreads(readers, length);
    reading.join();
    EXPECT_EQ(read, expected);
    for (size_t p = 0; p < starts.size(); ++p) EXPECT_EQ(firsts[p], expected[static_cast<size_t>(starts[p])]) << p;
  }
}

// INT64 columns of many small pages, each its own values.
std::vector<uint8_t> Columns(int count, bool encrypted) {
  schema::NodeVector fields;
  for (int c = 0; c < count; ++c) {
    fields.push_back(schema::PrimitiveNode::Make("c" + std::to_string(c), Repetition::REQUIRED, Type::INT64));
  }
  auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
  WriterProperties::Builder builder;
  builder.compression(Compression::ZSTD)->data_pagesize(2048)->dictionary_pagesize_limit(4096);
  if (encrypted) builder.encryption(FileEncryptionProperties::Builder(kKey).build());
  auto sink = BufferOutputStream::Create();
  auto writer = ParquetFileWriter::Open(sink, root, builder.build());
  RowGroupWriter* group = writer->AppendRowGroup();
  for (int c = 0; c < count; ++c) {
    ColumnWriter* column = group->NextColumn();
    for (int64_t row = 0; row < kRows; ++row) {
      WriteCell(column, {Type::INT64, false}, c == 0 ? row % 700 : 5000 * c - row % (300 + c));
    }
  }
  writer->Close();
  return sink->bytes();
}

// Readers made with keep take their chunk's first data page as the first of them to load it
// checked and decompressed it: the readers of later runs, plain and shared, on many threads at
// once, jumping into that page or past it, read every value as a reader made without keep reads
// it, each column its own. The file has more columns than a file reader keeps pages of: the
// columns past them read as readers that keep nothing.
TEST(ParquetSharedReaders, ReadersOfLaterRunsTakeTheKeptFirstPage) {
  constexpr int kColumns = 10;
  for (const bool encrypted : {false, true}) {
    SCOPED_TRACE(encrypted ? "encrypted" : "plain");
    const std::vector<uint8_t> bytes = Columns(kColumns, encrypted);
    auto file = ParquetFileReader::Open(Buffer::Copy(bytes.data(), static_cast<int64_t>(bytes.size())),
                                        encrypted ? DecryptingProperties(kKey) : default_reader_properties(),
                                        "kept.parquet");
    std::vector<std::vector<int64_t>> expected(kColumns, std::vector<int64_t>(kRows));
    for (int c = 0; c < kColumns; ++c) {
      int64_t got = 0;
      std::static_pointer_cast<Int64Reader>(file->RowGroup(0)->Column(c))
          ->ReadBatch(kRows, nullptr, nullptr, expected[c].data(), &got);
      ASSERT_EQ(got, kRows);
    }
    ASSERT_NE(expected[0], expected[1]);
    for (int run = 0; run < 3; ++run) {
      for (int c = 0; c < kColumns; ++c) {
        SCOPED_TRACE(run * kColumns + c);
        constexpr int kThreads = 4;
        auto plain = std::static_pointer_cast<Int64Reader>(file->RowGroup(0)->Column(c, true));
        auto root = std::static_pointer_cast<Int64Reader>(file->RowGroup(0)->Column(c, true));
        std::vector<std::shared_ptr<Int64Reader>> readers;
        for (int t = 0; t < kThreads; ++t) readers.push_back(root->Share());
        std::vector<int64_t> whole(kRows, -1);
        int64_t got = 0;
        std::thread own([&] { plain->ReadBatch(kRows, nullptr, nullptr, whole.data(), &got); });
        const std::vector<int64_t> read = ReadOnThreads(readers, 97);
        own.join();
        EXPECT_EQ(whole, expected[c]);
        EXPECT_EQ(read, expected[c]);
      }
    }
  }
}

// One page of a few values, dictionary-coded: runs of equal values among short stretches of mixed
// ones, so that its indices are many runs of both kinds.
std::vector<uint8_t> OnePageOfRuns(std::vector<int64_t>& values) {
  schema::NodeVector fields;
  fields.push_back(schema::PrimitiveNode::Make("v", Repetition::REQUIRED, Type::INT64));
  auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
  WriterProperties::Builder builder;
  builder.compression(Compression::ZSTD)->data_pagesize(int64_t{1} << 20);
  auto sink = BufferOutputStream::Create();
  auto writer = ParquetFileWriter::Open(sink, root, builder.build());
  ColumnWriter* column = writer->AppendRowGroup()->NextColumn();
  uint64_t state = 12345;
  const auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state >> 33;
  };
  values.clear();
  while (static_cast<int64_t>(values.size()) < kRows) {
    const auto value = static_cast<int64_t>(next() % 3) * 10;
    const int64_t repeat = next() % 4 == 0 ? 8 + static_cast<int64_t>(next() % 30) : 1;
    for (int64_t k = 0; k < repeat && static_cast<int64_t>(values.size()) < kRows; ++k) values.push_back(value);
  }
  static_cast<Int64Writer*>(column)->WriteBatch(kRows, nullptr, nullptr, values.data());
  writer->Close();
  return sink->bytes();
}

// Readers shared from one another that pass far into a long page go on from a run start near
// their place: every stretch reads as the page reads from its start, wherever it starts (at a
// run's start, inside a run of equal values or of mixed ones) and wherever the reader stood.
TEST(ParquetSharedReaders, ReadersPassingFarIntoALongPageReadAsFromItsStart) {
  std::vector<int64_t> written;
  const std::vector<uint8_t> bytes = OnePageOfRuns(written);
  std::vector<int64_t> expected(kRows);
  int64_t got = 0;
  Open(bytes).column->ReadBatch(kRows, nullptr, nullptr, expected.data(), &got);
  ASSERT_EQ(got, kRows);
  ASSERT_EQ(expected, written);
  {
    auto root = Open(bytes);
    for (int64_t target = 0; target < kRows; target += 331) {
      for (const int64_t from : {int64_t{0}, int64_t{5}, int64_t{16390}}) {
        if (from > target) continue;
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(target));
        auto reader = root.column->Share();
        std::vector<int64_t> head(static_cast<size_t>(from));
        if (from > 0) reader->ReadBatch(from, nullptr, nullptr, head.data(), &got);
        ASSERT_EQ(reader->SkipUnread(target - from), target - from);
        const int64_t n = std::min<int64_t>(40, kRows - target);
        std::vector<int64_t> read(static_cast<size_t>(n));
        reader->ReadBatch(n, nullptr, nullptr, read.data(), &got);
        ASSERT_EQ(got, n);
        ASSERT_EQ(read, std::vector<int64_t>(expected.begin() + target, expected.begin() + target + n));
      }
    }
  }
  for (const int64_t length : {97, 7001, 20000}) {
    SCOPED_TRACE(length);
    constexpr int kThreads = 8;
    auto root = Open(bytes);
    std::vector<std::shared_ptr<Int64Reader>> readers;
    for (int t = 0; t < kThreads; ++t) readers.push_back(root.column->Share());
    EXPECT_EQ(ReadOnThreads(readers, length), expected);
  }
}

TEST(ParquetSharedReaders, ADamagedPageFailsEveryReaderThatDecodesIt) {
  std::vector<uint8_t> bytes = ManyPages();
  // A byte in the middle of the chunk, inside some data page's body or header.
  uint32_t footer = 0;
  std::memcpy(&footer, bytes.data() + bytes.size() - 8, 4);
  const size_t end = bytes.size() - 8 - footer;
  bytes[4 + (end - 4) / 2] ^= 0x10;
  constexpr int kThreads = 4;
  auto root = Open(bytes);
  std::vector<std::shared_ptr<Int64Reader>> readers;
  for (int t = 0; t < kThreads; ++t) readers.push_back(root.column->Share());
  std::vector<int64_t> read(kRows);
  std::vector<std::string> failures(kThreads);
  std::vector<std::thread> threads;
  // Every reader reads every row, so that each comes to the damaged page.
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      std::vector<int64_t> own(kRows);
      ReadStretches(*readers[t], 0, 1, kRows, own, failures[t]);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& failure : failures) EXPECT_NE(failure, "") << "a damaged page was read";
}

}  // namespace
}  // namespace vor::pq::testing
