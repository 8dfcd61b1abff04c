#pragma once

#include <cstdint>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "vorengine/datasource_metadata.h"
#include "vorengine/export.h"

class TVorVariable;

// The receiver of a source that pushes its records (the creation machine). Never deleted through
// this interface, so its destructor is neither virtual nor public.
class VOR_API TVorPushDatasource {
 public:
  // Takes the record whose values the source has just set; false: the source must stop.
  virtual bool push() = 0;
  // The error that made push answer false, unsliced, so that it can be rethrown as it was.
  virtual std::exception_ptr lastError() = 0;

 protected:
  TVorPushDatasource() = default;
  TVorPushDatasource(const TVorPushDatasource&) = default;
  TVorPushDatasource& operator=(const TVorPushDatasource&) = default;
  ~TVorPushDatasource() = default;
};

// A source of records for database creation: the built-in one and those that plug-ins add. The
// order of the virtual operations is the plug-ins' binary interface: never reorder, insert or
// remove one. The sources implement every operation without a default.
class VOR_API TVorDatasource {
 protected:
  // The common part of the entity binding: logs and leaves the defaults.
  virtual void parseCommonEntityMetadata(const std::string& entityName, const std::string& text,
                                         TVorCreateEntityMetadata* metadata);
  // The common part of the variable binding: record, field and lookup, and the optional start
  // and length, from the variable's metadata text (JSON, or empty for the defaults). Text that is
  // not JSON, or a value of the wrong kind, throws vor::exception naming the variable.
  virtual void parseCommonVariableMetadata(const TVorVariable* variable, const std::string& text,
                                           TVorCreateVariableMetadata* metadata);

 public:
  virtual ~TVorDatasource();
  virtual std::string typeName() const = 0;
  // Named settings.
  virtual void initialize(std::map<std::string, std::string>& settings) = 0;
  // The source holds several record types.
  virtual bool isMultiple() const;
  // Record name and record-type value of record type i.
  virtual std::tuple<std::string, std::string> group(int i) const;
  virtual int groupCount() const;
  virtual int currentRecordType();
  // Reads the description of the data (for CSPro the dictionary file).
  virtual bool open(const std::string& path) = 0;
  virtual bool openData(const std::string& path) = 0;
  virtual bool close() = 0;
  virtual bool isOpen() = 0;
  // Size of the input in the unit recPos counts (bytes for file sources); for progress.
  virtual std::int64_t recCount() = 0;
  // Position reached in the input; errors about the current record name it.
  virtual std::int64_t recPos() = 0;
  // Called before the first next of a reading pass.
  virtual void first() = 0;
  // Pull sources read the next record into their fields (the receiver is not used); push sources
  // read the whole input and hand every record to the receiver.
  virtual void next(TVorPushDatasource* receiver) = 0;
  virtual bool eof() = 0;
  // A field of the current record, owned by the source; null when there is none of that name.
  virtual TVorDatasourceField* fieldByName(const std::string& name) = 0;
  // The source's own settings, kept in the dictionary's creation metadata.
  virtual void parseMetadata(const std::string& text) = 0;
  virtual void release() = 0;
  // New bindings, owned by the caller; a source may return its own subclass.
  virtual TVorCreateEntityMetadata* parseEntityMetadata(const std::string& entityName, const std::string& text) = 0;
  virtual TVorCreateVariableMetadata* parseVariableMetadata(const TVorVariable* variable,
                                                            const std::string& text) = 0;
  virtual std::tuple<std::string, std::string, std::string> metadataSchema() = 0;
  // The source pushes its records to a receiver instead of being pulled.
  virtual bool isPush();
};

// What a source may offer besides the operations above: reading ahead of the records it hands
// over on the engine's workers. The host asks for it before openData, and only when it has more
// than one worker; a source without it is read as before. The records, their values, positions
// and errors stay those of the source read alone, in the same order.
class VOR_API TVorParallelReading {
 public:
  // Hands a job to one of the engine's workers, also from a job. Jobs must not wait for one
  // another.
  using Run = std::function<void(std::function<void()>)>;

  virtual ~TVorParallelReading();
  // `workers` threads run the jobs handed to `run`, which outlives the source's reading.
  virtual void readOnWorkers(std::size_t workers, Run run) = 0;
};
