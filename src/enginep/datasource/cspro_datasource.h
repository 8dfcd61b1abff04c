#pragma once

// The engine's own data source: a CSPro dictionary (.dcf) and its fixed-width data file, one record
// per line.

#include <cstdint>
#include <fstream>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "datasource/skipped_records.h"
#include "vorengine/comparator.h"
#include "vorengine/datasource.h"

class TCSProDatasource;

// One record kind of the dictionary.
class TCSProDatasourceRecord : public TVorDatasourceRecord {
 public:
  explicit TCSProDatasourceRecord(TVorDatasource* owner) : TVorDatasourceRecord(owner) {}
  TCSProDatasourceRecord(const TCSProDatasourceRecord& other);
  TCSProDatasourceRecord& operator=(const TCSProDatasourceRecord& other);
  ~TCSProDatasourceRecord() override;

  std::string name;
  // Apostrophes around the dictionary's value removed.
  std::string recordTypeValue;
};

// One item: where it lies in a line and its text in the current line.
class TCSProDatasourceField : public TVorDatasourceField {
 public:
  explicit TCSProDatasourceField(TVorDatasource* owner) : TVorDatasourceField(owner) {}
  TCSProDatasourceField(const TCSProDatasourceField& other);
  TCSProDatasourceField& operator=(const TCSProDatasourceField& other);
  ~TCSProDatasourceField() override;

  std::string name() override { return name_; }
  bool isNull() override { return false; }
  std::int64_t asInteger() override;
  double asReal() override;
  std::string asString() override { return value_; }
  bool isNotApp() override;
  bool isMissing() override { return false; }

  std::string name_;
  // 1-based, in UTF-16 code units of the line.
  int start_ = 0;
  int length_ = 0;
  // Null for an item before the first record section.
  TCSProDatasourceRecord* record_ = nullptr;
  std::string value_;
};

class TCSproVariableMetadata : public TVorCreateVariableMetadata {
 public:
  ~TCSproVariableMetadata() override;
};

class TCSProDatasource : public TVorDatasource {
 public:
  TCSProDatasource();
  ~TCSProDatasource() override;
  TCSProDatasource(const TCSProDatasource&) = delete;
  TCSProDatasource& operator=(const TCSProDatasource&) = delete;

  std::string typeName() const override { return "CSPRO"; }
  void initialize(std::map<std::string, std::string>&) override {}
  bool isMultiple() const override { return !records_.empty(); }
  std::tuple<std::string, std::string> group(int i) const override;
  int groupCount() const override { return static_cast<int>(records_.size()); }
  int currentRecordType() override;
  bool open(const std::string& path) override;
  bool openData(const std::string& path) override;
  bool close() override;
  bool isOpen() override { return data_.is_open(); }
  std::int64_t recCount() override;
  std::int64_t recPos() override { return bytePos_; }
  void first() override { rowNo_ = 0; }
  void next(TVorPushDatasource* receiver) override;
  bool eof() override { return !data_.is_open() || atEnd_; }
  TVorDatasourceField* fieldByName(const std::string& name) override;
  void parseMetadata(const std::string& text) override;
  void release() override;
  TVorCreateEntityMetadata* parseEntityMetadata(const std::string& entityName, const std::string& text) override;
  TVorCreateVariableMetadata* parseVariableMetadata(const TVorVariable* variable, const std::string& text) override;
  std::tuple<std::string, std::string, std::string> metadataSchema() override { return {}; }
  bool isPush() override { return false; }

  // The records of the data file read so far that creation passes over (a type no record has).
  const TVorSkippedRecords& skipped() const { return skipped_; }
  // The current record repeats, with the same contents, one of its type of the same instance.
  void noteRepeated(const std::string& type, const std::string& entity) { skipped_.repeated(rowNo_, type, entity); }

 protected:
  void loadDcf(const std::string& path);
  // 1 dictionary, 2 record, 3 item, 4 value set, 0 anything else.
  int getSectionType(std::string line);
  void parseDictionary(std::istream& in);
  void parseRecord(std::istream& in);
  void parseField(std::istream& in);

 private:
  // Reads the next data line; false at the end of the file. Only the bytes the items can reach
  // are kept: the rest of a longer line is passed over unread into memory.
  bool readDataLine();
  void cutLine();
  // Records of a type no record section has are skipped by creation: noted here.
  void noteUnknownType();

  std::string dataPath_;
  std::ifstream data_;
  std::int64_t rowNo_ = 0;
  std::int64_t bytePos_ = 0;
  std::string currentLine_;
  // Bytes of the current line, those passed over included, for the position.
  std::int64_t lineBytes_ = 0;
  // Longest part of a line kept in memory, and the buffer a line is read into a chunk at a time.
  std::size_t lineLimit_ = 0;
  std::vector<char> lineBuffer_;
  // The record types as numbers, compared as creation compares them.
  std::vector<int> recordTypes_;
  TVorSkippedRecords skipped_;
  int recordTypeStart_ = 0;
  int recordTypeLen_ = 0;
  std::string currentRecordType_;
  bool atEnd_ = false;
  std::vector<TCSProDatasourceRecord*> records_;
  std::vector<TCSProDatasourceField*> fields_;
  std::map<std::string, TCSProDatasourceField*, vor::CaseInsensitiveComparator> fieldIndex_;
};

class TVorCSProDatasourceFactory : public TVorDatasourceFactory {
 public:
  ~TVorCSProDatasourceFactory() override;
  std::shared_ptr<TVorDatasource> create() override { return std::make_shared<TCSProDatasource>(); }
  std::string typeName() override { return "CSPRO"; }
  std::string description() override { return "CSPRO Vortab datasource"; }
};

namespace vor {

// Called once by vor::init; a second call throws the registry's already-registered error.
void registerCSProDatasource();

}  // namespace vor
