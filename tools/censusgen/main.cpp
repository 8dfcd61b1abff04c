// censusgen: a deterministic synthetic census (areas, households, persons or deaths) in every
// source format the engine creates databases from. Same arguments, byte-identical files.
//
//   censusgen --persons N [--seed S] [--provinces A-B] [--members persons|deaths] --out DIR
#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "census.h"
#include "data_files.h"
#include "descriptions.h"
#include "layout.h"
#include "output_file.h"
#include "shape.h"

namespace {

using namespace censusgen;

constexpr const char* kUsage =
    "usage: censusgen --persons N [--seed S] [--provinces A-B] [--members persons|deaths] --out DIR\n";

struct Arguments {
  std::int64_t persons = 0;
  std::uint64_t seed = 1;
  std::optional<std::pair<int, int>> provinces;
  Members members = Members::Persons;
  std::filesystem::path out;
};

// Not derived from std::exception, so that main can tell a wrong call, exit code 2, from a failed
// run, exit code 1. An empty message, as thrown for --help, prints the usage alone.
struct UsageError {
  std::string message;
};

template <typename T>
T number(std::string_view text, const std::string& option) {
  // The whole text must be one number within T's range: "12x", " 5" and "+5" are refused, and so
  // is a minus sign when T is unsigned, as for the seed. A number too large for T gets the same
  // message.
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw UsageError{option + ": not a number: " + std::string(text)};
  }
  return value;
}

Arguments parse(int argc, char** argv) {
  Arguments args;
  bool havePersons = false;
  // Options come in pairs of name and value; the inner ++i takes the next argument as the value
  // whatever it looks like. An option given twice keeps its last value.
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") throw UsageError{};
    if (i + 1 >= argc) throw UsageError{option + ": a value is missing"};
    const std::string value = argv[++i];
    if (option == "--persons") {
      args.persons = number<std::int64_t>(value, option);
      // Household numbers have five digits; up to 100 million persons every municipality stays
      // well below them.
      if (args.persons < 1 || args.persons > 100'000'000) throw UsageError{"--persons: from 1 to 100000000"};
      havePersons = true;
    } else if (option == "--seed") {
      args.seed = number<std::uint64_t>(value, option);
    } else if (option == "--provinces") {
      // The first dash splits the range, so "3-7" gives 3 and 7, while "-3" leaves an empty first
      // part that number() refuses. The upper limit depends on the shape and is checked in run().
      const auto dash = value.find('-');
      if (dash == std::string::npos) throw UsageError{"--provinces: expected A-B, got " + value};
      const int first = number<int>(std::string_view(value).substr(0, dash), option);
      const int last = number<int>(std::string_view(value).substr(dash + 1), option);
      if (first < 1 || last < first) throw UsageError{"--provinces: expected 1 <= A <= B, got " + value};
      args.provinces = {first, last};
    } else if (option == "--members") {
      if (value == "persons") {
        args.members = Members::Persons;
      } else if (value == "deaths") {
        args.members = Members::Deaths;
      } else {
        throw UsageError{"--members: persons or deaths, got " + value};
      }
    } else if (option == "--out") {
      args.out = value;
    } else {
      throw UsageError{"unknown option " + option};
    }
  }
  if (!havePersons) throw UsageError{"--persons is required"};
  if (args.out.empty()) throw UsageError{"--out is required"};
  return args;
}

void run(const Arguments& args) {
  // The shape is made from the persons and the seed, not from the province range, so runs over
  // different slices of one census pass the same two values here.
  const Shape shape = makeShape(args.persons, args.seed);
  const auto [first, last] = args.provinces.value_or(std::pair{1, shape.provinces});
  if (last > shape.provinces) {
    throw UsageError{"--provinces: a census of " + std::to_string(args.persons) + " persons has provinces 1-" +
                     std::to_string(shape.provinces)};
  }
  // canonical() needs an existing path, so the folder is created first; its absolute result is
  // what the description files carry. The range check comes earlier, so a range beyond the last
  // province creates no folder.
  std::filesystem::create_directories(args.out);
  const std::filesystem::path folder = std::filesystem::canonical(args.out);
  const Layout layout = makeLayout(args.members);

  // DataFiles keeps a reference to the layout, which therefore has to outlive it.
  DataFiles data(folder, layout);
  // An exception from here, such as the one for too many households in a municipality, skips the
  // description files below and ends in exit code 1.
  generateCensus(shape, layout, args.seed, first, last, data);
  data.close();

  writeTextFile(folder / "census.dcf", dcfText(layout));
  writeTextFile(folder / "census.sps", spsText(layout, folder));
  for (const auto kind : {SourceKind::Cspro, SourceKind::Csv, SourceKind::Spss}) {
    writeTextFile(folder / ("dictionary-" + kindName(kind) + ".json"), dictionaryJson(layout, kind, folder));
    writeTextFile(folder / ("create-" + kindName(kind) + ".json"), configurationJson(layout, kind, folder));
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    run(parse(argc, argv));
    return 0;
  } catch (const UsageError& e) {
    if (!e.message.empty()) std::cerr << "censusgen: " << e.message << "\n";
    std::cerr << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "censusgen: " << e.what() << "\n";
    return 1;
  }
}
