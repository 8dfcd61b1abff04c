#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "vorengine/comparator.h"
#include "vorengine/export.h"

class TVorEntity;
class TVorVariable;

// Named options of TVorDictionary::createVariable: a text or a 32-bit integer each.
using TVorVariableOptions =
    std::map<std::string, std::variant<std::string, std::int32_t>, vor::CaseInsensitiveComparator>;

// The in-memory description of one database: descriptive texts, flags and the entity tree.
// Storage classes implement the abstract operations.
class VOR_API TVorDictionary {
 public:
  TVorDictionary();
  TVorDictionary(const TVorDictionary&) = delete;
  TVorDictionary& operator=(const TVorDictionary&) = delete;
  virtual ~TVorDictionary();

  virtual std::shared_ptr<TVorEntity> root();
  virtual void setRoot(std::shared_ptr<TVorEntity> root);
  virtual const std::string& filePath() const;
  virtual void setFilePath(const std::string& filePath);
  virtual const std::string& fileName() const;
  // Also sets filePath to the folder part of the name.
  virtual void setFileName(const std::string& fileName);
  virtual const std::string& name() const;
  virtual void setName(const std::string& name);
  virtual const std::string& label() const;
  virtual void setLabel(const std::string& label);
  virtual const std::string& type() const;
  virtual void setType(const std::string& type);
  virtual const std::string& author() const;
  virtual void setAuthor(const std::string& author);
  virtual const std::string& created() const;
  virtual void setCreated(const std::string& created);
  virtual const std::string& updated() const;
  virtual void setUpdated(const std::string& updated);
  virtual std::string metadata();
  virtual void setMetadata(const std::string& metadata);
  virtual void* userData();
  virtual void setUserData(void* userData);
  virtual bool dirty();
  virtual void setDirty(bool dirty);
  virtual bool encrypted();
  virtual void setEncrypted(bool encrypted);
  // With a parent, the new entity is appended to the parent's children, which own it.
  virtual TVorEntity* createEntity(TVorEntity* parent) = 0;
  virtual TVorEntity* createVirtualEntity(TVorEntity* parent) = 0;
  // The caller adds the variable to its entity.
  virtual TVorVariable* createVariable(TVorVariableOptions options, TVorEntity* entity) = 0;
  virtual std::string toJson() = 0;
  virtual void referAll();
  virtual void dereferAll();
  virtual bool isProtected() = 0;
  virtual std::int32_t countEntities();

  // Depth-first pre-order from the root, children first to last. Without a root nothing is
  // visited.
  void forEachEntity(std::function<void(TVorEntity*)> function);
  void forEachVariable(std::function<void(TVorVariable*)> function);
  // The last entity in traversal order whose name or alias matches; null when none.
  TVorEntity* findEntity(const std::string& name);
  // A plain or qualified ("ENTITY.VAR") name; null when unknown or ambiguous.
  TVorVariable* findVariable(const std::string& name);
  std::int64_t getPopulation(bool all);

 private:
  std::shared_ptr<TVorEntity> root_;
  std::string fileName_;
  std::string filePath_;
  std::string name_;
  std::string label_;
  std::string type_;
  std::string author_;
  std::string created_;
  std::string updated_;
  std::string metadata_;
  bool dirty_ = false;
  bool encrypted_ = false;
  void* userData_ = nullptr;
};

namespace vor {

// The deepest real entity of a set on one branch; null for an empty set.
VOR_API TVorEntity* lowestEntity(std::set<TVorEntity*> entities);
// The first pair of real entities of which neither is the other's ancestor; nulls when none.
VOR_API std::pair<TVorEntity*, TVorEntity*> findUnrelatedEntities(std::set<TVorEntity*> entities);

}  // namespace vor
