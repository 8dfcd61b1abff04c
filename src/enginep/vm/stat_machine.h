// The machine's state and the helpers its handlers use: the operand stack and its cells, the casts
// of the operands, table arithmetic and the opening of columns.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "foundation/pass_threads.h"
#include "foundation/worker_pool.h"
#include "output/distribution.h"
#include "output/output_internal.h"
#include "storage/variable_vbfx.h"
#include "vm/batch_tally.h"
#include "vm/instructions.h"
#include "vm/stat_process.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

// The handlers' file is the only one to include this: the machine stays local to it, in an
// anonymous namespace, so that its helpers inline into the handlers as they always have.
namespace {

constexpr std::size_t kStackCells = 1024;
constexpr std::size_t kReturnCells = 128;
constexpr std::size_t kTextBytes = 512;

enum eCellTag : std::int32_t { CELL_NUMBER = 0, CELL_TEXT = 1, CELL_OUTPUT = 2 };

struct TStackCell {
  std::int32_t tag = CELL_NUMBER;
  union {
    double number;
    char text[kTextBytes];
    TVorOutputInternal* output;
  };
};

// Reals become integers by truncation; NaN, an infinity or a value beyond 64 bits has no integer.
std::optional<std::int64_t> integerOf(double value) {
  constexpr double limit = 9223372036854775808.0;  // 2^63
  const double t = std::trunc(value);
  if (!(t >= -limit && t < limit)) return std::nullopt;
  return static_cast<std::int64_t>(t);
}

bool truthOf(double value) { return value != 0.0; }

// Process-wide name counters of table-arithmetic results; sessions may run on several threads.
std::atomic<std::uint64_t> tabopScalarCounter{0};
std::atomic<std::uint64_t> tabopVectorCounter{0};
std::atomic<std::uint64_t> tabopAbsCounter{0};

bool holdsSpecialKey(const TVorCellKey& key) {
  for (const auto& part : key) {
    const auto* text = std::get_if<std::string>(&part);
    if (text != nullptr && (*text == TVorDistribution::kTot || *text == TVorDistribution::kNa || *text == TVorDistribution::kMv)) {
      return true;
    }
  }
  return false;
}

// A result of table arithmetic: a deep copy of the source's tree under a new intermediate output.
std::unique_ptr<TVorOutputInternal> tabopResult(TVorOutputInternal* source, const std::string& name,
                                                bool tabopMethod) {
  std::unique_ptr<TVorOutputInternal> result(source->clone());
  result->setName(name);
  result->intermediate = true;
  result->setType(OUTPUT_TYPE_TABOP);
  if (tabopMethod) {
    result->setMethod(TABLE_METHOD_TABOP);
  } else {
    result->setMethod(TVorOutputInternal(source->dictionary()).method());
  }
  result->setDimension(source->dimension());
  return result;
}

void forEachCounter(TVorOutputInternal* output, const TVorDistribution::CellFunction& fn) {
  if (output->distribution() != nullptr) output->distribution()->forEachCell(fn);
}

// The operand helpers run several times per record: they must not cost a call each.
#define VOR_HOT [[gnu::always_inline]] inline

template <typename T>
T* object(std::int64_t word) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(word));
}

// The run's whole state; one instance per run, its cells one heap block.
class TMachine {
 public:
  TMachine(TVorStatProcess& process, const std::int64_t* code, std::size_t size, std::vector<TSymbolData>* symbols)
      : process_(process),
        code_(code),
        size_(size),
        symbols_(symbols),
        cells_(new TStackCell[kStackCells]),
        casts_(size, nullptr),
        defineCasts_(size, nullptr),
        batches_(code, size, symbols) {
    std::memset(static_cast<void*>(cells_.get()), 0, sizeof(TStackCell) * kStackCells);
  }

  // Returns true when the run was cancelled.
  bool execute();
  void closeEverything() noexcept;

