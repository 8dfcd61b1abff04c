/*
 * Turns the bytes of a Parquet file into checked metadata and per-column readers. Opening loads or
 * maps the bytes, then ParseFooter checks the magic, finds the footer from the end of the file,
 * decrypts it if needed and compares the schema with each row group. Row group readers share the
 * source buffer, the parsed metadata and one store of kept pages, so they can outlive the file
 * reader that made them. Column relies on the footer checks when it indexes chunks, and adds its
 * own checks on type, codec and byte range.
 */
#include "columnar/parquet/file_reader.h"

#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "columnar/parquet/exception.h"
#include "parquet/column_chunk_reader.h"
#include "parquet/file_crypto.h"
#include "parquet/thrift_io.h"

namespace vor::pq {

namespace {

// A STRING logical type wins over the older converted_type field. Otherwise the format's number is
// shifted up by one, because NONE has no number in the file: the format's UTF8 is 0 and becomes 1,
// and 21 becomes 22. Numbers outside 0 to 21 become UNDEFINED instead of failing the file.
ConvertedType::type ConvertedFromFormat(const format::SchemaElement& e) {
  if (e.__isset.logicalType && e.logicalType.__isset.STRING) return ConvertedType::UTF8;
  if (!e.__isset.converted_type) return ConvertedType::NONE;
  const int v = static_cast<int>(e.converted_type);
  if (v < 0 || v > 21) return ConvertedType::UNDEFINED;
  return static_cast<ConvertedType::type>(v + 1);
}

// Builds and checks the schema: a root group over primitive REQUIRED/OPTIONAL leaves.
SchemaDescriptor BuildSchema(const format::FileMetaData& md, const std::string& file) {
  if (md.schema.empty()) throw ParquetException(fmt::format("{}: footer has an empty schema", file));
  const auto& root = md.schema[0];
  if (!root.__isset.num_children || root.num_children < 0) {
    throw ParquetException(fmt::format("{}: schema root is not a group", file));
  }
  // The footer stores the schema tree as a flat list, parents first. In a flat schema every
  // element after the root is its direct child, so a root with 2 children in a list of 4 elements
  // must have a deeper level and is refused.
  if (static_cast<size_t>(root.num_children) != md.schema.size() - 1) {
    throw ParquetException(fmt::format("{}: nested schemas are not supported", file));
  }
  schema::NodeVector fields;
  for (size_t i = 1; i < md.schema.size(); ++i) {
    const auto& e = md.schema[i];
    // A group carries no physical type, so a missing type marks a nested element just as a child
    // count does.
    if (!e.__isset.type || (e.__isset.num_children && e.num_children > 0)) {
      throw ParquetException(fmt::format("{}: column '{}': nested schemas are not supported", file, e.name));
    }
    if (!e.__isset.repetition_type) {
      throw ParquetException(fmt::format("{}: column '{}': repetition missing", file, e.name));
    }
    // Enum values come straight from the file and can hold any integer, so they are compared as
    // int before being cast to the library's own enums.
    const int rep = static_cast<int>(e.repetition_type);
    if (rep != Repetition::REQUIRED && rep != Repetition::OPTIONAL) {
      throw ParquetException(fmt::format("{}: column '{}': repeated columns are not supported", file, e.name));
    }
    const int type = static_cast<int>(e.type);
    if (type < 0 || type > 7) {
      throw ParquetException(fmt::format("{}: column '{}': unknown physical type {}", file, e.name, type));
    }
    // An absent type_length or field_id becomes -1. The file writer treats a negative field id the
    // same way and leaves it out.
    fields.push_back(std::make_shared<schema::PrimitiveNode>(
        e.name, static_cast<Repetition::type>(rep), static_cast<Type::type>(type), ConvertedFromFormat(e),
        e.__isset.type_length ? e.type_length : -1, e.__isset.field_id ? e.field_id : -1));
  }
  SchemaDescriptor schema;
  try {
    schema.Init(std::make_shared<schema::GroupNode>(root.name, Repetition::REQUIRED, fields,
                                                     ConvertedType::NONE, -1));
  } catch (const ParquetException& e) {
    // Init knows nothing of the file, so its message is rethrown with the file name in front.
    throw ParquetException(fmt::format("{}: {}", file, e.what()));
  }
  return schema;
}

// Works backwards from the end of the file: four bytes of magic, four bytes of footer length
// before them, then the footer itself. Nothing is returned until the schema, the row counts and
// each chunk's type agree, and later code indexes row groups and columns on the strength of that.
std::shared_ptr<const FileMetaData> ParseFooter(const Buffer& buffer, const ReaderProperties& props,
                                                const std::string& file) {
  const int64_t size = buffer.size();
  const uint8_t* data = buffer.data();
  // The smallest layout is 12 bytes: magic at the start, then footer length and magic at the end.
  // The reads at size - 8 and size - 4 below depend on this test.
  if (size < 12) throw ParquetException(fmt::format("{}: too small to be a Parquet file ({} bytes)", file, size));
  // The trailing magic alone decides whether the file counts as encrypted. The leading one must
  // then match it, so a file with PAR1 at one end and PARE at the other is refused.
  const bool encrypted = std::memcmp(data + size - 4, "PARE", 4) == 0;
  if (encrypted && !props.file_decryption_properties()) {
    throw ParquetException(fmt::format("{}: the file is encrypted", file));
  }
  const char* magic = encrypted ? "PARE" : "PAR1";
  if (std::memcmp(data, magic, 4) != 0 || std::memcmp(data + size - 4, magic, 4) != 0) {
    throw ParquetException(fmt::format("{}: not a Parquet file (bad magic)", file));
  }
  uint32_t footer_len = 0;
  std::memcpy(&footer_len, data + size - 8, 4);
  // The 12 bytes of magic and length cannot be part of the footer. With size 100 the longest
  // footer is 88 bytes, which puts footer_start at 4, right after the leading magic.
  if (footer_len == 0 || static_cast<int64_t>(footer_len) > size - 12) {
    throw ParquetException(
        fmt::format("{}: footer length {} does not fit in the file of {} bytes", file, footer_len, size));
  }
  const int64_t footer_start = size - 8 - footer_len;
  const ThriftLimits limits{props.thrift_string_size_limit(), props.thrift_container_size_limit()};
  std::shared_ptr<const FileDecryptor> decryptor;
  std::vector<uint8_t> decrypted;
  const uint8_t* footer = data + footer_start;
  if (encrypted) {
    // From here footer points into decrypted rather than the file, so that vector has to stay
    // alive until DeserializeThrift is done. The same call hands back the decryptor that the
    // column chunks use later.
    decrypted = DecryptFooter(footer, footer_len, props.file_decryption_properties().get(), limits, file, decryptor);
    footer = decrypted.data();
    footer_len = static_cast<uint32_t>(decrypted.size());
  }
  auto md = std::make_shared<format::FileMetaData>();
  DeserializeThrift(footer, footer_len, *md, limits, file, "footer");
  // A file can encrypt its columns yet keep a readable footer with the ordinary PAR1 magic. Only
  // the parsed footer reveals that, so this test cannot come earlier.
  if (!encrypted && md->__isset.encryption_algorithm) {
    throw ParquetException(fmt::format("{}: the file is encrypted with a plaintext footer, which is not supported", file));
  }
  // Decryption properties given for a plain file are an error and are not silently ignored.
  if (!encrypted && props.file_decryption_properties()) {
    throw ParquetException(fmt::format("{}: the file is not encrypted", file));
  }
  SchemaDescriptor schema = BuildSchema(*md, file);
  if (md->num_rows < 0) throw ParquetException(fmt::format("{}: negative row count", file));
  int64_t rows = 0;
  for (size_t r = 0; r < md->row_groups.size(); ++r) {
    const auto& rg = md->row_groups[r];
    // Comparing with INT64_MAX - rows tests for overflow before the addition. If rows is already
    // INT64_MAX - 5, a group of 6 rows is refused.
    if (rg.num_rows < 0 || rg.num_rows > INT64_MAX - rows) {
      throw ParquetException(fmt::format("{}: row group {}: bad row count", file, r));
    }
    rows += rg.num_rows;
    // Equal counts let one index serve both rg.columns and the schema, here and in
    // RowGroupReader::Column.
    if (static_cast<int>(rg.columns.size()) != schema.num_columns()) {
      throw ParquetException(fmt::format("{}: row group {} has {} column chunks for {} columns", file, r,
                                         rg.columns.size(), schema.num_columns()));
    }
    for (size_t c = 0; c < rg.columns.size(); ++c) {
      const auto& chunk = rg.columns[c];
      const ColumnDescriptor* d = schema.Column(static_cast<int>(c));
      if (encrypted) CheckColumnCrypto(chunk, fmt::format("{}: row group {}: column '{}'", file, r, d->name()));
      if (!chunk.__isset.meta_data) {
        throw ParquetException(fmt::format("{}: row group {}: column '{}' has no metadata", file, r, d->name()));
      }
      // Column picks its reader by the schema's type, so a chunk that declares another type must
      // not get through.
      if (static_cast<int>(chunk.meta_data.type) != d->physical_type()) {
        throw ParquetException(fmt::format("{}: row group {}: column '{}' has type {} in its chunk and {} in the schema",
                                           file, r, d->name(), TypeToString(static_cast<Type::type>(chunk.meta_data.type)),
                                           TypeToString(d->physical_type())));
      }
    }
  }
  if (rows != md->num_rows) {
    throw ParquetException(fmt::format("{}: footer counts {} rows but its row groups hold {}", file, md->num_rows, rows));
  }
  // One flag per column says whether min_value and max_value may be used. A column_orders list of
  // the wrong length cannot be matched to columns and leaves every flag false;
  // ColumnChunkMetaData::statistics then looks only at the deprecated fields.
  std::vector<bool> trusted(static_cast<size_t>(schema.num_columns()), false);
  if (md->__isset.column_orders && static_cast<int>(md->column_orders.size()) == schema.num_columns()) {
    for (size_t i = 0; i < trusted.size(); ++i) trusted[i] = md->column_orders[i].__isset.TYPE_ORDER;
  }
  return std::make_shared<FileMetaData>(std::move(md), std::move(schema), std::move(trusted), std::move(decryptor));
}

}  // namespace

// The row group metadata is built from the member file_metadata_, as the parameter has already
// been moved from. The index must be in range, since FileMetaData::RowGroup returns null
// otherwise; ParquetFileReader::RowGroup checks it first.
RowGroupReader::RowGroupReader(std::shared_ptr<const Buffer> source, std::shared_ptr<const FileMetaData> metadata,
                               int row_group, std::string file_name, ReaderProperties props,
                               std::shared_ptr<KeptChunks> kept)
    : source_(std::move(source)), file_metadata_(std::move(metadata)),
      row_group_metadata_(file_metadata_->RowGroup(row_group)), row_group_(row_group),
      file_name_(std::move(file_name)), props_(props), kept_(std::move(kept)) {}

// Checks that this chunk can be decoded and lies inside the file, then describes it to
// MakeColumnReader. With keep set, the chunk also gets the page store that belongs to this row
// group and column.
std::shared_ptr<ColumnReader> RowGroupReader::Column(int i, bool keep) const {
  if (i < 0 || i >= file_metadata_->num_columns()) {
    throw ParquetException(fmt::format("{}: column {} out of range", file_name_, i));
  }
  const ColumnDescriptor* descr = file_metadata_->schema()->Column(i);
  const std::string where = fmt::format("{}: column '{}'", file_name_, descr->name());
  const auto& rg = file_metadata_->thrift().row_groups[static_cast<size_t>(row_group_)];
  const auto& md = rg.columns[static_cast<size_t>(i)].meta_data;
  const Type::type t = descr->physical_type();
  if (t != Type::BOOLEAN && t != Type::INT32 && t != Type::INT64 && t != Type::DOUBLE && t != Type::BYTE_ARRAY) {
    throw ParquetException(fmt::format("{}: physical type {} is not supported", where, TypeToString(t)));
  }
  const int codec = static_cast<int>(md.codec);
  if (codec != Compression::UNCOMPRESSED && codec != Compression::SNAPPY && codec != Compression::GZIP &&
      codec != Compression::ZSTD) {
    throw ParquetException(fmt::format("{}: compression {} is not supported", where, CompressionToString(codec)));
  }
  // A chunk begins with its dictionary page when it has one. With the dictionary at 4 and the
  // first data page at 900, reading starts at 4; an offset that is unset, zero or not before the
  // data page is ignored.
  int64_t start = md.data_page_offset;
  if (md.__isset.dictionary_page_offset && md.dictionary_page_offset > 0 && md.dictionary_page_offset < start) {
    start = md.dictionary_page_offset;
  }
  // The stored length is read again to find where the data ends. In a file of 1000 bytes with a 92
  // byte footer that is 1000 - 8 - 92 = 900. ParseFooter has already checked that the length fits.
  const int64_t footer_start = source_->size() - 8 - [&] {
    uint32_t n = 0;
    std::memcpy(&n, source_->data() + source_->size() - 8, 4);
    return static_cast<int64_t>(n);
  }();
  // Offsets below 4 would fall in the leading magic. The size is compared with footer_start -
  // start, not added to start, so a huge size cannot overflow; start > footer_start is tested
  // first to keep that difference from going negative.
  if (start < 4 || md.total_compressed_size < 0 || start > footer_start ||
      md.total_compressed_size > footer_start - start) {
    throw ParquetException(fmt::format("{}: row group {}: column chunk lies outside the file's data", where, row_group_));
  }
  // Columns are flat, so each row gives exactly one value, with nulls counted.
  if (md.num_values != rg.num_rows) {
    throw ParquetException(fmt::format("{}: row group {}: {} values for {} rows", where, row_group_, md.num_values,
                                       rg.num_rows));
  }
  ColumnChunkSource chunk;
  // chunk.data is a bare pointer into this buffer, and the shared pointer beside it keeps the
  // bytes alive for as long as the column reader holds the chunk.
  chunk.source = source_;
  chunk.data = source_->data() + start;
  chunk.size = md.total_compressed_size;
  chunk.codec = codec;
  chunk.num_values = md.num_values;
  chunk.where = where;
  chunk.limits = {props_.thrift_string_size_limit(), props_.thrift_container_size_limit()};
  chunk.decryptor = MakeChunkDecryptor(file_metadata_->file_decryptor(), rg.columns[static_cast<size_t>(i)], row_group_, i);
  if (keep && kept_) chunk.pages = kept_->For(row_group_, i);
  return MakeColumnReader(descr, std::move(chunk));
}

// A mapped file is read in by the system as its pages are touched, while the other path loads the
// whole file into memory first. Both end in the same Open, with the path used as the name in
// messages.
std::unique_ptr<ParquetFileReader> ParquetFileReader::OpenFile(const std::string& path, bool memory_map,
                                                               const ReaderProperties& props) {
  std::shared_ptr<const Buffer> source;
  if (memory_map) {
    source = MemoryMappedFile::Open(path);
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ParquetException(fmt::format("{}: cannot open file", path));
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ParquetException(fmt::format("{}: read failed", path));
    // Buffer::Copy takes its own copy, because bytes is gone at the end of this block.
    source = Buffer::Copy(bytes.data(), static_cast<int64_t>(bytes.size()));
  }
  return Open(std::move(source), props, path);
}

std::unique_ptr<ParquetFileReader> ParquetFileReader::Open(std::shared_ptr<const Buffer> source,
                                                           const ReaderProperties& props, const std::string& name) {
  if (!source) throw ParquetException(fmt::format("{}: no data", name));
  // Parsing comes before construction, so a ParquetFileReader exists only for a file whose footer
  // passed the checks.
  auto md = ParseFooter(*source, props, name);
  return std::unique_ptr<ParquetFileReader>(new ParquetFileReader(std::move(source), std::move(md), name, props));
}

// Each call makes a new reader, but all of them share kept_, so pages kept through one are
// available to another for the same row group and column.
std::shared_ptr<RowGroupReader> ParquetFileReader::RowGroup(int i) const {
  if (i < 0 || i >= metadata_->num_row_groups()) {
    throw ParquetException(fmt::format("{}: row group {} out of range", file_name_, i));
  }
  return std::make_shared<RowGroupReader>(source_, metadata_, i, file_name_, props_, kept_);
}

ParquetFileReader::ParquetFileReader(std::shared_ptr<const Buffer> source, std::shared_ptr<const FileMetaData> md,
                                     std::string name, ReaderProperties props)
    : source_(std::move(source)), metadata_(std::move(md)), file_name_(std::move(name)), props_(props),
      kept_(std::make_shared<KeptChunks>()) {}

}  // namespace vor::pq
