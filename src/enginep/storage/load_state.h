#pragma once

// The working records of database creation that container entities and variables keep while their
// entity files are written. The creation program fills most of them; the storage adds what only it
// knows (which optional columns a file got) and the container writer reads the totals.

#include <cstdint>
#include <map>
#include <string>

#include "vorengine/creation_info.h"

class TVorCreateEntityMetadata;
class TVorCreateVariableMetadata;

// A variable's record (made by createLoadState, shared with the creation program).
struct TVorCreteVariableRuntimeData {
  // The variable's binding to its source field; null until the creation program sets it.
  TVorCreateVariableMetadata* metadata = nullptr;
  // Code text to value text, filled and used by the creation program.
  std::map<std::string, std::string> lookupValues;
  // Values written, by state: valid, not applicable, missing.
  std::int64_t total = 0;
  std::int64_t notApplicable = 0;
  std::int64_t missing = 0;
  // The state the first value written was counted under; -1 before any.
  int firstCounted = -1;
};

// An entity's record (made by createLoadState with the parent's record, owned by the entity).
struct TVorCreateEntityState {
  explicit TVorCreateEntityState(TVorCreateEntityState* parentState) : parent(parentState) {}

  TVorCreateEntityMetadata* metadata = nullptr;
  // A copy of the entity's entry in the creation configuration.
  TVorDatabaseCreationInfo_Entity entry;
  // The parent entity's record; null for the root or when the parent has none.
  TVorCreateEntityState* parent = nullptr;
  bool changed = true;
  // Records written for the entity: the container's population.
  std::int64_t count = 0;
  // The count when the parent's current instance began: more than that, and it has records here.
  std::int64_t countAtParentStart = 0;
  std::string previousCode;
  std::string currentCode;
  // Counts the times the codes were set other than to the code they held.
  std::uint64_t codeChanges = 0;
  // The current instance began before the records this program reads (told where the records
  // before them ended): its values were not loaded here, and its end writes none.
  bool seeded = false;
  // Set by openWrite when the file gets the "{}@sdc" / "{}@cmpcode" column (never for the root).
  bool hasSdc = false;
  bool hasCmpcode = false;
};
