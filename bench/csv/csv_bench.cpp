// CSV reader benchmark: writes a file of generated rows (ten fields, some quoted) and reads it back
// row by row, as database creation does. Prints "ms<TAB>MB/s<TAB>rows".
//   csv_bench <rows> [file]

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "vorengine/csv_reader.h"

int main(int argc, char** argv) {
  // atoll turns text that is not a number into 0, which leaves a file with just the header.
  const std::int64_t rows = argc > 1 ? std::atoll(argv[1]) : 10000000;
  const std::string path =
      argc > 2 ? argv[2] : (std::filesystem::temp_directory_path() / "vor_csv_bench.csv").string();
  {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return 1;
    std::fputs("id,province,district,age,sex,income,name,weight,flag,note\n", out);
    for (std::int64_t i = 0; i < rows; ++i) {
      // The two quoted fields exercise the parser: one holds a comma, the other doubled quotes.
      // Row 4 comes out as 4,4,4,4,0,6.00,"Name, 4",2.3333,1,"say ""4""".
      std::fprintf(out, "%lld,%lld,%lld,%lld,%lld,%.2f,\"Name, %lld\",%.4f,%lld,\"say \"\"%lld\"\"\"\n",
                   static_cast<long long>(i), static_cast<long long>(i % 25), static_cast<long long>(i % 300),
                   static_cast<long long>(i % 99), static_cast<long long>(i % 2), static_cast<double>(i % 9973) * 1.5,
                   static_cast<long long>(i), 1.0 + static_cast<double>(i % 7) / 3.0, static_cast<long long>(i % 3),
                   static_cast<long long>(i % 11));
    }
    // Closing flushes the buffered tail, so the reader below sees the whole file.
    std::fclose(out);
  }
  // The clock starts after generation, so the figure covers constructing the reader and parsing.
  const auto start = std::chrono::steady_clock::now();
  vor::CsvReader reader(path, vor::CsvFormat{});
  std::vector<std::string> row;
  std::int64_t count = 0;
  while (reader.next(row)) ++count;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double mb = static_cast<double>(reader.bytesRead()) / (1024.0 * 1024.0);
  std::printf("%.0f\t%.1f\t%lld\n", ms, mb / (ms / 1000.0), static_cast<long long>(count));
  if (argc <= 2) std::filesystem::remove(path);
  // The counts match only if the reader keeps the header line out of the rows; a mismatch exits
  // with 2.
  return count == rows ? 0 : 2;
}
