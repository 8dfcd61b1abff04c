/*
 * Helpers for paths, whole-file reads, directory listings and timing. Both readers go through
 * readWhole and differ only in open mode, so an unreadable file looks the same as an empty one to
 * their callers. Both listing overloads end in collect, which works on a flat or a recursive
 * iterator alike.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "vorengine/utils.h"

namespace fs = std::filesystem;

namespace vor {

// A bare file name gives an empty string, and "/a/b/" gives "/a/b" because the trailing slash
// counts as an empty last part.
std::string dirnameOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// Works on the text alone: nothing has to exist and symbolic links are not resolved. Base "data"
// with path "../x/" becomes "/data/../x/", then "/x/", and finally "/x".
std::string realPath(const std::string& base, const std::string& path) {
  fs::path p(path);
  if (!p.is_absolute()) {
    fs::path b(base);
    if (!b.is_absolute()) b = fs::path("/") / b;
    p = b / p;
  }
  std::string result = p.lexically_normal().generic_string();
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  replaceAll(result, "\\", "/");
  return result;
}

bool isPlainFileName(const std::string& name) {
  // The leading-dot test turns away "." and ".." along with hidden names.
  if (name.empty() || name.front() == '.') return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fall under the 0x20
    // test, rejecting accented names.
    const auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
  });
}

std::int64_t fileSize(std::string path) {
  // Throws filesystem_error when the size cannot be had, unlike the readers below.
  return static_cast<std::int64_t>(fs::file_size(fs::path(path)));
}

namespace {

// Unreadable means empty. A folder opens as a stream but fails at the first read, and the stream
// library throws its own text for that: such a read failure reads as empty too.
std::string readWhole(const std::string& path, std::ios::openmode mode) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return {};
  std::ifstream in(path, mode);
  if (!in) return {};
  try {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  } catch (const std::ios_base::failure&) {
    return {};
  }
}

}  // namespace

std::string readWholeBinFile(const std::string& path) { return readWhole(path, std::ios::in | std::ios::binary); }

std::string readWholeTextFile(const std::string& path) { return readWhole(path, std::ios::in); }

namespace {

template <typename Iterator>
void collect(Iterator it, const std::string& ext, std::vector<std::string>& out) {
  for (const auto& entry : it) {
    const auto& p = entry.path();
    // Status follows symbolic links; an entry that vanished meanwhile is simply not listed.
    std::error_code ec;
    const auto status = fs::status(p, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
      throw fs::filesystem_error("status", p, ec);
    }
    // extension() keeps its dot, so ext has to be ".csv" rather than "csv"; case counts as well.
    if ((ext.empty() && fs::is_regular_file(status)) || p.extension().string() == ext) {
      out.push_back(p.string());
    }
  }
}

}  // namespace

std::vector<std::string> getFilesInDir(const std::string& dir, const std::string& ext,
                                       const bool& recursive) {
  std::vector<std::string> out;
  // A missing folder gives an empty list, not an exception.
  if (!fs::is_directory(fs::path(dir))) return out;
  if (recursive) {
    collect(fs::recursive_directory_iterator(dir), ext, out);
  } else {
    collect(fs::directory_iterator(dir), ext, out);
  }
  return out;
}

std::vector<std::string> getFilesInDir(const std::string& dir,
                                       const std::vector<std::string>& exts,
                                       const bool& recursive) {
  if (exts.empty()) return getFilesInDir(dir, std::string(), recursive);
  std::vector<std::string> out;
  // Walks the folder once per extension, so results are grouped in the order of exts.
  for (const auto& ext : exts) {
    auto part = getFilesInDir(dir, ext, recursive);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

double measureTime(std::function<void()> work) {
  const auto start = std::chrono::steady_clock::now();
  // An exception from work passes straight through and no time is returned.
  work();
  return chronoDuration(start);
}

double chronoDuration(const std::chrono::steady_clock::time_point& start) {
  // The steady clock ignores changes to the system time; 1,500,000,000 ns comes back as 1.5.
  const auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
          .count();
  return static_cast<double>(ns) / 1e9;
}

}  // namespace vor
