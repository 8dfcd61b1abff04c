#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "vm/symbol_data.h"

class TVorDefineExpression;
class TVorEntity;
class TVorVariableInternal;

namespace vor {

struct TBatchColumn;

// An integer expression define worked out for a batch of records: reset, its inputs guarded,
// the arithmetic (+, -, *, negation) of integer columns of the loop, of integer variables of
// enclosing entities and of constants computed in reals as the machine computes it, stored as an
// integer and finalized once per record. Per record the value and state the define holds then.
class TBatchExpression {
 public:
  // The block at p (its guards, the call of its arithmetic, store, compute and finalize) of a
  // define reset at the head of the loop, when every part is one the batch path computes; p then
  // stands past the block.
  static std::optional<TBatchExpression> parse(const std::int64_t* code, std::size_t size, std::size_t& p,
                                               TVorDefineExpression* define, const std::vector<TBatchColumn>& columns,
                                               const TVorEntity* entity, const std::vector<TSymbolData>* symbols);
  // Whether a define may be computed so: integer, with no default.
  static bool fits(const TVorDefineExpression* define);

  // False while a define without a missing code holds no integer: its first records then go one
  // by one.
  bool ready() const;
  void compute(const std::vector<TBatchColumn>& columns, std::int64_t n);
  // Per record the value and the state (0 regular, 1 missing) of the last compute.
  const std::int64_t* values() const { return values_.data(); }
  const std::uint8_t* states() const { return states_.data(); }
  // Leaves the define as the last record of the batch leaves it.
  void finish();

  TVorDefineExpression* define() const { return define_; }
  // The variables of enclosing entities it reads, which must stand still through a batch.
  std::vector<const TVorVariableInternal*> enclosingInputs() const;

 private:
  enum class Op : std::uint8_t { Column, Fixed, Constant, Add, Subtract, Multiply, Negate };
  // Where an operation's second operand comes from: the stack, or read in place.
  enum class Operand : std::uint8_t { Stack, Column, Fixed, Constant };
  struct Step {
    Op op = Op::Constant;
    Operand operand = Operand::Stack;
    std::size_t column = 0;
    TVorVariableInternal* fixed = nullptr;
    double constant = 0;
  };
  // A jump past the computation when an input's state is the one tested.
  struct Guard {
    std::int64_t opcode = 0;
    std::optional<std::size_t> column;
    TVorVariableInternal* fixed = nullptr;
  };

  explicit TBatchExpression(TVorDefineExpression* define) : define_(define) {}

  TVorDefineExpression* define_;
  std::vector<Step> steps_;
  std::vector<Guard> guards_;
  std::size_t depth_ = 0;
  std::vector<std::vector<double>> stack_;
  std::vector<std::uint8_t> skipped_;
  std::vector<std::int64_t> values_;
  std::vector<std::uint8_t> states_;
  std::int64_t count_ = 0;
};

}  // namespace vor
