#pragma once

#include <memory>

class TVorDataset;
class TVorDictionary;
class TVorDatabaseCreationInfo;

namespace vor {

// The rows of a creation report: one per active entity ("1", "2", ...) and below it one per active
// variable ("2_1", "2_2", ...), with the counts of the creation states. The caller adds the named
// values and builds the dataset.
std::shared_ptr<TVorDataset> buildCreationReport(TVorDictionary* dictionary, const TVorDatabaseCreationInfo& info);

}  // namespace vor
