#pragma once

#include <memory>
#include <string>

class TVorDataset;
class TVorDictionary;
class TVorDatabaseCreationInfo;
class TVorSkippedRecords;

namespace vor {

// The rows of a creation report: one per active entity ("1", "2", ...) and below it one per active
// variable ("2_1", "2_2", ...), with the counts of the creation states. The caller adds the named
// values and builds the dataset.
std::shared_ptr<TVorDataset> buildCreationReport(TVorDictionary* dictionary, const TVorDatabaseCreationInfo& info);

// The records the source passed over: "records.skipped" (all of them) and
// "records.skipped.unknown-type" (integers), and "warnings", the warning lines joined by line ends
// (empty when there are none): those of the skipped records, and one when no entity below the root
// got a record, for a source that held none is most likely the wrong file. Each warning is also
// logged.
void addCreationWarnings(TVorDataset& report, TVorDictionary* dictionary, const std::string& source,
                         const TVorSkippedRecords& skipped);

}  // namespace vor
