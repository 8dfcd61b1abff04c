#pragma once

#include "command.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <spdlog/logger.h>

// A private temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void writeFile(const std::filesystem::path& file, const std::string& text);
using vortest::readFile;

// Replaces the logger "server" with one that writes "[level] message" lines into memory.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::string text() const;

 private:
  std::shared_ptr<std::ostringstream> out_;
  std::shared_ptr<spdlog::logger> logger_;
};

// The position of each text in order, or a message naming the first one missing.
std::string missingInOrder(const std::string& haystack, const std::vector<std::string>& needles);

size_t countOf(const std::string& haystack, const std::string& needle);
