#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "vorengine/export.h"

class TVorDictionary;
class TVorVariable;

// One level of a dictionary's hierarchy. It owns its child entities and its variables.
class VOR_API TVorEntity {
 public:
  explicit TVorEntity(TVorDictionary* dictionary);
  TVorEntity(const TVorEntity&) = delete;
  TVorEntity& operator=(const TVorEntity&) = delete;
  virtual ~TVorEntity();

  virtual TVorDictionary* dictionary() const;
  virtual TVorEntity* parent() const;
  // Only stores the pointer; addChild on the parent is the caller's.
  virtual void setParent(TVorEntity* parent);
  virtual TVorVariable* codeVar() const;
  virtual void setCodeVar(TVorVariable* variable);
  virtual TVorVariable* labelVar() const;
  virtual void setLabelVar(TVorVariable* variable);
  virtual TVorVariable* weightVar() const;
  virtual void setWeightVar(TVorVariable* variable);
  virtual const std::string& fileName() const;
  virtual void setFileName(const std::string& fileName);
  virtual const std::string& name() const;
  virtual void setName(const std::string& name);
  virtual const std::string& label() const;
  virtual void setLabel(const std::string& label);
  virtual const std::string& alias() const;
  virtual void setAlias(const std::string& alias);
  virtual const std::string& documentation() const;
  virtual void setDocumentation(const std::string& documentation);
  virtual bool selectable() const;
  virtual void setSelectable(const bool& selectable);
  virtual bool isVirtual() const;
  // Own variables followed by those of the direct virtual children; a name seen twice throws.
  virtual std::vector<TVorVariable*> allVariables();
  virtual std::vector<TVorVariable*> virtualVariables();
  virtual bool active() const;
  virtual void setActive(const bool& active);
  virtual std::string metadata();
  virtual void setMetadata(const std::string& metadata);
  virtual bool isMyAncestor(TVorEntity* other, bool includeSelf);
  virtual bool isSameBranch(TVorEntity* other);
  virtual void addChild(TVorEntity* child);
  virtual void addVariable(TVorVariable* variable);

  virtual TVorVariable* findVariable(const std::string& name, bool deep) = 0;
  virtual void open() = 0;
  virtual void close() = 0;
  virtual std::int64_t recordCount(bool deep) = 0;
  virtual std::int64_t activeRecordCount(bool deep) = 0;
  virtual std::vector<std::pair<std::string, int>> childRecordCounts(const std::string& code) = 0;
  virtual std::string currentCode() = 0;
  virtual bool next() = 0;
  virtual std::vector<std::pair<std::string, std::string>> childRecords(
      const std::string& code, const std::string& childName) = 0;

  // The path by which the record file is opened: as given, beside the dictionary, or as given.
  virtual std::string fullFileName();
  virtual TVorEntity* getRealEntity();

  const std::vector<TVorEntity*>& children() const;
  const std::vector<TVorVariable*>& variables() const;
  TVorEntity* findEntity(const std::string& name, bool deep);
  // Without deep the direct children; with deep every descendant, last child first.
  void forEachEntity(std::function<void(TVorEntity*)> function, bool deep);
  void forEachVariable(std::function<void(TVorVariable*)> function);
  void activateBranch(bool withCodeVariables);

 protected:
  std::vector<TVorEntity*>& childList() { return children_; }

 private:
  TVorDictionary* dictionary_;
  TVorEntity* parent_ = nullptr;
  TVorVariable* codeVar_ = nullptr;
  TVorVariable* labelVar_ = nullptr;
  TVorVariable* weightVar_ = nullptr;
  std::string fileName_;
  std::string name_;
  std::string alias_;
  std::string label_;
  std::string documentation_;
  bool selectable_ = false;
  bool active_ = false;
  std::string metadata_;
  std::vector<TVorEntity*> children_;
  std::vector<TVorVariable*> variables_;
};
