#include "vm/batch_expression.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "storage/variable_vbfx.h"
#include "vm/batch_keys.h"
#include "vm/batch_loop.h"
#include "vm/define.h"
#include "vm/instructions.h"

namespace vor {

namespace {

template <typename T>
T* object(std::int64_t word) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(word));
}

// A step of an expression in whole numbers, its inputs read for the batch: what it loads onto the
// stack, or the operation and its second operand (read in place, or the stack's top).
enum class WholeLoad : std::uint8_t { None, Integers, Booleans, Value };
enum class WholeOp : std::uint8_t { Add, Subtract, Multiply, Negate };
struct WholeStep {
  WholeLoad load = WholeLoad::None;
  WholeOp op = WholeOp::Add;
  bool stacked = false;
  const std::int64_t* integers = nullptr;
  const bool* booleans = nullptr;
  std::int64_t value = 0;
};

// A skipped record takes the value of the record before it, the first one `carry`, in the missing
// state.
void carryOverSkipped(std::int64_t* values, std::uint8_t* states, const std::uint8_t* skipped, std::size_t count,
                      std::int64_t carry) {
  for (std::size_t i = 0; i < count; ++i) {
    if (skipped[i] != 0) {
      values[i] = carry;
      states[i] = 1;
    } else {
      carry = values[i];
    }
  }
}

// The integer a store keeps of a real: truncated, none beyond the 64-bit range or for NaN.
std::optional<std::int64_t> storedInteger(double value) {
  constexpr double limit = 9223372036854775808.0;  // 2^63
  const double t = std::trunc(value);
  if (!(t >= -limit && t < limit)) return std::nullopt;
  return static_cast<std::int64_t>(t);
}

// a[i] = a[i] op b[i] for a batch, b converted to a real as the machine loads it.
template <typename Op, typename T>
void binary(Op op, double* a, const T* b, std::size_t count) {
  const auto real = [](T v) {
    if constexpr (std::is_same_v<T, bool>) return v ? 1.0 : 0.0;
    else return static_cast<double>(v);
  };
  if (op == Op::Add) {
    for (std::size_t i = 0; i < count; ++i) a[i] = a[i] + real(b[i]);
  } else if (op == Op::Subtract) {
    for (std::size_t i = 0; i < count; ++i) a[i] = a[i] - real(b[i]);
  } else {
    for (std::size_t i = 0; i < count; ++i) a[i] = a[i] * real(b[i]);
  }
}

template <typename Op>
void binaryScalar(Op op, double* a, double b, std::size_t count) {
  if (op == Op::Add) {
    for (std::size_t i = 0; i < count; ++i) a[i] = a[i] + b;
  } else if (op == Op::Subtract) {
    for (std::size_t i = 0; i < count; ++i) a[i] = a[i] - b;
  } else {
    for (std::size_t i = 0; i < count; ++i) a[i] = a[i] * b;
  }
}

// The whole numbers a real holds exactly, and those whose products stay well within 64 bits.
constexpr std::int64_t kRealWhole = std::int64_t{1} << 53;
constexpr std::int64_t kWholeFactor = std::int64_t{1} << 31;

// Whether |v| exceeds the bound, without a branch: 1 when it does.
[[gnu::always_inline]] inline std::uint64_t beyond(std::int64_t v, std::int64_t bound) {
  return static_cast<std::uint64_t>(v) + static_cast<std::uint64_t>(bound) > 2 * static_cast<std::uint64_t>(bound);
}

// Whole arithmetic is done unsigned, so that what lies beyond wraps instead of overflowing: such a
// batch is computed again in reals.
[[gnu::always_inline]] inline std::int64_t wrapped(std::uint64_t v) { return static_cast<std::int64_t>(v); }