 private:
  [[noreturn]] void ranPastEnd() const {
    throw vor::exception(fmt::format("The program ran past its end at address {}", pc_));
  }
  [[noreturn]] void infiniteLoop(std::int64_t op) const {
    throw vor::exception(fmt::format(
        "[VM error] Infinite loop detected at address {:#04x} ({}), instruction {}. Program terminated!", pc_, pc_,
        vor::instruction(op).name));
  }
  [[noreturn]] void fault(const std::string& what) const {
    throw vor::exception(fmt::format("{} at address {} ({})", what, pc_, vor::instruction(code_[pc_]).name));
  }
  VOR_HOT std::int64_t operand(std::size_t k) const {
    if (pc_ + k >= size_) fault("Operand beyond the end of the code");
    return code_[pc_ + k];
  }
  TStackCell& push() {
    if (top_ + 1 >= static_cast<std::int64_t>(kStackCells)) fault("Operand stack overflow");
    return cells_[static_cast<std::size_t>(++top_)];
  }
  TStackCell& at(std::int64_t depth) {
    if (top_ - depth < 0) fault("Operand stack underflow");
    return cells_[static_cast<std::size_t>(top_ - depth)];
  }
  double number(std::int64_t depth) {
    TStackCell& c = at(depth);
    if (c.tag != CELL_NUMBER) fault("A number was expected on the stack");
    return c.number;
  }
  const char* text(std::int64_t depth) {
    TStackCell& c = at(depth);
    if (c.tag != CELL_TEXT) fault("A text was expected on the stack");
    return c.text;
  }
  void pushNumber(double value) {
    TStackCell& c = push();
    c.tag = CELL_NUMBER;
    c.number = value;
  }
  void setText(TStackCell& c, std::string_view value, const std::string& source = {}) {
    if (value.size() >= kTextBytes) {
      fault(source.empty() ? fmt::format("A text of {} bytes exceeds {} bytes", value.size(), kTextBytes - 1)
                           : fmt::format("The text of {} of {} bytes exceeds {} bytes", source, value.size(),
                                         kTextBytes - 1));
    }
    c.tag = CELL_TEXT;
    std::memcpy(c.text, value.data(), value.size());
    c.text[value.size()] = '\0';
  }
  void pushText(std::string_view value, const std::string& source = {}) {
    if (value.size() >= kTextBytes) {
      fault(fmt::format("The text{} of {} bytes exceeds {} bytes", source.empty() ? "" : " of " + source,
                        value.size(), kTextBytes - 1));
    }
    setText(push(), value, source);
  }
  // Two numbers in, one number out: the lower cell gets the result.
  template <typename F>
  void binary(F f) {
    const double right = number(0);
    const double left = number(1);
    --top_;
    cells_[static_cast<std::size_t>(top_)].number = f(left, right);
  }
  template <typename F>
  void unary(F f) {
    TStackCell& c = at(0);
    if (c.tag != CELL_NUMBER) fault("A number was expected on the stack");
    c.number = f(c.number);
  }
  TVorOutputInternal* outputOf(const TStackCell& c) {
    if (c.tag != CELL_OUTPUT || c.output == nullptr) fault("An output was expected on the stack");
    return c.output;
  }
  // Intermediate results live in the machine's temporaries until it ends.
  TVorOutputInternal* keep(std::unique_ptr<TVorOutputInternal> output) {
    std::shared_ptr<TVorOutputInternal> held(std::move(output));
    process_.temporaries.push_back(held);
    return held.get();
  }
  // Table arithmetic: numbers and tables in, one table out in the lower cell.
  template <typename F>
  void outputBinary(F f) {
    TStackCell& rightCell = at(0);
    TStackCell& leftCell = at(1);
    TVorOutputInternal* result = nullptr;
    if (leftCell.tag == CELL_NUMBER && rightCell.tag == CELL_NUMBER) {
      result = keep(std::unique_ptr<TVorOutputInternal>(
          TVorOutputInternal::makeScalarOutput(process_.dictionary, f(leftCell.number, rightCell.number))));
    } else if (leftCell.tag == CELL_NUMBER || rightCell.tag == CELL_NUMBER ||
               outputOf(rightCell)->dimension() == 0) {
      const bool tableLeft = leftCell.tag != CELL_NUMBER;
      TVorOutputInternal* table = outputOf(tableLeft ? leftCell : rightCell);
      double number = 0.0;
      if (leftCell.tag == CELL_NUMBER) number = leftCell.number;
      else if (rightCell.tag == CELL_NUMBER) number = rightCell.number;
      else number = outputOf(rightCell)->cellValueOrTotal({std::string(TVorDistribution::kTot)}).value();
      result = keep(tabopResult(table, fmt::format("$tabop_scalar{}", tabopScalarCounter++), true));
      forEachCounter(result, [&](const TVorCellKey&, TVorCntSum* cell, bool) {
        cell->setValue(tableLeft ? f(cell->value(), number) : f(number, cell->value()));
      });
    } else {
      TVorOutputInternal* right = outputOf(rightCell);
      result = keep(tabopResult(outputOf(leftCell), fmt::format("$tabop_vector{}", tabopVectorCounter++), true));
      forEachCounter(result, [&](const TVorCellKey& key, TVorCntSum* cell, bool) {
        const std::optional<double> other = holdsSpecialKey(key) ? right->cellValueOrTotal(key) : right->cellValue(key);
        if (other.has_value()) cell->setValue(f(cell->value(), *other));
      });
    }
    --top_;
    TStackCell& c = cells_[static_cast<std::size_t>(top_)];
    c.tag = CELL_OUTPUT;
    c.output = result;
  }
  template <typename F>
  std::unique_ptr<TVorOutputInternal> outputUnary(TVorOutputInternal* source, F f) {
    auto result = tabopResult(source, fmt::format("$tabop_vector{}", tabopAbsCounter++), false);
    forEachCounter(result.get(), [&](const TVorCellKey&, TVorCntSum* cell, bool) { cell->setValue(f(cell->value())); });
    return result;
  }
  template <typename F>
  void unaryText(F f) {
    std::string value = text(0);
    f(value);
    setText(at(0), value);
  }
  // The casts of variable and define operands are kept per code word: a cast across the engine's
  // class hierarchy compares type names, and these operands are read at every record.
  VOR_HOT TVorVariableInternal* variable(std::size_t k) {
    const std::int64_t word = operand(k);
    void*& cached = casts_[pc_ + k];
    if (cached != nullptr) return static_cast<TVorVariableInternal*>(cached);
    auto* v = dynamic_cast<TVorVariableInternal*>(object<TVorVariable>(word));
    if (v == nullptr) fault("A variable operand was expected");
    cached = v;
    return v;
  }
  VOR_HOT TVorEntity* entity(std::size_t k) {
    auto* e = object<TVorEntity>(operand(k));
    if (e == nullptr) fault("An entity operand was expected");
    return e;
  }
  VOR_HOT TVorDefine* define(std::size_t k) {
    const std::int64_t word = operand(k);
    void*& cached = defineCasts_[pc_ + k];
    if (cached != nullptr) return static_cast<TVorDefine*>(cached);
    auto* d = dynamic_cast<TVorDefine*>(object<TVorVariable>(word));
    if (d == nullptr) fault("A define operand was expected");
    cached = d;
    return d;
  }
  // An entity operand as the engine's own entity class; null for another kind.
  VOR_HOT TVorEntityInternal* entityInternal(std::size_t k) {
    TVorEntity* e = entity(k);
    void*& cached = casts_[pc_ + k];
    if (cached != nullptr) return static_cast<TVorEntityInternal*>(cached);
    auto* internal = dynamic_cast<TVorEntityInternal*>(e);
    cached = internal;
    return internal;
  }
  VOR_HOT std::size_t target(std::size_t k) {
    const std::int64_t t = operand(k);
    if (t < 0 || static_cast<std::size_t>(t) >= size_) fault(fmt::format("Jump target {} outside the code", t));
    return static_cast<std::size_t>(t);
  }
  void openEntity(TVorEntity* e) {
    e->open();
    openedEntities_.push_back(e);
  }
  // Opens the columns of the run of OPEN_VAR_FILE instructions at pc_ and answers the address
  // after it. An open decodes the column's first values: the numeric columns of the engine's
  // files whose entity's loops take more than one thread (loopThreads) but the first are claimed
  // in order by workers, as many as the largest of those loops takes less this thread, while this
  // thread opens the first and the others, and those no worker has taken when it comes to them; a
  // run with fewer than two such columns starts no worker.
  // The failure is that of the first column in the program's order; every column opened is one
  // the program closes.
  std::size_t openColumns() {
    std::vector<TVorVariableInternal*> columns;
    std::size_t at = pc_;
    const std::size_t start = pc_;
    for (; at + 1 < size_ && code_[at] == OPEN_VAR_FILE; at += 2) {
      pc_ = at;
      columns.push_back(variable(1));
    }
    pc_ = start;
    // Of an entity long enough for its loops to take workers: a short column's open is over
    // before a worker would have started, and so are the workers' threads.
    const auto threadsOf = [](TVorVariableInternal* v) -> std::size_t {
      const auto& type = typeid(*v);
      if (type != typeid(TVorVariableVbfx<std::int64_t>) && type != typeid(TVorVariableVbfx<double>) &&
          type != typeid(TVorVariableVbfx<bool>)) {
        return 1;
      }
      TVorEntity* entity = v->entity();
      return entity != nullptr ? vor::loopThreads(entity->recordCount(false)) : 1;
    };
    std::vector<std::size_t> apart;
    std::size_t threads = 1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::size_t t = threadsOf(columns[i]);
      if (t <= 1) continue;
      apart.push_back(i);
      threads = std::max(threads, t);
    }
    // A column named twice opens twice, one open after the other.
    const std::set<TVorVariableInternal*> distinct(columns.begin(), columns.end());
    if (apart.size() < 2 || distinct.size() != columns.size()) apart.clear();
    // The first of them is this thread's own.
    if (!apart.empty()) apart.erase(apart.begin());
    // Per column whether a worker or this thread has taken it, and a worker's open's end.
    struct Opens {
      std::vector<TVorVariableInternal*> columns;
      std::vector<std::size_t> apart;
      std::vector<std::atomic<bool>> taken;
      std::vector<std::promise<void>> opened;
    };
    auto opens = std::make_shared<Opens>();
    opens->columns = columns;
    opens->apart = apart;
    opens->taken = std::vector<std::atomic<bool>>(columns.size());
    opens->opened.resize(columns.size());
    std::vector<std::future<void>> opening(columns.size());
    for (const std::size_t i : apart) opening[i] = opens->opened[i].get_future();
    const std::size_t workers = std::min(apart.size(), threads - 1);
    if (workers > 0) {
      const std::shared_ptr<vor::col::WorkerPool> pool = vor::workerPool();
      for (std::size_t w = 0; w < workers; ++w) {
        pool->post([opens] {
          for (const std::size_t i : opens->apart) {
            if (opens->taken[i].exchange(true)) continue;
            try {
              opens->columns[i]->open();
              opens->opened[i].set_value();
            } catch (...) {
              opens->opened[i].set_exception(std::current_exception());
            }
          }
        });
      }
    }
    std::exception_ptr failure;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      try {
        if (opening[i].valid() && opens->taken[i].exchange(true)) opening[i].get();
        else if (!failure) columns[i]->open();
        else continue;
        openedColumns_.push_back(columns[i]);
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
    if (failure) std::rethrow_exception(failure);
    return at;
  }
  void closeEntity(TVorEntity* e) {
    auto it = std::find(openedEntities_.rbegin(), openedEntities_.rend(), e);
    if (it != openedEntities_.rend()) openedEntities_.erase(std::next(it).base());
    e->close();
  }
  void initMainLoop();
  bool readNext();
  void storeVariable(TVorVariableInternal* v);
  void loadVariable(TVorVariableInternal* v);

  TVorStatProcess& process_;
  const std::int64_t* code_;
  std::size_t size_;
  std::vector<TSymbolData>* symbols_;
  std::unique_ptr<TStackCell[]> cells_;
  // Per code word: the operand's cast as a variable or an entity, or as a define (null until
  // first used).
  std::vector<void*> casts_;
  std::vector<void*> defineCasts_;
  vor::TBatchTally batches_;
  std::int64_t top_ = -1;
  std::size_t returns_[kReturnCells] = {};
  std::size_t returnCount_ = 0;
  std::size_t pc_ = 0;
  // What the program opened, closed again on a fault or a cancel.
  std::vector<TVorEntity*> openedEntities_;
  std::vector<TVorVariableInternal*> openedColumns_;
  std::vector<TVorDefine*> initDefines_;

  // Progress.
  std::int64_t rawTotal_ = 0;
  std::int64_t total_ = 1;
  double percentPerRecord_ = 100.0;
  std::int64_t counter_ = 0;
  std::int64_t recordStep_ = 0;
  std::int64_t threshold_ = 0;
  bool firstReport_ = true;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace
