#pragma once

// A column writer that writes no file: it keeps what is appended to it, in memory, for the writer
// of the real file to take later in the same order (database creation in parts).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>

#include "columnar/parquet/column_writer.h"
#include "columnar/parquet/schema.h"

namespace vor {

template <typename DType>
class TGatheredColumn final : public pq::TypedColumnWriter<DType> {
 public:
  using T = typename DType::c_type;

  explicit TGatheredColumn(const pq::ColumnDescriptor* descr) : descr_(descr) {
    // Room that never fills: every value stays where Append put it.
    this->room_ = std::numeric_limits<std::size_t>::max();
  }

  const pq::ColumnDescriptor* descr() const override { return descr_; }
  std::int64_t rows_written() const override { return static_cast<std::int64_t>(this->appended_.size()); }
  pq::Type::type type() const override { return DType::type_num; }
  void WriteBatch(std::int64_t num_values, const std::int16_t*, const std::int16_t*, const T* values) override {
    for (std::int64_t i = 0; i < num_values; ++i) this->Append(values[i]);
  }

  std::size_t size() const { return this->appended_.size(); }
  // Value i of a column of numbers, as appended (a boolean as 0 or 1).
  auto value(std::size_t i) const { return this->appended_[i]; }
  // The first or the last text of a column of texts (empty when it has none).
  std::string_view text(bool last) const requires std::is_same_v<T, pq::ByteArray> {
    if (this->appended_.empty()) return {};
    const auto* bytes = reinterpret_cast<const char*>(this->appended_bytes_.data());
    if (!last) return {bytes, this->appended_.front()};
    const std::size_t length = this->appended_.back();
    return {bytes + this->appended_used_ - length, length};
  }

 private:
  void TakeAppended() override {}

  const pq::ColumnDescriptor* descr_;
};

// The gathering writer of a column of the descriptor's physical type.
std::unique_ptr<pq::ColumnWriter> makeGatheredColumn(const pq::ColumnDescriptor* descr);

// Appends values first .. end of the gathered column `from` to `to`, a writer of the same type.
void appendGathered(pq::ColumnWriter& to, const pq::ColumnWriter& from, std::size_t first);

}  // namespace vor
