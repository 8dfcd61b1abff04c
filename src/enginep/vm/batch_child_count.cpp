#include "vm/batch_child_count.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <future>
#include <typeinfo>
#include <variant>
#include <vector>

#include "foundation/worker_pool.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/variable_vbfx.h"
#include "vm/aggregate_kinds.h"
#include "vm/batch_sum.h"
#include "vm/batch_tally.h"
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

// The child values a part reads from its cursor at once.
constexpr std::int64_t kSumRead = 16384;
// With workers, the parts of parent records summed ahead at once per cursor.
constexpr std::int64_t kSumAhead = 1;
constexpr std::int64_t kDefaultSumPart = 65536;
// The cursors summing at most: each holds pages and buffers of its own, and more of them gain
// little.
constexpr std::size_t kSumCursors = 8;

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

// The sums of the parent's records from its first on: per record its children's valid values, each
// times the weight, added in record order from 0. The column's own reader cuts a batch into parts
// of whole parent records summed ahead on the workers, each worker reading with a cursor of its own
// over the source: every sum is the same additions whoever adds it. A reader shared for another
// thread sums alone.
template <typename V>
class TBatchChildCount::SumReader : public pq::DoubleReader {
 public:
  struct Source {
    const TVorEntityInternalVbfx* child = nullptr;
    TVorVariableVbfx<V>* column = nullptr;
    std::int64_t rows = 0;
    double weight = 1;
    bool real = false;
    std::optional<V> missing, notapp;
    // The parent records of a part: those of a range.
    std::int64_t part = 1;
  };
  // Made on the thread that opened the source, which its cursors are made on.
  SumReader(const Source& source, std::size_t parts) : source_(source) {
    for (std::size_t k = 0; k < std::max<std::size_t>(parts, 1); ++k) cursors_.push_back(source.column->cursor());
    held_.resize(cursors_.size());
  }

  const pq::ColumnDescriptor* descr() const override { return nullptr; }
  pq::Type::type type() const override { return pq::Type::DOUBLE; }
  bool HasNext() override { return row_ < source_.rows; }
  int64_t ReadBatch(int64_t batch_size, int16_t* def_levels, int16_t* rep_levels, double* values,
                    int64_t* values_read) override {
    const std::int64_t n = std::clamp<std::int64_t>(source_.rows - row_, 0, batch_size);
    if (cursors_.size() <= 1) {
      sum(0, row_, n, values);
    } else {
      // The rows only go forward: a batch past the sums ahead starts the next sums ahead, but for
      // a few values (the last one of a pass, say), summed here.
      for (std::int64_t done = 0; done < n;) {
        const std::int64_t at = row_ + done;
        if ((at < aheadStart_ || at >= aheadEnd_) && n - done < source_.part) {
          sum(0, at, n - done, values + done);
          break;
        }
        if (at < aheadStart_ || at >= aheadEnd_) sumAhead(at);
        const std::int64_t take = std::min(n - done, aheadEnd_ - at);
        std::copy_n(ahead_.data() + (at - aheadStart_), take, values + done);
        done += take;
      }
    }
    for (std::int64_t i = 0; i < n; ++i) {
      if (def_levels != nullptr) def_levels[i] = 0;
      if (rep_levels != nullptr) rep_levels[i] = 0;
    }
    row_ += n;
    *values_read = n;
    return n;
  }
  int64_t Skip(int64_t num_values) override {
    const std::int64_t n = std::clamp<std::int64_t>(source_.rows - row_, 0, num_values);
    row_ += n;
    return n;
  }
  int64_t SkipUnread(int64_t num_values) override { return Skip(num_values); }
  std::shared_ptr<pq::DoubleReader> Share() override { return std::make_shared<SumReader>(source_, 1); }

