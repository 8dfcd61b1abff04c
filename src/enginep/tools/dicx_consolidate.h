#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TVorDictionary;
class TVorEntity;

// Serves one consolidation: copies a container database into an output folder, every entity file
// column by column with the entity's external ("local") variables appended as new columns, and saves
// the changed dictionary there as a new container.
class TVorDicxConsolidate {
 public:
  using Callback = std::function<bool(void*, std::string, int)>;

  explicit TVorDicxConsolidate(Callback callback);

  // Consolidates and answers the changed dictionary. Refuses, before writing anything, an empty
  // output and an output that is the database's own folder. Failures are logged and rethrown.
  std::shared_ptr<TVorDictionary> run(const std::string& source, const std::string& output);

  // Whether each entity (by name) received new columns.
  const std::map<std::string, bool>& updatedEntities() const { return updated; }

 private:
  void refuseOwnFolder(TVorDictionary& dictionary, const std::string& source, const std::string& output);
  void consolidateEntity(TVorDictionary& dictionary, TVorEntity* entity);
  // The callback's copy of a progress message (none without a callback), logged at debug level.
  void report(const std::string& message);

  void* userData = nullptr;
  Callback callback;
  // Where the entity files and the container are written: the staging folder of the output folder.
  std::string outputFolder;
  // The entity files written, by file name.
  std::vector<std::string> written;
  std::map<std::string, bool> updated;
};
