#pragma once

// An output's cells as "key|key" -> count, margins and zero cells left out; the not-applicable and
// missing entries keep their keys. For comparing tables with counts of another program.

#include <cstdint>
#include <map>
#include <string>

#include "vorengine/output.h"
#include "vorengine/variant.h"

namespace vortest {

inline std::map<std::string, std::int64_t> outputCells(TVorOutput* output) {
  std::map<std::string, std::int64_t> out;
  output->forEachCell([&out](const TVorCellKey& key, double value, bool) {
    if (value == 0) return;
    std::string text;
    for (std::size_t i = 0; i < key.size(); ++i) text += (i ? "|" : "") + vor::variant_to_string(key[i]);
    if (text.find("$tot$") != std::string::npos) return;
    out[text] = static_cast<std::int64_t>(value);
  });
  return out;
}

}  // namespace vortest
