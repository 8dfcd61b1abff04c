/*
 * Turns a table output into CSV bytes in one of two ways. Raw export walks the dataset record by
 * record beneath a line of field names; otherwise the output's own row producer drives a printer
 * that receives cells and row ends in turn. Both paths fill a TVorCsvWriter with the same
 * separator and return a copy of its bytes. The exporter type is offered through its factory once
 * registerCsvExporter has run.
 */
#include "output/csv_exporter.h"

#include "output/exporters.h"
#include "vorengine/dataset.h"
#include "vorengine/utils.h"

namespace {

const std::string kCsvType = "CSV";

std::string separatorOf(TVorOutput* output) {
  const std::string* separator = vor::findParam(output->options().saveParams, "separator");
  return separator != nullptr ? *separator : ";";
}

std::vector<char> rawForm(TVorOutput* output, const std::string& separator) {
  TVorCsvWriter writer(separator);
  TVorDataset* dataset = output->dataset();
  const size_t n = dataset->fieldCount();
  for (size_t f = 0; f < n; ++f) writer.writeText(dataset->field(static_cast<int>(f))->name());
  writer.endLine();
  dataset->rewind();
  while (dataset->next()) {
    for (size_t f = 0; f < n; ++f) {
      const auto field = dataset->field(static_cast<int>(f));
      // Null is tested before the type, so a null number becomes an empty quoted cell and its
      // value is not read.
      if (field->isNull()) {
        writer.writeNull();
        continue;
      }
      switch (field->type()) {
        case VAR_TYPE_INTEGER:
        case VAR_TYPE_BOOLEAN: writer.writeInteger(field->asInteger()); break;
        case VAR_TYPE_REAL: writer.writeReal(field->asReal()); break;
        default: writer.writeText(field->asString()); break;
      }
    }
    writer.endLine();
  }
  return writer.bytes();
}

}  // namespace

std::vector<char> TVorCsvExporter::exportToBuffer(TVorOutput* output, bool raw) {
  const std::string separator = separatorOf(output);
  if (raw) return rawForm(output, separator);
  TVorCsvTablePrinter printer(output, separator);
  output->exporter(0)->print(&printer);
  return printer.writer().bytes();
}

bool TVorCsvExporter::isValidParam(const std::string& name, const std::string&) {
  return vor::stricmp(name, "separator");
}

std::shared_ptr<TVorExporter> TVorCsvExporterFactory::create() { return std::make_shared<TVorCsvExporter>(); }
std::string TVorCsvExporterFactory::typeName() { return kCsvType; }
std::string TVorCsvExporterFactory::description() { return "CSV Vortab exporter (.csv files)"; }

TVorCsvTablePrinter::TVorCsvTablePrinter(TVorOutput* output, const std::string& separator)
    : output_(output), writer_(separator) {}

void TVorCsvTablePrinter::beginTable(size_t rows, size_t columns) {
  rows_ = rows;
  columns_ = columns;
}

// A cell the producer skips is written empty, so every line keeps the grid's columns.
void TVorCsvTablePrinter::setCell(size_t, size_t column, vor::vor_variant value) {
  // Fills only the gap before this column: with next_ at 1, a cell for column 3 is preceded by two
  // empty ones.
  for (; next_ < column; ++next_) writer_.writeNull();
  writer_.writeValue(value);
  ++next_;
}

void TVorCsvTablePrinter::finishLine() {
  // Pads up to the width set by beginTable, which has to come first for short rows and titles to
  // be filled. With columns_ at 4 and next_ at 2, two empty cells follow.
  for (; next_ < columns_; ++next_) writer_.writeNull();
  writer_.endLine();
  next_ = 0;
}

void TVorCsvTablePrinter::endRow(size_t) { finishLine(); }
void TVorCsvTablePrinter::endTable() {}
void TVorCsvTablePrinter::endTitle() { finishLine(); }

namespace vor {

void registerCsvExporter() { registerExporterType(std::make_shared<TVorCsvExporterFactory>()); }

}  // namespace vor
