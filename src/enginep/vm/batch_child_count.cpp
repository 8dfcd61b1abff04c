#include "vm/batch_child_count.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <variant>

#include "storage/entity_internal_vbfx.h"
#include "storage/variable_vbfx.h"
#include "vm/aggregate_kinds.h"
#include "vm/instructions.h"

namespace vor {

namespace {

template <typename T>
T* object(std::int64_t word) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(word));
}

// The largest constant weight taken: a parent's children (fewer than 2^31) times it stays a
// whole number below 2^53, which adding the weight once per child gives exactly.
constexpr double kLargestWeight = 1048576.0;

}  // namespace

// The counts of the parent's records from its first on: the child's record pointers' differences,
// times the weight.
class TBatchChildCount::Reader : public pq::Int64Reader {
 public:
  Reader(const TVorEntityInternalVbfx* child, std::int64_t rows, std::int64_t weight)
      : child_(child), rows_(rows), weight_(weight) {}

  const pq::ColumnDescriptor* descr() const override { return nullptr; }
  pq::Type::type type() const override { return pq::Type::INT64; }
  bool HasNext() override { return row_ < rows_; }
  int64_t ReadBatch(int64_t batch_size, int16_t* def_levels, int16_t* rep_levels, std::int64_t* values,
                    int64_t* values_read) override {
    const std::int64_t n = std::clamp<std::int64_t>(rows_ - row_, 0, batch_size);
    std::int64_t start = child_->pointerStart(row_);
    for (std::int64_t i = 0; i < n; ++i) {
      const std::int64_t end = child_->pointerStart(row_ + i + 1);
      values[i] = (end - start) * weight_;
      start = end;
      if (def_levels != nullptr) def_levels[i] = 0;
      if (rep_levels != nullptr) rep_levels[i] = 0;
    }
    row_ += n;
    *values_read = n;
    return n;
  }
  int64_t Skip(int64_t num_values) override {
    const std::int64_t n = std::clamp<std::int64_t>(rows_ - row_, 0, num_values);
    row_ += n;
    return n;
  }
  int64_t SkipUnread(int64_t num_values) override { return Skip(num_values); }
  // Nothing to share: another reader computes its counts from the same pointers.
  std::shared_ptr<pq::Int64Reader> Share() override { return std::make_shared<Reader>(child_, rows_, weight_); }

 private:
  const TVorEntityInternalVbfx* child_;
  std::int64_t rows_;
  std::int64_t weight_;
  std::int64_t row_ = 0;
};

TVorDefineCountImpl* TBatchChildCount::fits(TVorVariable* word) {
  if (word == nullptr || typeid(*word) != typeid(TVorDefineCountImpl)) return nullptr;
  auto* count = dynamic_cast<TVorDefineCountImpl*>(word);
  // A default stands for a parent without children, and a weight of its own reads the child.
  if (count->defaultValue.has_value() || count->type() != VAR_TYPE_INTEGER) return nullptr;
  if (count->weight.has_value()) {
    const auto* constant = std::get_if<double>(&*count->weight);
    if (constant == nullptr || std::trunc(*constant) != *constant || std::abs(*constant) > kLargestWeight) {
      return nullptr;
    }
  }
  return count;
}

std::unique_ptr<TBatchChildCount> TBatchChildCount::parse(const std::int64_t* code, std::size_t size, std::size_t& p,
                                                          TVorEntityInternalVbfx* parent, TVorDefineCountImpl* count) {
  // INIT_ENT_LOOP parent child, READ_NEXT_ENTALL child past the loop, COMPUTE_DEFINE d, JMP back
  // to the read.
  if (p + 9 >= size || code[p] != INIT_ENT_LOOP || code[p + 3] != READ_NEXT_ENTALL || code[p + 6] != COMPUTE_DEFINE ||
      code[p + 8] != JMP) {
    return nullptr;
  }
  const std::int64_t child = code[p + 2];
  if (object<TVorVariable>(code[p + 7]) != count || object<TVorEntity>(code[p + 1]) != parent || code[p + 4] != child ||
      code[p + 5] != static_cast<std::int64_t>(p + 10) || code[p + 9] != static_cast<std::int64_t>(p + 3)) {
    return nullptr;
  }
  auto* entity = object<TVorEntity>(child);
  if (entity == nullptr || typeid(*entity) != typeid(TVorEntityInternalVbfx) || entity->parent() != parent ||
      !dynamic_cast<TVorEntityInternalVbfx*>(entity)->isReading()) {
    return nullptr;
  }
  const double weight = count->weight.has_value() ? std::get<double>(*count->weight) : 1.0;
  p += 8;
  return std::unique_ptr<TBatchChildCount>(new TBatchChildCount(
      count, parent, dynamic_cast<TVorEntityInternalVbfx*>(entity), static_cast<std::int64_t>(weight)));
}

TBatchChildCount::TBatchChildCount(TVorDefineCountImpl* define, TVorEntityInternalVbfx* parent,
                                   TVorEntityInternalVbfx* child, std::int64_t weight)
    : define_(define), parent_(parent), child_(child), weight_(weight) {
  // The column has no codes of its own: every count is valid, as the define's state is.
  counts_ = std::make_unique<TVorVariableVbfx<std::int64_t>>(parent);
  counts_->setName(define->name());
  counts_->setType(VAR_TYPE_INTEGER);
  const std::int64_t rows = parent->population();
  counts_->readFrom([child, rows, weight] { return std::make_shared<Reader>(child, rows, weight); });
  counts_->open();
  column_.variable = define;
  column_.integer = counts_.get();
}

TBatchChildCount::~TBatchChildCount() = default;

void TBatchChildCount::place() {
  const std::int64_t row = parent_->currentRecord();
  if (row < counts_->row()) counts_->open();
  if (row > counts_->row()) counts_->pass(row - counts_->row());
}

std::int64_t TBatchChildCount::fit(std::int64_t n, std::int64_t limit) const {
  // Parent records and their children both count; more records never take fewer. None when the
  // first does not fit: the machine runs it, reporting at the record where the limit falls.
  const std::int64_t row = parent_->currentRecord();
  const std::int64_t first = child_->pointerStart(row);
  const auto records = [&](std::int64_t k) { return k + child_->pointerStart(row + k) - first; };
  if (records(n) <= limit) return n;
  std::int64_t low = 0;
  std::int64_t high = n;
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    if (records(middle) <= limit) low = middle;
    else high = middle;
  }
  return low;
}

std::int64_t TBatchChildCount::finish(std::int64_t n) {
  // The parent stands on its last record of the step (1-based); its children's pointers.
  const std::int64_t last = parent_->currentRecord();
  const std::int64_t children = child_->pointerStart(last) - child_->pointerStart(last - n);
  const std::int64_t own = child_->pointerStart(last) - child_->pointerStart(last - 1);
  define_->resetDefine();
  define_->currentValue = static_cast<double>(own * weight_);
  define_->counted = own > 0 && weight_ != 0;
  // The child's loop ended with a read past its last record.
  child_->positionOnParent(parent_);
  child_->advance(child_->recordsLeft() + 1);
  return children;
}

}  // namespace vor
