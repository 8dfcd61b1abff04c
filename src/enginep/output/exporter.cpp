#include <fmt/format.h>

#include <fstream>

#include "foundation/messages.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"
#include "vorengine/output.h"

namespace {
constexpr int kExportForbidden = 115;  // SE_1022
}

TVorExporter::~TVorExporter() = default;

void TVorExporter::exportOutput(TVorOutput* output, const std::string& path, bool raw) {
  if (output->method() == TABLE_METHOD_VIEW) throw vor::errorException(kExportForbidden);
  const std::vector<char> bytes = exportToBuffer(output, raw);
  if (bytes.empty()) return;
  std::ofstream file(path, isBinary() ? std::ios::out | std::ios::trunc | std::ios::binary
                                      : std::ios::out | std::ios::trunc);
  if (!file) throw vor::exception(fmt::format("Can't open file [{}] to write", path));
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.flush();
  // A full disk must not pass for a written file.
  if (!file) throw vor::exception(fmt::format("Can't open file [{}] to write", path));
}

bool TVorExporter::isValidParam(const std::string&, const std::string&) { return true; }

void TVorExporter::setDatabase(TVorDictionary*) {}
