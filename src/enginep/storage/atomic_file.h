#pragma once

#include <filesystem>
#include <string>

namespace vor {

// Creates a new, uniquely named file beside the target, exclusively and with the usual permissions
// (the umask decides); answers its descriptor and fills temporary, or -1 with errno set.
int createFileBeside(const std::filesystem::path& target, std::string& temporary);

// Writes the bytes to the file completely or not at all: they go to a new temporary file beside it,
// every write, the flush to disk and the close are checked, and only then is the temporary file
// renamed over the old one, which keeps its permissions. Failures throw vor::exception naming the
// file; the old file is then untouched.
void writeFileAtomically(const std::string& file, const std::string& bytes);

}  // namespace vor
