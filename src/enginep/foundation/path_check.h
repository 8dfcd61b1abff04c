#pragma once

#include <string>

namespace vor {

enum class PathAccess { Read, Write };

// The one check for every path that a program names (files to read or write). When the host's
// configuration has an output root (asked at each call, on the calling thread), the path is
// resolved against it and must stay inside it after canonical resolution, symbolic links
// included; otherwise vor::exception with the "file not found" text (read) or the "export is
// forbidden" text (write). Answers the path to open: the resolved one under a root, the given
// one without a root.
std::string checkProgramPath(const std::string& path, PathAccess access);

}  // namespace vor
