/*
 * Gives the tests disposable folders, file writing, an in-memory log and simple text searches. The
 * two classes work by lifetime: constructing one creates the folder or installs the logger, and
 * destroying it takes that away again. The search functions keep no state.
 */
#include "test_support.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // mkdtemp overwrites the six X in place, so the string must be writable and afterwards holds the
  // real folder name.
  std::string pattern = (fs::temp_directory_path() / "vxrest-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Folders made unreadable by a test must be reachable again before removal.
  for (auto it = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // The iterator enters a folder only on the next increment, so the rights added here come in
    // time for it to be opened.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  // Errors go to ec because a destructor must not throw.
  fs::remove_all(path_, ec);
}

void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  // A failed open also ends here, since it leaves the stream in a failed state.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

LogCapture::LogCapture() : out_(std::make_shared<std::ostringstream>()) {
  // The sink keeps a reference to the stream, which therefore has to outlive the logger.
  auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(*out_);
  sink->set_pattern("[%l] %v");
  logger_ = std::make_shared<spdlog::logger>("server", sink);
  logger_->set_level(spdlog::level::debug);
  // Registering a name that is already taken throws, so the old logger is dropped first. It is not
  // put back later.
  spdlog::drop("server");
  spdlog::register_logger(logger_);
}

LogCapture::~LogCapture() { spdlog::drop("server"); }

std::string LogCapture::text() const {
  logger_->flush();
  return out_->str();
}

std::string missingInOrder(const std::string& haystack, const std::vector<std::string>& needles) {
  size_t from = 0;
  for (const std::string& needle : needles) {
    const size_t at = haystack.find(needle, from);
    if (at == std::string::npos) return "missing in order: " + needle + "\n--- in ---\n" + haystack;
    // The next search starts behind this match, so a text listed twice must occur twice.
    from = at + needle.size();
  }
  return {};
}

size_t countOf(const std::string& haystack, const std::string& needle) {
  size_t n = 0;
  // Matches do not overlap: "aa" occurs once in "aaa". The needle must not be empty, or the
  // position would never advance.
  for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + needle.size())) ++n;
  return n;
}
