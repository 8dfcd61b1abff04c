#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "vm/batch_loop.h"

class TVorDefine;
class TVorDefineCountImpl;
class TVorDefineSumImpl;
class TVorEntityInternalVbfx;
class TVorVariable;

namespace vor {

// A COUNT define of a parent over its child records, reset, computed for each child record and
// finalized, when it reads nothing of the child (no filter, no weight or a whole constant one, no
// default): its values are the differences of the child's record pointers, a column of the
// parent's loop worked out without reading the children. The loop's tables, recodes, expressions
// and counters read it as any column; after each step the define, the child entity and the
// count of records run stand as the machine's block over the children leaves them.
//
// A SUM define of a parent over a numeric variable of its child records (weighed by nothing or a
// constant, without a default) goes the same way: its column holds each parent record's sum of
// its children's values, added child by child in record order as the machine's block adds them,
// read from the child's column by the column's own reader; with workers, a batch of parent
// records is cut into parts of whole parents summed each on a worker.
class TBatchChildCount {
 public:
  // The define when it is a COUNT that may be worked out so, once its children's loop is found.
  static TVorDefineCountImpl* fits(TVorVariable* define);
  // The loop at p over a child of parent (INIT_ENT_LOOP and its loop computing the define reset
  // before), when it is such a count; p then stands on its last instruction. Finalizing the define
  // changes nothing then: without a default it holds the count already.
  static std::unique_ptr<TBatchChildCount> parse(const std::int64_t* code, std::size_t size, std::size_t& p,
                                                 TVorEntityInternalVbfx* parent, TVorDefineCountImpl* count);
  // The same for a SUM define; parse takes the loop reading the source and adding its valid values.
  static TVorDefineSumImpl* fitsSum(TVorVariable* define);
  static std::unique_ptr<TBatchChildCount> parseSum(const std::int64_t* code, std::size_t size, std::size_t& p,
                                                    TVorEntityInternalVbfx* parent, TVorDefineSumImpl* sum);
  ~TBatchChildCount();
  TBatchChildCount(const TBatchChildCount&) = delete;
  TBatchChildCount& operator=(const TBatchChildCount&) = delete;

  // The column that the loop reads; its variable is the define.
  const TBatchColumn& column() const { return column_; }
  TVorDefine* define() const { return define_; }
  // Whether the define is a SUM: its column is a real one.
  bool sums() const { return sum_ != nullptr; }

  // Places the column on the parent's next record: records the machine ran itself pass by. With
  // workers, a SUM's source reads ahead the pages that the machine reads by hand at the record
  // where limit falls (the parent record then run by the machine, its children read by the
  // source's own reader), and holds them until the next such record.
  void place(std::int64_t limit);
  // The most of the parent's next n records whose records, with their children's, fit in limit.
  std::int64_t fit(std::int64_t n, std::int64_t limit) const;
  // Leaves the define and the child as the block leaves them after the parent's record the loop
  // stands on, and answers the child records of the step's n parent records.
  std::int64_t finish(std::int64_t n);

  class Reader;
  template <typename V>
  class SumReader;

 private:
  TBatchChildCount(TVorDefineCountImpl* define, TVorEntityInternalVbfx* parent, TVorEntityInternalVbfx* child,
                   std::int64_t weight);
  TBatchChildCount(TVorDefineSumImpl* define, TVorEntityInternalVbfx* parent, TVorEntityInternalVbfx* child,
                   const TBatchColumn& source);
  // Opens the sums' column with the source's codes as they stand.
  void openSums();
  // The lanes summing its parts: the threads of the pass over the children summed.
  std::size_t sumLanes() const;
  // Reads ahead on workers the source's pages around the first child of the parent record where
  // the limit falls, and of those where the next few limits will fall about, unless held already.
  void holdHandPages(std::int64_t row, std::int64_t limit);
  struct HandPages;

  TVorDefine* define_;
  TVorDefineCountImpl* count_ = nullptr;
  TVorDefineSumImpl* sum_ = nullptr;
  TVorEntityInternalVbfx* parent_;
  TVorEntityInternalVbfx* child_;
  std::int64_t weight_ = 1;
  std::unique_ptr<TVorVariableVbfx<std::int64_t>> counts_;
  // For a SUM: the column of the sums, the child's source column and the codes the sums were
  // read with.
  std::unique_ptr<TVorVariableVbfx<double>> sumsColumn_;
  TBatchColumn source_;
  std::optional<std::int64_t> integerMissing_, integerNotapp_;
  std::optional<double> realMissing_, realNotapp_;
  // Where the limit fell at the last step and how far the one before it lay (in records of the
  // parent and its children), and the cursors holding pages for the machine.
  std::int64_t handAt_ = -1;
  std::int64_t handStep_ = 0;
  std::vector<std::unique_ptr<HandPages>> hands_;
  TBatchColumn column_;
};

}  // namespace vor
