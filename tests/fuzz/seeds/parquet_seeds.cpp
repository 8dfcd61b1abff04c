// Writes the Parquet seeds of the parquet_read target into a folder: files from our own writer,
// made afresh at each run rather than kept in the tree. Encrypted files get the key marker first.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "parquet_writing.h"

namespace {

// Builds a one-column plan whose cells depend only on the row number, so the values are the same
// at each run. The flags stay at their defaults for the caller to set. firstGroupRows stays 0,
// which makes writePlan put the rows in a single row group.
vorfuzz::Plan plan(vor::pq::Type::type type, bool optional, int rows) {
  vorfuzz::Plan p;
  vorfuzz::PlanColumn column{type, optional, {}};
  for (int r = 0; r < rows; ++r) {
    // Rows 2, 7, 12 and so on become null, so 40 rows hold 8 nulls. The test on optional keeps
    // nulls out of required columns, where a plan must not have them.
    if (optional && r % 5 == 2) {
      column.cells.emplace_back();
      continue;
    }
    switch (type) {
      case vor::pq::Type::BOOLEAN: column.cells.emplace_back(r % 3 == 0); break;
      // The cell must hold the very alternative that writeCell asks for with this column type,
      // since std::get throws on a different one. The values run from -3 to 3 and repeat.
      case vor::pq::Type::INT32: column.cells.emplace_back(static_cast<int32_t>(r % 7 - 3)); break;
      case vor::pq::Type::INT64: column.cells.emplace_back(static_cast<int64_t>(r) * 1000003LL); break;
      case vor::pq::Type::DOUBLE: column.cells.emplace_back(r * 0.25); break;
      // Only v0 to v3 occur, so a dictionary for this column stays at four entries however many
      // rows there are.
      default: column.cells.emplace_back("v" + std::to_string(r % 4)); break;
    }
  }
  p.columns.push_back(column);
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: parquet_seeds <folder>\n");
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::filesystem::create_directories(folder);
  struct Seed {
    const char* name;
    vorfuzz::Plan plan;
  };
  std::vector<Seed> seeds;
  // The plan comes in by value, so the flags are set on a copy that is then moved into the list.
  auto add = [&](const char* name, vorfuzz::Plan p, bool dictionary, bool zstd, bool encrypted, bool small) {
    p.dictionary = dictionary;
    p.zstd = zstd;
    p.encrypted = encrypted;
    p.smallPages = small;
    seeds.push_back({name, std::move(p)});
  };
  add("ours_bool_optional", plan(vor::pq::Type::BOOLEAN, true, 40), false, false, false, false);
  add("ours_int32_optional_zstd", plan(vor::pq::Type::INT32, true, 60), false, true, false, true);
  add("ours_int64_required_dict", plan(vor::pq::Type::INT64, false, 30), true, false, false, false);
  add("ours_double_optional", plan(vor::pq::Type::DOUBLE, true, 30), false, false, false, true);
  add("ours_text_dict_pages", plan(vor::pq::Type::BYTE_ARRAY, true, 80), true, false, false, true);
  add("ours_text_encrypted", plan(vor::pq::Type::BYTE_ARRAY, false, 20), true, true, true, false);
  add("ours_int32_encrypted_pages", plan(vor::pq::Type::INT32, true, 50), false, false, true, true);
  for (const auto& seed : seeds) {
    const auto bytes = vorfuzz::writePlan(seed.plan);
    std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
    if (seed.plan.encrypted) out.put(static_cast<char>(vorfuzz::kKeyMarker));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, because buffered bytes may fail to reach the disk only then. A failed
    // open ends up here too, since the stream keeps its error state. The first failure stops the
    // run and leaves the seeds written before it in place.
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", (folder / seed.name).c_str());
      return 1;
    }
  }
  return 0;
}
