// Files written with modular encryption (AES_GCM_V1, encrypted footer, footer key) and read back;
// keys that do not match, altered bytes and moved pages; the bytes against the format's layout.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "duckdb_oracle.h"
#include "parquet/crypto_module.h"
#include "parquet/thrift_io.h"
#include "parquet_encryption_support.h"

namespace vor::pq::testing {
namespace {

// Builds small encrypted Parquet files, in memory or in a temporary directory, and checks that
// they read back intact with the right key and are refused otherwise. Settings from
// EncryptingProperties go into WriteToBytes, its bytes go to OpenWith, and FailureOf turns a
// refusal into text that a test can search. Tests that alter or move bytes find their targets by
// hopping over length-prefixed modules with Le32At, starting from offsets in the intact file's
// metadata. The last tests call the crypto functions directly, with AADs spelled out byte by byte.
std::shared_ptr<WriterProperties> EncryptingProperties(const std::string& key, Compression::type codec,
                                                       int64_t page_size) {
  return WriterProperties::Builder()
      .compression(codec)
      ->data_pagesize(page_size)
      ->dictionary_pagesize_limit(2048)
      ->encryption(FileEncryptionProperties::Builder(key).build())
      ->build();
}

std::string WriteToBytes(std::shared_ptr<WriterProperties> props, int64_t rows, int groups) {
  auto sink = BufferOutputStream::Create();
  WriteEncryptionFile(sink, std::move(props), rows, groups);
  return std::string(sink->bytes().begin(), sink->bytes().end());
}

std::unique_ptr<ParquetFileReader> OpenWith(const std::string& bytes, const std::string& key) {
  return ParquetFileReader::Open(Buffer::Copy(bytes.data(), static_cast<int64_t>(bytes.size())),
                                 DecryptingProperties(key), "test.parquet");
}

// The text of the ParquetException that `action` throws, or "" when it throws none.
std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ParquetException& e) {
    return e.what();
  }
  // Contains is false for an empty text and a non-empty pattern, so an action that succeeds by
  // mistake fails its expectation. Exceptions of other types pass through.
  return {};
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Reads four bytes, lowest first: 2C 01 00 00 gives 300. The cast to uint8_t comes first because a
// signed char holding 0x80 would widen to 0xFFFFFF80 and spill into the higher bytes. The caller
// must keep at + 4 within the string.
uint32_t Le32At(const std::string& bytes, int64_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[static_cast<size_t>(at + i)])) << (8 * i);
  return v;
}

