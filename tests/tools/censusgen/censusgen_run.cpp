/*
 * Starts the census generator through the shell and gives tests simple means to look at its files.
 * generate() builds on censusgen() and turns a failed or talkative run into a test failure, while
 * tests of bad usage call censusgen() and judge the status themselves. The two lists of names let
 * a test walk over the files of a run for persons, and lines() and split() cut those files into
 * records and fields.
 */
#include "censusgen_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace censusgen_test {

vortest::CommandRun censusgen(const std::string& arguments) {
  return vortest::runCommand(std::string("'") + CENSUSGEN_BIN + "' " + arguments + " 2>&1");
}

// The fatal assertion ends this function but not its caller, so a test goes on after a failed run
// and may report missing files as well. It also has to return void for ASSERT_EQ to compile.
void generate(const std::string& folder, const std::string& arguments) {
  const auto run = censusgen(arguments + " --out '" + folder + "'");
  ASSERT_EQ(run.status, 0) << arguments << "\n" << run.out;
  EXPECT_EQ(run.out, "");
}

const std::vector<std::string>& dataFiles() {
  static const std::vector<std::string> files = {"census.dat", "persons.csv", "provinces.txt", "municipalities.txt"};
  return files;
}

const std::vector<std::string>& describedFiles() {
  static const std::vector<std::string> files = {
      "census.dcf",           "census.sps",        "dictionary-cspro.json", "dictionary-csv.json",
      "dictionary-spss.json", "create-cspro.json", "create-csv.json",       "create-spss.json"};
  return files;
}

// A line end at the end of the file adds no empty last line, so the size is the number of records.
std::vector<std::string> lines(const std::filesystem::path& path) {
  std::istringstream in(vortest::readFile(path));
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Empty fields are kept: "a,,b" gives three fields and "a," gives two, the last one empty. An
// empty line gives one empty field.
std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  for (const char c : line) {
    if (c == separator) {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

}  // namespace censusgen_test
