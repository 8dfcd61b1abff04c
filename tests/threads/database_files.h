#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace vortest {

// The files of a database folder by name, with their bytes.
inline std::map<std::string, std::string> filesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The same files byte for byte; the container, sealed under a random IV each time, of the same size.
inline void expectSameFiles(const std::map<std::string, std::string>& expected,
                            const std::map<std::string, std::string>& files) {
  ASSERT_EQ(files.size(), expected.size());
  for (const auto& [name, bytes] : expected) {
    ASSERT_EQ(files.count(name), 1u) << name;
    if (std::filesystem::path(name).extension() == ".vxdb") {
      EXPECT_EQ(files.at(name).size(), bytes.size());
    } else {
      EXPECT_TRUE(files.at(name) == bytes) << name;
    }
  }
}

}  // namespace vortest
