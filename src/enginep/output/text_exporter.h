#pragma once

// The TXT exporter: the printed table through the row producer, or the raw dataset grid, both
// rendered as a framed text table.

#include <memory>
#include <string>

#include "output/text_table.h"
#include "vorengine/exporter.h"
#include "vorengine/output.h"

class TVorTextExporter : public TVorExporter {
 public:
  std::vector<char> exportToBuffer(TVorOutput* output, bool raw) override;
  bool isBinary() override { return false; }
};

class TVorTextExporterFactory : public TVorExporterFactory {
 public:
  std::shared_ptr<TVorExporter> create() override;
  std::string typeName() override;
  std::string description() override;
};

class TVorConsoleTablePrinter : public TVorOutputPrinter {
 public:
  // Doubles are written with `decimals` digits after the point.
  TVorConsoleTablePrinter(TVorOutput* output, int decimals);

  void beginTable(size_t rows, size_t columns) override;
  void beginRow(size_t row) override { currentRow_ = row; }
  void setCell(size_t row, size_t column, vor::vor_variant value) override;
  void endTable() override;
  void endTitle() override;

  const vor::TextTable& table() const { return table_; }

 private:
  TVorOutput* output_;
  size_t rows_ = 0;
  size_t columns_ = 0;
  size_t currentRow_ = 0;
  int decimals_;
  vor::TextTable table_;
};
