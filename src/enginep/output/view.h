#pragma once

// The body of VIEW outputs: the records of the output's entity with the values of the listed
// variables, one dataset row per record up to a row limit. The machine's calls that start an area
// list, capture a row and finish it reach begin, addRow and finish.

#include <cstddef>
#include <memory>
#include <vector>

#include "output/arealist.h"

class TVorDatasetField;
class TVorVariableInternal;

class TVorView : public TVorArealist {
 public:
  // Fixes the row limit from the installed configuration: `view_max_rows` on a protected
  // database (opened with its password), at most 100 on any other; 100 without a configuration.
  explicit TVorView(TVorOutputInternal* owner);
  ~TVorView() override;

  void clear() override { begin(); }
  void captureRow() override { addRow(); }
  void buildDataset(std::shared_ptr<TVorRunDef>) override { finish(); }

  // Defines the dataset's fields, one per listed variable, and starts counting rows.
  void begin();
  // Appends the current record while fewer rows than the limit are listed.
  void addRow();
  // Builds the dataset's table from the rows appended.
  void finish();

  std::size_t rowLimit() const { return rowLimit_; }

 private:
  std::size_t rowLimit_ = 100;
  std::vector<TVorVariableInternal*> variables_;
  std::vector<std::shared_ptr<TVorDatasetField>> fields_;
};
