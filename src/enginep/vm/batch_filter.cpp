/*
 * Turns a filter subroutine into a short postfix program once, then runs it over batches of
 * records, one pass byte per record. compile refuses code of another shape, so evaluate needs no
 * checks of opcodes or stack bounds. evaluate applies one operator at a time to arrays of doubles
 * and lays the guards' fallback over the result last; a column compared with a constant goes
 * through evaluateCompared in one loop instead. The general path writes scratch_, so concurrent
 * calls need filters of their own.
 */
#include "vm/batch_filter.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <variant>

#include "storage/variable_vbfx.h"
#include "vorengine/variable_internal.h"

#include "vm/instructions.h"

namespace vor {

namespace {

template <typename T>
T* object(std::int64_t word) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(word));
}

// Empty for an index outside the symbols or a symbol that is neither integer nor real, and compile
// then refuses the filter.
std::optional<double> numericConstant(const std::vector<TSymbolData>* symbols, std::int64_t index) {
  if (symbols == nullptr || index < 0 || static_cast<std::size_t>(index) >= symbols->size()) return std::nullopt;
  const auto& value = (*symbols)[static_cast<std::size_t>(index)].value;
  if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&value)) return *d;
  return std::nullopt;
}

bool binaryOperator(std::int64_t op) {
  switch (op) {
    case LT: case GT: case LE: case GE: case EQ: case NE: case AND: case OR: return true;
    default: return false;
  }
}

// Applies f elementwise into out (numbers, or the passes where the expression's last operator
// answers with truths); either side may be one number for the whole batch.
template <typename Out, typename F>
void apply(Out* out, const double* left, double leftScalar, const double* right, double rightScalar, std::size_t n,
           F f) {
  // At least one side must be a batch: two single numbers would reach the last loop and read right
  // through null, so evaluate folds those itself. out may be the left side's own array, as each
  // element is read before it is written.
  if (left != nullptr && right != nullptr) {
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<Out>(f(left[i], right[i]));
  } else if (left != nullptr) {
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<Out>(f(left[i], rightScalar));
  } else {
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<Out>(f(leftScalar, right[i]));
  }
}

// The operators as truths, for the last one.
template <typename F>
void withTruth(std::int64_t op, F f) {
  // The switch runs once per batch and f is instantiated per operator, so the loops inside test no
  // opcode. default stands for OR, the one binary operator left.
  switch (op) {
    case LT: return f([](double a, double b) { return a < b; });
    case GT: return f([](double a, double b) { return a > b; });
    case LE: return f([](double a, double b) { return a <= b; });
    case GE: return f([](double a, double b) { return a >= b; });
    case EQ: return f([](double a, double b) { return a == b; });
    case NE: return f([](double a, double b) { return a != b; });
    case AND: return f([](double a, double b) { return (a != 0.0) & (b != 0.0); });
    default: return f([](double a, double b) { return (a != 0.0) | (b != 0.0); });
  }
}

// The operators as numbers, for results a later operator takes as input. A NaN operand fails each
// comparison but NE, and counts as true in AND and OR because it differs from 0.
template <typename F>
void withOperator(std::int64_t op, F f) {
  switch (op) {
    case LT: return f([](double a, double b) { return a < b ? 1.0 : 0.0; });
    case GT: return f([](double a, double b) { return a > b ? 1.0 : 0.0; });
    case LE: return f([](double a, double b) { return a <= b ? 1.0 : 0.0; });
    case GE: return f([](double a, double b) { return a >= b ? 1.0 : 0.0; });
    case EQ: return f([](double a, double b) { return a == b ? 1.0 : 0.0; });
    case NE: return f([](double a, double b) { return a != b ? 1.0 : 0.0; });
    case AND: return f([](double a, double b) { return a != 0.0 && b != 0.0 ? 1.0 : 0.0; });
    default: return f([](double a, double b) { return a != 0.0 || b != 0.0 ? 1.0 : 0.0; });
  }
}

}  // namespace

