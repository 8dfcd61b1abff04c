#pragma once

#include <string>

namespace vortest::gui {

// One member of a zip archive (an XLSX part) as bytes; empty when the archive or member is missing.
std::string zipMember(const std::string& archive, const std::string& member);

}  // namespace vortest::gui