// a[i] = a[i] op b(i) in whole numbers; answers whether a result (or a factor) lies beyond what the
// reals would compute exactly.
template <typename B>
[[gnu::always_inline]] inline std::uint64_t wholeOp(WholeOp op, std::int64_t* a, const B& b, std::size_t count) {
  std::uint64_t far = 0;
  if (op == WholeOp::Add) {
    for (std::size_t i = 0; i < count; ++i) {
      a[i] = wrapped(static_cast<std::uint64_t>(a[i]) + static_cast<std::uint64_t>(b(i)));
      far |= beyond(a[i], kRealWhole);
    }
  } else if (op == WholeOp::Subtract) {
    for (std::size_t i = 0; i < count; ++i) {
      a[i] = wrapped(static_cast<std::uint64_t>(a[i]) - static_cast<std::uint64_t>(b(i)));
      far |= beyond(a[i], kRealWhole);
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      const std::int64_t x = b(i);
      far |= beyond(a[i], kWholeFactor) | beyond(x, kWholeFactor);
      a[i] = wrapped(static_cast<std::uint64_t>(a[i]) * static_cast<std::uint64_t>(x));
      far |= beyond(a[i], kRealWhole);
    }
  }
  return far;
}

// The steps of a batch in whole numbers over the stack's rows: whether any value lay beyond.
[[gnu::always_inline]] inline std::uint64_t wholeSteps(const WholeStep* steps, std::size_t size,
                                                       std::int64_t* const* stack, std::size_t count) {
  std::uint64_t far = 0;
  std::size_t top = 0;
  for (std::size_t s = 0; s < size; ++s) {
    const WholeStep& step = steps[s];
    switch (step.load) {
      case WholeLoad::Integers: {
        std::int64_t* out = stack[top++];
        const std::int64_t* in = step.integers;
        for (std::size_t i = 0; i < count; ++i) {
          out[i] = in[i];
          far |= beyond(in[i], kRealWhole);
        }
        continue;
      }
      case WholeLoad::Booleans: {
        std::int64_t* out = stack[top++];
        const bool* in = step.booleans;
        for (std::size_t i = 0; i < count; ++i) out[i] = in[i] ? 1 : 0;
        continue;
      }
      case WholeLoad::Value:
        std::fill_n(stack[top++], count, step.value);
        far |= beyond(step.value, kRealWhole);
        continue;
      case WholeLoad::None:
        break;
    }
    std::int64_t* a = stack[top - 1];
    if (step.op == WholeOp::Negate) {
      for (std::size_t i = 0; i < count; ++i) a[i] = wrapped(0 - static_cast<std::uint64_t>(a[i]));
    } else if (step.integers != nullptr) {
      const std::int64_t* b = step.integers;
      for (std::size_t i = 0; i < count; ++i) far |= beyond(b[i], kRealWhole);
      far |= wholeOp(step.op, a, [b](std::size_t i) { return b[i]; }, count);
    } else if (step.booleans != nullptr) {
      const bool* b = step.booleans;
      far |= wholeOp(step.op, a, [b](std::size_t i) { return static_cast<std::int64_t>(b[i] ? 1 : 0); }, count);
    } else if (step.stacked) {
      --top;
      const std::int64_t* b = stack[top];
      far |= wholeOp(step.op, stack[top - 1], [b](std::size_t i) { return b[i]; }, count);
    } else {
      const std::int64_t b = step.value;
      far |= beyond(b, kRealWhole);
      far |= wholeOp(step.op, a, [b](std::size_t) { return b; }, count);
    }
    if (far != 0) return far;
  }
  return far;
}
// The same loops compiled for the wide vector registers of processors that have them, and for any
// other; chosen once, on first use.
[[gnu::target("avx2")]] std::uint64_t wholeStepsWide(const WholeStep* steps, std::size_t size,
                                                     std::int64_t* const* stack, std::size_t count) {
  return wholeSteps(steps, size, stack, count);
}
std::uint64_t wholeStepsAny(const WholeStep* steps, std::size_t size, std::int64_t* const* stack,
                            std::size_t count) {
  return wholeSteps(steps, size, stack, count);
}
std::uint64_t runWholeSteps(const WholeStep* steps, std::size_t size, std::int64_t* const* stack, std::size_t count) {
  static const auto chosen = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? &wholeStepsWide : &wholeStepsAny;
  }();
  return chosen(steps, size, stack, count);
}

