/*
 * Renders an output as a framed text table, along one of two paths. In raw mode the dataset's
 * fields and records are copied into the table as they come. Otherwise the output's own exporter
 * drives a TVorConsoleTablePrinter, which turns each value into text, draws rules under titles and
 * sets the spans and alignments at the end. Both paths finish in textBytes, which lays out the
 * collected table.
 */
#include "output/text_exporter.h"

#include <fmt/format.h>

#include <cstdio>

#include "output/exporter_output.h"
#include "output/exporters.h"
#include "vorengine/dataset.h"

namespace {

using Align = vor::TextTable::Align;

const std::string kTextType = "TXT";
constexpr int kDefaultDecimals = 4;

std::vector<char> textBytes(const vor::TextTable& table) {
  const std::string text = table.render();
  return std::vector<char>(text.begin(), text.end());
}

std::vector<char> rawGrid(TVorOutput* output) {
  TVorDataset* dataset = output->dataset();
  // Reading starts at the first record even if the dataset was read before; afterwards it is left
  // at its end.
  dataset->rewind();
  const size_t n = dataset->fieldCount();
  vor::TextTable table;
  for (size_t f = 0; f < n; ++f) table.setCell(0, f, dataset->field(static_cast<int>(f))->name());
  table.addRuleBelow(0);
  // Row 0 holds the field names, so the records start at row 1.
  for (size_t r = 1; dataset->next(); ++r) {
    for (size_t f = 0; f < n; ++f) {
      const auto field = dataset->field(static_cast<int>(f));
      table.setCell(r, f, field->isNull() ? std::string("-") : field->asString());
    }
  }
  // The console runner prints its reports this way: an empty line sets them apart.
  std::fputc('\n', stdout);
  // A table output's dataset holds code, label and mask per dimension, then the value.
  for (size_t f = 0; f < n; ++f) {
    // With two dimensions there are seven fields: 0, 3 and 6 go right, 2 and 5 are centred, and
    // the labels in 1 and 4 keep the default left.
    if (f % 3 == 0) table.setColumnAlign(f, Align::Right);
    if (f % 3 == 2) table.setColumnAlign(f, Align::Center);
  }
  // The check keeps n - 1 from wrapping around when the dataset has no fields.
  if (n > 0) table.setColumnAlign(n - 1, Align::Right);
  return textBytes(table);
}

}  // namespace

std::vector<char> TVorTextExporter::exportToBuffer(TVorOutput* output, bool raw) {
  if (raw) return rawGrid(output);
  TVorConsoleTablePrinter printer(output, output->options().decimals.value_or(kDefaultDecimals));
  output->exporter(0)->print(&printer);
  return textBytes(printer.table());
}

std::shared_ptr<TVorExporter> TVorTextExporterFactory::create() { return std::make_shared<TVorTextExporter>(); }
std::string TVorTextExporterFactory::typeName() { return kTextType; }
std::string TVorTextExporterFactory::description() { return "TEXT Vortab exporter (.txt files)"; }

TVorConsoleTablePrinter::TVorConsoleTablePrinter(TVorOutput* output, int decimals)
    : output_(output), decimals_(decimals < 0 ? 0 : decimals) {}

void TVorConsoleTablePrinter::beginTable(size_t rows, size_t columns) {
  rows_ = rows;
  columns_ = columns;
}

void TVorConsoleTablePrinter::setCell(size_t row, size_t column, vor::vor_variant value) {
  std::string text;
  if (const auto* i = std::get_if<std::int64_t>(&value)) {
    text = fmt::format("{}", *i);
  } else if (const auto* d = std::get_if<double>(&value)) {
    // With 4 decimals 2.5 becomes "2.5000"; integers above are written without a point.
    text = fmt::format("{:.{}f}", *d, decimals_);
  } else {
    text = std::get<std::string>(value);
  }
  table_.setCell(row, column, text);
}

// Relies on beginRow having been called for the title's row, as that is what sets currentRow_.
void TVorConsoleTablePrinter::endTitle() { table_.addRuleBelow(currentRow_); }

void TVorConsoleTablePrinter::endTable() {
  const eOutputType type = output_->type();
  if (type == OUTPUT_TYPE_AREALIST || type == OUTPUT_TYPE_TABLIST || output_->dimension() == 0) return;
  const size_t n = vor::dimensionVariables(output_).size();
  // Below, n - 1 is the first column aligned right, and it would wrap around for n = 0.
  if (n == 0) return;
  const size_t c = exporter != nullptr ? exporter->valueColumnCount() : 0;
  // With two dimension variables and three value columns, the title at column 1 spans four
  // columns, 1 to 4.
  if (output_->dimension() > 1) {
    // The column variable's title stands over its categories and the total.
    table_.setSpan(0, n - 1, c + 1);
    table_.setCellAlign(0, n - 1, Align::Center);
    table_.setColumnAlign(c + n - 1, Align::Right);
  }
  // Needs the column count from beginTable. The title stays centred, because a cell's own
  // alignment goes before its column's.
  for (size_t column = n - 1; column < columns_; ++column) table_.setColumnAlign(column, Align::Right);
}

namespace vor {

void registerTextExporter() { registerExporterType(std::make_shared<TVorTextExporterFactory>()); }

}  // namespace vor
