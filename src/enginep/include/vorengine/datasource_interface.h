#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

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

// What a source may offer besides: being read in parts, one after another in the file, each part a
// source of its own (a TVorSourcePart too) that its own creation program reads on a worker, while
// the host takes what the parts wrote in their order. The host asks only after open and openData,
// without reading ahead.
class VOR_API TVorPartedReading {
 public:
  virtual ~TVorPartedReading();
  // The data can be cut into parts that read as it reads whole: its rows split where they end,
  // and no row takes anything from the one before it.
  virtual bool readsInParts() = 0;
  // Cuts off the next part of the data, on the calling thread; null once the data is all cut.
  virtual std::shared_ptr<TVorDatasource> nextPart() = 0;
  // About how many bytes of the data a part holds, by which the host sizes the threads it takes;
  // 0 when the source does not tell.
  virtual std::int64_t partBytes() const;
};

// A part of a source's data, as a source of the part's rows: its openData reads the part (the path
// is not used) and its records are those of the part, in their order.
class VOR_API TVorSourcePart {
 public:
  virtual ~TVorSourcePart();
  // The part can be read only where it stands, after the parts before it were placed: the host
  // reads it last, itself.
  virtual bool readsInPlace() const = 0;
  // Before openData: where the part stands in the whole data, the line of its first row and the
  // position before it, so that its errors name the row as the whole source would.
  virtual void place(std::int64_t line, std::int64_t position) = 0;
  // Before openData: a row taken before the part's own (the last of the part before), with its
  // position counted before the part's place.
  virtual void leadWith(std::vector<std::string> row) = 0;
  // After openData: the lines and the positions the part's rows take, and how many rows it has.
  virtual std::int64_t lines() const = 0;
  virtual std::int64_t positions() const = 0;
  virtual std::int64_t rows() const = 0;
  // After openData: the texts of the fields of the part's last row (empty without rows).
  virtual std::vector<std::string> lastRow() const = 0;
  // How far into the data the part ends, in the unit of recCount.
  virtual std::int64_t end() const = 0;
};
