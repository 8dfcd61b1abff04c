#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vorengine/export.h"

class TVorDatasource;

// One field of a data source's current record; owned by its source. The order of the virtual
// operations is part of the plug-ins' binary interface.
class VOR_API TVorDatasourceField {
 public:
  explicit TVorDatasourceField(TVorDatasource* owner);
  TVorDatasourceField(const TVorDatasourceField&) = delete;
  TVorDatasourceField& operator=(const TVorDatasourceField&) = delete;
  virtual ~TVorDatasourceField();

  virtual std::string name() = 0;
  virtual bool isNull() = 0;
  virtual std::int64_t asInteger() = 0;
  virtual double asReal() = 0;
  virtual std::string asString() = 0;
  virtual bool isNotApp() = 0;
  virtual bool isMissing() = 0;
  // The source whose current record holds the field.
  virtual TVorDatasource* owner();
  // The text asString gives, valid until the source moves to another record or the field is
  // asked again. A source that holds the text itself hands it out without a copy; by default it
  // is asString's, kept by the field.
  virtual std::string_view asText();

 private:
  TVorDatasource* owner_;
  std::string text_;
};

// What a field may offer besides the operations above: its number and the not-applicable and
// missing tests in one pass over its text. The engine asks for it once per field it loads into a
// number; a field without it is read through isNotApp, isMissing and asInteger or asReal, one after
// the other, as before. The answers and the errors raised must be those of that sequence.
class VOR_API TVorNumberField {
 public:
  enum Read : int { value = 0, notApplicable = 1, missing = 2 };

  virtual ~TVorNumberField();
  // notApplicable when isNotApp holds, else missing when isMissing holds, else value with what
  // asInteger gives (raising what it raises).
  virtual Read readInteger(std::int64_t& value) = 0;
  // The same with asReal.
  virtual Read readReal(double& value) = 0;
};

// One record type of a data source.
class VOR_API TVorDatasourceRecord {
 public:
  explicit TVorDatasourceRecord(TVorDatasource* owner);
  TVorDatasourceRecord(const TVorDatasourceRecord&) = delete;
  TVorDatasourceRecord& operator=(const TVorDatasourceRecord&) = delete;
  virtual ~TVorDatasourceRecord();

 protected:
  TVorDatasource* owner_;
};

// How one entity is bound to a data source.
class VOR_API TVorCreateEntityMetadata {
 public:
  TVorCreateEntityMetadata();
  virtual ~TVorCreateEntityMetadata();

  // The record type whose records make the entity's instances.
  std::string recordType;
  std::string record = "Common";
};

// How one variable is bound to a data source; a source may derive its own binding.
class VOR_API TVorCreateVariableMetadata {
 public:
  TVorCreateVariableMetadata();
  virtual ~TVorCreateVariableMetadata();

  // Filled from a lookup table, not from a field of the source.
  bool lookup = false;
  // The source field that holds the variable's values, and the record that holds the field.
  std::string field;
  std::string record;
  // 1-based first position and width of the field in a fixed-width record.
  std::optional<int> start;
  std::optional<int> length;
};
