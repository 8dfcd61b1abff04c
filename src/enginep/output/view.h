#pragma once

// The body of VIEW outputs: one column per listed variable. The compile fills the columns;
// listing the records and building the dataset come with the run-time side of views.

#include <memory>

#include "output/arealist.h"

class TVorView : public TVorArealist {
 public:
  explicit TVorView(TVorOutputInternal* owner);
  ~TVorView() override;

  void captureRow() override;
  void buildDataset(std::shared_ptr<TVorRunDef> runDefinition) override;
};
