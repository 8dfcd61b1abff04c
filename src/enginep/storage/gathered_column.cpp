/*
 * Creates in-memory columns by physical type and later hands their values to the writer of a real
 * file. Both switches turn the runtime type into a template argument and must cover the same
 * types: one missing from the second could be gathered but not appended.
 */
#include "storage/gathered_column.h"

#include <fmt/format.h>

#include "vorengine/exception.h"

namespace vor {

namespace {

template <typename DType>
void append(pq::ColumnWriter& to, const pq::ColumnWriter& from, std::size_t first) {
  auto* writer = dynamic_cast<pq::TypedColumnWriter<DType>*>(&to);
  const auto* gathered = dynamic_cast<const TGatheredColumn<DType>*>(&from);
  // The type was chosen from `from` alone, so a `to` of another type shows up here as a null cast.
  if (writer == nullptr || gathered == nullptr) {
    throw vor::exception(fmt::format("Column {}: the values gathered do not fit its writer", from.descr()->name()));
  }
  // With 10 values and `first` 4, six are appended. A `first` at or past the end appends nothing;
  // the test also keeps the unsigned subtraction from wrapping.
  if (first < gathered->size()) writer->AppendFrom(*gathered, first, gathered->size() - first);
}

}  // namespace

std::unique_ptr<pq::ColumnWriter> makeGatheredColumn(const pq::ColumnDescriptor* descr) {
  switch (descr->physical_type()) {
    case pq::Type::BOOLEAN: return std::make_unique<TGatheredColumn<pq::BooleanType>>(descr);
    case pq::Type::INT32: return std::make_unique<TGatheredColumn<pq::Int32Type>>(descr);
    case pq::Type::INT64: return std::make_unique<TGatheredColumn<pq::Int64Type>>(descr);
    case pq::Type::DOUBLE: return std::make_unique<TGatheredColumn<pq::DoubleType>>(descr);
    case pq::Type::BYTE_ARRAY: return std::make_unique<TGatheredColumn<pq::ByteArrayType>>(descr);
    default: throw vor::exception(fmt::format("Column {}: no values of its type can be gathered", descr->name()));
  }
}

void appendGathered(pq::ColumnWriter& to, const pq::ColumnWriter& from, std::size_t first) {
  switch (from.type()) {
    case pq::Type::BOOLEAN: append<pq::BooleanType>(to, from, first); break;
    case pq::Type::INT32: append<pq::Int32Type>(to, from, first); break;
    case pq::Type::INT64: append<pq::Int64Type>(to, from, first); break;
    case pq::Type::DOUBLE: append<pq::DoubleType>(to, from, first); break;
    case pq::Type::BYTE_ARRAY: append<pq::ByteArrayType>(to, from, first); break;
    default:
      throw vor::exception(fmt::format("Column {}: no values of its type can be gathered", from.descr()->name()));
  }
}

}  // namespace vor
