#pragma once

// Text forms of what the RECODE and SWITCH builders make, for the developer dump and the tests.

#include <string>
#include <vector>

#include "vm/define.h"

// One line per item: "range 0..14 -> 1", "value 5 -> true", "text A -> 1", "missing 99 -> 0",
// "notappl 98 -> 1", "else -> 9".
std::vector<std::string> recodeItemsText(const TVorDefineRecode& recode);
// One line per case: "kind 0: <condition> -> <value>"; the ELSE case (no condition) is kind 1.
std::vector<std::string> switchCasesText(const TVorDefineSwitch& define, const std::vector<TSymbolData>& constants);
