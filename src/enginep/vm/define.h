#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "vm/spc_code.h"
#include "vm/symbol_data.h"
#include "vorengine/variable_internal.h"

class TVorDefine;
class TVorDefineWriter;
class TVorOutputInternal;

// The name of a define kind as the program listing labels it; an unknown code has the empty name.
const std::string& defineKindName(std::int32_t kind);

// One case of a SWITCH define: its condition, the value it assigns and the names its condition
// tests with NOTAPPL and MISSING. The ELSE branch has an empty condition.
struct TSpcCaseCode {
  TSpcCode condition;
  TSpcCode value;
  std::set<std::string> notappTested;
  std::set<std::string> missingTested;
};

// One recoding of a RECODE define: the input value sets and the output, kept with its literal kind
// (1 integer, 4 truth value) so that the type check can tell them apart.
struct TSpcRecodeItem {
  std::vector<std::pair<double, double>> ranges;
  std::vector<std::string> texts;
  bool missing = false;
  bool notapp = false;
  bool isElse = false;
  int outputKind = 0;
  std::int64_t output = 0;
};

// Registers one constant of the program and answers its index.
using TVorConstantAdder = std::function<std::int64_t(const TSymbolData&)>;

// A derived variable of an entity, computed record by record while the program runs.
class TVorDefine : public TVorVariableInternal {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Weight = std::variant<TVorVariable*, double>;

  TVorDefine(TVorEntity* entity, std::int32_t kind);
  ~TVorDefine() override;

  // Reading a saved define back.
  void open() override;
  void close() override;
  bool next() override;

  // A text or a valueless value raises "Invalid DEFINE type".
  std::int64_t asInteger() override;
  double asReal() override;
  double asDouble() override { return asReal(); }
  // The text of the value; the pointer lives until the value changes.
  const char* asString() override;
  vor::vor_variant value() override;
  void setInteger(std::int64_t value) override { currentValue = value; }
  void setReal(double value) override { currentValue = value; }
  // Cut to the first size bytes; a negative size leaves the value as it is.
  void setString(const char* value) override;

  const std::string& kindName() const { return defineKindName(kind); }

  // Auxiliary defines this one expands into, in the order they must be computed.
  virtual std::vector<TVorDefine*> expand(const TVorConstantAdder& addConstant);
  // The type from the kind when none was given: integer by default, real with decimals.
  virtual void finishType();
  virtual void inferType() = 0;
  virtual void saveVariable();
  virtual void checkRange();
  virtual void initDefine();
  virtual void destroyDefine();
  virtual void computeDefine() = 0;
  virtual void resetDefine() {}
  virtual void finalizeDefine() {}

  // 1.0 without a weight, the constant, or the weight variable's value (0 when not valid).
  double weightValue();

  void addEntity(TVorEntity* entity) { entities.insert(entity); }
  void addDependency(TVorVariable* variable) { dependencies.insert(variable); }
  void addDependencies(const std::set<TVorVariable*>& variables) { dependencies.insert(variables.begin(), variables.end()); }
  void addMissingTestedVariables(std::set<std::string> names) { missingTested.merge(names); }
  void addNotappTestedVariables(std::set<std::string> names) { notappTested.merge(names); }
  // Fills what this define lacks from the model; never overwrites.
  void copyAttributesFrom(TVorVariable* model);

  std::set<TVorEntity*> entities;
  std::set<TVorVariable*> dependencies;
  Value currentValue = std::int64_t{0};
  std::int32_t kind;
  TVorEntity* sourceEntity = nullptr;
  std::int32_t decimals = -1;
  std::optional<double> defaultValue;
  bool skipInvalidInputs = true;
  std::optional<Weight> weight;
  std::int32_t defaultKind = 0;
  std::int32_t missingKind = 0;
  std::int32_t notappKind = 0;
  std::string filterText;
  TSpcCode filter;
  std::string saveFile;
  std::shared_ptr<TVorDefineWriter> writer;
  std::shared_ptr<TVorVariableLocal> savedReader;
  std::set<std::string> notappTested;
  std::set<std::string> missingTested;

 protected:
  // The default of a define when there is one (valid), otherwise missing.
  void resetToDefault();

 private:
  std::string text_;
  // Values handed to the writer since initDefine.
  std::int64_t written_ = 0;
};

class TVorDefineExpression : public TVorDefine {
 public:
  explicit TVorDefineExpression(TVorEntity* entity) : TVorDefine(entity, 9) {}
  void inferType() override { setType(static_cast<eVarType>(expression.type)); }
  // Comes after the store of the value, which has set the state (missing when it has no finite
  // answer).
  void computeDefine() override {}
  // The default (valid) or missing with the missing value.
  void resetDefine() override;

  TSpcCode expression;
};

