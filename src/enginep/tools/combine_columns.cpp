/*
 * Loads entity file columns whole into memory, combines them and writes them out again. EntityFile
 * checks the file on opening, and read picks the ColumnData alternative from the column's physical
 * type. Two code columns give a merge plan, and laidOut or mergePointerColumn walk that plan to
 * place the other columns' values row by row; pointerTotals works out pointers afresh from the
 * codes. The plan is right only for codes in strictly rising order, which checkRisingCodes tests
 * and buildMergePlan takes for granted. writeColumn goes back from the variant to a typed writer.
 */
#include "tools/combine_columns.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <limits>

#include "columnar/parquet/column_reader.h"
#include "columnar/parquet/exception.h"
#include "tools/parquet_probe.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

namespace vor {
namespace {

constexpr std::int64_t kBatch = 16000;

// Reads the chunk into one vector whose index is the row number. Both checks guard that: a null
// would shift later values up, and a count other than rows would put them out of step with the
// other columns.
template <typename DType, typename Out, typename Convert>
std::vector<Out> readTyped(pq::ColumnReader& reader, std::int64_t rows, const std::string& file, Convert convert) {
  using T = typename DType::c_type;
  auto& in = dynamic_cast<pq::TypedColumnReader<DType>&>(reader);
  const bool optional = reader.descr()->max_definition_level() > 0;
  std::vector<std::int16_t> levels(optional ? kBatch : 0);
  const auto values = std::make_unique<T[]>(kBatch);
  std::vector<Out> out;
  out.reserve(static_cast<std::size_t>(rows));
  while (in.HasNext()) {
    std::int64_t valuesRead = 0;
    const std::int64_t entries = in.ReadBatch(kBatch, optional ? levels.data() : nullptr, nullptr, values.get(), &valuesRead);
    if (entries == 0) break;
    // Nulls take an entry but no value, so 10 entries with 9 values mean one null.
    if (valuesRead != entries) {
      throw vor::exception(
          fmt::format("ERROR: column [{}] of file [{}] holds empty values", reader.descr()->name(), file));
    }
    for (std::int64_t i = 0; i < entries; ++i) out.push_back(convert(values[i]));
  }
  if (static_cast<std::int64_t>(out.size()) != rows) {
    throw vor::exception(fmt::format("ERROR: column [{}] of file [{}] holds {} values for {} rows",
                                     reader.descr()->name(), file, out.size(), rows));
  }
  return out;
}

// Walks the plan with one position per side. Plan 0, 1, 2 over first {a, b} and second {a, c}
// gives a, b, c: the 0 takes a from the first and steps over the second's a. A plan that asks for
// more values than a side has makes at() throw.
template <typename T>
std::vector<T> laidOut(const MergePlan& plan, const std::vector<T>& first, const std::vector<T>& second) {
  std::vector<T> out;
  out.reserve(plan.size());
  std::size_t p1 = 0;
  std::size_t p2 = 0;
  for (const std::int32_t type : plan) {
    if (type == 2) {
      out.push_back(second.at(p2++));
    } else {
      out.push_back(first.at(p1++));
      if (type == 0) ++p2;
    }
  }
  return out;
}

template <typename DType, typename T>
void writeTyped(pq::ColumnWriter& writer, const std::vector<T>& values) {
  auto& out = dynamic_cast<pq::TypedColumnWriter<DType>&>(writer);
  const bool optional = writer.descr()->max_definition_level() > 0;
  // Level 1 marks a value as present in a flat optional column; the vectors here carry no nulls,
  // so one array of ones serves each batch.
  const std::vector<std::int16_t> levels(optional ? kBatch : 0, 1);
  for (std::size_t done = 0; done < values.size();) {
    const std::size_t count = std::min<std::size_t>(kBatch, values.size() - done);
    if constexpr (std::is_same_v<T, std::string>) {
      // These are views into values, which outlives the write, so no text is copied into them.
      std::vector<pq::ByteArray> bytes;
      bytes.reserve(count);
      for (std::size_t i = 0; i < count; ++i) bytes.emplace_back(std::string_view(values[done + i]));
      out.WriteBatch(static_cast<std::int64_t>(count), optional ? levels.data() : nullptr, nullptr, bytes.data());
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
      // The bytes become real bools first, as the boolean writer takes a bool array.
      const auto flags = std::make_unique<bool[]>(count);
      for (std::size_t i = 0; i < count; ++i) flags[i] = values[done + i] != 0;
      out.WriteBatch(static_cast<std::int64_t>(count), optional ? levels.data() : nullptr, nullptr, flags.get());
    } else {
      out.WriteBatch(static_cast<std::int64_t>(count), optional ? levels.data() : nullptr, nullptr,
                     values.data() + done);
    }
    done += count;
  }
}

}  // namespace

EntityFile::EntityFile(std::string path) : path_(std::move(path)) {
  // The parameter has been moved from, so path_ is used from here on.
  reader_ = openProbedWithContainerKey(path_);
  const int groups = reader_->num_row_groups();
  if (groups > 1) {
    throw vor::exception(fmt::format("ERROR: entity file [{}] has {} row groups; one is expected", path_, groups));
  }
  rows_ = groups == 1 ? reader_->parquet_reader()->RowGroup(0)->metadata()->num_rows() : 0;
}

int EntityFile::columns() const { return schema()->num_columns(); }
const pq::ColumnDescriptor* EntityFile::column(int i) const { return schema()->Column(i); }
int EntityFile::find(const std::string& name) const { return schema()->ColumnIndex(name); }
const pq::SchemaDescriptor* EntityFile::schema() const { return reader_->parquet_reader()->metadata()->schema(); }

// Only the column's name is lowered, so an argument with capitals finds nothing. Of names that
// differ in case alone the first wins.
int EntityFile::findLower(const std::string& lowerName) const {
  for (int i = 0; i < columns(); ++i) {
    if (toLowerCopy(column(i)->name()) == lowerName) return i;
  }
  return -1;
}

ColumnData EntityFile::read(int i) const {
  const pq::ColumnDescriptor& descr = *column(i);
  // Without a row group there is no chunk to read, yet the result still has the column's own
  // alternative, which mergeColumnValues and concatColumns need to pair it with the other file's
  // column.
  if (reader_->num_row_groups() == 0) {
    switch (descr.physical_type()) {
      case pq::Type::BOOLEAN: return std::vector<std::uint8_t>{};
      case pq::Type::INT32: return std::vector<std::int32_t>{};
      case pq::Type::INT64: return std::vector<std::int64_t>{};
      case pq::Type::DOUBLE: return std::vector<double>{};
      case pq::Type::BYTE_ARRAY: return std::vector<std::string>{};
      default: break;
    }
  } else {
    const auto reader = reader_->parquet_reader()->RowGroup(0)->Column(i);
    const auto same = [](auto v) { return v; };
    switch (descr.physical_type()) {
      case pq::Type::BOOLEAN:
        return readTyped<pq::BooleanType, std::uint8_t>(*reader, rows_, path_, [](bool v) { return std::uint8_t{v}; });
      case pq::Type::INT32: return readTyped<pq::Int32Type, std::int32_t>(*reader, rows_, path_, same);
      case pq::Type::INT64: return readTyped<pq::Int64Type, std::int64_t>(*reader, rows_, path_, same);
      case pq::Type::DOUBLE: return readTyped<pq::DoubleType, double>(*reader, rows_, path_, same);
      case pq::Type::BYTE_ARRAY:
        // A ByteArray only points into the reader's memory, so the text is copied before the next
        // batch is read.
        return readTyped<pq::ByteArrayType, std::string>(*reader, rows_, path_,
                                                         [](const pq::ByteArray& v) { return std::string(v.view()); });
      default: break;
    }
  }
  throw vor::exception(fmt::format("ERROR: column [{}] of file [{}] has the type {}, which cannot be combined",
                                   descr.name(), path_, pq::TypeToString(descr.physical_type())));
}

// Any BYTE_ARRAY column passes, marked as UTF-8 or not; for others the throw comes after the
// column has been read.
std::vector<std::string> EntityFile::readStrings(int i) const {
  ColumnData data = read(i);
  auto* strings = std::get_if<std::vector<std::string>>(&data);
  if (strings == nullptr) {
    throw vor::exception(fmt::format("ERROR: column [{}] of file [{}] does not hold text", column(i)->name(), path_));
  }
  return std::move(*strings);
}

std::string columnTypeText(const pq::ColumnDescriptor& column) {
  switch (column.physical_type()) {
    case pq::Type::BOOLEAN: return "bool";
    case pq::Type::INT32: return "int32";
    case pq::Type::INT64: return "int64";
    case pq::Type::DOUBLE: return "double";
    case pq::Type::BYTE_ARRAY: return column.converted_type() == pq::ConvertedType::UTF8 ? "string" : "binary";
    default: return pq::TypeToString(column.physical_type());
  }
}

bool isPointerColumn(const std::string& name) { return name.find("@ptr") != std::string::npos; }

std::size_t columnLength(const ColumnData& data) {
  return std::visit([](const auto& values) { return values.size(); }, data);
}

// memcmp compares bytes as unsigned, so 0x7F sorts before 0x80 even where char is signed. Equal
// leading bytes leave it to the length: "AB" comes before "ABC". Empty codes skip memcmp.
bool codeLess(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  const int order = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  return order != 0 ? order < 0 : a.size() < b.size();
}

// A two-pointer walk: {A, C} with {B, C} gives 1, 2, 0. Codes out of order could pass each other
// and come out as two rows instead of one 0.
MergePlan buildMergePlan(const std::vector<std::string>& codes1, const std::vector<std::string>& codes2) {
  MergePlan plan;
  plan.reserve(codes1.size() + codes2.size());
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < codes1.size() && j < codes2.size()) {
    if (codes1[i] == codes2[j]) {
      plan.push_back(0);
      ++i;
      ++j;
    } else if (codeLess(codes1[i], codes2[j])) {
      plan.push_back(1);
      ++i;
    } else {
      plan.push_back(2);
      ++j;
    }
  }
  for (; i < codes1.size(); ++i) plan.push_back(1);
  for (; j < codes2.size(); ++j) plan.push_back(2);
  return plan;
}

