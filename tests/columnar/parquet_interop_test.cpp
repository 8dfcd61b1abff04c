// Our files read by DuckDB, and DuckDB's files read by us.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "duckdb_oracle.h"
#include "parquet_support.h"

namespace vor::pq::testing {
namespace {

using nlohmann::json;

// Exchanges Parquet files with DuckDB in both directions and compares what each side reads with
// values recomputed from the row number. The output of WriteOurFile is queried through SQL, where
// Query turns a failed run into an exception, and is held against Expected for values and
// statistics. In the other direction DuckDB copies kDuckTable into a file, ReadWhole collects a
// column across its row groups and CheckDuckFile checks the result. The remaining tests compare a
// page checksum with the one from Node's zlib and make sure that a DuckDB that cannot be found is
// reported.
json Query(const std::vector<std::string>& statements) {
  OracleResult r = RunDuckDB(statements);
  if (!r.ok) throw std::runtime_error("DuckDB oracle: " + r.error);
  return r.json;
}

// Our test file: every type, REQUIRED and OPTIONAL leaves, a serial and a buffered row group.
constexpr int64_t kRowsPerGroup = 3000;
const std::vector<TestColumn> kColumns = {
    {Type::BOOLEAN, true}, {Type::INT32, false}, {Type::INT64, true},
    {Type::DOUBLE, true},  {Type::BYTE_ARRAY, true}, {Type::BYTE_ARRAY, false}};
// Matched to kColumns by index, so both lists change together, along with the list of SQL types in
// DuckDBReadsOurFile. Names must be distinct, since the tests find a column again by its name.
const std::vector<std::string> kNames = {"b", "i32", "i64", "d", "s", "s2"};

void WriteOurFile(const std::string& path) {
  schema::NodeVector fields;
  for (size_t i = 0; i < kColumns.size(); ++i) {
    fields.push_back(schema::PrimitiveNode::Make(
        kNames[i], kColumns[i].optional ? Repetition::OPTIONAL : Repetition::REQUIRED, kColumns[i].type,
        kColumns[i].type == Type::BYTE_ARRAY ? ConvertedType::UTF8 : ConvertedType::NONE));
  }
  auto root = std::static_pointer_cast<schema::GroupNode>(
      schema::GroupNode::Make("schema", Repetition::REQUIRED, fields));
  // Small pages and dictionaries so that DuckDB meets several pages and the PLAIN fallback.
  auto props = WriterProperties::Builder()
                   .compression(Compression::ZSTD)
                   ->created_by("yo@")
                   ->write_batch_size(5000)
                   ->data_pagesize(4096)
                   ->dictionary_pagesize_limit(2048)
                   ->build();
  auto writer = ParquetFileWriter::Open(FileOutputStream::Open(path), root, props);
  RowGroupWriter* serial = writer->AppendRowGroup();
  // A serial row group is written one column at a time: rows 0 to 2999 of a column are complete
  // before NextColumn moves on. The buffered group below keeps its columns open together and takes
  // rows 3000 to 5999 across them.
  for (size_t c = 0; c < kColumns.size(); ++c) {
    ColumnWriter* w = serial->NextColumn();
    for (int64_t row = 0; row < kRowsPerGroup; ++row) WriteCell(w, kColumns[c], row);
  }
  RowGroupWriter* buffered = writer->AppendBufferedRowGroup();
  for (int64_t row = kRowsPerGroup; row < 2 * kRowsPerGroup; ++row) {
    for (size_t c = 0; c < kColumns.size(); ++c) WriteCell(buffered->column(static_cast<int>(c)), kColumns[c], row);
  }
  // The footer is written on closing, and without it DuckDB could not open the file.
  writer->Close();
}

// The value DuckDB should report (as its JSON renders it) for one cell.
json Expected(const TestColumn& c, int64_t row) {
  if (IsNullRow(c, row)) return nullptr;
  switch (c.type) {
    case Type::BOOLEAN: return BoolAt(row);
    case Type::INT32: return Int32At(row);
    // DuckDB's JSON gives BIGINT as text, so the number is compared as a string.
    case Type::INT64: return std::to_string(Int64At(row));
    case Type::DOUBLE: return DoubleAt(row);
    default: return StringAt(row);
  }
}

TEST(ParquetInterop, DuckDBReadsOurFile) {
  TempDir dir;
  const std::string path = dir.path("ours.parquet");
  WriteOurFile(path);
  const std::string src = "read_parquet('" + path + "')";

  // Values, row by row, in file order.
  const json all = Query({"SELECT * FROM " + src});
  ASSERT_EQ(all["rows"].size(), static_cast<size_t>(2 * kRowsPerGroup));
  for (int64_t row = 0; row < 2 * kRowsPerGroup; ++row) {
    const json& r = all["rows"][static_cast<size_t>(row)];
    for (size_t c = 0; c < kColumns.size(); ++c) {
      const json want = Expected(kColumns[c], row);
      // Exact equality without a tolerance: the double must survive both the file and the JSON
      // text. An expected null takes the other branch, because get<double> throws on null.
      if (kColumns[c].type == Type::DOUBLE && !want.is_null()) {
        ASSERT_EQ(r[c].get<double>(), want.get<double>()) << kNames[c] << " row " << row;
      } else {
        ASSERT_EQ(r[c], want) << kNames[c] << " row " << row;
      }
    }
  }

  // Types.
  const json types = Query({"SELECT * FROM " + src + " LIMIT 0"});
  EXPECT_EQ(types["types"], json({"BOOLEAN", "INTEGER", "BIGINT", "DOUBLE", "VARCHAR", "VARCHAR"}));

  // Repetition and annotations.
  const json schema = Query({"SELECT name, repetition_type, converted_type FROM parquet_schema('" + path +
                             "') WHERE name <> 'schema' ORDER BY name"});
  std::map<std::string, std::pair<std::string, json>> seen;
  for (const auto& r : schema["rows"]) seen[r[0]] = {r[1], r[2]};
  for (size_t c = 0; c < kColumns.size(); ++c) {
    SCOPED_TRACE(kNames[c]);
    EXPECT_EQ(seen[kNames[c]].first, kColumns[c].optional ? "OPTIONAL" : "REQUIRED");
    if (kColumns[c].type == Type::BYTE_ARRAY) {
      EXPECT_EQ(seen[kNames[c]].second, "UTF8");
    }
  }

  // File metadata.
  const json file = Query({"SELECT created_by, num_rows, num_row_groups FROM parquet_file_metadata('" + path + "')"});
  EXPECT_EQ(file["rows"][0][0], "yo@");
  EXPECT_EQ(file["rows"][0][1], std::to_string(2 * kRowsPerGroup));
  EXPECT_EQ(file["rows"][0][2], "2");

  // Chunks: codec and statistics against the values written.
  const json chunks = Query({"SELECT row_group_id, path_in_schema, compression, stats_min_value, stats_max_value, "
                             "stats_null_count, row_group_num_rows FROM parquet_metadata('" + path +
                             "') ORDER BY row_group_id, column_id"});
  ASSERT_EQ(chunks["rows"].size(), 2 * kColumns.size());
  for (const auto& r : chunks["rows"]) {
    const int g = std::stoi(r[0].get<std::string>());
    const std::string name = r[1];
    const size_t c = static_cast<size_t>(std::find(kNames.begin(), kNames.end(), name) - kNames.begin());
    SCOPED_TRACE(name + " in row group " + std::to_string(g));
    ASSERT_LT(c, kColumns.size());
    EXPECT_EQ(r[2], "ZSTD");
    EXPECT_EQ(r[6], std::to_string(kRowsPerGroup));
    int64_t nulls = 0;
    std::optional<json> lo;
    std::optional<json> hi;
    // Recomputes the chunk's null count, minimum and maximum from the expected values; group 1
    // covers rows 3000 to 5999. The checks below dereference lo and hi, so a chunk needs at least
    // one non-null value.
    for (int64_t row = g * kRowsPerGroup; row < (g + 1) * kRowsPerGroup; ++row) {
      const json v = Expected(kColumns[c], row);
      if (v.is_null()) {
        ++nulls;
        continue;
      }
      // INT64 values are strings here, and as text "10" would sort before "9", so they are
      // compared as numbers. The other types already order correctly as JSON values.
      auto less = [&](const json& a, const json& b) {
        if (kColumns[c].type == Type::INT64) return std::stoll(a.get<std::string>()) < std::stoll(b.get<std::string>());
        return a < b;
      };
      if (!lo || less(v, *lo)) lo = v;
      if (!hi || less(*hi, v)) hi = v;
    }
    EXPECT_EQ(r[5], std::to_string(nulls));
    const std::string min_text = r[3];
    const std::string max_text = r[4];
    switch (kColumns[c].type) {
      case Type::BOOLEAN:
        EXPECT_EQ(min_text, lo->get<bool>() ? "true" : "false");
        EXPECT_EQ(max_text, hi->get<bool>() ? "true" : "false");
        break;
      case Type::INT32:
        EXPECT_EQ(min_text, std::to_string(lo->get<int>()));
        EXPECT_EQ(max_text, std::to_string(hi->get<int>()));
        break;
      case Type::INT64:
        EXPECT_EQ(min_text, lo->get<std::string>());
        EXPECT_EQ(max_text, hi->get<std::string>());
        break;
      case Type::DOUBLE:
        EXPECT_EQ(std::stod(min_text), lo->get<double>());
        EXPECT_EQ(std::stod(max_text), hi->get<double>());
        break;
      default:
        EXPECT_EQ(min_text, lo->get<std::string>());
        EXPECT_EQ(max_text, hi->get<std::string>());
        break;
    }
  }
}

// DuckDB's files: every codec we read, nulls, several row groups.
const char* kDuckTable =
    "SELECT i::BIGINT AS id, CASE WHEN i % 5 = 0 THEN NULL ELSE i * 3 END::INTEGER AS v32, "
    "CASE WHEN i % 7 = 0 THEN NULL ELSE i * 0.5 END::DOUBLE AS d, "
    "CASE WHEN i % 3 = 0 THEN NULL ELSE 'str' || (i % 50) END AS s, (i % 2 = 0) AS b, "
    "CASE WHEN i % 11 = 0 THEN NULL ELSE i % 4 = 1 END AS bn, (i % 10)::BIGINT AS small "
    "FROM range(10000) t(i)";
// Must equal the range in kDuckTable, whose formulas CheckDuckFile repeats.
constexpr int64_t kDuckRows = 10000;

// Reads one column through the row groups into one entry per row, with nullopt for a null. Byte
// arrays are split: their text is appended to strings in row order, skipping nulls, while the
// entry keeps just the length with a null pointer, so nothing in the result depends on the
// reader's memory. Callers must take the text from strings.
template <typename DType>
std::vector<std::optional<typename DType::c_type>> ReadWhole(ParquetFileReader& reader, int column,
                                                            std::vector<std::string>& strings) {
  using T = typename DType::c_type;
  std::vector<std::optional<T>> out;
  for (int g = 0; g < reader.num_row_groups(); ++g) {
    auto col = std::static_pointer_cast<TypedColumnReader<DType>>(reader.RowGroup(g)->Column(column));
    std::vector<int16_t> defs(1000);
    // An array rather than std::vector, because std::vector<bool> has no contiguous bool storage
    // to hand to ReadBatch for BOOLEAN columns.
    std::unique_ptr<T[]> values(new T[1000]);
    int64_t nv = 0;
    // The result counts levels, nulls included, and 0 ends the row group's loop. Repetition levels
    // are not asked for, as the columns are flat.
    while (int64_t n = col->ReadBatch(1000, defs.data(), nullptr, values.get(), &nv)) {
      int64_t v = 0;
      for (int64_t k = 0; k < n; ++k) {
        // Values are packed without slots for nulls, so v moves only on a present value: levels 1,
        // 0, 1 give values[0], null, values[1]. For a REQUIRED column the maximum level is 0 and
        // the levels are not looked at.
        if (reader.metadata()->schema()->Column(column)->max_definition_level() > 0 && defs[static_cast<size_t>(k)] == 0) {
          out.emplace_back();
          continue;
        }
        T value = values[static_cast<size_t>(v++)];
        if constexpr (std::is_same_v<T, ByteArray>) {
          strings.emplace_back(value.view());
          out.emplace_back(ByteArray(static_cast<uint32_t>(strings.back().size()), nullptr));
          continue;
        }
        out.emplace_back(value);
      }
    }
  }
  return out;
}

void CheckDuckFile(const std::string& path, bool v2) {
  auto reader = ParquetFileReader::OpenFile(path);
  ASSERT_EQ(reader->metadata()->num_rows(), kDuckRows);
  EXPECT_GT(reader->num_row_groups(), 1);
  const auto* schema = reader->metadata()->schema();
  std::vector<std::string> strings;
  // In a version 2 file id arrives as DELTA_BINARY_PACKED, which the reader refuses, so this group
  // of columns is left out for such files.
  if (!v2) {
    auto id = ReadWhole<Int64Type>(*reader, schema->ColumnIndex("id"), strings);
    auto v32 = ReadWhole<Int32Type>(*reader, schema->ColumnIndex("v32"), strings);
    auto d = ReadWhole<DoubleType>(*reader, schema->ColumnIndex("d"), strings);
    ASSERT_EQ(id.size(), static_cast<size_t>(kDuckRows));
    ASSERT_EQ(v32.size(), static_cast<size_t>(kDuckRows));
    ASSERT_EQ(d.size(), static_cast<size_t>(kDuckRows));
    for (int64_t i = 0; i < kDuckRows; ++i) {
      ASSERT_EQ(id[static_cast<size_t>(i)], i);
      ASSERT_EQ(v32[static_cast<size_t>(i)], i % 5 == 0 ? std::nullopt : std::optional<int32_t>(static_cast<int32_t>(i * 3)));
      ASSERT_EQ(d[static_cast<size_t>(i)], i % 7 == 0 ? std::nullopt : std::optional<double>(static_cast<double>(i) * 0.5));
    }
  }
  // s is the one byte array column read here, so strings then holds its texts alone and
  // next_string can start at 0.
  strings.clear();
  auto s = ReadWhole<ByteArrayType>(*reader, schema->ColumnIndex("s"), strings);
  auto b = ReadWhole<BooleanType>(*reader, schema->ColumnIndex("b"), strings);
  auto bn = ReadWhole<BooleanType>(*reader, schema->ColumnIndex("bn"), strings);
  auto small = ReadWhole<Int64Type>(*reader, schema->ColumnIndex("small"), strings);
  ASSERT_EQ(s.size(), static_cast<size_t>(kDuckRows));
  size_t next_string = 0;
  for (int64_t i = 0; i < kDuckRows; ++i) {
    const auto k = static_cast<size_t>(i);
    if (i % 3 == 0) {
      ASSERT_FALSE(s[k].has_value()) << i;
    } else {
      ASSERT_TRUE(s[k].has_value()) << i;
      // Nulls have no entry in strings, so the index advances on non-null rows only: row 1 uses
      // strings[0], row 2 strings[1], row 4 strings[2].
      ASSERT_EQ(strings[next_string++], "str" + std::to_string(i % 50)) << i;
    }
    ASSERT_EQ(b[k], std::optional<bool>(i % 2 == 0)) << i;
    ASSERT_EQ(bn[k], i % 11 == 0 ? std::nullopt : std::optional<bool>(i % 4 == 1)) << i;
    ASSERT_EQ(small[k], std::optional<int64_t>(i % 10)) << i;
  }
}

TEST(ParquetInterop, WeReadDuckDBFiles) {
  TempDir dir;
  for (const char* codec : {"SNAPPY", "ZSTD", "GZIP", "UNCOMPRESSED"}) {
    SCOPED_TRACE(codec);
    const std::string path = dir.path(std::string(codec) + ".parquet");
    Query({std::string("COPY (") + kDuckTable + ") TO '" + path + "' (FORMAT parquet, COMPRESSION " + codec +
           ", ROW_GROUP_SIZE 4096)"});
    CheckDuckFile(path, false);
    auto reader = ParquetFileReader::OpenFile(path);
    // Confirms that DuckDB used the requested codec; otherwise the loop could pass four times on
    // the same one.
    EXPECT_EQ(CompressionToString(reader->metadata()->RowGroup(0)->ColumnChunk(0)->compression()),
              std::string(codec));
  }
}

TEST(ParquetInterop, WeReadDuckDBVersion2FilesAndRefuseDeltaColumns) {
  TempDir dir;
  const std::string path = dir.path("v2.parquet");
  Query({std::string("COPY (") + kDuckTable + ") TO '" + path +
         "' (FORMAT parquet, PARQUET_VERSION V2, ROW_GROUP_SIZE 4096)"});
  CheckDuckFile(path, true);
  auto reader = ParquetFileReader::OpenFile(path);
  const int id = reader->metadata()->schema()->ColumnIndex("id");
  auto col = std::static_pointer_cast<Int64Reader>(reader->RowGroup(0)->Column(id));
  int64_t values[10];
  int64_t nv = 0;
  try {
    col->ReadBatch(10, nullptr, nullptr, values, &nv);
    FAIL() << "a DELTA_BINARY_PACKED column was read";
  } catch (const ParquetException& e) {
    // The message has to name the encoding, the column and the file, so that a user can tell which
    // data was refused.
    EXPECT_NE(std::string(e.what()).find("DELTA_BINARY_PACKED"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("'id'"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

// One uncompressed PLAIN page of 0, 1, ..., 99: its body holds value k at bytes 8k .. 8k+7.
std::string WritePlainFile(const std::string& path) {
  auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make(
      "schema", Repetition::REQUIRED, {schema::PrimitiveNode::Make("c", Repetition::REQUIRED, Type::INT64)}));
  // With no codec, no dictionary and a REQUIRED column without levels, the page body is the bare
  // 100 * 8 = 800 bytes that the checksum test rebuilds.
  auto props = WriterProperties::Builder().compression(Compression::UNCOMPRESSED)->disable_dictionary()->build();
  auto writer = ParquetFileWriter::Open(FileOutputStream::Open(path), root, props);
  auto* column = static_cast<Int64Writer*>(writer->AppendRowGroup()->NextColumn());
  for (int64_t v = 0; v < 100; ++v) column->WriteBatch(1, nullptr, nullptr, &v);
  writer->Close();
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The page checksum we write is the one Node's zlib computes (the CRC-32 in a gzip trailer), and
// DuckDB reads the checksummed file.
TEST(ParquetInterop, OurPageChecksumIsZlibsAndDuckDBReadsIt) {
  TempDir dir;
  const std::string path = dir.path("checked.parquet");
  const std::string bytes = WritePlainFile(path);
  EXPECT_EQ(QueryRows("SELECT sum(c) FROM read_parquet('" + path + "')"), (std::vector<std::string>{"4950"}));

  // Rebuilds the page body in Node and compresses it. A gzip stream ends with the CRC-32 of the
  // uncompressed data and its size, 4 bytes each, hence length - 8. The script keeps to single
  // quotes because the shell command wraps it in double quotes.
  const std::string script =
      "const z = require('zlib');"
      "const b = Buffer.alloc(800);"
      "for (let k = 0; k < 100; k++) b.writeBigInt64LE(BigInt(k), 8 * k);"
      "const g = z.gzipSync(b);"
      "console.log(g.readUInt32LE(g.length - 8));";
  FILE* pipe = popen(("node -e \"" + script + "\" 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  ASSERT_EQ(pclose(pipe), 0) << out;
  const uint32_t crc = static_cast<uint32_t>(std::stoul(out));
  // The header's field 4 (i32, after field 3): zigzag varint of the signed value.
  uint32_t zigzag = (crc << 1) ^ static_cast<uint32_t>(static_cast<int32_t>(crc) >> 31);
  // 0x15 is the compact protocol's field header: 1 for the step from field 3 to 4, 5 for i32. The
  // varint follows in groups of 7 bits, lowest first, with the high bit set while more come: 300
  // would be AC 02.
  std::string field = "\x15";
  for (; zigzag >= 0x80; zigzag >>= 7) field.push_back(static_cast<char>((zigzag & 0x7F) | 0x80));
  field.push_back(static_cast<char>(zigzag));
  // The values 0 and 1 open the page body, so their 16 bytes mark where the header ends. The field
  // is then sought just between the 4-byte magic and the body, so a chance match in the data
  // cannot count.
  const size_t body = bytes.find(Le64(0) + Le64(1));
  ASSERT_NE(body, std::string::npos);
  EXPECT_NE(bytes.substr(4, body - 4).find(field), std::string::npos) << "checksum " << crc << " not in the header";
}

TEST(ParquetInterop, AMissingOracleFails) {
  // The oracle is found through the cache folder of the lockfile; an empty cache must fail loudly.
  TempDir dir;
  const char* old = std::getenv("XDG_CACHE_HOME");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = old != nullptr ? old : "";
  ::setenv("XDG_CACHE_HOME", dir.path("empty-cache").c_str(), 1);
  // RunDuckDB is called directly, since Query would throw on the failure that is expected here.
  OracleResult r = RunDuckDB({"SELECT 1"});
  // Restored before the expectations so that later tests in this process find the oracle again. A
  // variable that was unset is removed, not left empty.
  if (old != nullptr) {
    ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_CACHE_HOME");
  }
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("oracle missing"), std::string::npos) << r.error;
}

}  // namespace
}  // namespace vor::pq::testing