// Walks the code once, tracking only how deep the stack would be. A guarded x > 5 starting at word
// 0 has its guard at 0 to 2, the load at 3, the constant at 5, GT at 7, RETURN at 8, the fallback
// constant at 9 and its RETURN at 11.
std::optional<TBatchFilter> TBatchFilter::compile(const std::int64_t* code, std::size_t size, std::size_t start,
                                                  const std::vector<TSymbolData>* symbols, const Resolve& resolve) {
  TBatchFilter filter;
  const auto operandOf = [&filter, &resolve](std::int64_t word) -> std::optional<std::size_t> {
    auto operand = resolve(object<TVorVariable>(word));
    if (!operand) return std::nullopt;
    // Each mention adds an entry, so a variable both guarded and loaded has two; comparison
    // therefore matches columns, not indexes.
    filter.operands_.push_back(*operand);
    return filter.operands_.size() - 1;
  };
  std::size_t q = start;
  std::optional<std::int64_t> fallbackAt;
  while (q + 2 < size && code[q] == JMP_ON_INVALID) {
    // fallback_ holds one constant for the whole filter, so all guards must jump to the same
    // place.
    if (fallbackAt && *fallbackAt != code[q + 2]) return std::nullopt;
    fallbackAt = code[q + 2];
    const auto guard = operandOf(code[q + 1]);
    if (!guard) return std::nullopt;
    filter.guards_.push_back(*guard);
    q += 3;
  }
  std::size_t depth = 0;
  for (; q < size && code[q] != RETURN; ++q) {
    const std::int64_t op = code[q];
    Step step;
    step.op = op;
    if (op == LOAD_VARIABLE || op == LDXCL) {
      if (q + 1 >= size) return std::nullopt;
      if (op == LOAD_VARIABLE) {
        const auto operand = operandOf(code[q + 1]);
        if (!operand) return std::nullopt;
        step.operand = *operand;
      } else {
        const auto constant = numericConstant(symbols, code[q + 1]);
        if (!constant) return std::nullopt;
        step.constant = *constant;
      }
      // evaluate keeps its stack in an array of kMaxDepth entries and does not check it, so deeper
      // expressions must be stopped here.
      if (++depth > kMaxDepth) return std::nullopt;
      ++q;
    } else if (binaryOperator(op)) {
      if (depth < 2) return std::nullopt;
      --depth;
    } else if (op != NOT || depth < 1) {
      return std::nullopt;
    }
    filter.steps_.push_back(step);
  }
  if (q >= size || depth != 1) return std::nullopt;
  // Guards jump past the RETURN to the fallback: LDXCL constant, RETURN.
  if (fallbackAt) {
    // A negative target becomes a huge index and fails the comparison with q + 1 before code is
    // read at it.
    const auto at = static_cast<std::size_t>(*fallbackAt);
    if (at != q + 1 || at + 2 >= size || code[at] != LDXCL || code[at + 2] != RETURN) return std::nullopt;
    const auto fallback = numericConstant(symbols, code[at + 1]);
    if (!fallback) return std::nullopt;
    filter.fallback_ = *fallback;
  }
  filter.compared_ = filter.comparison();
  return filter;
}

std::optional<std::size_t> TBatchFilter::comparison() const {
  // compile lets a binary operator stand third only after two loads, so differing opcodes before
  // it mean one variable and one constant.
  if (steps_.size() != 3 || steps_[0].op == steps_[1].op || !binaryOperator(steps_[2].op) || steps_[2].op == AND ||
      steps_[2].op == OR) {
    return std::nullopt;
  }
  const Step& load = steps_[0].op == LOAD_VARIABLE ? steps_[0] : steps_[1];
  if (load.op != LOAD_VARIABLE || operands_[load.operand].fixed != nullptr) return std::nullopt;
  const std::size_t column = operands_[load.operand].column;
  // A guard on another variable could send a record to the fallback whatever this column holds,
  // which the single loop over this column cannot tell.
  for (const std::size_t g : guards_) {
    if (operands_[g].fixed != nullptr || operands_[g].column != column) return std::nullopt;
  }
  return column;
}

std::optional<std::size_t> TBatchFilter::comparedColumn() const { return compared_; }

// Needs integers() to be non-null and pass already sized to count, as evaluate arranges. With x >
// 5, a guarded missing code of 9 and a fallback of 0, the values 3, 7 and 9 give 0, 1 and 0: 9
// would pass the comparison but takes the fallback.
void TBatchFilter::evaluateCompared(const TBatchValues& column, std::size_t count,
                                    std::vector<std::uint8_t>& pass) const {
  const std::int64_t* values = column.integers();
  const bool constantFirst = steps_[0].op == LDXCL;
  const double constant = constantFirst ? steps_[0].constant : steps_[1].constant;
  // One pass over the codes: the comparison, or the fallback where a guarded code is missing or
  // not applicable.
  const bool guarded = !guards_.empty();
  const bool fallback = fallback_ != 0.0;
  const std::optional<std::int64_t>& missing = column.missingCode();
  const std::optional<std::int64_t>& notapp = column.notappCode();
  std::uint8_t* out = pass.data();
  // A code that is missing or not applicable, as columnState tells them, without the tests of
  // which codes the column has within the loop; the loops themselves have no branch to take.
  const bool hasMissing = missing.has_value();
  const bool hasNotapp = notapp.has_value();
  // The 0 standing in for an absent code is never compared, as passes picks a test that leaves
  // that code out.
  const std::int64_t missingCode = missing.value_or(0);
  const std::int64_t notappCode = notapp.value_or(0);
  const auto fallbackTruth = static_cast<std::uint8_t>(fallback);
  withTruth(steps_[2].op, [&](auto f) {
    // first carries its value in its type, so the side the constant stands on is settled at
    // compile time; the side matters, as 5 < x is not x < 5.
    const auto over = [&](auto first, auto invalidOf) {
      for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t v = values[i];
        const double x = static_cast<double>(v);
        const auto truth = static_cast<std::uint8_t>(first ? f(constant, x) : f(x, constant));
        // The codes are tested on the integer itself, since conversion to double can make two
        // large integers equal.
        out[i] = invalidOf(v) ? fallbackTruth : truth;
      }
    };
    const auto passes = [&](auto first) {
      if (!guarded || (!hasMissing && !hasNotapp)) {
        over(first, [](std::int64_t) { return false; });
      } else if (hasMissing && hasNotapp) {
        over(first, [&](std::int64_t v) { return (v == missingCode) | (v == notappCode); });
      } else {
        const std::int64_t code = hasMissing ? missingCode : notappCode;
        over(first, [code](std::int64_t v) { return v == code; });
      }
    };
    if (constantFirst) passes(std::true_type{});
    else passes(std::false_type{});
  });
}

