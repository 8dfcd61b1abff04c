#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "vorengine/entity_internal.h"

// An entity whose records are the rows of one columnar entity file. The record counts come from
// the container's metadata; reading and writing the file itself is not available yet and those
// operations throw vor::exception naming themselves.
class TVorEntityInternalVbfx : public TVorEntityInternal {
 public:
  explicit TVorEntityInternalVbfx(TVorDictionary* dictionary);
  ~TVorEntityInternalVbfx() override;

  void open() override;
  void close() override;
  std::int64_t recordCount(bool deep) override;
  std::int64_t activeRecordCount(bool deep) override;
  std::vector<std::pair<std::string, int>> childRecordCounts(const std::string& code) override;
  bool positionOnParent(TVorEntity* parent) override;
  bool hasSdc() override;
  void openWrite(int fileIndex) override;
  void closeWrite() override;
  void writePointer(int value) override;
  void* createLoadState(void* parentState) override;
  void* loadState() override;
  std::optional<std::pair<int, int>> findRecord(const std::string& code) override;
  std::pair<int, int> childRange(const std::string& parentCode) override;
  std::vector<std::string> columnAsString(const std::string& column) override;
  std::vector<std::int64_t> columnAsInteger(const std::string& column) override;
  std::vector<double> columnAsReal(const std::string& column) override;

  std::int64_t population() const { return population_; }
  void setPopulation(std::int64_t population) { population_ = population; }

 private:
  std::int64_t population_ = 0;
};
