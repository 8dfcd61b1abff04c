/*
 * Turns readable token lists into machine code for a test and turns the dataset that results into
 * plain values. A test typically assembles and runs code, then compares rowsOf and fieldNames with
 * literals.
 */
#pragma once

// Programs written with opcode names for the machine, and datasets read back as rows of cells.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "output/output_internal.h"
#include "vm/instructions.h"
#include "vm/stat_process.h"
#include "vorengine/dataset.h"

namespace vortest {

using Token = std::variant<const char*, std::int64_t, void*>;

// Each token becomes exactly one word: a name is looked up in the instruction table, while
// integers and addresses go in as they are. An unknown name fails the test but still adds -1, so
// later words keep their positions.
inline std::vector<std::int64_t> assemble(const std::vector<Token>& tokens) {
  std::vector<std::int64_t> code;
  for (const Token& t : tokens) {
    if (const auto* name = std::get_if<const char*>(&t)) {
      std::int64_t op = -1;
      for (const auto& [number, entry] : vor::instructionTable()) {
        if (entry.name == *name) op = number;
      }
      EXPECT_NE(op, -1) << *name;
      code.push_back(op);
    } else if (const auto* n = std::get_if<std::int64_t>(&t)) {
      code.push_back(*n);
    } else {
      code.push_back(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(std::get<void*>(t))));
    }
  }
  return code;
}

// Runs "OP output; STOPRUN" on a machine of its own.
inline void runInstruction(const char* op, TVorOutputInternal* output) {
  TVorStatProcess machine(nullptr, nullptr);
  std::vector<TSymbolData> symbols;
  // The symbol table is empty, so this suits only instructions that load no constant.
  machine.run(assemble({op, Token{static_cast<void*>(output)}, "STOPRUN"}), &symbols);
}

// A dataset cell: null, a number, or a text.
using Cell = std::variant<std::monostate, double, std::string>;
using Rows = std::vector<std::vector<Cell>>;

// Rewinds first, so the rows are complete wherever the cursor stood, and leaves the cursor past
// the last row.
inline Rows rowsOf(TVorDataset* dataset) {
  Rows rows;
  dataset->rewind();
  while (dataset->next()) {
    std::vector<Cell> row;
    for (std::size_t i = 0; i < dataset->fieldCount(); ++i) {
      auto field = dataset->field(static_cast<int>(i));
      // Null is tested before the type, so a null text or number becomes an empty cell instead of
      // whatever value the field would return. Integers come back as double, so expected cells
      // have to be written as 3.0, not 3.
      if (field->isNull())
        row.emplace_back(std::monostate{});
      else if (field->type() == VAR_TYPE_STRING)
        row.emplace_back(field->asString());
      else
        row.emplace_back(field->asReal());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

inline std::vector<std::string> fieldNames(TVorDataset* dataset) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < dataset->fieldCount(); ++i) names.push_back(dataset->field(static_cast<int>(i))->name());
  return names;
}

}  // namespace vortest
