#pragma once

// Result records and display tables as reviewable text, for golden files.

#include <string>

class OutputResult;
struct ResultTable;

namespace vortest::results {

std::string dumpRecord(const OutputResult& result);
std::string dumpTable(const ResultTable& table);
// The golden file `name` under tests/data/workbench/: compared, or rewritten when goldens are
// being updated. Answers an empty text when they agree, else a description of the difference.
std::string compareGolden(const std::string& name, const std::string& actual);

}  // namespace vortest::results
