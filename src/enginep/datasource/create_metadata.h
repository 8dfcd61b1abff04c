#pragma once

// What a dictionary's creation metadata says: the data source to make, the file it opens, the
// source's own settings, and the lookup files that variables refer to.

#include <string>
#include <vector>

struct TVorCreteVariableRuntimeData;

struct TVorLookupEntry {
  std::string name;
  // Kept for the configuration's readers; the engine does not use it.
  std::string label;
  std::string file;
  // Its first byte is the lookup file's delimiter.
  std::string separator;
};

// Made once per database creation and kept for all of it, hence no virtual destructor.
class TVorCreateMetadata final {
 public:
  // Reads the metadata JSON; malformed text or a value of the wrong type throws the JSON library's
  // error unchanged.
  explicit TVorCreateMetadata(const std::string& text);
  ~TVorCreateMetadata();
  TVorCreateMetadata(const TVorCreateMetadata&) = delete;
  TVorCreateMetadata& operator=(const TVorCreateMetadata&) = delete;

  // The first entry of exactly that name (case matters); null when there is none.
  virtual TVorLookupEntry* findLookup(std::string name);

  std::string datasourceType;
  std::string datasourceFile;
  // The source's settings as JSON text indented by two blanks; "{}" when not given.
  std::string datasourceMetadata;
  // Owned.
  std::vector<TVorLookupEntry*> lookups;
};

namespace vor {

// Fills the variable's code-to-value map from the entry's file: one code and its value per row,
// a later code replacing an earlier one. A row of fewer than two fields throws runtime.error with
// the number of rows stored before it; those rows stay.
void readLookupFile(TVorCreteVariableRuntimeData& destination, const TVorLookupEntry& entry);

}  // namespace vor
