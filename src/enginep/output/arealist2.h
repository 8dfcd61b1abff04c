#pragma once

// The area list of AREALIST outputs: one row per record of the area entity, collected column by
// column while the machine runs and turned into the output's dataset when the run finishes.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "output/arealist.h"
#include "vorengine/variant.h"

namespace vor::col {
class ArrayBuilder;
}

class TVorVariableInternal;

// One column under construction.
struct TArealistBuilder {
  // The value type of the column (1 integer, 2 real, 3 string, 4 boolean); 0 for the
  // placeholder of a nested table, which holds no values itself.
  int kind = 0;
  std::unique_ptr<vor::col::ArrayBuilder> builder;
  TVorVariableInternal* variable = nullptr;
  TVorOutput* table = nullptr;
  // The category of a nested table's column, or its tag "$mv$", "$na$" or "$tot$".
  vor::vor_variant key = std::int64_t{0};
};

class TVorArealist2 : public TVorArealist {
 public:
  explicit TVorArealist2(TVorOutputInternal* owner);
  ~TVorArealist2() override;

  void captureRow() override;
  // Once, after the run: hands the columns to the owner's dataset and sorts it when asked. The
  // list keeps no data and no pointer to a nested table afterwards, also when it fails.
  void buildDataset(std::shared_ptr<TVorRunDef> runDefinition) override;
  void addColumn(const TArealistColumn& column) override;
  // Whether the table is already listed: the compile refuses a table listed twice.
  bool hasOutput(TVorOutput* table) override;

  const std::vector<TArealistBuilder>& builders() const { return builders_; }
  const std::map<std::string, TArealistBuilder>& dynamicColumns() const { return dynamicColumns_; }

 private:
  void captureTable(TArealistBuilder& placeholder, std::int64_t position);
  TArealistBuilder& dynamicColumn(TVorOutput* table, const std::string& name, const vor::vor_variant& key);
  void fillDataset();
  void forgetTables();

  std::vector<TArealistBuilder> builders_;
  // The columns of the nested tables, by "{table}_{position}_{category}" in byte-wise order; the
  // tags are written "~{tag}" so that they follow every category.
  std::map<std::string, TArealistBuilder> dynamicColumns_;
  bool mnAsValues_ = true;
};

// The new area list of an AREALIST output; the output keeps and deletes it once set as its body.
TVorArealist2* newArealist2(TVorOutputInternal* output);
