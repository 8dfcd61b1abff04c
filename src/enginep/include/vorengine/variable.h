#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vorengine/export.h"
#include "vorengine/types.h"
#include "vorengine/variant.h"

class TVorEntity;

// One value label: the value as text (integers in decimal, reals with six decimals) and its label.
struct VOR_API TVorVariableValueLabelData {
  TVorVariableValueLabelData(std::string value, std::string label);
  std::string value;
  std::string label;
};

// A variable of an entity. The entity owns it; it owns its value labels.
class VOR_API TVorVariable {
 public:
  explicit TVorVariable(TVorEntity* entity);
  TVorVariable(const TVorVariable&) = delete;
  TVorVariable& operator=(const TVorVariable&) = delete;
  virtual ~TVorVariable();

  // The owning entity; with real set, that entity's nearest non-virtual entity.
  virtual TVorEntity* entity(bool real = false) const;
  // Read for every record a program touches: plain inline accessors, never overridden.
  const eVarType& type() const { return type_; }
  virtual void setType(const eVarType& type);
  virtual std::string typeName();
  virtual const std::string& name() const;
  virtual void setName(const std::string& name);
  virtual std::int32_t size() const;
  virtual void setSize(std::int32_t size);
  virtual const std::string& label() const;
  virtual void setLabel(const std::string& label);
  virtual const std::string& alias() const;
  virtual void setAlias(const std::string& alias);
  virtual const std::string& group() const;
  virtual void setGroup(const std::string& group);
  virtual const std::string& fileName() const;
  virtual void setFileName(const std::string& fileName);
  virtual const std::optional<double>& notapp() const;
  virtual void setNotapp(const std::optional<double>& value);
  virtual const std::optional<double>& missing() const;
  virtual void setMissing(const std::optional<double>& value);
  eVarState state() const { return state_; }
  void setState(eVarState state) { state_ = state; }
  virtual bool active();
  virtual void setActive(bool active);
  virtual bool define();
  virtual void setDefine(bool define);
  virtual std::string metadata();
  virtual void setMetadata(const std::string& metadata);
  virtual std::string documentation();
  virtual void setDocumentation(const std::string& documentation);
  virtual std::int32_t tag();
  virtual void setTag(std::int32_t tag);
  virtual bool local() const;
  // Three lines: name, type with its number, file name.
  virtual std::string info();
  // Adds a label unless the value already has one; true when added.
  virtual bool addValueLabel(const std::string& value, const std::string& label) = 0;
  virtual void setValueLabels(std::map<std::string, std::string> labels) = 0;
  virtual std::string valueLabel(vor::vor_variant value) = 0;
  virtual std::string valueLabel(const std::string& value) = 0;
  virtual bool isMissingValue(const double& value);
  virtual bool isNotAppValue(const double& value);

  std::vector<TVorVariableValueLabelData*>& valueLabels();
  // "ENTITY.NAME" with the owning entity as stored.
  std::string fullName() const;

 protected:
  void setLocalFlag(bool local) { local_ = local; }

 private:
  std::vector<TVorVariableValueLabelData*> valueLabels_;
  TVorEntity* entity_;
  eVarType type_ = VAR_TYPE_NONE;
  std::string name_;
  std::string label_;
  std::string alias_;
  std::string group_;
  std::string fileName_;
  std::int32_t size_ = 0;
  eVarState state_ = VAR_STATE_REGULAR;
  bool active_ = false;
  bool define_ = false;
  std::string documentation_;
  std::int32_t tag_ = 0;
  bool local_ = false;
  std::optional<double> notapp_;
  std::optional<double> missing_;
  std::string metadata_;
};