// Comparing neighbours is enough, since the order is transitive. Equal codes are refused too.
void checkRisingCodes(const std::vector<std::string>& codes, const std::string& entity, const std::string& file) {
  for (std::size_t i = 1; i < codes.size(); ++i) {
    if (!codeLess(codes[i - 1], codes[i])) {
      throw vor::exception(fmt::format(
          "ERROR: entity {} in [{}]: code \"{}\" follows code \"{}\"; codes must rise strictly", entity, file,
          codes[i], codes[i - 1]));
    }
  }
}

std::vector<std::string> mergedCodes(const MergePlan& plan, const std::vector<std::string>& codes1,
                                     const std::vector<std::string>& codes2) {
  return laidOut(plan, codes1, codes2);
}

// With codeSize 2 the child "0102" counts for "01". A parent without children gets no entry, and a
// negative size cuts nothing.
ChildCountMap countChildrenByParentCode(std::vector<std::string> childCodes, int codeSize) {
  ChildCountMap counts;
  const std::size_t cut = codeSize > 0 ? static_cast<std::size_t>(codeSize) : 0;
  for (const auto& code : childCodes) {
    const std::string parent = code.size() >= cut ? code.substr(0, code.size() - cut) : code;
    ++counts[parent];
  }
  return counts;
}

