#pragma once

// The one implementation of TVorOutput: made by the compile passes, tallied by the machine,
// finished after the run.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "vm/spc_code.h"
#include "vorengine/output.h"
#include "vorengine/types.h"
#include "vorengine/variant.h"

class TVorArealist;
class TVorCntSum;
class TVorDictionary;
class TVorDistribution;
class TVorRunDef;
class TVorVariableInternal;

class TVorOutputInternal : public TVorOutput {
 public:
  explicit TVorOutputInternal(TVorDictionary* dictionary);
  TVorOutputInternal(const TVorOutputInternal&) = delete;
  TVorOutputInternal& operator=(const TVorOutputInternal&) = delete;
  ~TVorOutputInternal() override;

  const std::vector<TVorVariable*>& variables() override { return variables_; }
  TVorDataset* dataset() override;
  void buildCells() override;
  void finalizeDataset() override;
  TVorEntity* areaEntity() override;
  void forEachCell(std::function<void(const TVorCellKey&, double, bool)> callback) override;
  std::optional<double> cellValue(const TVorCellKey& key) override;
  std::optional<double> cellValueOrTotal(const TVorCellKey& key) override;
  std::string toJson() override;
  std::shared_ptr<TVorOutputExporter> exporter(int repeatLabels) override;

  // 1 integer or 2 real; recorded as well.
  virtual eVarType valueType();
  // Replaces the pointer; the output releases whatever it holds at the end.
  virtual void setDataset(TVorDataset* dataset);
  // A new counter for one cell, owned by the caller.
  virtual TVorCntSum* newCounter();
  virtual void finish(std::shared_ptr<TVorRunDef> runDefinition);
  // A copy with a deep copy of the cell tree.
  virtual TVorOutputInternal* clone();
  virtual TVorVariableInternal* valueVariable();
  virtual void addVariable(TVorVariableInternal* variable);

  void setName(const std::string& name) { name_ = name; }
  void setGroup(const std::string& group) { group_ = group; }
  void setDimension(int dimension) { dimension_ = dimension; }
  void setType(eOutputType type) { type_ = type; }
  void setMethod(eTableMethod method) { method_ = method; }
  void setEntity(TVorEntity* entity) { entity_ = entity; }
  TVorEntity* entity() const { return entity_; }
  void setTally(const std::optional<std::string>& tally) { tally_ = tally; }
  void setWeight(const std::optional<std::string>& weight) { weight_ = weight; }
  void setSdcMethod(const std::optional<std::string>& method) { sdcMethod_ = method; }
  void setSdcKey(const std::optional<std::string>& key) { sdcKey_ = key; }
  void setOptions(const TVorOutputConfig& options) { options_ = options; }
  TVorDictionary* dictionary() const { return dictionary_; }

  // The distribution slot holds a cell tree or an area list; setting one clears the other. The
  // output deletes the tree of a "TABLE" output and the area list of an "AREALIST" output.
  void setDistribution(TVorDistribution* distribution);
  void setDistribution(TVorArealist* arealist);
  TVorDistribution* distribution() const { return distribution_; }
  // Hands the tree to the caller; the output no longer refers to it.
  TVorDistribution* releaseDistribution();
  TVorArealist* arealist() const { return arealist_; }
  // Counts a category new on a level of the cell tree (depth 0 the first dimension). The table's
  // cells are those of its grid, every dimension's categories with its total, NA and MV rows
  // crossed: past the configuration's limit, throws the coded error that names the table. Called
  // only when a category is first seen on a level, never per record.
  void countCategory(std::size_t depth, const vor::vor_variant& key);
  std::int64_t cellLimit() const { return cellLimit_; }
  // The tree was emptied: its count starts again.
  void restartCellCount();
  // After a run that stopped at the limit: the tree that passed it is emptied, its memory freed.
  void releaseCellsPastLimit();

  // The entity's weight variable, else its ancestors'; null at the root.
  static TVorVariableInternal* findWeightVariable(TVorEntity* entity);

  // TABSDC: protects every weighted cell with the output's disclosure-control method.
  void applySdc();
  // OUTPUT_SUM and OUTPUT_TOTAL, for outputs of dimension 0 and 1.
  double outputSum();
  double outputTotal();
  // A zero-dimension output whose single cell holds value; owned by the caller.
  static TVorOutputInternal* makeScalarOutput(TVorDictionary* dictionary, double value);

  // Written directly by the compile passes.
  std::vector<TVorVariableInternal*> dimensions;
  TVorVariableInternal* tallyVariable = nullptr;
  TVorVariableInternal* weightVariable = nullptr;
  TVorVariableInternal* sdcKeyVariable = nullptr;
  std::optional<double> tallyConstant;
  std::optional<double> weightConstant;
  bool weighted = false;
  std::optional<std::string> savePath;
  bool intermediate = false;
  TSpcCode filterCode;
  TSpcCode tabopCode;
  std::vector<TVorOutput*> listedOutputs;
  TVorEntity* listEntity = nullptr;

 protected:
  // The output of a clone: every member but the name, the variables and the cell tree.
  void copyInto(TVorOutputInternal* copy) const;
  bool hasWeighting() const;

  std::vector<TVorVariable*> variables_;

 private:
  TVorEntity* entity_ = nullptr;
  TVorDistribution* distribution_ = nullptr;
  TVorArealist* arealist_ = nullptr;
  // Per dimension, the categories seen; below the first also the keys, which recur under every
  // category of the levels above.
  std::vector<std::int64_t> categories_;
  std::vector<std::set<vor::vor_variant>> seenKeys_;
  bool pastCellLimit_ = false;
  // The cells the host gave this table's grid so far (its largest size): only growth is asked for.
  std::int64_t cellsTaken_ = 0;
  std::int64_t cellLimit_ = std::numeric_limits<std::int64_t>::max();
  TVorDataset* dataset_ = nullptr;
  // False for a dataset handed in with setDataset: its giver keeps it.
  bool ownsDataset_ = false;
  eVarType valueType_ = VAR_TYPE_REAL;
  TVorDictionary* dictionary_;
};

// The output of the average-like methods: aggregates the averaged variable.
class TVorOutputInternalAvg : public TVorOutputInternal {
 public:
  // The averaged variable must be one with the record-by-record value interface (a dictionary or
  // DEFINE variable); any other throws vor::exception.
  TVorOutputInternalAvg(TVorDictionary* dictionary, TVorVariable* averaged);
  ~TVorOutputInternalAvg() override;

  TVorCntSum* newCounter() override;
  TVorOutputInternal* clone() override;
  TVorVariableInternal* valueVariable() override { return averaged_; }
  void addVariable(TVorVariableInternal* variable) override;

  TVorVariableInternal* averaged() const { return averaged_; }

 private:
  TVorVariableInternal* averaged_;
};
