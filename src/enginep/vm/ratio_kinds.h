#pragma once

// RATIO, FRACTION and INDICATOR compute nothing themselves: each expands into auxiliary recodes,
// two counts and one final expression, which takes over the user's name.

#include "vm/define.h"

class TVorDefineRatioImpl : public TVorDefineRatio {
 public:
  using TVorDefineRatio::TVorDefineRatio;
  std::vector<TVorDefine*> expand(const TVorConstantAdder& addConstant) override;
};

class TVorDefineFractionImpl : public TVorDefineFraction {
 public:
  using TVorDefineFraction::TVorDefineFraction;
  std::vector<TVorDefine*> expand(const TVorConstantAdder& addConstant) override;
};

class TVorDefineIndicatorImpl : public TVorDefineIndicator {
 public:
  using TVorDefineIndicator::TVorDefineIndicator;
  std::vector<TVorDefine*> expand(const TVorConstantAdder& addConstant) override;
};