bool jumps(std::int64_t opcode, eVarState state) {
  return opcode == JMP_ON_INVALID   ? state != VAR_STATE_REGULAR
         : opcode == JMP_ON_MISSING ? state == VAR_STATE_MISSING
                                    : state == VAR_STATE_NOTAPPL;
}

bool integerTyped(const TVorVariableInternal* v) {
  return v->type() == VAR_TYPE_INTEGER || v->type() == VAR_TYPE_BOOLEAN;
}

}  // namespace

bool TBatchExpression::fits(const TVorDefineExpression* define) {
  return define != nullptr && typeid(*define) == typeid(TVorDefineExpression) &&
         const_cast<TVorDefineExpression*>(define)->type() == VAR_TYPE_INTEGER && !define->defaultValue.has_value();
}

std::optional<TBatchExpression> TBatchExpression::parse(const std::int64_t* code, std::size_t size, std::size_t& p,
                                                        TVorDefineExpression* define,
                                                        const std::vector<TBatchColumn>& columns,
                                                        const TVorEntity* entity,
                                                        const std::vector<TSymbolData>* symbols) {
  TBatchExpression expression(define);
  // An input is an integer column read in this loop or an integer variable of an enclosing entity.
  const auto input = [&columns, entity](std::int64_t word, std::optional<std::size_t>& column,
                                        TVorVariableInternal*& fixed) {
    auto* variable = dynamic_cast<TVorVariableInternal*>(object<TVorVariable>(word));
    if (variable == nullptr || !integerTyped(variable)) return false;
    const auto it = std::find_if(columns.begin(), columns.end(),
                                 [variable](const TBatchColumn& c) { return c.variable == variable; });
    if (it != columns.end()) {
      if (it->real != nullptr) return false;
      column = static_cast<std::size_t>(it - columns.begin());
      return true;
    }
    if (!batchEnclosing(variable, entity)) return false;
    fixed = variable;
    return true;
  };
  std::size_t q = p;
  std::vector<std::size_t> targets;
  while (q + 2 < size && (code[q] == JMP_ON_INVALID || code[q] == JMP_ON_MISSING || code[q] == JMP_ON_NOTAPP)) {
    Guard guard;
    guard.opcode = code[q];
    if (!input(code[q + 1], guard.column, guard.fixed)) return std::nullopt;
    expression.guards_.push_back(guard);
    targets.push_back(static_cast<std::size_t>(code[q + 2]));
    q += 3;
  }
  const auto isDefine = [define](std::int64_t word) {
    return object<TVorVariable>(word) == static_cast<TVorVariable*>(define);
  };
  if (q + 7 >= size || code[q] != CALL_SUBROUTINE || code[q + 2] != STORE_VARIABLE || !isDefine(code[q + 3]) ||
      code[q + 4] != COMPUTE_DEFINE || !isDefine(code[q + 5]) || code[q + 6] != FINALIZE_DEFINE ||
      !isDefine(code[q + 7])) {
    return std::nullopt;
  }
  // Every guard jumps to the finalize, past the store.
  for (const std::size_t target : targets) {
    if (target != q + 6) return std::nullopt;
  }
  std::size_t depth = 0;
  for (auto s = static_cast<std::size_t>(code[q + 1]); s < size && code[s] != RETURN;) {
    Step step;
    const std::int64_t op = code[s];
    if (op == LOAD_VARIABLE || op == LDXCL) {
      if (s + 1 >= size) return std::nullopt;
      if (op == LOAD_VARIABLE) {
        std::optional<std::size_t> column;
        if (!input(code[s + 1], column, step.fixed)) return std::nullopt;
        step.op = column ? Op::Column : Op::Fixed;
        step.column = column.value_or(0);
      } else {
        const std::int64_t index = code[s + 1];
        if (symbols == nullptr || index < 0 || static_cast<std::size_t>(index) >= symbols->size()) return std::nullopt;
        const auto& value = (*symbols)[static_cast<std::size_t>(index)].value;
        if (const auto* i = std::get_if<std::int64_t>(&value)) step.constant = static_cast<double>(*i);
        else if (const auto* d = std::get_if<double>(&value)) step.constant = *d;
        else return std::nullopt;
        step.op = Op::Constant;
      }
      ++depth;
      s += 2;
    } else if (op == ADD || op == SUBS || op == MULT) {
      if (depth < 2) return std::nullopt;
      step.op = op == ADD ? Op::Add : op == SUBS ? Op::Subtract : Op::Multiply;
      --depth;
      s += 1;
      // An operand loaded just before its operation is read by the operation itself, not pushed
      // first: one pass over the batch instead of two.
      auto& steps = expression.steps_;
      if (steps.size() >= 2 && steps.back().operand == Operand::Stack &&
          (steps.back().op == Op::Column || steps.back().op == Op::Fixed || steps.back().op == Op::Constant)) {
        const Step loaded = steps.back();
        steps.pop_back();
        step.operand = loaded.op == Op::Column  ? Operand::Column
                       : loaded.op == Op::Fixed ? Operand::Fixed
                                                : Operand::Constant;
        step.column = loaded.column;
        step.fixed = loaded.fixed;
        step.constant = loaded.constant;
      }
    } else if (op == SUBS1) {
      if (depth < 1) return std::nullopt;
      step.op = Op::Negate;
      s += 1;
    } else {
      return std::nullopt;
    }
    expression.steps_.push_back(step);
    expression.depth_ = std::max(expression.depth_, depth);
    if (s >= size) return std::nullopt;
  }
  if (depth != 1) return std::nullopt;
  // Whole constants (or none) let a batch be computed in whole numbers, which give what the reals
  // give while every value stays within the whole numbers a real holds exactly.
  expression.whole_ = std::all_of(expression.steps_.begin(), expression.steps_.end(), [](const Step& step) {
    const bool constant = step.op == Op::Constant || (step.op != Op::Negate && step.operand == Operand::Constant);
    return !constant ||
           (std::trunc(step.constant) == step.constant && std::abs(step.constant) <= static_cast<double>(kRealWhole));
  });
  expression.whole_ = expression.whole_ && expression.steps_.size() <= kWholeSteps;
  expression.room();
  p = q + 8;
  return expression;
}

