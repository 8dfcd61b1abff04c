#include "vm/batch_filter.h"

#include <variant>

#include "vm/instructions.h"

namespace vor {

namespace {

template <typename T>
T* object(std::int64_t word) {
  return reinterpret_cast<T*>(static_cast<std::intptr_t>(word));
}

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

template <typename F>
void combine(double* left, const double* right, std::size_t n, F f) {
  for (std::size_t i = 0; i < n; ++i) left[i] = f(left[i], right[i]);
}

}  // namespace

std::optional<TBatchFilter> TBatchFilter::compile(const std::int64_t* code, std::size_t size, std::size_t start,
                                                  const std::vector<TSymbolData>* symbols, const Resolve& resolve) {
  TBatchFilter filter;
  const auto operandOf = [&filter, &resolve](std::int64_t word) -> std::optional<std::size_t> {
    auto operand = resolve(object<TVorVariable>(word));
    if (!operand) return std::nullopt;
    filter.operands_.push_back(*operand);
    return filter.operands_.size() - 1;
  };
  std::size_t q = start;
  std::optional<std::int64_t> fallbackAt;
  while (q + 2 < size && code[q] == JMP_ON_INVALID) {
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
      ++depth;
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
    const auto at = static_cast<std::size_t>(*fallbackAt);
    if (at != q + 1 || at + 2 >= size || code[at] != LDXCL || code[at + 2] != RETURN) return std::nullopt;
    const auto fallback = numericConstant(symbols, code[at + 1]);
    if (!fallback) return std::nullopt;
    filter.fallback_ = *fallback;
  }
  filter.reads_.resize(filter.operands_.size());
  return filter;
}

void TBatchFilter::markColumns(std::vector<std::uint8_t>& used) const {
  for (const TBatchOperand& operand : operands_) {
    if (operand.fixed == nullptr) used[operand.column] = 1;
  }
}

void TBatchFilter::evaluate(const std::vector<TBatchValues>& columns, std::int64_t n, std::vector<std::uint8_t>& pass) {
  const auto count = static_cast<std::size_t>(n);
  for (std::size_t k = 0; k < operands_.size(); ++k) reads_[k].read(operands_[k], columns, n);
  std::size_t depth = 0;
  for (const Step& step : steps_) {
    if (step.op == LOAD_VARIABLE || step.op == LDXCL) {
      if (stack_.size() <= depth) stack_.emplace_back();
      std::vector<double>& top = stack_[depth++];
      if (step.op == LDXCL) {
        top.assign(count, step.constant);
      } else {
        const double* numbers = reads_[step.operand].numbers();
        top.assign(numbers, numbers + count);
      }
      continue;
    }
    if (step.op == NOT) {
      double* top = stack_[depth - 1].data();
      for (std::size_t i = 0; i < count; ++i) top[i] = top[i] == 0.0 ? 1.0 : 0.0;
      continue;
    }
    double* left = stack_[depth - 2].data();
    const double* right = stack_[depth - 1].data();
    --depth;
    switch (step.op) {
      case LT: combine(left, right, count, [](double a, double b) { return a < b ? 1.0 : 0.0; }); break;
      case GT: combine(left, right, count, [](double a, double b) { return a > b ? 1.0 : 0.0; }); break;
      case LE: combine(left, right, count, [](double a, double b) { return a <= b ? 1.0 : 0.0; }); break;
      case GE: combine(left, right, count, [](double a, double b) { return a >= b ? 1.0 : 0.0; }); break;
      case EQ: combine(left, right, count, [](double a, double b) { return a == b ? 1.0 : 0.0; }); break;
      case NE: combine(left, right, count, [](double a, double b) { return a != b ? 1.0 : 0.0; }); break;
      case AND:
        combine(left, right, count, [](double a, double b) { return a != 0.0 && b != 0.0 ? 1.0 : 0.0; });
        break;
      default:
        combine(left, right, count, [](double a, double b) { return a != 0.0 || b != 0.0 ? 1.0 : 0.0; });
        break;
    }
  }
  const double* result = stack_[0].data();
  pass.resize(count);
  for (std::size_t i = 0; i < count; ++i) pass[i] = result[i] != 0.0;
  // An invalid guarded input answers the fallback whatever the expression gave.
  const std::uint8_t fallback = fallback_ != 0.0;
  for (const std::size_t g : guards_) {
    const eVarState* states = reads_[g].states();
    for (std::size_t i = 0; i < count; ++i) {
      if (states[i] != VAR_STATE_REGULAR) pass[i] = fallback;
    }
  }
}

}  // namespace vor
