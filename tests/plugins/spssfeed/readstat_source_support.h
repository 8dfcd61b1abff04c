/*
 * The source calls push once for each row; the collector then looks up its columns by name in that
 * same source and joins their texts with bars into one line. A refused row adds no line and leaves
 * its exception in lastError.
 */
#pragma once

// A receiver that notes what the source's fields hold at each pushed row.

#include <exception>
#include <string>
#include <vector>

#include "readstat_datasource.h"
#include "vorengine/exception.h"

namespace vortest {

class RowCollector : public TVorPushDatasource {
 public:
  RowCollector(TVorDatasource& source, std::vector<std::string> columns, int refuseAt = 0)
      : source_(source), columns_(std::move(columns)), refuseAt_(refuseAt) {}

  bool push() override {
    ++pushed;
    // Counting starts at 1, so the default refuseAt of 0 never matches and no row is refused.
    if (pushed == refuseAt_) {
      error_ = std::make_exception_ptr(vor::exception(42, "row refused by the receiver"));
      return false;
    }
    std::string line;
    for (const auto& column : columns_) {
      TVorDatasourceField* field = source_.fieldByName(column);
      if (!line.empty()) line += "|";
      line += field->isMissing() ? "missing " + field->asString() : field->asString();
    }
    rows.push_back(line);
    return true;
  }
  std::exception_ptr lastError() override { return error_; }

  int pushed = 0;
  std::vector<std::string> rows;

 private:
  TVorDatasource& source_;
  std::vector<std::string> columns_;
  int refuseAt_;
  std::exception_ptr error_;
};

}  // namespace vortest
