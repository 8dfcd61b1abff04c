#pragma once

// Results of one run over the generated census, read once per test program, and small results
// made by hand. The run's dictionary becomes the project's, so area lists find their area labels.

#include <memory>
#include <string>
#include <vector>

#include "output_result.h"

namespace vortest::charts {

// "by_sex" (one-variable count), "prov_sex" (two-variable count), "areas" (area list of provinces
// by rooms and sex, sorted by name downwards) and "mean_income" (an average). Null when the run
// failed; `error` then says why.
std::shared_ptr<const OutputResult> censusResult(const std::string& name, std::string* error = nullptr);

// A count by hand: type 0, one variable per label, the headings and the rows as given.
std::shared_ptr<const OutputResult> handResult(const std::vector<std::string>& labels,
                                               const std::vector<std::string>& headings,
                                               const std::vector<std::vector<std::string>>& cells);

}  // namespace vortest::charts
