#pragma once

// The CSV exporter: the printed table through the row producer, or the raw dataset column by
// column, both as delimited text with a byte-order mark.

#include <memory>
#include <string>

#include "output/csv_writer.h"
#include "vorengine/exporter.h"
#include "vorengine/output.h"

class TVorCsvExporter : public TVorExporter {
 public:
  std::vector<char> exportToBuffer(TVorOutput* output, bool raw) override;
  bool isBinary() override { return false; }
  // Only "separator", in any case.
  bool isValidParam(const std::string& name, const std::string& value) override;
};

class TVorCsvExporterFactory : public TVorExporterFactory {
 public:
  std::shared_ptr<TVorExporter> create() override;
  std::string typeName() override;
  std::string description() override;
};

class TVorCsvTablePrinter : public TVorOutputPrinter {
 public:
  TVorCsvTablePrinter(TVorOutput* output, const std::string& separator);

  void beginTable(size_t rows, size_t columns) override;
  // Cells are written in the order of the calls.
  void setCell(size_t row, size_t column, vor::vor_variant value) override;
  void endRow(size_t row) override;
  void endTable() override;
  void endTitle() override;

  const TVorCsvWriter& writer() const { return writer_; }

 private:
  void finishLine();

  TVorOutput* output_;
  size_t next_ = 0;
  size_t rows_ = 0;
  size_t columns_ = 0;
  TVorCsvWriter writer_;
};
