#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vorengine/export.h"

class TVorDataset;
class TVorDictionary;
class TVorOutput;

// Writes outputs and datasets in one file format.
class VOR_API TVorExporter {
 public:
  TVorExporter() = default;
  TVorExporter(const TVorExporter&) = default;
  TVorExporter& operator=(const TVorExporter&) = default;
  // The whole file for the output; raw writes the output's dataset instead of the printed table.
  virtual std::vector<char> exportToBuffer(TVorOutput* output, bool raw) = 0;
  virtual ~TVorExporter();
  // Writes exportToBuffer to path (nothing when it is empty) through a temporary file beside it;
  // VIEW outputs are refused. A failure names the path and leaves an existing file as it was.
  virtual void exportOutput(TVorOutput* output, const std::string& path, bool raw);
  virtual bool isBinary() = 0;
  // Whether a PARAMS entry of SAVE is accepted; the base accepts every entry.
  virtual bool isValidParam(const std::string& name, const std::string& value);
  virtual void setDatabase(TVorDictionary* dictionary);
};

// Makes the exporters of one type; registered under its type name.
class VOR_API TVorExporterFactory {
 public:
  virtual ~TVorExporterFactory();
  // A new exporter, owned by the caller alone.
  virtual std::shared_ptr<TVorExporter> create() = 0;
  // The registry key ("CSV", "JSON", ...).
  virtual std::string typeName() = 0;
  virtual std::string description() = 0;
};

// The process-wide exporter registry, keyed by type name without regard to ASCII case.
namespace vor {

// Throws vor::exception when the type name is already registered; the registry is unchanged.
VOR_API void registerExporterType(std::shared_ptr<TVorExporterFactory> factory);
// A new exporter of the type, never empty; throws vor::exception for an unknown type or a factory
// that makes nothing.
VOR_API std::shared_ptr<TVorExporter> createExporter(const std::string& type);
// The registered factories, ordered by type name without regard to ASCII case.
VOR_API std::vector<std::shared_ptr<TVorExporterFactory>> listExporters();
VOR_API void exporterRegisterClear();
// The bytes of a dataset in the raw form of an exporter type; an unknown type gives CSV. Writes
// no file; the dataset stays the caller's.
VOR_API std::vector<char> exportDataset(const std::string& type, TVorDataset* dataset);

}  // namespace vor
