/*
 * Fills one column of a Parquet file in batches of kCopyBatch, from a stored column chunk or from
 * a variable. Each entry point switches on the physical or variable type and hands over to a
 * template, or to writeTexts for strings, which casts the untyped reader or writer to the type
 * chosen. A writer of another type makes that cast throw std::bad_cast before any value moves.
 * Batches already written stay in the writer when a later one fails.
 */
#include "tools/column_copy.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "vorengine/exception.h"
#include "vorengine/variable_internal.h"

namespace vor {
namespace {

template <typename DType>
std::int64_t copyTyped(pq::ColumnReader& reader, pq::ColumnWriter& writer) {
  using T = typename DType::c_type;
  auto& in = dynamic_cast<pq::TypedColumnReader<DType>&>(reader);
  auto& out = dynamic_cast<pq::TypedColumnWriter<DType>&>(writer);
  // Entity files hold required columns only; levels are carried for any other file all the same.
  const bool optional = reader.descr()->max_definition_level() > 0;
  // With an optional column ReadBatch counts entries by level and packs only the non-null values:
  // 5 entries with 2 nulls give 5 levels and 3 values. WriteBatch takes the same form, so nulls
  // pass through without valuesRead being needed.
  std::vector<std::int16_t> levels(optional ? kCopyBatch : 0);
  // A plain array, since std::vector<bool> packs its bits and has no bool pointer to give for
  // BooleanType.
  const auto values = std::make_unique<T[]>(kCopyBatch);
  std::int64_t copied = 0;
  while (in.HasNext()) {
    std::int64_t valuesRead = 0;
    const std::int64_t entries =
        in.ReadBatch(kCopyBatch, optional ? levels.data() : nullptr, nullptr, values.get(), &valuesRead);
    if (entries == 0) break;
    out.WriteBatch(entries, optional ? levels.data() : nullptr, nullptr, values.get());
    copied += entries;
  }
  return copied;
}

// Fills a batch of values from the variable's next records and writes it.
template <typename DType, typename Value>
void writeValues(TVorVariableInternal& variable, pq::ColumnWriter& writer, std::int64_t rows, Value value) {
  using T = typename DType::c_type;
  auto& out = dynamic_cast<pq::TypedColumnWriter<DType>&>(writer);
  const auto values = std::make_unique<T[]>(kCopyBatch);
  for (std::int64_t done = 0; done < rows;) {
    // For 40000 rows the batches are 16000, 16000 and 8000; zero rows write nothing.
    const std::int64_t count = std::min(kCopyBatch, rows - done);
    for (std::int64_t i = 0; i < count; ++i) {
      if (!variable.next()) {
        throw vor::exception(
            fmt::format("Variable {} ends after {} of {} records", variable.fullName(), done + i, rows));
      }
      values[i] = value(variable);
    }
    out.WriteBatch(count, nullptr, nullptr, values.get());
    done += count;
  }
}

void writeTexts(TVorVariableInternal& variable, pq::ColumnWriter& writer, std::int64_t rows) {
  auto& out = dynamic_cast<pq::ByteArrayWriter&>(writer);
  std::vector<std::string> texts;
  std::vector<pq::ByteArray> values;
  for (std::int64_t done = 0; done < rows;) {
    const std::int64_t count = std::min(kCopyBatch, rows - done);
    texts.clear();
    for (std::int64_t i = 0; i < count; ++i) {
      if (!variable.next()) {
        throw vor::exception(
            fmt::format("Variable {} ends after {} of {} records", variable.fullName(), done + i, rows));
      }
      const char* text = variable.asString();
      // Copied at once, so the batch does not depend on the pointer outliving the next call of
      // next(). A null text is stored as an empty one.
      texts.emplace_back(text != nullptr ? text : "");
    }
    // The views are taken once the batch's texts no longer move.
    values.clear();
    // Short strings hold their characters inside the string object, so a growing vector would
    // leave earlier views dangling.
    for (const auto& text : texts) values.emplace_back(std::string_view(text));
    out.WriteBatch(count, nullptr, nullptr, values.data());
    done += count;
  }
}

}  // namespace

std::int64_t copyColumnBatches(pq::ColumnReader& reader, pq::ColumnWriter& writer) {
  switch (reader.type()) {
    case pq::Type::BOOLEAN: return copyTyped<pq::BooleanType>(reader, writer);
    case pq::Type::INT32: return copyTyped<pq::Int32Type>(reader, writer);
    case pq::Type::INT64: return copyTyped<pq::Int64Type>(reader, writer);
    case pq::Type::DOUBLE: return copyTyped<pq::DoubleType>(reader, writer);
    case pq::Type::BYTE_ARRAY: return copyTyped<pq::ByteArrayType>(reader, writer);
    default:
      throw vor::exception(fmt::format("Column {} has the physical type {}, which is not copied",
                                       reader.descr()->name(), pq::TypeToString(reader.type())));
  }
}

void writeVariableColumn(TVorVariableInternal& variable, pq::ColumnWriter& writer, std::int64_t rows) {
  // Opened outside the try: when opening fails, close is not called. On the normal path close also
  // stands outside, so a failure in it does not call it twice.
  variable.open();
  try {
    switch (variable.type()) {
      case VAR_TYPE_INTEGER:
        writeValues<pq::Int64Type>(variable, writer, rows, [](TVorVariableInternal& v) { return v.asInteger(); });
        break;
      case VAR_TYPE_REAL:
        writeValues<pq::DoubleType>(variable, writer, rows, [](TVorVariableInternal& v) { return v.asReal(); });
        break;
      case VAR_TYPE_BOOLEAN:
        writeValues<pq::BooleanType>(variable, writer, rows,
                                     [](TVorVariableInternal& v) { return v.asInteger() != 0; });
        break;
      case VAR_TYPE_STRING: writeTexts(variable, writer, rows); break;
      default:
        throw vor::exception(fmt::format("Variable {} of type {} has no column", variable.fullName(),
                                         static_cast<int>(variable.type())));
    }
  } catch (...) {
    variable.close();
    throw;
  }
  variable.close();
}

}  // namespace vor
