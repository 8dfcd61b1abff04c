#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TVorDictionary;
class TVorEntity;
class TVorEntityInternalVbfx;
class TVorVariable;

// Turns a legacy database into a container database: one entity file per real entity, written
// through the container storage's entity writer, then the container. Serves one conversion.
class TVorDicxConverter {
 public:
  using Progress = std::function<bool(void*, std::string, int)>;

  explicit TVorDicxConverter(Progress progress);
  virtual ~TVorDicxConverter();

  // Converts and answers the new database's dictionary, opened from the new container.
  virtual std::shared_ptr<TVorDictionary> run(const std::string& source, const std::string& target, bool sdc);

  void setUserData(void* userData) { userData_ = userData; }
  void setEncrypted(bool encrypted) { encrypted_ = encrypted; }

 private:
  struct EntityFile {
    std::string file;
    std::int64_t records = 0;
    bool hasSdc = false;
    bool hasCmpcode = false;
  };

  void checkSources(TVorDictionary& legacy);
  void convertEntity(TVorEntity* legacy, TVorEntityInternalVbfx* entity);
  void convertPointers(TVorEntity* legacy, TVorEntityInternalVbfx* entity, std::int64_t records);
  void writeSdc(TVorEntityInternalVbfx* entity, std::int64_t records);
  void buildCodes(TVorEntity* legacy, TVorEntityInternalVbfx* entity, std::int64_t records);
  void convertVariable(TVorVariable* legacy, TVorVariable* variable, std::int64_t records);
  std::string writeContainer(TVorDictionary& legacy, const std::string& json, const std::string& source);
  void report(const std::string& message);

  std::map<std::string, std::vector<std::int32_t>> pointers_;
  std::map<std::string, std::vector<std::string>> codes_;
  Progress progress_;
  bool sdc_ = false;
  std::string target_;
  std::string baseName_;
  std::int32_t counter_ = 0;
  void* userData_ = nullptr;
  bool encrypted_ = true;
  std::map<std::string, EntityFile> files_;
  std::map<TVorEntity*, TVorEntity*> counterpart_;
};
