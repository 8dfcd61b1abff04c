#pragma once

// The container of a database that append or merge wrote into an output folder.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class TVorDictionary;

namespace vor {

class TStagedDatabase;

// One entity file written by append or merge: its name in the output folder and its rows.
struct TVorEntityFileInfo {
  std::string fileName;
  std::int64_t population = 0;
};

// Lower-case entity name to its file in the output folder.
using EntityFileMap = std::map<std::string, TVorEntityFileInfo>;

// What the new container carries over from the inputs: the stored password record of the first
// protected input (never a password itself) and whether the entity files are encrypted.
struct CombinedProtection {
  std::string passwordRecord;
  bool encrypted = false;
};

// Writes "{stem of name}.vxdb" over the entity files of the map, all written into the stage's
// staging folder, and switches the new database into the stage's folder whole or not at all: every
// file is opened and its rows checked against the map first, each entity record takes its digest
// and its "@sdc"/"@cmpcode" flags from the file itself. Prints "New dictionary saved to {}" with the
// container's final path, then opens the new database and answers it. Any failure prints
// "Runtime error: {}" and is thrown on.
std::shared_ptr<TVorDictionary> saveMergedDatabase(TStagedDatabase& stage, const std::string& name,
                                                   std::shared_ptr<TVorDictionary> dictionary,
                                                   const EntityFileMap& files, const CombinedProtection& protection);

}  // namespace vor
