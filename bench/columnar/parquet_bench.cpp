// Parquet read benchmark, our half: writes the benchmark table with the engine's settings, and
// times our reads of any file holding its columns.
//   parquet_bench write <file> <rows>
//   parquet_bench read <file>      -> one line per column: name, whole-column ms, batch-loop ms
//   parquet_bench checksum <file>  -> one line per column: name, whole-column ms, ms of the page
//                                     checksums alone (CRC-32 of every byte of the column's chunks)
// With VOR_BENCH_PARQUET_KEY set (16, 24 or 32 characters, taken as the raw key), files are written
// and read with modular encryption.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <zlib.h>

#include <fstream>
#include <iterator>

#include "columnar/parquet/file_writer.h"
#include "columnar/parquet/reader.h"

using namespace vor::pq;

namespace {

const char* BenchKey() { return std::getenv("VOR_BENCH_PARQUET_KEY"); }

ReaderProperties BenchReaderProperties() {
  ReaderProperties props = default_reader_properties();
  if (const char* key = BenchKey()) props.file_decryption_properties(FileDecryptionProperties::Builder().footer_key(key)->build());
  return props;
}

// The benchmark table; the DuckDB side builds the same values in SQL (run script).
int64_t Code(int64_t i) { return (i * 7919) % 1000003; }
double Real(int64_t i) { return i % 10 == 3 ? -999999.0 : static_cast<double>(i % 100000) * 0.25; }
int32_t Pointer(int64_t i) { return static_cast<int32_t>(i / 3); }
std::string Text(int64_t i) { return "area-" + std::to_string(i % 5000); }

void Write(const std::string& path, int64_t rows) {
  auto root = std::static_pointer_cast<schema::GroupNode>(schema::GroupNode::Make(
      "schema", Repetition::REQUIRED,
      {schema::PrimitiveNode::Make("code", Repetition::REQUIRED, Type::INT64),
       schema::PrimitiveNode::Make("real", Repetition::REQUIRED, Type::DOUBLE),
       schema::PrimitiveNode::Make("ptr", Repetition::REQUIRED, Type::INT32),
       schema::PrimitiveNode::Make("text", Repetition::REQUIRED, Type::BYTE_ARRAY, ConvertedType::UTF8)}));
  // The engine's entity-file settings: ZSTD, batches of 5000, "yo@", one buffered row group
  // written record by record.
  WriterProperties::Builder builder;
  builder.compression(Compression::ZSTD)->write_batch_size(5000)->created_by("yo@");
  if (const char* key = BenchKey()) builder.encryption(FileEncryptionProperties::Builder(key).build());
  auto props = builder.build();
  auto writer = ParquetFileWriter::Open(FileOutputStream::Open(path), root, props);
  RowGroupWriter* rg = writer->AppendBufferedRowGroup();
  auto* code = static_cast<Int64Writer*>(rg->column(0));
  auto* real = static_cast<DoubleWriter*>(rg->column(1));
  auto* ptr = static_cast<Int32Writer*>(rg->column(2));
  auto* text = static_cast<ByteArrayWriter*>(rg->column(3));
  std::string s;
  for (int64_t i = 0; i < rows; ++i) {
    const int64_t c = Code(i);
    const double r = Real(i);
    const int32_t p = Pointer(i);
    s = Text(i);
    const ByteArray t(s);
    code->WriteBatch(1, nullptr, nullptr, &c);
    real->WriteBatch(1, nullptr, nullptr, &r);
    ptr->WriteBatch(1, nullptr, nullptr, &p);
    text->WriteBatch(1, nullptr, nullptr, &t);
  }
  writer->Close();
}

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Best of three after a warm-up run.
template <typename F>
double Time(F&& f) {
  f();
  double best = 1e300;
  for (int k = 0; k < 3; ++k) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    best = std::min(best, Ms(t0));
  }
  return best;
}

int64_t sink_total = 0;

template <typename DType>
void BatchLoop(const ParquetFileReader& file, int column) {
  using T = typename DType::c_type;
  constexpr int64_t kBatch = 128000;
  std::unique_ptr<T[]> values(new T[kBatch]);
  std::vector<int16_t> defs(kBatch);
  for (int g = 0; g < file.num_row_groups(); ++g) {
    auto reader = std::static_pointer_cast<TypedColumnReader<DType>>(file.RowGroup(g)->Column(column));
    int64_t nv = 0;
    while (int64_t n = reader->ReadBatch(kBatch, defs.data(), nullptr, values.get(), &nv)) sink_total += n + nv;
  }
}

void Read(const std::string& path) {
  auto file = ParquetFileReader::OpenFile(path, true, BenchReaderProperties());
  FileReader whole(ParquetFileReader::OpenFile(path, true, BenchReaderProperties()));
  const auto* schema = file->metadata()->schema();
  for (int c = 0; c < schema->num_columns(); ++c) {
    const double whole_ms = Time([&] { sink_total += whole.ReadColumn(c)->length(); });
    const double batch_ms = Time([&] {
      switch (schema->Column(c)->physical_type()) {
        case Type::INT32: BatchLoop<Int32Type>(*file, c); break;
        case Type::INT64: BatchLoop<Int64Type>(*file, c); break;
        case Type::DOUBLE: BatchLoop<DoubleType>(*file, c); break;
        case Type::BOOLEAN: BatchLoop<BooleanType>(*file, c); break;
        default: BatchLoop<ByteArrayType>(*file, c); break;
      }
    });
    std::printf("%s\t%.1f\t%.1f\n", schema->Column(c)->name().c_str(), whole_ms, batch_ms);
  }
}

// What verifying page checksums adds to a read: the CRC of the column's chunk bytes (headers
// included, so slightly more than the reader checks) against the whole-column read.
void Checksum(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto file = ParquetFileReader::OpenFile(path, true, BenchReaderProperties());
  FileReader whole(ParquetFileReader::OpenFile(path, true, BenchReaderProperties()));
  const auto metadata = file->metadata();
  for (int c = 0; c < metadata->schema()->num_columns(); ++c) {
    const double whole_ms = Time([&] { sink_total += whole.ReadColumn(c)->length(); });
    const double crc_ms = Time([&] {
      for (int g = 0; g < metadata->num_row_groups(); ++g) {
        const auto chunk = metadata->RowGroup(g)->ColumnChunk(c);
        const int64_t dictionary = chunk->dictionary_page_offset();
        const int64_t start = dictionary > 0 ? std::min(dictionary, chunk->data_page_offset()) : chunk->data_page_offset();
        sink_total += static_cast<int64_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data() + start),
                                                   static_cast<size_t>(chunk->total_compressed_size())));
      }
    });
    std::printf("%s\t%.1f\t%.1f\n", metadata->schema()->Column(c)->name().c_str(), whole_ms, crc_ms);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write" && argc == 4) {
      Write(argv[2], std::atoll(argv[3]));
      return 0;
    }
    if (mode == "read" && argc == 3) {
      Read(argv[2]);
      return sink_total < 0 ? 1 : 0;
    }
    if (mode == "checksum" && argc == 3) {
      Checksum(argv[2]);
      return sink_total < 0 ? 1 : 0;
    }
    std::fprintf(stderr, "usage: parquet_bench write <file> <rows> | read <file> | checksum <file>\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "parquet_bench: %s\n", e.what());
    return 1;
  }
}
