#include "console.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "vorengine/dictionary_io.h"
#include "vorengine/messages.h"
#include "vorengine/utils.h"

const char* const kDictionaryNotFound = "ERROR: dictionary '{}' not found.\n";
const char* const kProgramNotFound = "ERROR: program file '{}' not found.\n";

std::string consoleTemplate(const std::string& key) {
  const auto [number, message, builtin] = vor::messageInfo(key);
  (void)number;
  // Untranslated, the catalogue hands back the key itself.
  return message.empty() || message == key ? builtin : message;
}

std::vector<std::string> alignedLabels(std::vector<std::string> labels) {
  const auto width = [](const std::string& text) {
    // UTF-8: every byte but the continuation bytes starts a character.
    std::size_t characters = 0;
    for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
  };
  std::size_t widest = 0;
  for (const std::string& label : labels) widest = std::max(widest, width(label));
  for (std::string& label : labels) label.append(widest - width(label), ' ');
  return labels;
}

void printErrorDetected(const std::string& text) {
  // Before the engine's tables are filled (a language it could not set up) the key has no text.
  const std::string line = consoleTemplate("console.error.detected");
  std::cout << fmt::format(fmt::runtime(line.empty() ? "Error detected: {}" : line), text) << std::endl;
}

bool checkExists(const std::string& path, const std::string& missingLine) {
  // A replacement that a stopped run left half done is put right before the container is looked for.
  if (vor::toLowerCopy(std::filesystem::path(path).extension().string()) == ".vxdb") {
    try {
      vor::finishInterruptedReplacement(path);
    } catch (const std::exception& e) {
      printErrorDetected(e.what());
      return false;
    }
  }
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (exists) return true;
  if (!error) {
    fmt::print(fmt::runtime(missingLine), path);
  } else {
    fmt::print("ERROR: cannot access '{}': {}\n", path, error.message());
  }
  std::fflush(stdout);
  return false;
}

namespace {

[[noreturn]] void writeFailed(const std::string& path, int error) {
  throw std::runtime_error(fmt::format("cannot write '{}': {}", path, std::strerror(error)));
}

}  // namespace

void writeFileReplacing(const std::string& path, const std::string& text) {
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) writeFailed(path, errno);
  const auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    writeFailed(path, error);
  };
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      fail(error);
    }
    done += static_cast<std::size_t>(n);
  }
  // mkstemp makes the file private; the copy gets the mode of any new file of the user.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    fail(error);
  }
  if (::close(fd) != 0) fail(errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) fail(errno);
}