 private:
  // Sums the parent records from row `from` on, a few parts for each cursor, into ahead_: each
  // cursor's thread takes the next part not yet taken, so that its parts come in row order.
  void sumAhead(std::int64_t from) {
    const auto threads = static_cast<std::int64_t>(cursors_.size());
    const std::int64_t part = source_.part;
    const std::int64_t span = std::min(source_.rows - from, threads * kSumAhead * part);
    ahead_.resize(static_cast<std::size_t>(std::max<std::int64_t>(span, 0)));
    aheadStart_ = from;
    aheadEnd_ = from + span;
    const std::int64_t parts = (span + part - 1) / part;
    std::atomic<std::int64_t> next{0};
    const auto work = [this, &next, parts, part, span, from](std::size_t k) {
      for (std::int64_t taken = next++; taken < parts; taken = next++) {
        const std::int64_t at = taken * part;
        sum(k, from + at, std::min(part, span - at), ahead_.data() + at);
      }
    };
    const std::shared_ptr<col::WorkerPool> pool = workerPool();
    std::vector<std::future<void>> helpers;
    for (std::size_t k = 1; k < cursors_.size() && static_cast<std::int64_t>(k) < parts; ++k) {
      helpers.push_back(pool->submit([&work, k] { work(k); }));
    }
    // Every helper ends before a failure is passed on: their cursors and the sums are this
    // reader's.
    std::exception_ptr failure;
    try {
      work(0);
    } catch (...) {
      failure = std::current_exception();
      next = parts;
    }
    for (std::future<void>& helper : helpers) {
      try {
        helper.get();
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
    if (failure) {
      aheadStart_ = aheadEnd_ = 0;
      std::rethrow_exception(failure);
    }
  }

  // The sums of parent records [from, from + n) into out, their children read with cursor k.
  void sum(std::size_t k, std::int64_t from, std::int64_t n, double* out) {
    if (n <= 0) return;
    const Source& s = source_;
    if (s.weight == 0) {
      // A weight of 0 adds nothing.
      std::fill(out, out + n, 0.0);
      return;
    }
    const std::int64_t first = s.child->pointerStart(from);
    const std::int64_t last = s.child->pointerStart(from + n);
    std::vector<V>& held = held_[k];
    held.resize(static_cast<std::size_t>(kSumRead));
    std::int64_t heldStart = first;
    std::int64_t heldEnd = first;
    std::int64_t start = first;
    for (std::int64_t i = 0; i < n; ++i) {
      const std::int64_t end = s.child->pointerStart(from + i + 1);
      double total = 0.0;
      for (std::int64_t c = start; c < end; ++c) {
        if (c >= heldEnd) {
          const std::int64_t count = std::min<std::int64_t>(kSumRead, last - c);
          cursors_[k]->read(c, count, held.data());
          heldStart = c;
          heldEnd = c + count;
        }
        const V v = held[static_cast<std::size_t>(c - heldStart)];
        if (columnState(v, s.missing, s.notapp) != VAR_STATE_REGULAR) continue;
        total += batchSummand(v, s.real) * s.weight;
      }
      out[i] = total;
      start = end;
    }
  }

  Source source_;
  std::vector<std::unique_ptr<typename TVorVariableVbfx<V>::Cursor>> cursors_;
  // Per cursor the child values it read last.
  std::vector<std::vector<V>> held_;
  std::int64_t row_ = 0;
  // With workers, the sums of rows [aheadStart_, aheadEnd_).
  std::vector<double> ahead_;
  std::int64_t aheadStart_ = 0;
  std::int64_t aheadEnd_ = 0;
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

TVorDefineSumImpl* TBatchChildCount::fitsSum(TVorVariable* word) {
  if (word == nullptr || typeid(*word) != typeid(TVorDefineSumImpl)) return nullptr;
  auto* sum = dynamic_cast<TVorDefineSumImpl*>(word);
  // A default stands for a parent without values summed, and a weight of its own reads the child.
  if (sum->defaultValue.has_value()) return nullptr;
  if (sum->weight.has_value() && !std::holds_alternative<double>(*sum->weight)) return nullptr;
  return sum;
}

std::unique_ptr<TBatchChildCount> TBatchChildCount::parseSum(const std::int64_t* code, std::size_t size,
                                                             std::size_t& p, TVorEntityInternalVbfx* parent,
                                                             TVorDefineSumImpl* sum) {
  // INIT_ENT_LOOP parent child, READ_NEXT_ENTALL child past the loop, READ_VAR v, JMP_ON_INVALID v
  // past the compute, COMPUTE_DEFINE d, JMP back to the read.
  if (p + 15 >= size || code[p] != INIT_ENT_LOOP || code[p + 3] != READ_NEXT_ENTALL || code[p + 6] != READ_VAR ||
      code[p + 8] != JMP_ON_INVALID || code[p + 11] != COMPUTE_DEFINE || code[p + 13] != JMP) {
    return nullptr;
  }
  const std::int64_t child = code[p + 2];
  if (object<TVorVariable>(code[p + 12]) != sum || object<TVorEntity>(code[p + 1]) != parent ||
      code[p + 4] != child || code[p + 5] != static_cast<std::int64_t>(p + 15) ||
      code[p + 7] != code[p + 9] || code[p + 10] != static_cast<std::int64_t>(p + 13) ||
      code[p + 14] != static_cast<std::int64_t>(p + 3) || object<TVorVariable>(code[p + 7]) != sum->source) {
    return nullptr;
  }
  auto* entity = object<TVorEntity>(child);
  if (entity == nullptr || typeid(*entity) != typeid(TVorEntityInternalVbfx) || entity->parent() != parent ||
      !dynamic_cast<TVorEntityInternalVbfx*>(entity)->isReading()) {
    return nullptr;
  }
  auto source = batchColumnOf(sum->source);
  if (!source || source->boolean != nullptr || source->variable->entity() != entity) return nullptr;
  p += 13;
  return std::unique_ptr<TBatchChildCount>(
      new TBatchChildCount(sum, parent, dynamic_cast<TVorEntityInternalVbfx*>(entity), *source));
}

TBatchChildCount::TBatchChildCount(TVorDefineSumImpl* define, TVorEntityInternalVbfx* parent,
                                   TVorEntityInternalVbfx* child, const TBatchColumn& source)
    : define_(define), sum_(define), parent_(parent), child_(child), source_(source) {
  // The column has no codes of its own: every sum is valid, as the define's state is.
  sumsColumn_ = std::make_unique<TVorVariableVbfx<double>>(parent);
  sumsColumn_->setName(define->name());
  sumsColumn_->setType(VAR_TYPE_REAL);
  openSums();
  column_.variable = define;
  column_.real = sumsColumn_.get();
}

void TBatchChildCount::openSums() {
  const std::int64_t rows = parent_->population();
  const double weight = sum_->weightValue();
  const bool real = source_.variable->type() == VAR_TYPE_REAL;
  const std::size_t parts = std::min<std::size_t>(workerPool()->size(), kSumCursors);
  // Ranges switched off still sum in parts of the default size.
  const std::int64_t part = batchRange() > 0 ? batchRange() : kDefaultSumPart;
  const TVorEntityInternalVbfx* child = child_;
  if (source_.integer != nullptr) {
    SumReader<std::int64_t>::Source from{child, source_.integer, rows, weight, real, source_.integer->missingCode(),
                                         source_.integer->notappCode(), part};
    integerMissing_ = from.missing;
    integerNotapp_ = from.notapp;
    sumsColumn_->readFrom([from, parts] { return std::make_shared<SumReader<std::int64_t>>(from, parts); });
  } else {
    SumReader<double>::Source from{child, source_.real, rows, weight, real, source_.real->missingCode(),
                                   source_.real->notappCode(), part};
    realMissing_ = from.missing;
    realNotapp_ = from.notapp;
    sumsColumn_->readFrom([from, parts] { return std::make_shared<SumReader<double>>(from, parts); });
  }
  sumsColumn_->open();
}

TBatchChildCount::TBatchChildCount(TVorDefineCountImpl* define, TVorEntityInternalVbfx* parent,
                                   TVorEntityInternalVbfx* child, std::int64_t weight)
    : define_(define), count_(define), parent_(parent), child_(child), weight_(weight) {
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
  if (sum_ != nullptr) {
    // Sums read with other codes of the source, or before the row, are read again.
    const bool same = source_.integer != nullptr ? source_.integer->missingCode() == integerMissing_ &&
                                                       source_.integer->notappCode() == integerNotapp_
                                                 : source_.real->missingCode() == realMissing_ &&
                                                       source_.real->notappCode() == realNotapp_;
    if (!same || row < sumsColumn_->row()) openSums();
    if (row > sumsColumn_->row()) sumsColumn_->pass(row - sumsColumn_->row());
    return;
  }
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
  if (sum_ != nullptr) {
    // The sum of the last record, which its column stands on; without a default nothing reads
    // whether it summed anything. The source's column passes the children the block would read.
    sumsColumn_->settle();
    sum_->currentValue = sumsColumn_->asReal();
    if (source_.integer != nullptr) source_.integer->pass(children);
    else source_.real->pass(children);
    // After the last parent record the source holds the last child's value, as read by the block.
    if (parent_->recordsLeft() == 0) {
      if (source_.integer != nullptr) source_.integer->settle();
      else source_.real->settle();
    }
  } else {
    count_->currentValue = static_cast<double>(own * weight_);
    count_->counted = own > 0 && weight_ != 0;
  }
  // The child's loop ended with a read past its last record.
  child_->positionOnParent(parent_);
  child_->advance(child_->recordsLeft() + 1);
  return children;
}

}  // namespace vor
