#include "vm/batch_child_count.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <typeinfo>
#include <variant>
#include <vector>

#include "foundation/pass_threads.h"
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
constexpr std::int64_t kDefaultSumPart = 65536;
// The first of the parts summed ahead is this much smaller than the others, each next one twice
// the one before.
constexpr std::int64_t kFirstParts = 16;
// The lanes summing at most: each cursor holds pages and buffers of its own, and more of them
// gain little.
constexpr std::size_t kSumCursors = 8;
// The progress steps ahead whose pages are read ahead for the machine: a step of the loop can take
// less time than a worker takes to start and decode a page.
constexpr std::size_t kHandsAhead = 4;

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
    const auto starts = child_->pointerStarts(row_ + n);
    std::int64_t start = starts[row_];
    for (std::int64_t i = 0; i < n; ++i) {
      const std::int64_t end = starts[row_ + i + 1];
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
// times the weight, added in record order from 0. With workers, the column's own reader cuts the
// rows into parts of whole parent records summed ahead on the workers, each part on one of a few
// lanes with a cursor of its own over the source: as the reader moves past a part, its lane takes
// the part after the last one handed out, so that the workers stay that many parts ahead of the
// program's thread, which sums a part itself only when no worker has taken it yet. Every sum is the
// same additions whoever adds it. A reader shared for another thread sums alone.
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
  SumReader(const Source& source, std::size_t lanes) : source_(source), own_(source.column->cursor()) {
    if (lanes <= 1) return;
    lanes_ = std::make_shared<Lanes>();
    lanes_->source = source;
    for (std::size_t k = 0; k < lanes; ++k) {
      lanes_->cursors.push_back(source.column->cursor());
      free_.push_back(lanes - 1 - k);
    }
    lanes_->held.resize(lanes);
  }
  ~SumReader() override {
    if (!lanes_) return;
    // No worker touches a lane's cursor once its part is done or taken back; the cursors go here.
    for (const std::shared_ptr<Part>& part : queue_) retire(*part);
    lanes_->cursors.clear();
  }
  SumReader(const SumReader&) = delete;
  SumReader& operator=(const SumReader&) = delete;

  const pq::ColumnDescriptor* descr() const override { return nullptr; }
  pq::Type::type type() const override { return pq::Type::DOUBLE; }
  bool HasNext() override { return row_ < source_.rows; }
  int64_t ReadBatch(int64_t batch_size, int16_t* def_levels, int16_t* rep_levels, double* values,
                    int64_t* values_read) override {
    const std::int64_t n = std::clamp<std::int64_t>(source_.rows - row_, 0, batch_size);
    if (!lanes_) {
      sum(source_, *own_, held_, row_, n, values);
    } else {
      for (std::int64_t done = 0; done < n;) {
        const std::int64_t at = row_ + done;
        // The parts the rows have gone past free their lanes for the next parts.
        while (!queue_.empty() && queue_.front()->from + queue_.front()->count <= at) {
          Part& passed = *queue_.front();
          retire(passed);
          free_.push_back(passed.lane);
          // No worker reads a part's sums once it is done: the room goes to the next part.
          spare_.push_back(std::move(passed.sums));
          queue_.pop_front();
        }
        // The rows only go forward: past the parts handed out, a batch starts them again from its
        // first row, but for a few values (the last one of a pass, say), summed here.
        if (queue_.empty()) {
          if (n - done < source_.part) {
            sum(source_, *own_, held_, at, n - done, values + done);
            break;
          }
          // The first part is this thread's own, and the parts grow from a small one, so that the
          // sums come before the workers have woken and read their first pages.
          next_ = at;
          size_ = std::max<std::int64_t>(source_.part / kFirstParts, 1);
          handOut(free_.back(), false);
          free_.pop_back();
        }
        while (!free_.empty() && next_ < source_.rows) {
          handOut(free_.back(), true);
          free_.pop_back();
        }
        Part& part = *queue_.front();
        await(part);
        if (part.failure) std::rethrow_exception(part.failure);
        const std::int64_t take = std::min(n - done, part.from + part.count - at);
        std::copy_n(part.sums.data() + (at - part.from), take, values + done);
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
  using Cursor = typename TVorVariableVbfx<V>::Cursor;
  // A part of parent records, summed on a lane by whoever takes it first.
  enum : int { kQueued, kTaken, kDone };
  struct Part {
    std::int64_t from = 0;
    std::int64_t count = 0;
    std::size_t lane = 0;
    std::vector<double> sums;
    std::atomic<int> state{kQueued};
    std::exception_ptr failure;
  };
  struct Lanes {
    Source source;
    std::vector<std::unique_ptr<Cursor>> cursors;
    // Per lane the child values its cursor read last.
    std::vector<std::vector<V>> held;
    std::mutex mutex;
    std::condition_variable done;
  };

  static bool take(Part& part) {
    int queued = kQueued;
    return part.state.compare_exchange_strong(queued, kTaken);
  }
  static void run(Lanes& lanes, Part& part) {
    try {
      sum(lanes.source, *lanes.cursors[part.lane], lanes.held[part.lane], part.from, part.count, part.sums.data());
    } catch (...) {
      part.failure = std::current_exception();
    }
    {
      const std::lock_guard lock(lanes.mutex);
      part.state = kDone;
    }
    lanes.done.notify_all();
  }

  // Hands the part after the last one handed out to a worker (or, unposted, to this thread), on the
  // lane.
  void handOut(std::size_t lane, bool post) {
    auto part = std::make_shared<Part>();
    part->from = next_;
    part->count = std::min(size_, source_.rows - next_);
    size_ = std::min(2 * size_, source_.part);
    part->lane = lane;
    if (!spare_.empty()) {
      part->sums = std::move(spare_.back());
      spare_.pop_back();
    }
    part->sums.resize(static_cast<std::size_t>(part->count));
    next_ += part->count;
    queue_.push_back(part);
    if (!post) return;
    workerPool()->post([lanes = lanes_, part] {
      if (take(*part)) run(*lanes, *part);
    });
  }
  // The part summed: here when no worker has taken it yet.
  void await(Part& part) {
    if (take(part)) {
      run(*lanes_, part);
      return;
    }
    std::unique_lock lock(lanes_->mutex);
    lanes_->done.wait(lock, [&part] { return part.state == kDone; });
  }
  // A part no longer read: taken back when no worker has taken it, else waited for.
  void retire(Part& part) {
    if (take(part)) {
      part.state = kDone;
      return;
    }
    std::unique_lock lock(lanes_->mutex);
    lanes_->done.wait(lock, [&part] { return part.state == kDone; });
  }

  // The sums of parent records [from, from + n) into out, their children read with the cursor.
  static void sum(const Source& s, Cursor& cursor, std::vector<V>& held, std::int64_t from, std::int64_t n,
                  double* out) {
    if (n <= 0) return;
    if (s.weight == 0) {
      // A weight of 0 adds nothing.
      std::fill(out, out + n, 0.0);
      return;
    }
    const auto starts = s.child->pointerStarts(from + n);
    const std::int64_t first = starts[from];
    const std::int64_t last = starts[from + n];
    held.resize(static_cast<std::size_t>(kSumRead));
    std::int64_t heldStart = first;
    std::int64_t heldEnd = first;
    std::int64_t start = first;
    for (std::int64_t i = 0; i < n; ++i) {
      const std::int64_t end = starts[from + i + 1];
      double total = 0.0;
      for (std::int64_t c = start; c < end; ++c) {
        if (c >= heldEnd) {
          const std::int64_t count = std::min<std::int64_t>(kSumRead, last - c);
          cursor.read(c, count, held.data());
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
  // The cursor of the sums read here, and the child values it read last.
  std::unique_ptr<Cursor> own_;
  std::vector<V> held_;
  std::int64_t row_ = 0;
  // With workers: the lanes, the parts handed out in row order, the lanes free for the next ones
  // and the row after the last one.
  std::shared_ptr<Lanes> lanes_;
  std::deque<std::shared_ptr<Part>> queue_;
  std::vector<std::size_t> free_;
  std::int64_t next_ = 0;
  // The size of the next part handed out, and the room of the sums of parts passed.
  std::int64_t size_ = 1;
  std::vector<std::vector<double>> spare_;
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
  // Ranges switched off still sum in parts of the default size.
  const std::int64_t part = batchRange() > 0 ? batchRange() : kDefaultSumPart;
  // Each parent's sum is the same whoever adds it.
  const std::size_t parts = sumLanes();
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

// Cursors over the source that stand in the pages the machine's own reader of the source comes to
// at a parent record it runs itself: the page of the child value before its first child, which
// the reader takes as the last one passed, and that of the last value it then buffers. While
// they stand there, the reader takes those pages as they decoded them. The cursors only go
// forward, from one such record to a later one.
struct TBatchChildCount::HandPages {
  std::unique_ptr<TVorVariableVbfx<std::int64_t>::Cursor> integers[2];
  std::unique_ptr<TVorVariableVbfx<double>::Cursor> reals[2];
  // The parent record whose children's pages they hold, and the last child row they read.
  std::int64_t hand = -1;
  std::int64_t last = -1;
  std::future<void> read;

  template <typename V>
  static void readAt(std::unique_ptr<typename TVorVariableVbfx<V>::Cursor> (&cursors)[2], std::int64_t first,
                     std::int64_t last) {
    V value{};
    cursors[0]->read(first, 1, &value);
    if (last >= cursors[0]->pageEnd()) cursors[1]->read(last, 1, &value);
  }
  bool reading() const {
    return read.valid() && read.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  }
  ~HandPages() {
    // A read that failed only held nothing: the machine's reader reads the pages itself.
    if (read.valid()) read.wait();
  }
};

void TBatchChildCount::place(std::int64_t limit) {
  const std::int64_t row = parent_->currentRecord();
  if (sum_ != nullptr) {
    // Sums read with other codes of the source, or before the row, are read again.
    const bool same = source_.integer != nullptr ? source_.integer->missingCode() == integerMissing_ &&
                                                       source_.integer->notappCode() == integerNotapp_
                                                 : source_.real->missingCode() == realMissing_ &&
                                                       source_.real->notappCode() == realNotapp_;
    if (!same || row < sumsColumn_->row()) openSums();
    if (row > sumsColumn_->row()) sumsColumn_->pass(row - sumsColumn_->row());
    holdHandPages(row, limit);
    return;
  }
  if (row < counts_->row()) counts_->open();
  if (row > counts_->row()) counts_->pass(row - counts_->row());
}

std::size_t TBatchChildCount::sumLanes() const {
  // The children summed are the pass's work, a range of them a share: a parent of few is summed on
  // this thread sooner than the workers' cursors and hand-overs would share it out.
  return std::min(loopThreads(child_->pointerStart(parent_->population())), kSumCursors);
}

void TBatchChildCount::holdHandPages(std::int64_t row, std::int64_t limit) {
  // A parent of few ranges is read sooner than the workers would read its pages ahead.
  if (sumLanes() <= 1) return;
  const std::shared_ptr<col::WorkerPool> pool = workerPool();
  // The records of the parent and its children before a parent record, and the one where the
  // limit falls: the next progress step. The steps after it come as many records later, about:
  // the records of other entities read between them are few.
  const auto before = [this](std::int64_t k) { return k + child_->pointerStart(k); };
  const std::int64_t at = before(row) + limit;
  if (at == handAt_) return;
  if (handAt_ >= 0 && at > handAt_) handStep_ = at - handAt_;
  handAt_ = at;
  const std::int64_t rows = parent_->population();
  const std::int64_t total = child_->pointerStart(rows);
  for (std::size_t ahead = 0; ahead < kHandsAhead && (ahead == 0 || handStep_ > 0); ++ahead) {
    const std::int64_t target = at + static_cast<std::int64_t>(ahead) * handStep_;
    if (target >= before(rows)) break;
    // The parent record whose own records hold the target.
    std::int64_t low = row;
    std::int64_t high = rows;
    while (high - low > 1) {
      const std::int64_t middle = low + (high - low) / 2;
      if (before(middle) <= target) low = middle;
      else high = middle;
    }
    const std::int64_t hand = low;
    const std::int64_t start = child_->pointerStart(hand);
    if (start == child_->pointerStart(hand + 1)) continue;
    if (std::any_of(hands_.begin(), hands_.end(), [hand](const auto& h) { return h->hand == hand; })) continue;
    // Cursors whose record the loop has passed take the next one; none are taken while they read.
    auto free = std::find_if(hands_.begin(), hands_.end(),
                             [row](const auto& h) { return h->hand < row && !h->reading(); });
    if (free == hands_.end() && hands_.size() < kHandsAhead) {
      hands_.push_back(std::make_unique<HandPages>());
      free = hands_.end() - 1;
    }
    if (free == hands_.end()) break;
    HandPages& pages = **free;
    const std::int64_t from = std::max<std::int64_t>(start - 1, 0);
    pages.hand = hand;
    if (source_.integer != nullptr) {
      const std::int64_t to = std::min(start + TVorVariableVbfx<std::int64_t>::kAfterPass, total) - 1;
      if (!pages.integers[0] || pages.last > from) {
        for (auto& cursor : pages.integers) cursor = source_.integer->cursor();
      }
      pages.last = to;
      pages.read = pool->submit([p = &pages, from, to] { HandPages::readAt<std::int64_t>(p->integers, from, to); });
    } else {
      const std::int64_t to = std::min(start + TVorVariableVbfx<double>::kAfterPass, total) - 1;
      if (!pages.reals[0] || pages.last > from) {
        for (auto& cursor : pages.reals) cursor = source_.real->cursor();
      }
      pages.last = to;
      pages.read = pool->submit([p = &pages, from, to] { HandPages::readAt<double>(p->reals, from, to); });
    }
  }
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
