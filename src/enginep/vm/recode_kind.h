#pragma once

// RECODE: the items compiled once into lookup structures, then one source value evaluated per
// record without allocating.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vm/define.h"

class TVorDefineRecodeImpl : public TVorDefineRecode {
 public:
  // A range kept for a lookup by comparison; an open end has no bound.
  struct Range {
    double from = 0;
    double to = 0;
    bool openBelow = false;
    bool openAbove = false;
    std::int64_t output = 0;
  };
  enum class Evaluation { None, Numeric, Text };

  explicit TVorDefineRecodeImpl(TVorEntity* entity) : TVorDefineRecode(entity) {}

  // Builds the lookup structures from the items; run once, before the first record.
  void compileRecode();
  void computeDefine() override;
  // The output of a valid numeric source value x, as computeDefine sets it; false when the
  // define keeps the value and state it had (no default, no pass-through and no item matches).
  // passThrough: both the source and this define are integers, so unlisted values pass.
  bool numericOutput(std::int64_t x, bool passThrough, std::int64_t& output) const;

  std::map<std::int64_t, std::int64_t> integerMap;
  std::map<std::string, std::int64_t, std::less<>> textMap;
  std::optional<std::int64_t> elseValue;
  // Ranges of 10000 values or more and open ranges, in item order; the last match wins.
  std::vector<Range> ranges;
  Evaluation evaluate = Evaluation::None;
  std::optional<double> listsMissing;
  std::optional<double> listsNotapp;

 private:
  void evaluateNumeric();
  void evaluateText();
  void applyDefault();
  // The source as an engine variable, cast again only when the source changes: the cast compares
  // type names and the define is computed at every record.
  TVorVariableInternal* sourceVariable();
  // The integer map again as a table over its key span when that is short: a lookup per record
  // without walking the tree. Empty when the span is long.
  bool lookupInteger(std::int64_t x, std::int64_t& output) const;
  std::int64_t denseFirst_ = 0;
  std::vector<std::int64_t> denseOutput_;
  std::vector<unsigned char> denseSet_;
  TVorVariable* castSource_ = nullptr;
  TVorVariableInternal* castVariable_ = nullptr;
};

// A real as a 64-bit integer: truncated toward zero; NaN or out of range gives the smallest one.
std::int64_t recodeInteger(double value);
