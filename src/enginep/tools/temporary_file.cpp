/*
 * Creates an empty file beside the target, lets the caller fill it through its path, and renames
 * it over the target on commit. Without a commit the destructor deletes it.
 */
#include "tools/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "storage/atomic_file.h"
#include "vorengine/exception.h"

namespace fs = std::filesystem;

namespace vor {
namespace {

[[noreturn]] void cannotOpen(const std::string& target) {
  throw vor::exception(fmt::format("Can't open file [{}] to write", target));
}

}  // namespace

TemporaryFileBeside::TemporaryFileBeside(std::string target) : target_(std::move(target)) {
  const fs::path path(target_);
  std::error_code ec;
  // A target such as "out/" has an empty file name and is refused like a directory.
  if (path.filename().empty() || fs::is_directory(path, ec)) cannotOpen(target_);
  const int fd = createFileBeside(path, temporary_);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  temporary_.clear();
  cannotOpen(target_);
}

TemporaryFileBeside::~TemporaryFileBeside() {
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void TemporaryFileBeside::commit() {
  // Both names share a folder, so the rename replaces an existing target in one step.
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    throw vor::exception(
        fmt::format("Cannot write file [{}]: {}", target_, std::generic_category().message(errno)));
  }
  committed_ = true;
}

}  // namespace vor
