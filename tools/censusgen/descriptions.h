#pragma once

// The description files of a census: the CSPro dictionary, the PSPP syntax that makes the SPSS
// file, and per source kind a JSON dictionary (creation metadata and bindings) and a creation
// configuration. Files are named by absolute path, since the engine opens relative paths against
// its working folder.

#include <filesystem>
#include <string>

#include "layout.h"

namespace censusgen {

enum class SourceKind { Cspro, Csv, Spss };

std::string dcfText(const Layout& layout);
std::string spsText(const Layout& layout, const std::filesystem::path& folder);
std::string dictionaryJson(const Layout& layout, SourceKind kind, const std::filesystem::path& folder);
std::string configurationJson(const Layout& layout, SourceKind kind, const std::filesystem::path& folder);

// "cspro", "csv", "spss": the suffix of the kind's file names.
std::string kindName(SourceKind kind);

}  // namespace censusgen
