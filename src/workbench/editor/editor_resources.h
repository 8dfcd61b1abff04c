#pragma once

namespace vorxeditor {

// Registers the editor kit's resources (colour schemes, command list, sample program); the
// program's main and the tests call it, and the default scheme calls it before its first read.
void initResources();

}  // namespace vorxeditor
