// Encrypted files against independent implementations: DuckDB reads ours with the key alone, Node's
// AES-GCM opens our modules under AADs it builds itself, and DuckDB's own encrypted files are tried.

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <iostream>

#include "duckdb_oracle.h"
#include "parquet_encryption_support.h"

namespace vor::pq::testing {
namespace {

using nlohmann::json;

// DuckDB takes a key string of 16, 24 or 32 characters as the raw key bytes.
const std::string kKey = KeyOfLength(32);

std::shared_ptr<WriterProperties> Encrypting() {
  return WriterProperties::Builder()
      .compression(Compression::ZSTD)
      ->encryption(FileEncryptionProperties::Builder(kKey).build())
      ->build();
}

std::string CellOf(const json& cell) {
  if (cell.is_null()) return "null";
  if (cell.is_boolean()) return cell.get<bool>() ? "true" : "false";
  if (cell.is_string()) return cell.get<std::string>();
  if (cell.is_number_integer()) return std::to_string(cell.get<int64_t>());
  return fmt::format("{}", cell.get<double>());
}

TEST(ParquetEncryptionInterop, DuckDBReadsOurEncryptedFile) {
  TempDir dir;
  const std::string path = dir.path("secret.parquet");
  // DuckDB follows the page ordinals only within one data page per chunk: rows few enough for that.
  const int64_t rows = 2000;
  WriteEncryptionFile(FileOutputStream::Open(path), Encrypting(), rows, 2);

  const OracleResult result = RunDuckDB({"PRAGMA add_parquet_key('k', '" + kKey + "')",
                                         "SELECT * FROM read_parquet('" + path + "', encryption_config={footer_key: 'k'})"});
  ASSERT_TRUE(result.ok) << result.error;
  const auto expected = ExpectedText(2 * rows);
  const json& got = result.json["rows"];
  ASSERT_EQ(got.size(), static_cast<size_t>(2 * rows));
  for (size_t row = 0; row < got.size(); ++row) {
    for (size_t c = 0; c < expected.size(); ++c) {
      const std::string want = expected[c][row];
      if (EncryptionColumns()[c].column.type == Type::DOUBLE && want != "null") {
        ASSERT_EQ(got[row][c].get<double>(), std::stod(want)) << "row " << row << " column " << c;
      } else {
        ASSERT_EQ(CellOf(got[row][c]), want) << "row " << row << " column " << c;
      }
    }
  }

  const OracleResult plain_read = RunDuckDB({"SELECT count(*) FROM read_parquet('" + path + "')"});
  EXPECT_FALSE(plain_read.ok) << "DuckDB read the encrypted file without its key";
}

// Node opens the footer and the first page of the first chunk (a BOOLEAN column: no dictionary)
// with AADs built from the format's description, taking the key from the environment.
TEST(ParquetEncryptionInterop, NodeOpensOurModules) {
  TempDir dir;
  const std::string path = dir.path("secret.parquet");
  WriteEncryptionFile(FileOutputStream::Open(path), Encrypting(), 500, 1);
  ASSERT_EQ(setenv("VOR_TEST_PARQUET_KEY", kKey.c_str(), 1), 0);
  const std::string script =
      "const c = require('crypto'), fs = require('fs');"
      "const key = Buffer.from(process.env.VOR_TEST_PARQUET_KEY, 'latin1');"
      "const f = fs.readFileSync(process.argv[1]);"
      "const tailLen = f.readUInt32LE(f.length - 8);"
      "const tail = f.subarray(f.length - 8 - tailLen, f.length - 8);"
      "if (!tail.subarray(0, 4).equals(Buffer.from([0x1c, 0x1c, 0x28, 0x08]))) throw new Error('crypto metadata');"
      "const u = tail.subarray(4, 12);"
      "if (!tail.subarray(12, 15).equals(Buffer.alloc(3))) throw new Error('crypto metadata end');"
      "function open(at, aad) {"
      "  const len = f.readUInt32LE(at);"
      "  const nonce = f.subarray(at + 4, at + 16);"
      "  const d = c.createDecipheriv('aes-256-gcm', key, nonce);"
      "  d.setAAD(Buffer.concat([u, Buffer.from(aad)]));"
      "  d.setAuthTag(f.subarray(at + 4 + len - 16, at + 4 + len));"
      "  const p = Buffer.concat([d.update(f.subarray(at + 16, at + 4 + len - 16)), d.final()]);"
      "  return [p, at + 4 + len];"
      "}"
      "const [footer, end] = open(f.length - 8 - tailLen + 15, [0]);"
      "if (end !== f.length - 8) throw new Error('footer module length');"
      "const [header, body] = open(4, [4, 0, 0, 0, 0, 0, 0]);"
      "const [page] = open(body, [2, 0, 0, 0, 0, 0, 0]);"
      "console.log('opened', footer.length, header.length, page.length);";
  FILE* pipe = popen(("node -e \"" + script + "\" '" + path + "' 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << out;
  EXPECT_EQ(out.rfind("opened ", 0), 0u) << out;
  unsetenv("VOR_TEST_PARQUET_KEY");
}

// Not a gate: DuckDB's encrypted files leave out parts of the format. The outcome is either the
// right values or a clean refusal; which one is printed.
TEST(ParquetEncryptionInterop, DuckDBEncryptedFilesAreReadOrRefusedCleanly) {
  TempDir dir;
  const std::string path = dir.path("duck.parquet");
  const OracleResult written = RunDuckDB(
      {// Without its network extension DuckDB seals with a built-in cipher only when told to; the
       // file's layout is the same.
       "SET force_mbedtls_unsafe = 'true'", "PRAGMA add_parquet_key('k', '" + kKey + "')",
       "COPY (SELECT range::INTEGER AS n, 'v' || range::VARCHAR AS s FROM range(10)) TO '" + path +
           "' (FORMAT PARQUET, ENCRYPTION_CONFIG {footer_key: 'k'})"});
  if (!written.ok) GTEST_SKIP() << "DuckDB wrote no encrypted file: " << written.error;
  try {
    auto reader = ParquetFileReader::OpenFile(path, true, DecryptingProperties(kKey));
    const auto text = ReadAsText(*reader);
    ASSERT_EQ(text.size(), 2u);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(text[0][static_cast<size_t>(i)], std::to_string(i));
      EXPECT_EQ(text[1][static_cast<size_t>(i)], "v" + std::to_string(i));
    }
    std::cout << "DuckDB's encrypted file: read\n";
  } catch (const ParquetException& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    std::cout << "DuckDB's encrypted file: refused: " << e.what() << "\n";
  }
}

}  // namespace
}  // namespace vor::pq::testing
