#pragma once

// Shared by the fuzz targets: the engine started once per process with its output root in a
// private folder, path-taking readers fed through files of that folder, and the way a target
// reports a broken property (abort, so that libFuzzer keeps the input).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "scratch_dir.h"
#include "vorengine/config.h"
#include "vorengine/engine.h"

namespace vorfuzz {

// Defaults, except: no plug-ins, no log files, and every path a program names stays in root.
class FuzzConfig : public TVorConfigImpl {
 public:
  explicit FuzzConfig(std::string root) : root_(std::move(root)) {}
  bool plugins_load() override { return false; }
  bool logs_enable() override { return false; }
  std::string output_root() override { return root_; }

 private:
  std::string root_;
};

// The process's private folder (mkdtemp, 0700), removed at exit.
inline ScratchDir& folder() {
  static ScratchDir dir;
  return dir;
}

// Starts the engine once; libFuzzer keeps the process across inputs.
inline void startEngine() {
  static const bool started = [] {
    // The fixed test key of the suite, for containers written by the fixtures; never a real key.
    setenv("VORTAB_CONTAINER_KEY", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=", 0);
    vor::init(std::make_shared<FuzzConfig>(folder().path()));
    return true;
  }();
  (void)started;
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "property broken: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void check(bool ok, const std::string& what) {
  if (!ok) fail(what);
}

// Takes the input apart in order; past its end every read answers zero or empty.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  template <typename T>
  T value() {
    T v{};
    auto* out = reinterpret_cast<unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof v; ++i) out[i] = byte();
    return v;
  }
  // Up to max bytes, the length taken from the next byte.
  std::string chunk(std::size_t max) {
    std::size_t n = byte() % (max + 1);
    if (n > size_ - std::min(pos_, size_)) n = size_ - std::min(pos_, size_);
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
  }
  std::string rest() {
    std::string s = pos_ < size_ ? std::string(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_) : "";
    pos_ = size_;
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace vorfuzz
