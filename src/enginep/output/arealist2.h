#pragma once

// The area list of AREALIST outputs. The compile fills its columns; capturing the rows and
// building the dataset after the run come with the run-time side of area lists.

#include <memory>

#include "output/arealist.h"

class TVorArealist2 : public TVorArealist {
 public:
  explicit TVorArealist2(TVorOutputInternal* owner);
  ~TVorArealist2() override;

  void captureRow() override;
  void buildDataset(std::shared_ptr<TVorRunDef> runDefinition) override;
  void addColumn(const TArealistColumn& column) override;
  // Whether the table is already listed: the compile refuses a table listed twice.
  bool hasOutput(TVorOutput* table) override;
};

// The new area list of an AREALIST output; the output keeps and deletes it once set as its body.
TVorArealist2* newArealist2(TVorOutputInternal* output);
