#pragma once

// Making a database from source data: the data source named in the dictionary's creation metadata
// is read record by record by a creation program, which writes one entity file per entity; then
// the container is written and a report returned.

#include <functional>
#include <memory>

#include "vorengine/creation_info.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/export.h"

namespace vor {

// (user data, estimated total ms, elapsed ms, percent 0-100, always empty) -> true cancels.
using TVorCreationProgress = std::function<bool(void*, int, int, int, std::shared_ptr<TVorDictionary>)>;

// Creates the database that `info` describes from a dictionary of the container kind, changing the
// dictionary in place (active flags, "{entity}@sdc" / "{entity}@cmpcode" variables, creation
// states) and hanging `info` on its user data: keep `info` alive as long as the dictionary.
//
// The report has one row per active entity ("1", "2", ...) and per active variable ("2_1", ...)
// with the fields "num", "ent_var", "total", "na", "mv", "file", "sdc", "cmpcode", and the values
// "time.start", "time.end" (seconds since 1970), "time.duration" (seconds of the run),
// "source.file", "source.type", "database.directory" and "database.dictionary". Records the source
// passes over (of a record type the dictionary does not have) are counted in "records.skipped" and
// "records.skipped.unknown-type", and warned about in "warnings": the first few by line number,
// then their count, one warning a line ("SW_xxxx text"); a source that gave no entity below the
// root a record is warned about there too. Empty when there is nothing to warn about.
//
// Files are written in a private folder inside the database folder and moved into place, the
// container last, only when everything succeeded. Any failure or a cancel (vor::exception
// "Canceled") leaves no file of this creation behind and an older database of the same name as it
// was.
VOR_API std::shared_ptr<TVorDataset> createDictionary(std::shared_ptr<TVorDictionary> dictionary,
                                                      std::shared_ptr<TVorDatabaseCreationInfo> info,
                                                      TVorCreationProgress progress, void* userData);

}  // namespace vor
