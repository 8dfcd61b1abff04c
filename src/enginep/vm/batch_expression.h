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

  // A batch of a column of the loop as a worker reads it: its integers or booleans and codes.
  struct Input {
    const std::int64_t* integers = nullptr;
    const bool* booleans = nullptr;
    std::optional<std::int64_t> integerMissing, integerNotapp;
    std::optional<bool> booleanMissing, booleanNotapp;
  };
  // Whether records may be computed apart from those before them, on workers, with the columns'
  // codes as they stand: no input of an enclosing entity, and no record keeping the value of the
  // one before (the define has a missing code, or no guard's column has a code it tests).
  bool standsAlone(const std::vector<TBatchColumn>& columns) const;
  // The same computation for a worker, which never reads the define.
  TBatchExpression detached() const;
  // compute over operands, one per column of the loop (those it reads set).
  void computeFrom(const std::vector<Input>& operands, std::int64_t n);
  // The columns it reads, as indexes of the loop's.
  std::vector<std::size_t> columnsRead() const;
  // Gives the define the value and state of the record the columns stand on, as finish leaves it.
  void settle(const std::vector<TBatchColumn>& columns);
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
  template <typename Read>
  void computeWith(const Read& read, std::int64_t n);
  // The same batch in whole numbers, when every value stays within those a real holds exactly
  // (and every product's factors well within 64 bits); false, computing nothing, otherwise.
  template <typename Read>
  bool computeWhole(const Read& read, std::size_t count);
  // The room of a batch: the stacks, and per record whether it was skipped, its value and state.
  void room();

  TVorDefineExpression* define_;
  std::vector<Step> steps_;
  std::vector<Guard> guards_;
  std::size_t depth_ = 0;
  std::vector<std::vector<double>> stack_;
  // The steps computed in whole numbers at most.
  static constexpr std::size_t kWholeSteps = 32;
  // Whether every constant is whole, and the stack of whole numbers then (its first row unused:
  // the values are).
  bool whole_ = false;
  std::vector<std::vector<std::int64_t>> wholeStack_;
  std::vector<std::uint8_t> skipped_;
  std::vector<std::int64_t> values_;
  std::vector<std::uint8_t> states_;
  std::int64_t count_ = 0;
  // For a worker's copy: the define's missing code, read once on the program's thread.
  bool detached_ = false;
  std::optional<double> missing_;
};

}  // namespace vor
