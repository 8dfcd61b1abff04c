#pragma once

#include <string>

namespace vor {

// A database's name makes the names of its files in its folder, so it must be a plain file name
// (vor::isPlainFileName): anything that could climb out of the folder or hide the files is refused
// with vor::exception naming it. Answers the name.
const std::string& requirePlainDatabaseName(const std::string& name);

}  // namespace vor
