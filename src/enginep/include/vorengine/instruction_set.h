#pragma once

#include <string>
#include <vector>

#include "vorengine/export.h"

namespace vor {

// The names of the virtual machine's instructions in ascending opcode order (one opcode has no
// name and is not listed, so a position equals its opcode only below it).
VOR_API std::vector<std::string> instructionSet();

}  // namespace vor