bool TBatchExpression::ready() const {
  return define_->missing().has_value() || std::holds_alternative<std::int64_t>(define_->currentValue);
}

std::vector<const TVorVariableInternal*> TBatchExpression::enclosingInputs() const {
  std::vector<const TVorVariableInternal*> out;
  for (const Step& step : steps_) {
    if (step.fixed != nullptr) out.push_back(step.fixed);
  }
  for (const Guard& guard : guards_) {
    if (guard.fixed != nullptr) out.push_back(guard.fixed);
  }
  return out;
}

template <typename Read>
void TBatchExpression::computeWith(const Read& read, std::int64_t n) {
  if (values_.empty()) room();
  count_ = std::clamp<std::int64_t>(n, 0, TBatchKeys::kChunk);
  const auto count = static_cast<std::size_t>(count_);
  // Raw pointers: the compiler cannot tell that stores through them leave the vectors alone.
  std::uint8_t* const skipped = skipped_.data();
  std::fill(skipped, skipped + count, std::uint8_t{0});
  for (const Guard& guard : guards_) {
    if (guard.fixed != nullptr) {
      if (jumps(guard.opcode, guard.fixed->state())) std::fill(skipped, skipped + count, std::uint8_t{1});
      continue;
    }
    const Input column = read(*guard.column);
    // columnState's rule without branches: not applicable wins over missing.
    const bool onNotapp = guard.opcode != JMP_ON_MISSING;
    const bool onMissing = guard.opcode != JMP_ON_NOTAPP;
    const auto mark = [&](const auto* values, const auto& missing, const auto& notapp) {
      const bool notappTested = onNotapp & notapp.has_value();
      const bool missingTested = onMissing & missing.has_value();
      if (!notappTested && !missingTested) return;
      const bool hasNotapp = notapp.has_value();
      const auto missingCode = missing.value_or(0);
      const auto notappCode = notapp.value_or(0);
      for (std::size_t i = 0; i < count; ++i) {
        const bool notapp = hasNotapp & (values[i] == notappCode);
        const bool missing = !notapp & (values[i] == missingCode);
        skipped[i] |= static_cast<std::uint8_t>((notapp & notappTested) | (missing & missingTested));
      }
    };
    if (column.integers != nullptr) mark(column.integers, column.integerMissing, column.integerNotapp);
    else mark(column.booleans, column.booleanMissing, column.booleanNotapp);
  }
  if (whole_ && computeWhole(read, count)) return;
  std::size_t top = 0;
  for (const Step& step : steps_) {
    switch (step.op) {
      case Op::Column: {
        double* out = stack_[top++].data();
        const Input column = read(step.column);
        if (column.integers != nullptr) {
          const std::int64_t* in = column.integers;
          for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<double>(in[i]);
        } else {
          const bool* in = column.booleans;
          for (std::size_t i = 0; i < count; ++i) out[i] = in[i] ? 1.0 : 0.0;
        }
        break;
      }
      case Op::Fixed:
        std::fill(stack_[top].begin(), stack_[top].begin() + static_cast<std::ptrdiff_t>(count),
                  static_cast<double>(step.fixed->asInteger()));
        ++top;
        break;
      case Op::Constant:
        std::fill(stack_[top].begin(), stack_[top].begin() + static_cast<std::ptrdiff_t>(count), step.constant);
        ++top;
        break;
      case Op::Negate: {
        double* a = stack_[top - 1].data();
        for (std::size_t i = 0; i < count; ++i) a[i] = -a[i];
        break;
      }
      default: {
        double* a = stack_[top - 1].data();
        switch (step.operand) {
          case Operand::Stack:
            --top;
            a = stack_[top - 1].data();
            binary(step.op, a, stack_[top].data(), count);
            break;
          case Operand::Column: {
            const Input column = read(step.column);
            if (column.integers != nullptr) binary(step.op, a, column.integers, count);
            else binary(step.op, a, column.booleans, count);
            break;
          }
          case Operand::Fixed:
            binaryScalar(step.op, a, static_cast<double>(step.fixed->asInteger()), count);
            break;
          case Operand::Constant:
            binaryScalar(step.op, a, step.constant, count);
            break;
        }
        break;
      }
    }
  }
  // A skipped record holds the missing code the reset gave it or, without one, keeps the value
  // before it; a result with no integer is stored as the missing code's integer (or 0), missing.
  // A worker's copy keeps no value before: none of its records is skipped.
  const std::optional<double> missing = detached_ ? missing_ : define_->missing();
  const std::int64_t failed = missing ? storedInteger(*missing).value_or(0) : 0;
  std::int64_t carry = missing    ? static_cast<std::int64_t>(*missing)
                       : detached_ ? 0
                                   : std::get<std::int64_t>(define_->currentValue);
  const double* const result = stack_[0].data();
  std::int64_t* const values = values_.data();
  std::uint8_t* const states = states_.data();
  // A real keeps an integer when its truncation lies in the 64-bit range, which holds exactly when
  // the real itself does (never for NaN); the conversion truncates.
  constexpr double limit = 9223372036854775808.0;  // 2^63
  if (missing) {
    // Every record stands on its own.
    for (std::size_t i = 0; i < count; ++i) {
      const bool stored = (result[i] >= -limit) & (result[i] < limit);
      const bool skip = skipped[i] != 0;
      const std::int64_t value = static_cast<std::int64_t>(stored ? result[i] : 0.0);
      values[i] = skip ? carry : stored ? value : failed;
      states[i] = static_cast<std::uint8_t>(skip | !stored);
    }
    return;
  }
  // Each result on its own first; a skipped record then takes the value of the record before it.
  std::uint8_t anySkipped = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const bool stored = (result[i] >= -limit) & (result[i] < limit);
    values[i] = static_cast<std::int64_t>(stored ? result[i] : 0.0);
    states[i] = static_cast<std::uint8_t>(!stored);
    anySkipped |= skipped[i];
  }
  if (anySkipped == 0) return;
  carryOverSkipped(values, states, skipped, count, carry);
}

