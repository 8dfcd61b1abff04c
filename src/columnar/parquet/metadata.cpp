/*
 * Gives typed, read-only access to a parsed footer. The file, row group and column chunk objects
 * share one thrift structure and look values up by index on each call, so little is copied. Most
 * of the logic lies in deciding which minimum and maximum values from the file may be used, based
 * on the column's type and on whether its sort order was declared.
 */
#include "columnar/parquet/metadata.h"

#include <cmath>

#include "parquet_format_types.h"

namespace vor::pq {

namespace {
// Does no range check; the indexes must come from RowGroup and ColumnChunk, which return null when
// out of range.
const format::ColumnMetaData& Meta(const format::FileMetaData& md, int rg, int col) {
  return md.row_groups[static_cast<size_t>(rg)].columns[static_cast<size_t>(col)].meta_data;
}

// Checks that a stored bound has the exact width of its type, since it is later read as a plain
// value. Byte arrays may have any length, and other types are refused.
bool FixedSizeOk(Type::type t, const std::string& v) {
  switch (t) {
    case Type::BOOLEAN: return v.size() == 1;
    case Type::INT32: return v.size() == 4;
    case Type::INT64: return v.size() == 8;
    case Type::DOUBLE: return v.size() == 8;
    case Type::BYTE_ARRAY: return true;
    default: return false;
  }
}

// NaN compares false with everything, so as a bound it would make range tests meaningless.
bool IsNan(Type::type t, const std::string& v) {
  if (t != Type::DOUBLE || v.size() != 8) return false;
  double d = 0;
  std::memcpy(&d, v.data(), 8);
  return std::isnan(d);
}
}  // namespace

ColumnChunkMetaData::ColumnChunkMetaData(std::shared_ptr<const format::FileMetaData> md, int row_group,
                                         int column, const ColumnDescriptor* descr, bool trust_min_max)
    : md_(std::move(md)), row_group_(row_group), column_(column), descr_(descr),
      trust_min_max_(trust_min_max) {}

Type::type ColumnChunkMetaData::type() const {
  return static_cast<Type::type>(Meta(*md_, row_group_, column_).type);
}
int64_t ColumnChunkMetaData::num_values() const { return Meta(*md_, row_group_, column_).num_values; }
Compression::type ColumnChunkMetaData::compression() const {
  return static_cast<Compression::type>(Meta(*md_, row_group_, column_).codec);
}
std::vector<Encoding::type> ColumnChunkMetaData::encodings() const {
  std::vector<Encoding::type> out;
  for (auto e : Meta(*md_, row_group_, column_).encodings) out.push_back(static_cast<Encoding::type>(e));
  return out;
}
// An offset of 0 counts as no dictionary even when the field is set, since the file's magic lies
// there. RowGroupReader::Column treats it the same way.
bool ColumnChunkMetaData::has_dictionary_page() const {
  const auto& m = Meta(*md_, row_group_, column_);
  return m.__isset.dictionary_page_offset && m.dictionary_page_offset > 0;
}
int64_t ColumnChunkMetaData::dictionary_page_offset() const {
  return has_dictionary_page() ? Meta(*md_, row_group_, column_).dictionary_page_offset : 0;
}
int64_t ColumnChunkMetaData::data_page_offset() const {
  return Meta(*md_, row_group_, column_).data_page_offset;
}
int64_t ColumnChunkMetaData::total_compressed_size() const {
  return Meta(*md_, row_group_, column_).total_compressed_size;
}
int64_t ColumnChunkMetaData::total_uncompressed_size() const {
  return Meta(*md_, row_group_, column_).total_uncompressed_size;
}
bool ColumnChunkMetaData::is_stats_set() const {
  return Meta(*md_, row_group_, column_).__isset.statistics;
}

// Returns null if the chunk has no statistics at all. Otherwise the object is returned even when
// the bounds are unusable, because the null and value counts may still help.
std::shared_ptr<Statistics> ColumnChunkMetaData::statistics() const {
  const auto& m = Meta(*md_, row_group_, column_);
  if (!m.__isset.statistics) return nullptr;
  const auto& s = m.statistics;
  const Type::type t = type();
  std::string lo;
  std::string hi;
  bool has = false;
  // Both bounds must be present, and the column's order must have been declared in the footer.
  if (trust_min_max_ && s.__isset.min_value && s.__isset.max_value) {
    lo = s.min_value;
    hi = s.max_value;
    has = true;
  } else if (s.__isset.min && s.__isset.max &&
             (t == Type::INT32 || t == Type::INT64 || t == Type::DOUBLE ||
              (t == Type::BYTE_ARRAY && s.min == s.max))) {
    // The deprecated fields are signed order: right for numbers, and for bytes only when equal.
    lo = s.min;
    hi = s.max;
    has = true;
  }
  // The bounds stand or fall together: an INT32 chunk with a 4 byte minimum and a 3 byte maximum
  // reports neither.
  if (has && (!FixedSizeOk(t, lo) || !FixedSizeOk(t, hi) || IsNan(t, lo) || IsNan(t, hi))) has = false;
  if (!has) {
    lo.clear();
    hi.clear();
  }
  // A negative null count is treated as not given.
  const bool has_nulls = s.__isset.null_count && s.null_count >= 0;
  const int64_t nulls = has_nulls ? s.null_count : 0;
  // num_values includes nulls, so 100 values with 7 nulls leave 93. When the null count is unknown
  // nothing is subtracted, and the result is only an upper limit.
  const int64_t values = m.num_values - nulls;
  switch (t) {
    case Type::BOOLEAN: return std::make_shared<BoolStatistics>(t, has, lo, hi, has_nulls, nulls, values);
    case Type::INT32: return std::make_shared<Int32Statistics>(t, has, lo, hi, has_nulls, nulls, values);
    case Type::INT64: return std::make_shared<Int64Statistics>(t, has, lo, hi, has_nulls, nulls, values);
    case Type::DOUBLE: return std::make_shared<DoubleStatistics>(t, has, lo, hi, has_nulls, nulls, values);
    case Type::BYTE_ARRAY:
      return std::make_shared<ByteArrayStatistics>(t, has, lo, hi, has_nulls, nulls, values);
    // Types without a class of their own have no usable bounds, as FixedSizeOk has already refused
    // them.
    default: return std::make_shared<Statistics>(t, false, "", "", has_nulls, nulls, values);
  }
}

int64_t RowGroupMetaData::num_rows() const { return md_->row_groups[static_cast<size_t>(row_group_)].num_rows; }
int RowGroupMetaData::num_columns() const { return schema_->num_columns(); }
int64_t RowGroupMetaData::total_byte_size() const {
  return md_->row_groups[static_cast<size_t>(row_group_)].total_byte_size;
}
// Returns null for an index out of range. The flag passed last is the one ParseFooter worked out
// for this column.
std::unique_ptr<ColumnChunkMetaData> RowGroupMetaData::ColumnChunk(int i) const {
  if (i < 0 || i >= num_columns()) return nullptr;
  return std::make_unique<ColumnChunkMetaData>(md_, row_group_, i, schema_->Column(i),
                                               (*trusted_orders_)[static_cast<size_t>(i)]);
}

int64_t FileMetaData::num_rows() const { return md_->num_rows; }
int FileMetaData::num_row_groups() const { return static_cast<int>(md_->row_groups.size()); }
int32_t FileMetaData::version() const { return md_->version; }
std::string FileMetaData::created_by() const { return md_->__isset.created_by ? md_->created_by : std::string(); }
std::vector<std::pair<std::string, std::string>> FileMetaData::key_value_metadata() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& kv : md_->key_value_metadata) out.emplace_back(kv.key, kv.value);
  return out;
}
// The result shares ownership of the thrift data but holds plain pointers to schema_ and
// trusted_orders_, so this FileMetaData must outlive it. RowGroupReader meets that by keeping
// both.
std::unique_ptr<RowGroupMetaData> FileMetaData::RowGroup(int i) const {
  if (i < 0 || i >= num_row_groups()) return nullptr;
  return std::make_unique<RowGroupMetaData>(md_, i, &schema_, &trusted_orders_);
}

}  // namespace vor::pq
