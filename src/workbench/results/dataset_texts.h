#pragma once

// Every cell of a dataset as text, read once through the dataset's cursor.

#include <string>
#include <vector>

class TVorDataset;

namespace vor::results {

// Integers in decimal, reals with six decimals, booleans "true" or "false", strings as stored; an
// absent value reads as the storage's placeholder: "0" for numbers and booleans, "" for strings.
std::vector<std::vector<std::string>> datasetTexts(TVorDataset& dataset);

}  // namespace vor::results