template <typename Read>
bool TBatchExpression::computeWhole(const Read& read, std::size_t count) {
  WholeStep steps[kWholeSteps];
  std::size_t size = 0;
  for (const Step& step : steps_) {
    WholeStep& whole = steps[size++];
    const auto input = [&whole, &read](std::size_t c) {
      const Input column = read(c);
      whole.integers = column.integers;
      whole.booleans = column.integers != nullptr ? nullptr : column.booleans;
    };
    switch (step.op) {
      case Op::Column:
        input(step.column);
        whole.load = whole.integers != nullptr ? WholeLoad::Integers : WholeLoad::Booleans;
        continue;
      case Op::Fixed:
        whole.load = WholeLoad::Value;
        whole.value = step.fixed->asInteger();
        continue;
      case Op::Constant:
        whole.load = WholeLoad::Value;
        whole.value = static_cast<std::int64_t>(step.constant);
        continue;
      case Op::Negate:
        whole.op = WholeOp::Negate;
        continue;
      default:
        whole.op = step.op == Op::Add ? WholeOp::Add : step.op == Op::Subtract ? WholeOp::Subtract : WholeOp::Multiply;
        break;
    }
    switch (step.operand) {
      case Operand::Stack:
        whole.stacked = true;
        break;
      case Operand::Column:
        input(step.column);
        break;
      case Operand::Fixed:
        whole.value = step.fixed->asInteger();
        break;
      case Operand::Constant:
        whole.value = static_cast<std::int64_t>(step.constant);
        break;
    }
  }
  // The stack's first row is the values themselves.
  std::int64_t* stack[kWholeSteps];
  stack[0] = values_.data();
  for (std::size_t d = 1; d < depth_; ++d) stack[d] = wholeStack_[d].data();
  // Past the exact whole numbers the batch is computed in reals, as the machine computes it.
  if (runWholeSteps(steps, size, stack, count) != 0) return false;
  // Every result is a whole number within the 64-bit range: stored as it is, as a real would be.
  const std::uint8_t* const skipped = skipped_.data();
  const std::optional<double> missing = detached_ ? missing_ : define_->missing();
  std::int64_t carry = missing    ? static_cast<std::int64_t>(*missing)
                       : detached_ ? 0
                                   : std::get<std::int64_t>(define_->currentValue);
  std::int64_t* const values = values_.data();
  std::uint8_t* const states = states_.data();
  if (missing) {
    for (std::size_t i = 0; i < count; ++i) values[i] = skipped[i] != 0 ? carry : values[i];
    std::copy_n(skipped, count, states);
    return true;
  }
  std::fill_n(states, count, std::uint8_t{0});
  std::uint8_t anySkipped = 0;
  for (std::size_t i = 0; i < count; ++i) anySkipped |= skipped[i];
  if (anySkipped == 0) return true;
  carryOverSkipped(values, states, skipped, count, carry);
  return true;
}

