#pragma once

// The row collector of AREALIST outputs and the base of the VIEW output: a list of columns, a
// row counter and the owning output. Concrete lists capture rows and build the dataset.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TVorOutput;
class TVorOutputInternal;
class TVorRunDef;
class TVorVariable;

// One listed item: a variable, a nested table, or neither (the area-code column).
struct TArealistColumn {
  TVorVariable* variable = nullptr;
  TVorOutput* table = nullptr;
};

class TVorArealist {
 public:
  // Starts with the area-code column.
  explicit TVorArealist(TVorOutputInternal* owner);
  TVorArealist(const TVorArealist&) = delete;
  TVorArealist& operator=(const TVorArealist&) = delete;
  virtual ~TVorArealist();

  virtual void clear();
  // At the end of each record of the area entity.
  virtual void captureRow() = 0;
  // Fills the owner's dataset after the run.
  virtual void buildDataset(std::shared_ptr<TVorRunDef> runDefinition) = 0;
  virtual void addColumn(const TArealistColumn& column);
  virtual bool hasOutput(TVorOutput* table);

  // Without regard to case: a variable column's name, the first variable of a nested table by
  // name, full name or alias, or "vorcode" for the area-code column. A nested table without
  // variables throws std::out_of_range.
  bool hasColumn(const std::string& name);

  std::int64_t rowCount() const { return rowCount_; }
  const std::vector<TArealistColumn>& columns() const { return columns_; }
  TVorOutputInternal* owner() const { return owner_; }

 protected:
  std::int64_t rowCount_ = 0;
  std::vector<TArealistColumn> columns_;
  TVorOutputInternal* owner_;
};
