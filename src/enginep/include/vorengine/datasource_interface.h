#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "vorengine/datasource_metadata.h"
#include "vorengine/export.h"

class TVorVariable;

// The receiver of a source that pushes its records (the creation machine).
class VOR_API TVorPushDatasource {
 public:
  // Takes the record whose values the source has just set; false: the source must stop.
  virtual bool push() = 0;
  // The error that made push answer false.
  virtual std::optional<std::exception> lastError() = 0;
};

// A source of records for database creation: the built-in one and those that plug-ins add. The
// sources implement every operation without a default. Only the interface lives here; the
// bindings' common parsers come with database creation.
class VOR_API TVorDatasource {
 public:
  virtual ~TVorDatasource();
  virtual std::string typeName() const = 0;
  virtual void initialize(std::map<std::string, std::string>& settings) = 0;
  virtual bool isMultiple() const;
  virtual std::tuple<std::string, std::string> group(int i) const;
  virtual int groupCount() const;
  virtual int currentRecordType();
  virtual bool open(const std::string& path) = 0;
  virtual bool openData(const std::string& path) = 0;
  virtual bool close() = 0;
  virtual bool isOpen() = 0;
  // Size of the input in the unit recPos counts (bytes for file sources).
  virtual std::int64_t recCount() = 0;
  // Position reached in the input; errors about the current record name it.
  virtual std::int64_t recPos() = 0;
  virtual void first() = 0;
  virtual void next(TVorPushDatasource* receiver) = 0;
  virtual bool eof() = 0;
  virtual TVorDatasourceField* fieldByName(const std::string& name) = 0;
  virtual void parseMetadata(const std::string& text) = 0;
  virtual void release() = 0;
  virtual TVorCreateEntityMetadata* parseEntityMetadata(const std::string& entityName, const std::string& text) = 0;
  virtual TVorCreateVariableMetadata* parseVariableMetadata(const TVorVariable* variable,
                                                            const std::string& text) = 0;
  virtual std::tuple<std::string, std::string, std::string> metadataSchema() = 0;
  virtual bool isPush();
};
