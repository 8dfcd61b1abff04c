#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "foundation/messages.h"
#include "output/output_internal.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"
#include "vorengine/output.h"

namespace {

constexpr int kExportForbidden = 115;  // SE_1022

vor::exception cannotWrite(const std::string& path) {
  return vor::exception(fmt::format("Can't open file [{}] to write", path));
}

// A new file beside the target, created exclusively with the usual permissions (the process
// umask applies); answers its descriptor and fills name.
int createTemporary(const std::string& path, std::string& name) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = fmt::format("{}.tmp{:08x}", path, random());
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, const std::vector<char>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

TVorExporter::~TVorExporter() = default;

// The bytes reach the target whole or not at all: a temporary file beside it, every write, the
// flush to disk and the close checked, then renamed over it. Line ends stay line feeds.
void TVorExporter::exportOutput(TVorOutput* output, const std::string& path, bool raw) {
  if (output->method() == TABLE_METHOD_VIEW) throw vor::errorException(kExportForbidden);
  const std::vector<char> bytes = exportToBuffer(output, raw);
  if (bytes.empty()) return;
  std::string temporary;
  const int fd = createTemporary(path, temporary);
  if (fd < 0) throw cannotWrite(path);
  bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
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