void TBatchExpression::compute(const std::vector<TBatchColumn>& columns, std::int64_t n) {
  computeWith(
      [&columns](std::size_t c) {
        const TBatchColumn& column = columns[c];
        Input operand;
        if (column.integer != nullptr) {
          const auto w = column.integer->window();
          operand.integers = w.values;
          operand.integerMissing = w.missing;
          operand.integerNotapp = w.notapp;
        } else {
          const auto w = column.boolean->window();
          operand.booleans = w.values;
          operand.booleanMissing = w.missing;
          operand.booleanNotapp = w.notapp;
        }
        return operand;
      },
      n);
}

void TBatchExpression::computeFrom(const std::vector<Input>& operands, std::int64_t n) {
  computeWith([&operands](std::size_t c) { return operands[c]; }, n);
}

bool TBatchExpression::standsAlone(const std::vector<TBatchColumn>& columns) const {
  if (!enclosingInputs().empty()) return false;
  if (define_->missing().has_value()) return true;
  for (const Guard& guard : guards_) {
    const TBatchColumn& column = columns[*guard.column];
    const bool notapp = column.integer != nullptr ? column.integer->notappCode().has_value()
                                                  : column.boolean->notappCode().has_value();
    const bool missing = column.integer != nullptr ? column.integer->missingCode().has_value()
                                                   : column.boolean->missingCode().has_value();
    if ((guard.opcode != JMP_ON_MISSING && notapp) || (guard.opcode != JMP_ON_NOTAPP && missing)) return false;
  }
  return true;
}

