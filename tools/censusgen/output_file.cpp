/*
 * Wraps a C stream so that a failed create, write or close throws with the path and the system's
 * reason. Callers finish with close(), since the destructor closes a stream left open but drops
 * the result.
 */
#include "output_file.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace censusgen {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const char* what) {
  throw std::runtime_error(std::string("cannot ") + what + " " + path.string() + ": " + std::strerror(errno));
}

}  // namespace

OutputFile::OutputFile(std::filesystem::path path) : path_(std::move(path)) {
  file_ = std::fopen(path_.c_str(), "wb");
  if (file_ == nullptr) fail(path_, "create");
  // The buffer has to be set before the first write to the stream.
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
}

OutputFile::~OutputFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void OutputFile::write(std::string_view bytes) {
  if (file_ == nullptr) throw std::runtime_error("write after close of " + path_.string());
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail(path_, "write");
}

void OutputFile::close() {
  if (file_ == nullptr) return;
  const bool flushed = std::fflush(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  // Cleared before fail() can throw, so that the destructor does not close the stream a second
  // time.
  file_ = nullptr;
  if (!flushed || !closed) fail(path_, "write");
}

void writeTextFile(const std::filesystem::path& path, std::string_view text) {
  OutputFile file(path);
  file.write(text);
  file.close();
}

}  // namespace censusgen
