#pragma once

// The database tools: a look inside one entity file, the structure of two databases compared, a
// database's files checked against its dictionary, and external variables folded into their entity
// files. Each reads its inputs and never changes them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vorengine/export.h"

class TVorDataset;
class TVorDictionary;
class TVorEntity;

namespace vor::tools {

// One line "{name}: {type} {not null}\n" per column of the entity file, in file order. An encrypted
// file is read with the installation's container key, a plain one as it is.
VOR_API std::string db_dumpSchema(const std::string& path);
// The same with the Base64 key of an encrypted file; an empty key reads plain files only.
VOR_API std::string db_dumpSchema(const std::string& key, const std::string& path);
// The same on the entity's data file.
VOR_API std::string db_dumpSchema(TVorEntity* entity);

// Checks the entity file against every container in its folder that records it: a size or SHA-256
// other than recorded throws vor::exception naming the file. False when no readable container
// there records it (the file could not be checked).
VOR_API bool checkEntityFileRecord(const std::string& path);

// Writes the rows of the entity file to a CSV file. `key` is the Base64 key of an encrypted file;
// an empty key reads plain files only. `columns` is "--all--" or a comma separated list of column
// names (letter case ignored); every name must be a column. The CSV is complete or not written.
VOR_API void db_entityToCvs(const std::string& key, const std::string& path, const std::string& output,
                            const std::string& columns);
// The same on the entity's data file.
VOR_API void db_entityToCvs(const std::string& key, TVorEntity* entity, const std::string& output,
                            const std::string& columns);

// Throws vor::exception at the first structural difference of two container databases (entities,
// selectable flags, code variables); answers an empty dataset when there is none.
VOR_API std::shared_ptr<TVorDataset> databaseCompare(const std::string& database1, const std::string& database2);

// The report of a database's data files against its dictionary: one row per entity (and per faulty
// legacy variable file) and the properties "final.message", "final.entities", "final.variables"
// and "db.source".
VOR_API std::shared_ptr<TVorDataset> databaseConsistency(const std::string& database);
// The report's columns, rows and "final." properties for a container database; the caller builds
// the dataset.
VOR_API void checkVxdbConsistency(std::shared_ptr<TVorDictionary> dictionary, std::shared_ptr<TVorDataset> report);
// The same for a legacy database, with a row for each faulty variable file.
VOR_API void checkDicxConsistency(std::shared_ptr<TVorDictionary> dictionary, std::shared_ptr<TVorDataset> report);

// Writes a copy of the container database into `output` (created when missing; never the database's
// own folder) in which every external variable is an ordinary column of its entity file. Progress
// messages reach callback(null, message, 0); an empty callback gets none. Answers the report: one row
// per entity with "num", "entName", "updated", "vars", "cases".
VOR_API std::shared_ptr<TVorDataset> databaseConsolidate(const std::string& source, const std::string& output,
                                                         std::function<bool(void*, std::string, int)> callback);

// Appends the records of `entity` (name or alias; selectable, not the root) of database2, with every
// entity below it, to database1 and writes the result as a new database into `outputFolder`
// (created when missing; never a folder holding an input's files). The entity's codes must rise
// strictly and database2's must follow database1's; each ancestor becomes the union of both by
// code. Progress lines go to standard output. Answers the new database's consistency report.
VOR_API std::shared_ptr<TVorDataset> databaseAppend(const std::string& database1, const std::string& database2,
                                                    const std::string& entity, const std::string& outputFolder);
// Appends every database after the first, in list order, through private temporary folders, and
// copies the result into `outputFolder`. At least two databases.
VOR_API std::shared_ptr<TVorDataset> databaseAppend(const std::vector<std::string>& databases,
                                                    const std::string& entity, const std::string& outputFolder);

// Merges two databases at the pivot `entity`: the pivot and every level above it become the union
// of both by compound code (the pivot gains "@row_type": 0 both, 1 first only, 2 second only), and
// each database keeps its own entities below the pivot. `outputFolder` must exist. Answers the new
// database's consistency report.
VOR_API std::shared_ptr<TVorDataset> databaseMerge(const std::string& database1, const std::string& database2,
                                                   const std::string& entity, const std::string& outputFolder);
// Merges every database after the first into the running result, as databaseAppend's list form.
VOR_API std::shared_ptr<TVorDataset> databaseMerge(const std::vector<std::string>& databases,
                                                   const std::string& entity, const std::string& outputFolder);

// The checks of the two tools on the dictionaries alone; vor::exception at the first failure.
VOR_API void checkAppendEntities(const std::shared_ptr<TVorDictionary>& dictionary1,
                                 const std::shared_ptr<TVorDictionary>& dictionary2, const std::string& entity);
VOR_API void checkMergeEntities(const std::shared_ptr<TVorDictionary>& dictionary1,
                                const std::shared_ptr<TVorDictionary>& dictionary2, const std::string& entity);

}  // namespace vor::tools
