#pragma once

// A file written through a large buffer; every failure (open, write, close) is an error that
// names the file, never a silently short file.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace censusgen {

class OutputFile {
 public:
  explicit OutputFile(std::filesystem::path path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void write(std::string_view bytes);
  // Flushes and closes; throws std::runtime_error naming the file on failure.
  void close();

 private:
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

// Writes a whole small file.
void writeTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace censusgen
