#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vorengine/rundef.h"

// A selection of areas: per entity name, the selected codes, each marked explicit (named
// itself) or derived (the ancestor of an explicit code).
class TVorSelectionInternal : public TVorSelection {
 public:
  TVorSelectionInternal(TVorDictionary* dictionary, int type) : TVorSelection(dictionary), type_(type) {}

  std::string label() override { return label_; }
  int type() override { return type_; }
  void add(TVorEntity* entity, const std::string& code, bool explicitly) override;
  void add(const std::string& entityName, const std::string& code, bool explicitly) override;
  bool contains(TVorEntity* entity, const std::string& code) override;
  bool contains(const std::string& entityName, const std::string& code) override;
  std::vector<std::pair<std::string, bool>> codes(TVorEntity* entity) override;
  bool hasEntity(TVorEntity* entity) override;
  int reserved() override { return 0; }
  void activate() override;
  // The file of a read selection, the expression text of a made one; never throws.
  std::string source() override;

  void setLabel(std::string label) { label_ = std::move(label); }
  void setFileName(std::string fileName) { fileName_ = std::move(fileName); }
  void setSourceText(std::string text) { sourceText_ = std::move(text); }
  void setInitialText(std::string text) { initialText_ = std::move(text); }

 private:
  // The entity of that name; an unknown name raises "entity not found".
  TVorEntity* entityNamed(const std::string& name);

  int type_;
  std::string label_;
  std::optional<std::string> initialText_;
  std::optional<std::string> fileName_;
  std::optional<std::string> sourceText_;
  std::map<std::string, std::map<std::string, bool>> areas_;
};