class TVorDefineSwitch : public TVorDefine {
 public:
  explicit TVorDefineSwitch(TVorEntity* entity) : TVorDefine(entity, 14) {}
  void inferType() override;
  void computeDefine() override { setState(VAR_STATE_REGULAR); }
  void resetDefine() override { setState(VAR_STATE_MISSING); }

  std::vector<TSpcCaseCode> cases;
};

// Numbers the records of its entity 1, 2, 3 ... within each record of an ancestor.
class TVorDefineNumber : public TVorDefine {
 public:
  explicit TVorDefineNumber(TVorEntity* entity) : TVorDefine(entity, 4) {}
  void inferType() override {}
  void computeDefine() override;
  void resetDefine() override { currentValue = std::int64_t{0}; }

  TVorEntity* countedEntity = nullptr;
};

// True on every interval-th record from a random start, or a random number below the interval.
class TVorDefineSample : public TVorDefine {
 public:
  explicit TVorDefineSample(TVorEntity* entity);
  void inferType() override;
  void computeDefine() override;
  void resetDefine() override { resetToDefault(); }
  // Also draws the start position.
  void setInterval(std::int32_t n);
  void seed(std::uint32_t value) { generator_.seed(value); }

  std::int32_t position = 0;
  std::int32_t interval = -1;
  bool random = true;

 private:
  std::int32_t draw();

  // Each sample owns its generator, so concurrent compiles never share a sequence.
  std::mt19937 generator_;
};

// The aggregating kinds; their computation is added with the aggregation.
class TVorDefineCount : public TVorDefine {
 public:
  explicit TVorDefineCount(TVorEntity* entity) : TVorDefine(entity, 1) {}
  void inferType() override { setType(VAR_TYPE_INTEGER); }
  void computeDefine() override {}
};

class TVorDefineSum : public TVorDefine {
 public:
  explicit TVorDefineSum(TVorEntity* entity) : TVorDefine(entity, 5) {}
  void inferType() override { setType(VAR_TYPE_REAL); }
  void computeDefine() override {}

  TVorVariable* source = nullptr;
};

class TVorDefineAverage : public TVorDefine {
 public:
  explicit TVorDefineAverage(TVorEntity* entity) : TVorDefine(entity, 6) {}
  void inferType() override { setType(VAR_TYPE_REAL); }
  void computeDefine() override {}

  TVorVariable* source = nullptr;
};

// MAXIMUM (kind 2) or MINIMUM (kind 3); the pass sets the kind.
class TVorDefineMinMax : public TVorDefine {
 public:
  explicit TVorDefineMinMax(TVorEntity* entity) : TVorDefine(entity, 2) {}
  void inferType() override;
  void computeDefine() override {}

  TVorVariable* source = nullptr;
};

class TVorDefineMedian : public TVorDefine {
 public:
  explicit TVorDefineMedian(TVorEntity* entity) : TVorDefine(entity, 7) {}
  ~TVorDefineMedian() override;
  void inferType() override { setType(VAR_TYPE_REAL); }
  void computeDefine() override {}

  TVorVariable* source = nullptr;
  // The auxiliary frequency table, owned by this define.
  TVorOutputInternal* output = nullptr;
};

class TVorDefineRecode : public TVorDefine {
 public:
  explicit TVorDefineRecode(TVorEntity* entity) : TVorDefine(entity, 8) {}
  void inferType() override;
  void computeDefine() override {}
  void resetDefine() override { setState(VAR_STATE_MISSING); }

  TVorVariable* source = nullptr;
  std::vector<TSpcRecodeItem> items;
};

class TVorDefineRatio : public TVorDefine {
 public:
  explicit TVorDefineRatio(TVorEntity* entity) : TVorDefine(entity, 11) {}
  void inferType() override { setType(VAR_TYPE_REAL); }
  void computeDefine() override {}
  void resetDefine() override { setState(VAR_STATE_MISSING); }

  TVorVariable* source = nullptr;
  std::vector<std::pair<double, double>> ranges;
};

class TVorDefineFraction : public TVorDefine {
 public:
  explicit TVorDefineFraction(TVorEntity* entity) : TVorDefine(entity, 12) {}
  void inferType() override { setType(VAR_TYPE_REAL); }
  void computeDefine() override {}

  TVorVariable* numeratorVariable = nullptr;
  TVorVariable* denominatorVariable = nullptr;
  std::vector<std::pair<double, double>> numeratorRanges;
  std::vector<std::pair<double, double>> denominatorRanges;
};

class TVorDefineIndicator : public TVorDefine {
 public:
  explicit TVorDefineIndicator(TVorEntity* entity) : TVorDefine(entity, 13) {}
  void inferType() override { setType(VAR_TYPE_REAL); }
  void computeDefine() override {}

  TSpcCode numerator;
  TSpcCode denominator;
};
