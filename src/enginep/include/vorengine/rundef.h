#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vorengine/export.h"
#include "vorengine/types.h"

class TVorDictionary;
class TVorEntity;

// The base of a selection of areas: for some entities, the codes of the selected records.
class VOR_API TVorSelection {
 public:
  explicit TVorSelection(TVorDictionary* dictionary);
  TVorSelection(const TVorSelection&) = default;
  TVorSelection& operator=(const TVorSelection&) = default;
  virtual ~TVorSelection();

  virtual std::string label() = 0;
  // 0 for a selection read from a file, 1 for one made in code.
  virtual int type() = 0;
  virtual TVorDictionary* dictionary();
  // Adds the code to the entity and its leading part to the parent, up to the root.
  virtual void add(TVorEntity* entity, const std::string& code, bool explicitly) = 0;
  virtual void add(const std::string& entityName, const std::string& code, bool explicitly) = 0;
  virtual bool contains(TVorEntity* entity, const std::string& code) = 0;
  virtual bool contains(const std::string& entityName, const std::string& code) = 0;
  virtual std::vector<std::pair<std::string, bool>> codes(TVorEntity* entity) = 0;
  virtual bool hasEntity(TVorEntity* entity) = 0;
  virtual int reserved() = 0;
  // Activates the branch of every entity that has selected codes.
  virtual void activate() = 0;
  virtual std::string source() = 0;

 protected:
  TVorDictionary* dictionary_;
};

// The run definition of a program, as its RUNDEF command gives it. Copies share the selection.
class VOR_API TVorRunDef {
 public:
  TVorRunDef() = default;
  TVorRunDef(const TVorRunDef&) = default;
  TVorRunDef& operator=(const TVorRunDef&) = default;
  virtual ~TVorRunDef();

  std::optional<std::string> name;
  std::optional<std::string> title;
  std::optional<std::string> sdcMethod;
  bool noWeight = false;
  bool autoWeight = false;
  std::int32_t decimals = -1;
  bool decimalsGiven = false;
  std::optional<std::string> filterExpression;
  std::optional<std::string> filterLabel;
  eVarType filterType = VAR_TYPE_NONE;
  std::shared_ptr<TVorSelection> selection;
  std::optional<std::string> graphStyle;
  std::optional<std::string> mapStyle;
  std::optional<std::string> tableStyle;
};

// A value record of the exported interface; nothing in the engine gives its fields a meaning.
struct VOR_API TVorSelectionInlineItemData {
  std::string first;
  std::string second;
  std::int64_t value = 0;
};
