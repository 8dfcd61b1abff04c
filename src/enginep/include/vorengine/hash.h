#pragma once

#include <string>

#include "vorengine/export.h"

namespace vor {

// SHA-256 of a file's bytes as 64 upper-case hexadecimal digits. The file is memory-mapped, so its
// size is limited only by the address space. A file that cannot be opened or mapped throws
// std::ios_base::failure naming the path.
VOR_API const std::string SHA256FromFile(const std::string& path);

// SHA-256 of the bytes of a text as 64 upper-case hexadecimal digits.
VOR_API const std::string SHA256FromText(const std::string& text);

}  // namespace vor
