#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vorengine/comparator.h"
#include "vorengine/entity.h"
#include "vorengine/export.h"

class TVorVariable;
class TVorPointerFile;

// What every concrete entity shares: variables indexed by name and alias, the record walk over
// the pointer file (cumulative little-endian int32 counts, one per parent record), full codes,
// record search and counts.
class VOR_API TVorEntityInternal : public TVorEntity {
 public:
  explicit TVorEntityInternal(TVorDictionary* dictionary);
  ~TVorEntityInternal() override;

  void addVariable(TVorVariable* variable) override;
  TVorVariable* findVariable(const std::string& name, bool deep) override;
  void open() override;
  void close() override;
  std::int64_t recordCount(bool deep) override;
  std::int64_t activeRecordCount(bool deep) override;
  std::vector<std::pair<std::string, int>> childRecordCounts(const std::string& code) override;
  std::string currentCode() override;
  bool next() override;
  std::vector<std::pair<std::string, std::string>> childRecords(
      const std::string& code, const std::string& childName) override;

  virtual std::int64_t currentRecord();
  virtual bool positionOnParent(TVorEntity* parent);
  virtual void setRecordRange(int first, int last, int current);
  virtual bool inRange();
  // Removes (does not delete) the child at index; an invalid index throws vor::exception.
  virtual void removeChild(int index);
  virtual bool hasSdc();
  virtual void openWrite(int fileIndex);
  virtual void closeWrite();
  virtual void writePointer(int value);
  virtual void* createLoadState(void* parentState);
  virtual void* loadState();
  // (index, index) of the record with this full code; the root answers (1, 0); empty when no
  // record has the code.
  virtual std::optional<std::pair<int, int>> findRecord(const std::string& code);
  // (end, begin) of the 0-based rows under the parent record with this code; empty range when the
  // parent code is unknown.
  virtual std::pair<int, int> childRange(const std::string& parentCode);
  virtual std::vector<std::pair<std::string, std::string>> recordCodes(const std::string& parentCode);
  virtual void appendDescendantCounts(TVorEntity* entity, int first, int last,
                                      std::vector<std::pair<std::string, int>>& out);
  virtual std::vector<std::string> columnAsString(const std::string& column);
  virtual std::vector<std::int64_t> columnAsInteger(const std::string& column);
  virtual std::vector<double> columnAsReal(const std::string& column);

  std::shared_ptr<TVorVariable> sdcVariable() const { return sdcVariable_; }
  void setSdcVariable(std::shared_ptr<TVorVariable> variable) { sdcVariable_ = std::move(variable); }
  std::shared_ptr<TVorVariable> cmpcodeVariable() const { return cmpcodeVariable_; }
  void setCmpcodeVariable(std::shared_ptr<TVorVariable> variable) {
    cmpcodeVariable_ = std::move(variable);
  }

 protected:
  // Entry i of the open pointer file; an index beyond the file throws "Corrupt pointer file".
  std::int32_t pointerEntry(std::int64_t index);
  // The current record of a parent of the engine's own kind, else 0; the cast is kept for the
  // next call, as loops position once per parent record.
  std::int64_t parentRecord(TVorEntity* parent);
  bool isOpen() const { return mapping_ != nullptr; }

  std::int64_t current_ = 0;
  std::int64_t first_ = 0;
  std::int64_t last_ = 0;

 private:
  const std::int32_t* pointers_;
  std::size_t pointerCount_;
  std::map<std::string, TVorVariable*, vor::CaseInsensitiveComparator> index_;
  std::shared_ptr<TVorPointerFile> mapping_;
  std::string codeText_;
  std::shared_ptr<TVorVariable> sdcVariable_;
  std::shared_ptr<TVorVariable> cmpcodeVariable_;
  // The parent of the last parentRecord and its cast.
  TVorEntity* castParent_ = nullptr;
  TVorEntityInternal* castParentInternal_ = nullptr;
};

// A child without records of its own: it stands for its parent's records.
class VOR_API TVorEntityVirtual : public TVorEntityInternal {
 public:
  explicit TVorEntityVirtual(TVorDictionary* dictionary);
  ~TVorEntityVirtual() override;

  bool isVirtual() const override { return true; }
  void setActive(const bool& active) override;
  bool isMyAncestor(TVorEntity* other, bool includeSelf) override;
  bool isSameBranch(TVorEntity* other) override;
  void open() override;
  void close() override;
  std::int64_t recordCount(bool deep) override;
  std::int64_t activeRecordCount(bool deep) override;
  std::vector<std::pair<std::string, int>> childRecordCounts(const std::string& code) override;
  std::string currentCode() override;
  bool next() override;
  std::vector<std::pair<std::string, std::string>> childRecords(
      const std::string& code, const std::string& childName) override;
  std::int64_t currentRecord() override;
  bool positionOnParent(TVorEntity* parent) override;
  void setRecordRange(int first, int last, int current) override;
  bool hasSdc() override;
  void* loadState() override;
  std::optional<std::pair<int, int>> findRecord(const std::string& code) override;
  std::pair<int, int> childRange(const std::string& parentCode) override;
  std::vector<std::pair<std::string, std::string>> recordCodes(const std::string& parentCode) override;

 private:
  TVorEntityInternal* parentInternal() const;
};