TBatchExpression TBatchExpression::detached() const {
  // Without the room of a batch: each worker's copy makes its own as it computes.
  TBatchExpression copy(define_);
  copy.steps_ = steps_;
  copy.guards_ = guards_;
  copy.depth_ = depth_;
  copy.whole_ = whole_;
  copy.detached_ = true;
  copy.missing_ = define_->missing();
  return copy;
}

void TBatchExpression::room() {
  const auto chunk = static_cast<std::size_t>(TBatchKeys::kChunk);
  stack_.assign(depth_, std::vector<double>(chunk));
  // The whole numbers' first row is the values.
  if (whole_) {
    wholeStack_.resize(depth_);
    for (std::size_t d = 1; d < depth_; ++d) wholeStack_[d].resize(chunk);
  }
  skipped_.resize(chunk);
  values_.resize(chunk);
  states_.resize(chunk);
}

std::vector<std::size_t> TBatchExpression::columnsRead() const {
  std::vector<std::size_t> read;
  const auto add = [&read](std::size_t c) {
    if (std::find(read.begin(), read.end(), c) == read.end()) read.push_back(c);
  };
  for (const Step& step : steps_) {
    if (step.op == Op::Column || (step.op != Op::Negate && step.operand == Operand::Column)) add(step.column);
  }
  for (const Guard& guard : guards_) {
    if (guard.column) add(*guard.column);
  }
  return read;
}

void TBatchExpression::settle(const std::vector<TBatchColumn>& columns) {
  // One record: the columns' values as they stand, each a batch of one.
  std::vector<std::int64_t> integers(columns.size());
  std::unique_ptr<bool[]> booleans = std::make_unique<bool[]>(columns.size());
  std::vector<Input> operands(columns.size());
  for (const std::size_t c : columnsRead()) {
    const TBatchColumn& column = columns[c];
    Input& operand = operands[c];
    if (column.integer != nullptr) {
      integers[c] = column.variable->asInteger();
      operand.integers = &integers[c];
      // The state as the column read it, through codes of its own making.
      if (column.variable->state() == VAR_STATE_MISSING) operand.integerMissing = integers[c];
      if (column.variable->state() == VAR_STATE_NOTAPPL) operand.integerNotapp = integers[c];
    } else {
      booleans[c] = column.variable->asInteger() != 0;
      operand.booleans = &booleans[c];
      if (column.variable->state() == VAR_STATE_MISSING) operand.booleanMissing = booleans[c];
      if (column.variable->state() == VAR_STATE_NOTAPPL) operand.booleanNotapp = booleans[c];
    }
  }
  computeFrom(operands, 1);
  finish();
}

void TBatchExpression::finish() {
  if (count_ <= 0) return;
  const auto last = static_cast<std::size_t>(count_ - 1);
  // The reset leaves the missing code as a real.
  if (skipped_[last] != 0 && define_->missing()) define_->currentValue = *define_->missing();
  else define_->currentValue = values_[last];
  define_->setState(states_[last] == 0 ? VAR_STATE_REGULAR : VAR_STATE_MISSING);
}

}  // namespace vor
