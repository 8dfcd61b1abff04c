/*
 * Reads one member of a zip archive into memory through libzip, giving an empty string when a step
 * fails.
 */
#include "zip_member.h"

#include <zip.h>

namespace vortest::gui {

std::string zipMember(const std::string& archive, const std::string& member) {
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
  if (zip == nullptr) return {};
  std::string bytes;
  zip_stat_t stat;
  if (zip_stat(zip, member.c_str(), 0, &stat) == 0) {
    if (zip_file_t* file = zip_fopen(zip, member.c_str(), 0)) {
      bytes.resize(stat.size);
      const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
      // The buffer, sized from the archive's entry, is cut to the bytes really read; a failed read
      // returns -1 and leaves it empty.
      bytes.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
      zip_fclose(file);
    }
  }
  zip_close(zip);
  return bytes;
}

}  // namespace vortest::gui
