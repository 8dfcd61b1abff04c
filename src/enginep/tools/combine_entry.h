#pragma once

// What the append and merge entries share: input checks, the refusals that keep a combined
// database openable, the protection carried over, copies of untouched entity files, the grafting
// of the second database's entities during a merge, and the list forms.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/merged_database.h"

class TVorDataset;
class TVorDictionary;
class TVorEntity;

namespace vor {

// The engine's file.not-found error when the database does not exist.
void requireDatabase(const std::string& path);

// Refuses a database that is not a container (a legacy database has no compound codes to combine
// by); `which` is "db1" or "db2".
void requireContainer(TVorDictionary* dictionary, const std::string& path, const std::string& which);

// Refuses an output folder that holds a file of either input (its container or an entity file):
// the combined files would overwrite what is still being read.
void refuseOutputHoldingInputs(const std::string& outputFolder, const std::vector<std::string>& containers);

// The non-virtual children of a chain entity must all be handled (`handled` is the one that is):
// any other child would get no file and the container would not open.
void refuseUnhandledChildren(TVorEntity* entity, TVorEntity* handled);

// The password record of the first protected input and encryption when either input is encrypted.
CombinedProtection combinedProtection(const std::string& container1, const std::string& container2);

// The container's name in the output folder: the first database's file name with ".vxdb".
std::string combinedContainerName(const std::string& database1);

// Adds a file to the map; a second file for the same entity or the same file name is refused.
void addEntityFile(EntityFileMap& files, const std::string& entityName, const std::string& fileName,
                   std::int64_t population);

// Copies an entity file, rewriting it when its encryption differs from what the output needs.
void copyEntityFile(const std::string& source, const std::string& target, bool encrypted);

// The second database's entities attached below the first pivot for as long as the combined
// dictionary is written; detached on every path so that each dictionary releases only its own.
class EntityGraft {
 public:
  explicit EntityGraft(TVorEntity* pivot) : pivot_(pivot) {}
  ~EntityGraft();
  EntityGraft(const EntityGraft&) = delete;
  EntityGraft& operator=(const EntityGraft&) = delete;
  void attach(TVorEntity* child);

 private:
  TVorEntity* pivot_;
  std::vector<TVorEntity*> attached_;
};

// One step of a list form: combines two databases into a folder and answers the report.
using CombineStep = std::function<std::shared_ptr<TVorDataset>(const std::string&, const std::string&,
                                                                 const std::string&, const std::string&)>;

// Runs the steps over the list in private temporary folders ("{prefix}XXXXXX"), copies the last
// result into the output folder and answers the report of the copy. Every step folder is removed
// after success and after failure.
std::shared_ptr<TVorDataset> combineList(const std::vector<std::string>& databases, const std::string& entity,
                                         const std::string& outputFolder, const std::string& prefix,
                                         const CombineStep& step);

}  // namespace vor