// Low byte first: 300 becomes 2C 01. Values must lie in 0 to 65535 to survive the two-byte form.
std::string Le16(int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

TEST(ParquetEncryption, EveryTypeRoundTripsUnderEachKeyLength) {
  for (size_t key_length : {16u, 24u, 32u}) {
    for (Compression::type codec : {Compression::UNCOMPRESSED, Compression::ZSTD}) {
      SCOPED_TRACE(fmt::format("key of {} bytes, {}", key_length, CompressionToString(codec)));
      const std::string key = KeyOfLength(key_length);
      // Small pages: several data pages per chunk, dictionaries that fall back to PLAIN.
      const std::string bytes = WriteToBytes(EncryptingProperties(key, codec, 1024), 1500, 2);
      EXPECT_EQ(bytes.substr(0, 4), "PARE");
      EXPECT_EQ(bytes.substr(bytes.size() - 4), "PARE");
      // The schema sits in the footer, so a column name found in the raw bytes would mean that the
      // footer was written in the clear.
      for (const auto& column : EncryptionColumns()) EXPECT_FALSE(Contains(bytes, column.name)) << column.name;

      auto reader = OpenWith(bytes, key);
      EXPECT_EQ(reader->metadata()->num_rows(), 3000);
      EXPECT_EQ(ReadAsText(*reader), ExpectedText(3000));
      const auto stats = reader->metadata()->RowGroup(1)->ColumnChunk(1)->statistics();
      ASSERT_TRUE(stats);
      EXPECT_TRUE(stats->HasMinMax());
    }
  }
}

TEST(ParquetEncryption, KeysOfOtherLengthsAreRefused) {
  // AES takes keys of 16, 24 or 32 bytes; these lengths lie just beside them, plus the empty key.
  // The whole builder chain runs inside the lambda, so it does not matter which of its calls
  // throws.
  for (size_t length : {0u, 15u, 31u, 33u}) {
    EXPECT_TRUE(Contains(FailureOf([&] { FileEncryptionProperties::Builder(KeyOfLength(length)).build(); }),
                         "invalid encryption key length " + std::to_string(length)));
    EXPECT_TRUE(Contains(FailureOf([&] { FileDecryptionProperties::Builder().footer_key(KeyOfLength(length))->build(); }),
                         "invalid encryption key length " + std::to_string(length)));
  }
}

TEST(ParquetEncryption, FileAndKeyMustMatch) {
  TempDir dir;
  const std::string plain = dir.path("plain.parquet");
  const std::string secret = dir.path("secret.parquet");
  WriteEncryptionFile(FileOutputStream::Open(plain), WriterProperties::Builder().build(), 100, 1);
  WriteEncryptionFile(FileOutputStream::Open(secret), EncryptingProperties(KeyOfLength(32), Compression::ZSTD, 1 << 20),
                      100, 1);
  // Same length as the right key, so the length check passes and the refusal has to come from the
  // authentication tag. The 16-byte key below is a valid length too.
  std::string other = KeyOfLength(32);
  other[0] = 'x';
  struct Case {
    std::string file;
    std::string key;  // empty: none
    std::string failure;
  };
  const Case cases[] = {{plain, KeyOfLength(32), "the file is not encrypted"},
                        {secret, "", "the file is encrypted"},
                        {secret, other, "footer: authentication failed"},
                        {secret, KeyOfLength(16), "footer: authentication failed"}};
  for (const auto& c : cases) {
    const std::string failure = FailureOf([&] {
      ParquetFileReader::OpenFile(c.file, true, c.key.empty() ? ReaderProperties() : DecryptingProperties(c.key));
    });
    EXPECT_TRUE(Contains(failure, c.file + ": ") && Contains(failure, c.failure)) << failure;
  }
  auto reader = ParquetFileReader::OpenFile(secret, true, DecryptingProperties(KeyOfLength(32)));
  EXPECT_EQ(ReadAsText(*reader), ExpectedText(100));
}

TEST(ParquetEncryption, AlteredBytesFailAuthentication) {
  const std::string key = KeyOfLength(32);
  const std::string bytes = WriteToBytes(EncryptingProperties(key, Compression::ZSTD, 1024), 1500, 2);
  auto reader = OpenWith(bytes, key);
  // Column 1 (INT32, REQUIRED) has a dictionary page and several data pages.
  const auto chunk = reader->metadata()->RowGroup(1)->ColumnChunk(1);
  ASSERT_TRUE(chunk->has_dictionary_page());
  const int64_t dictionary = chunk->dictionary_page_offset();
  // A module is a 4-byte length followed by that many bytes: a 12-byte nonce, the ciphertext and a
  // 16-byte tag. It ends at start + 4 + length, so a header at 1000 with length 60 puts the page
  // body at 1064.
  const int64_t dictionary_body = dictionary + 4 + Le32At(bytes, dictionary);
  const int64_t data = chunk->data_page_offset();
  const int64_t data_body = data + 4 + Le32At(bytes, data);
  const int64_t second_header = data_body + 4 + Le32At(bytes, data_body);
  // The file ends with a 4-byte tail length and the 4-byte magic, so this is one past the last tag
  // byte of the footer module.
  const int64_t footer_end = static_cast<int64_t>(bytes.size()) - 8;
  struct Case {
    const char* what;
    int64_t at;
  };
  // Counted from a module's start, bytes 0 to 3 are the length, 4 to 15 the nonce, and the
  // ciphertext begins at 16. So + 5 hits the nonce, + 20 and + 30 the ciphertext, and - 1 from an
  // end the tag. The length fields are left alone, because changing one would test the size check
  // or shift the module instead of testing authentication.
  const Case cases[] = {{"dictionary page header", dictionary + 20},
                        {"dictionary page", dictionary_body + 30},
                        {"data page header nonce", data + 5},
                        {"data page header", data + 20},
                        {"data page", data_body + 30},
                        {"data page tag", second_header - 1},
                        {"second data page header", second_header + 20},
                        {"footer", footer_end - 40},
                        {"footer tag", footer_end - 1}};
  for (const auto& c : cases) {
    std::string changed = bytes;
    changed[static_cast<size_t>(c.at)] = static_cast<char>(changed[static_cast<size_t>(c.at)] ^ 0x04);
    const std::string failure = FailureOf([&] {
      // Both steps are inside the lambda because the footer is decrypted on opening and the pages
      // when they are read.
      auto r = OpenWith(changed, key);
      ReadAsText(*r);
    });
    EXPECT_TRUE(Contains(failure, "authentication failed")) << c.what << ": " << failure;
  }
}

// Two columns of identical values and pages of identical sizes: only the AAD tells them apart.
TEST(ParquetEncryption, PagesMovedToAnotherColumnOrPlaceAreRefused) {
  const std::string key = KeyOfLength(32);
  schema::NodeVector fields = {schema::PrimitiveNode::Make("first_column", Repetition::REQUIRED, Type::INT64),
                               schema::PrimitiveNode::Make("second_column", Repetition::REQUIRED, Type::INT64)};
  auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
  // A batch of 100 INT64 values is 800 bytes, which is the page size, and the values repeat every
  // 100, so pages cut there hold the same 0 to 99. Without a dictionary the chunk begins at
  // data_page_offset, which the swaps below rely on.
  auto props = WriterProperties::Builder()
                   .disable_dictionary()
                   ->disable_statistics()
                   ->data_pagesize(800)
                   ->write_batch_size(100)
                   ->encryption(FileEncryptionProperties::Builder(key).build())
                   ->build();
  auto sink = BufferOutputStream::Create();
  auto writer = ParquetFileWriter::Open(sink, root, props);
  RowGroupWriter* rg = writer->AppendRowGroup();
  std::vector<int64_t> values(1000);
  for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int64_t>(i % 100);
  for (int c = 0; c < 2; ++c) static_cast<Int64Writer*>(rg->NextColumn())->WriteBatch(1000, nullptr, nullptr, values.data());
  writer->Close();
  const std::string bytes(sink->bytes().begin(), sink->bytes().end());
  auto reader = OpenWith(bytes, key);
  ASSERT_NO_THROW(ReadAsText(*reader));
  const auto first = reader->metadata()->RowGroup(0)->ColumnChunk(0);
  const auto second = reader->metadata()->RowGroup(0)->ColumnChunk(1);
  // With equal sizes the chunks can be exchanged in place, leaving the file length and the offsets
  // in the footer correct.
  ASSERT_EQ(first->total_compressed_size(), second->total_compressed_size());

  // The whole chunks change places.
  std::string swapped = bytes;
  const auto size = static_cast<size_t>(first->total_compressed_size());
  // Both replacements copy from the untouched bytes; taking the second from swapped would only
  // copy the second chunk onto itself.
  swapped.replace(static_cast<size_t>(first->data_page_offset()), size, bytes, static_cast<size_t>(second->data_page_offset()), size);
  swapped.replace(static_cast<size_t>(second->data_page_offset()), size, bytes, static_cast<size_t>(first->data_page_offset()), size);
  EXPECT_TRUE(Contains(FailureOf([&] { ReadAsText(*OpenWith(swapped, key)); }), "authentication failed"));

  // The first two pages of a chunk change places.
  // A page is its header module followed by its body module.
  auto next_page = [&](int64_t header) {
    // Two hops, over the header and then over the body. With lengths 50 and 828, a page at 1000
    // has its body at 1054 and the next page at 1886.
    const int64_t body = header + 4 + Le32At(bytes, header);
    return body + 4 + Le32At(bytes, body);
  };
  const int64_t page0 = first->data_page_offset();
  const int64_t page1_start = next_page(page0);
  const auto page_size = static_cast<size_t>(page1_start - page0);
  ASSERT_EQ(static_cast<int64_t>(page_size), next_page(page1_start) - page1_start) << "pages of equal size";
  std::string reordered = bytes;
  reordered.replace(static_cast<size_t>(page0), page_size, bytes, static_cast<size_t>(page1_start), page_size);
  reordered.replace(static_cast<size_t>(page1_start), page_size, bytes, static_cast<size_t>(page0), page_size);
  // Row group, column and module types are unchanged here, so the page ordinal in the AAD is what
  // gives the move away.
  EXPECT_TRUE(Contains(FailureOf([&] { ReadAsText(*OpenWith(reordered, key)); }), "authentication failed"));
}

// The file's bytes opened step by step with AADs built here from the format's description.
TEST(ParquetEncryption, ModulesAndAadsFollowTheFormat) {
  const std::string key = KeyOfLength(32);
  const std::string bytes = WriteToBytes(EncryptingProperties(key, Compression::UNCOMPRESSED, 1024), 1500, 2);
  const ThriftLimits limits{100000000, 1000000};
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const int64_t size = static_cast<int64_t>(bytes.size());
  // The tail is the crypto metadata and the footer module; 4 bytes of length and the magic follow
  // it. In a file of 10000 bytes with a tail of 900, the tail begins at 9092.
  const uint32_t tail_size = Le32At(bytes, size - 8);
  const int64_t tail = size - 8 - tail_size;

  format::FileCryptoMetaData crypto_metadata;
  // The crypto metadata is readable without a key, since it tells how to decrypt the rest. The
  // return value is the number of bytes consumed and so marks where the footer module begins.
  const uint32_t used = DeserializeThrift(data + tail, tail_size, crypto_metadata, limits, "t", "crypto");
  ASSERT_TRUE(crypto_metadata.encryption_algorithm.__isset.AES_GCM_V1);
  const auto& gcm = crypto_metadata.encryption_algorithm.AES_GCM_V1;
  // Without a prefix the file's AAD is aad_file_unique alone; with one, it would have to stand in
  // front of u in the AADs below.
  EXPECT_FALSE(gcm.__isset.aad_prefix);
  EXPECT_FALSE(gcm.__isset.supply_aad_prefix && gcm.supply_aad_prefix);
  EXPECT_FALSE(crypto_metadata.__isset.key_metadata);
  ASSERT_EQ(gcm.aad_file_unique.size(), 8u);
  const std::string u = gcm.aad_file_unique;

  // The footer module fills the rest of the tail; its AAD is the file's followed by type 0.
  const int64_t footer = tail + used;
  // The length field leaves out its own 4 bytes: with a tail of 900 and 30 bytes of crypto
  // metadata, the module has 870 bytes and the field says 866.
  EXPECT_EQ(Le32At(bytes, footer), tail_size - used - 4);
  std::vector<uint8_t> plain;
  crypto::DecryptModule(key, u + std::string(1, '\0'), data + footer, tail_size - used, plain, "t", "footer");
  format::FileMetaData md;
  DeserializeThrift(plain.data(), static_cast<uint32_t>(plain.size()), md, limits, "t", "footer");
  EXPECT_FALSE(md.__isset.encryption_algorithm);
  ASSERT_EQ(md.row_groups.size(), 2u);

  int most_data_pages = 0;
  for (size_t g = 0; g < md.row_groups.size(); ++g) {
    const auto& rg = md.row_groups[g];
    EXPECT_TRUE(rg.__isset.ordinal);
    EXPECT_EQ(rg.ordinal, static_cast<int16_t>(g));
    for (size_t c = 0; c < rg.columns.size(); ++c) {
      SCOPED_TRACE(fmt::format("row group {} column {}", g, c));
      const auto& chunk = rg.columns[c];
      ASSERT_TRUE(chunk.__isset.crypto_metadata && chunk.crypto_metadata.__isset.ENCRYPTION_WITH_FOOTER_KEY);
      ASSERT_TRUE(chunk.__isset.meta_data);
      const auto& cmd = chunk.meta_data;
      const bool has_dictionary = cmd.__isset.dictionary_page_offset;
      int64_t pos = has_dictionary ? cmd.dictionary_page_offset : cmd.data_page_offset;
      const int64_t end = pos + cmd.total_compressed_size;
      // Row group and column take two bytes each, low byte first: group 1, column 2 gives 01 00 02
      // 00.
      const std::string position = Le16(static_cast<int>(g)) + Le16(static_cast<int>(c));
      int data_pages = 0;
      bool first = true;
      while (pos < end) {
        const bool dictionary = first && has_dictionary;
        first = false;
        if (!dictionary) {
          // Holds in both directions: the first data page starts exactly at the recorded offset,
          // and no later one does.
          EXPECT_EQ(pos == cmd.data_page_offset, data_pages == 0);
        }
        // Dictionary pages have no ordinal in their AAD. Data pages count from 0 within the chunk,
        // and the dictionary page does not use up a number.
        const std::string ordinal = dictionary ? "" : Le16(data_pages);
        const std::string header_aad = u + std::string(1, dictionary ? '\5' : '\4') + position + ordinal;
        std::vector<uint8_t> header_plain;
        // The returned size includes the length field, so adding it moves pos to the next module.
        // Passing end - pos keeps a module from reaching past its chunk.
        pos += crypto::DecryptModule(key, header_aad, data + pos, end - pos, header_plain, "t", "header");
        format::PageHeader header;
        DeserializeThrift(header_plain.data(), static_cast<uint32_t>(header_plain.size()), header, limits, "t", "header");
        EXPECT_EQ(header.type == format::PageType::DICTIONARY_PAGE, dictionary);
        // compressed_page_size counts the whole body module, its length field included.
        EXPECT_EQ(header.compressed_page_size, static_cast<int32_t>(Le32At(bytes, pos) + 4));
        const std::string body_aad = u + std::string(1, dictionary ? '\3' : '\2') + position + ordinal;
        std::vector<uint8_t> body;
        pos += crypto::DecryptModule(key, body_aad, data + pos, end - pos, body, "t", "page");
        // Holds because the file is UNCOMPRESSED; under another codec the decrypted body would
        // still be compressed.
        EXPECT_EQ(static_cast<int32_t>(body.size()), header.uncompressed_page_size);
        if (!dictionary) ++data_pages;
      }
      EXPECT_EQ(pos, end);
      most_data_pages = std::max(most_data_pages, data_pages);
    }
  }
  EXPECT_GE(most_data_pages, 3) << "page ordinals beyond 0 were exercised";
}

TEST(ParquetEncryption, AadOrdinalsAreTwoBytesAndBounded) {
  const std::string u = "UUUUUUUU";
  EXPECT_EQ(crypto::ModuleAad(u, crypto::ModuleType::kFooter), u + std::string(1, '\0'));
  // Row group 0, column 2 and page 1 follow the type byte 4. The expected strings need explicit
  // lengths because a literal with zero bytes would otherwise end at the first one.
  EXPECT_EQ(crypto::ModuleAad(u, crypto::ModuleType::kDataPageHeader, 0, 2, 1), u + std::string("\4\0\0\2\0\1\0", 7));
  // 300 is 0x012C, stored as 2C 01. The page argument 9 leaves no trace, as this is a dictionary
  // page.
  EXPECT_EQ(crypto::ModuleAad(u, crypto::ModuleType::kDictionaryPage, 300, 1, 9), u + std::string("\3\x2c\1\1\0", 5));
  EXPECT_EQ(crypto::ModuleAad(u, crypto::ModuleType::kDataPage, 0, 0, 32767), u + std::string("\2\0\0\0\0\xff\x7f", 7));
  // 32767 is the largest value a signed 16-bit ordinal can hold, so one more must throw rather
  // than be cut to two bytes.
  EXPECT_THROW(crypto::ModuleAad(u, crypto::ModuleType::kDataPage, 0, 0, 32768), ParquetException);
  EXPECT_THROW(crypto::ModuleAad(u, crypto::ModuleType::kDataPage, 32768, 0, 0), ParquetException);
}

TEST(ParquetEncryption, ModuleLengthsAreChecked) {
  const std::string key = KeyOfLength(16);
  std::string module;
  const std::string text = "page bytes";
  crypto::EncryptModule(key, "aad", reinterpret_cast<const uint8_t*>(text.data()), text.size(), module);
  // 10 bytes of text give 42: 4 for the length, 12 for the nonce and 16 for the tag. The length
  // field holds 38, as it does not count itself.
  ASSERT_EQ(module.size(), text.size() + 32);
  EXPECT_EQ(Le32At(module, 0), text.size() + 28);
  std::vector<uint8_t> out;
  const auto* p = reinterpret_cast<const uint8_t*>(module.data());
  EXPECT_EQ(crypto::DecryptModule(key, "aad", p, static_cast<int64_t>(module.size()), out, "f", "m"),
            static_cast<int64_t>(module.size()));
  EXPECT_EQ(std::string(out.begin(), out.end()), text);
  // Cut short, a length past the bytes, a length below nonce and tag.
  EXPECT_TRUE(Contains(FailureOf([&] { crypto::DecryptModule(key, "aad", p, 20, out, "f", "m"); }), "f: m: "));
  EXPECT_TRUE(Contains(FailureOf([&] { crypto::DecryptModule(key, "aad", p, static_cast<int64_t>(module.size()) - 1, out, "f", "m"); }),
                       "does not fit"));
  std::string small = module;
  // 27 is one below the 28 bytes that nonce and tag need. It would fit within the 42 available
  // bytes, so the minimum is what refuses it.
  small[0] = 27;
  small[1] = small[2] = small[3] = 0;
  EXPECT_TRUE(Contains(FailureOf([&] {
                         crypto::DecryptModule(key, "aad", reinterpret_cast<const uint8_t*>(small.data()),
                                               static_cast<int64_t>(small.size()), out, "f", "m");
                       }),
                       "does not fit"));
  // The AAD is not stored in the module, so the right key with another AAD fails just as a wrong
  // key does.
  EXPECT_TRUE(Contains(FailureOf([&] { crypto::DecryptModule(key, "other", p, static_cast<int64_t>(module.size()), out, "f", "m"); }),
                       "authentication failed"));
}

}  // namespace
}  // namespace vor::pq::testing