// One forward walk over both lists: parents 01, 02, 03 with children 0101, 0102, 0301 and codeSize
// 2 give 2, 2, 3.
std::vector<std::int32_t> pointerTotals(const std::vector<std::string>& parentCodes,
                                        const std::vector<std::string>& childCodes, int codeSize,
                                        const std::string& entity) {
  const std::size_t cut = codeSize > 0 ? static_cast<std::size_t>(codeSize) : 0;
  const auto parentOf = [cut](const std::string& code) {
    return code.size() >= cut ? code.substr(0, code.size() - cut) : code;
  };
  std::vector<std::int32_t> totals;
  totals.reserve(parentCodes.size());
  std::size_t child = 0;
  // 64 bits wide, so that passing the 32-bit limit is seen rather than wrapped around.
  std::int64_t total = 0;
  for (const auto& parent : parentCodes) {
    while (child < childCodes.size() && parentOf(childCodes[child]) == parent) {
      ++child;
      ++total;
    }
    if (total > std::numeric_limits<std::int32_t>::max()) {
      throw vor::exception(fmt::format("ERROR: entity {} points to more child rows than a pointer holds", entity));
    }
    totals.push_back(static_cast<std::int32_t>(total));
  }
  // The walk never goes back, so a child left over has a parent that is absent or stands earlier
  // than the order of the children allows.
  if (child != childCodes.size()) {
    throw vor::exception(fmt::format(
        "ERROR: entity {} has no row for the parent code \"{}\" of child row {} (code \"{}\")", entity,
        parentOf(childCodes[child]), child + 1, childCodes[child]));
  }
  return totals;
}

