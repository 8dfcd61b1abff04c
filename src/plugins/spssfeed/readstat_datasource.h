#pragma once

// The "SPSS" and "STATA" data sources: push sources over the ReadStat library. One next call parses
// the whole file and hands each complete row to the receiver while the fields hold it.

#include <readstat.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vorengine/comparator.h"
#include "vorengine/datasource.h"
#include "vorengine/variant.h"

// One variable of the file and its value in the current row.
class TReadstatDatasourceField : public TVorDatasourceField {
 public:
  TReadstatDatasourceField(TVorDatasource* owner, std::string name);
  ~TReadstatDatasourceField() override;

  std::string name() override;
  bool isNull() override;
  std::int64_t asInteger() override;
  double asReal() override;
  std::string asString() override;
  bool isNotApp() override;
  bool isMissing() override;

  // 0 present, 1 not applicable, 2 missing.
  int state = 0;
  vor::vor_variant value = std::int64_t{0};

 private:
  std::string name_;
};

class TReadstatDatasource : public TVorDatasource {
 public:
  using ParseEntry = std::function<readstat_error_t(readstat_parser_t*, const char*, void*)>;

  ~TReadstatDatasource() override;

  void initialize(std::map<std::string, std::string>& settings) override;
  bool isMultiple() const override;
  std::tuple<std::string, std::string> group(int i) const override;
  int groupCount() const override;
  int currentRecordType() override;
  bool open(const std::string& path) override;
  bool openData(const std::string& path) override;
  bool close() override;
  bool isOpen() override;
  std::int64_t recCount() override;
  std::int64_t recPos() override;
  void first() override;
  void next(TVorPushDatasource* receiver) override;
  bool eof() override;
  TVorDatasourceField* fieldByName(const std::string& name) override;
  void parseMetadata(const std::string& text) override;
  void release() override;
  TVorCreateEntityMetadata* parseEntityMetadata(const std::string& entityName, const std::string& text) override;
  TVorCreateVariableMetadata* parseVariableMetadata(const TVorVariable* variable, const std::string& text) override;
  std::tuple<std::string, std::string, std::string> metadataSchema() override;
  bool isPush() override;

 protected:
  explicit TReadstatDatasource(ParseEntry entry);

 private:
  static int onMetadata(readstat_metadata_t* metadata, void* context);
  static int onVariable(int index, readstat_variable_t* variable, const char* labels, void* context);
  static int onDataVariable(int index, readstat_variable_t* variable, const char* labels, void* context);
  static int onValue(int row, readstat_variable_t* variable, readstat_value_t value, void* context);
  int takeValue(int row, readstat_variable_t* variable, readstat_value_t value);
  [[noreturn]] void parseFailed(const std::string& path, const std::string& reason) const;

  bool endOfFile = false;
  std::string dataPath;
  std::int64_t recordPosition = 0;
  std::int64_t recordCount = 0;
  std::vector<TReadstatDatasourceField*> fields;
  std::map<std::string, TReadstatDatasourceField*, vor::CaseInsensitiveComparator> fieldIndex;
  TVorPushDatasource* receiver = nullptr;
  ParseEntry parseEntry;
  // The data pass: variables of the data file seen so far, a refused row, and an error raised
  // inside a handler (nothing may unwind through the library's frames).
  std::size_t dataVariables = 0;
  bool refused = false;
  std::exception_ptr handlerError;
};

class TSpssDatasource : public TReadstatDatasource {
 public:
  TSpssDatasource();
  std::string typeName() const override;
};

class TStataDatasource : public TReadstatDatasource {
 public:
  TStataDatasource();
  std::string typeName() const override;
};

class TVorSPSSDatasourceFactory : public TVorDatasourceFactory {
 public:
  ~TVorSPSSDatasourceFactory() override;
  std::shared_ptr<TVorDatasource> create() override;
  std::string typeName() override;
  std::string description() override;
};

class TVorSTATADatasourceFactory : public TVorDatasourceFactory {
 public:
  ~TVorSTATADatasourceFactory() override;
  std::shared_ptr<TVorDatasource> create() override;
  std::string typeName() override;
  std::string description() override;
};
