// Program text compiled over the small census of the fixtures: every reported position lies
// inside the text, and a program that compiles runs over the database (five persons), stopped by
// the progress callback after a time limit. Paths the program names stay in the private folder
// (the engine's output root).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "fuzz_support.h"
#include "vbfx_fixture.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/session.h"

namespace {

TVorDictionary* census() {
  static std::shared_ptr<TVorDictionary> dictionary = [] {
    const std::string folder = vorfuzz::folder().path("census");
    std::filesystem::create_directories(folder);
    vortest::CensusFixture fixture(folder, "Census", false);
    return vor::readDictionary(fixture.writeDatabase(), nullptr, true);
  }();
  return dictionary.get();
}

// Line lengths of the text, in bytes; a position may also stand just after a line's end.
std::vector<std::size_t> lineLengths(const std::string& text) {
  std::vector<std::size_t> lengths(1, 0);
  for (char c : text) {
    if (c == '\n') {
      lengths.push_back(0);
    } else {
      ++lengths.back();
    }
  }
  return lengths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorfuzz::startEngine();
  const std::string text = vorfuzz::text(data, size);
  vortest::CollectingListener listener;
  auto session = vor::makeDefaultSession(census());
  session->setErrorsListener(&listener);
  const auto start = std::chrono::steady_clock::now();
  session->setCallback([start](void*, int, int, int, void*) {
    return std::chrono::steady_clock::now() - start > std::chrono::seconds(3);
  });
  bool compiled = false;
  try {
    session->compileText(text);
    compiled = !listener.hasErrors();
  } catch (const vor::exception&) {
  }
  const auto lengths = lineLengths(text);
  for (const auto& m : listener.messages) {
    if (m.line == 0 && m.column == 0) continue;  // a message about the program as a whole
    const bool inside = m.line >= 1 && static_cast<std::size_t>(m.line) <= lengths.size() && m.column >= 0 &&
                        static_cast<std::size_t>(m.column) <= lengths[static_cast<std::size_t>(m.line - 1)] + 1;
    vorfuzz::check(inside, "position outside the text: " + m.brief());
  }
  if (compiled) {
    try {
      session->run(nullptr);
    } catch (const vor::exception&) {
    }
  }
  return 0;
}
