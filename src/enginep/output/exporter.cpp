#include <fmt/format.h>

#include "foundation/messages.h"
#include "output/output_internal.h"
#include "storage/atomic_file.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"
#include "vorengine/output.h"

namespace {

constexpr int kExportForbidden = 115;  // SE_1022

vor::exception cannotWrite(const std::string& path) {
  return vor::exception(fmt::format("Can't open file [{}] to write", path));
}

}  // namespace

TVorExporter::~TVorExporter() = default;

// The bytes reach the target whole or not at all: a temporary file beside it, every write, the
// flush to disk and the close checked, then renamed over it. Line ends stay line feeds.
void TVorExporter::exportOutput(TVorOutput* output, const std::string& path, bool raw) {
  if (output->method() == TABLE_METHOD_VIEW) throw vor::errorException(kExportForbidden);
  const std::vector<char> bytes = exportToBuffer(output, raw);
  if (bytes.empty()) return;
  try {
    vor::writeFileAtomically(path, std::string(bytes.begin(), bytes.end()));
  } catch (const vor::exception&) {
    throw cannotWrite(path);
  }
}

bool TVorExporter::isValidParam(const std::string&, const std::string&) { return true; }

void TVorExporter::setDatabase(TVorDictionary*) {}

namespace vor {

std::vector<char> exportDataset(const std::string& type, TVorDataset* dataset) {
  std::shared_ptr<TVorExporter> exporter;
  try {
    exporter = createExporter(type);
  } catch (const vor::exception&) {
    exporter = createExporter("CSV");
  }
  TVorOutputInternal output(nullptr);
  output.setType(OUTPUT_TYPE_TABLE);
  output.setMethod(TABLE_METHOD_FREQUENCY);
  output.setDimension(0);
  // The output only borrows the dataset: it stays the caller's.
  output.setDataset(dataset);
  return exporter->exportToBuffer(&output, true);
}

}  // namespace vor
