#pragma once

// Every cell of a dataset as text, read once through the dataset's cursor.

#include <string>
#include <vector>

class TVorDataset;

namespace vor::results {

// Integers in decimal, reals with six decimals, booleans "true" or "false", strings as stored; an
// absent value reads as `absentNumber` for numbers and booleans (the storage's placeholder "0" by
// default) and "" for strings.
std::vector<std::vector<std::string>> datasetTexts(TVorDataset& dataset, const std::string& absentNumber = "0");

}  // namespace vor::results