ColumnData mergeColumnValues(const MergePlan& plan, const ColumnData& first, const ColumnData& second) {
  return std::visit(
      [&](const auto& values1) -> ColumnData {
        using V = std::decay_t<decltype(values1)>;
        // Both sides must hold the same alternative; std::get throws std::bad_variant_access
        // otherwise.
        return laidOut(plan, values1, std::get<V>(second));
      },
      first);
}

// For side 2, plan 0, 2, 1 with values 3, 4 gives 3, 4, 4. Rows before the side's first own row
// get 0.
std::vector<std::int32_t> mergePointerColumn(const MergePlan& plan, const std::vector<std::int32_t>& values,
                                             int side) {
  std::vector<std::int32_t> out;
  out.reserve(plan.size());
  std::size_t position = 0;
  std::int32_t current = 0;
  for (const std::int32_t type : plan) {
    if (type == 0 || type == side) current = values.at(position++);
    out.push_back(current);
  }
  return out;
}

// Values are appended unchanged, so a pointer column passed here is not raised by the first one's
// last total.
ColumnData concatColumns(const ColumnData& first, const ColumnData& second) {
  return std::visit(
      [&](const auto& values1) -> ColumnData {
        using V = std::decay_t<decltype(values1)>;
        const V& values2 = std::get<V>(second);
        V out;
        out.reserve(values1.size() + values2.size());
        out.insert(out.end(), values1.begin(), values1.end());
        out.insert(out.end(), values2.begin(), values2.end());
        return out;
      },
      first);
}

// NextColumn moves on with each call, so columns must be written once each and in schema order. A
// variant that does not match leaves the switch by break and reaches the throw.
void writeColumn(pq::RowGroupWriter& group, const ColumnData& data) {
  pq::ColumnWriter& writer = *group.NextColumn();
  const auto mismatch = [&] {
    return vor::exception(fmt::format("ERROR: values of another type for column [{}]", writer.descr()->name()));
  };
  switch (writer.type()) {
    case pq::Type::BOOLEAN:
      if (auto* v = std::get_if<std::vector<std::uint8_t>>(&data)) return writeTyped<pq::BooleanType>(writer, *v);
      break;
    case pq::Type::INT32:
      if (auto* v = std::get_if<std::vector<std::int32_t>>(&data)) return writeTyped<pq::Int32Type>(writer, *v);
      break;
    case pq::Type::INT64:
      if (auto* v = std::get_if<std::vector<std::int64_t>>(&data)) return writeTyped<pq::Int64Type>(writer, *v);
      break;
    case pq::Type::DOUBLE:
      if (auto* v = std::get_if<std::vector<double>>(&data)) return writeTyped<pq::DoubleType>(writer, *v);
      break;
    case pq::Type::BYTE_ARRAY:
      if (auto* v = std::get_if<std::vector<std::string>>(&data)) return writeTyped<pq::ByteArrayType>(writer, *v);
      break;
    default: break;
  }
  throw mismatch();
}

void printLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::string codeListText(const std::vector<std::string>& codes) {
  std::string text = "[";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) text += ", ";
    text += fmt::format("\"{}\"", codes[i]);
  }
  return text + "]";
}

}  // namespace vor