void TBatchFilter::markColumns(std::vector<std::uint8_t>& used) const {
  for (const TBatchOperand& operand : operands_) {
    if (operand.fixed == nullptr) used[operand.column] = 1;
  }
}

// For a > 1 AND b < 2 on the general path, GT leaves its numbers in scratch_[0], LT in
// scratch_[1], and AND, the last step, writes truths straight into pass.
void TBatchFilter::evaluate(const std::vector<TBatchValues>& columns, std::int64_t n, std::vector<std::uint8_t>& pass) {
  const auto count = static_cast<std::size_t>(n);
  pass.resize(count);
  if (compared_ && columns[*compared_].integers() != nullptr) {
    evaluateCompared(columns[*compared_], count, pass);
    return;
  }
  // A stack entry is a batch of numbers (data) or one number for the whole batch (data null).
  struct Entry {
    const double* data = nullptr;
    double scalar = 0;
  };
  std::array<Entry, kMaxDepth> stack{};
  std::size_t depth = 0;
  bool passed = false;
  for (const Step& step : steps_) {
    if (step.op == LOAD_VARIABLE || step.op == LDXCL) {
      Entry& top = stack[depth++];
      if (step.op == LDXCL) {
        top = {nullptr, step.constant};
      } else if (const TBatchOperand& operand = operands_[step.operand]; operand.spread != nullptr) {
        // spread is asked before fixed: an operand with numbers per record must not be read as one
        // number for the batch.
        top = {operand.spread->numbers.data(), 0};
      } else if (operand.fixed != nullptr) {
        top = {nullptr, operand.fixed->asDouble()};
      } else {
        top = {columns[operand.column].numbers(), 0};
      }
      continue;
    }
    // Resizing moves the inner vectors but not their buffers, so entries already pointing into
    // them stay valid.
    if (scratch_.size() < depth) scratch_.resize(depth);
    if (step.op == NOT) {
      Entry& top = stack[depth - 1];
      const auto negate = [](double a) { return a == 0.0 ? 1.0 : 0.0; };
      if (top.data == nullptr) {
        top.scalar = negate(top.scalar);
        continue;
      }
      // The entry at depth d points to input numbers or to scratch_[d], so writing here disturbs
      // no other entry; its own buffer may be negated in place.
      std::vector<double>& out = scratch_[depth - 1];
      out.resize(count);
      for (std::size_t i = 0; i < count; ++i) out[i] = negate(top.data[i]);
      top.data = out.data();
      continue;
    }
    Entry& left = stack[depth - 2];
    const Entry right = stack[depth - 1];
    --depth;
    if (&step == &steps_.back() && (left.data != nullptr || right.data != nullptr)) {
      withTruth(step.op, [&](auto f) {
        apply(pass.data(), left.data, left.scalar, right.data, right.scalar, count, f);
      });
      passed = true;
      continue;
    }
    withOperator(step.op, [&](auto f) {
      if (left.data == nullptr && right.data == nullptr) {
        left.scalar = f(left.scalar, right.scalar);
        return;
      }
      std::vector<double>& out = scratch_[depth - 1];
      out.resize(count);
      apply(out.data(), left.data, left.scalar, right.data, right.scalar, count, f);
      left.data = out.data();
    });
  }
  const Entry result = stack[0];
  if (passed) {
    // Answered by the last operator.
  } else if (result.data == nullptr) {
    std::fill(pass.begin(), pass.end(), static_cast<std::uint8_t>(result.scalar != 0.0));
  } else {
    for (std::size_t i = 0; i < count; ++i) pass[i] = result.data[i] != 0.0;
  }
  // An invalid guarded input answers the fallback whatever the expression gave.
  const std::uint8_t fallback = fallback_ != 0.0;
  // Done last because the expression was worked out for invalid records too. Each guard writes the
  // same fallback, so their order does not matter.
  for (const std::size_t g : guards_) {
    const TBatchOperand& operand = operands_[g];
    if (operand.spread != nullptr) {
      const eVarState* states = operand.spread->states.data();
      for (std::size_t i = 0; i < count; ++i) {
        if (states[i] != VAR_STATE_REGULAR) pass[i] = fallback;
      }
      continue;
    }
    if (operand.fixed != nullptr) {
      if (operand.fixed->state() != VAR_STATE_REGULAR) std::fill(pass.begin(), pass.end(), fallback);
      continue;
    }
    const eVarState* states = columns[operand.column].states();
    for (std::size_t i = 0; i < count; ++i) {
      if (states[i] != VAR_STATE_REGULAR) pass[i] = fallback;
    }
  }
}

}  // namespace vor
