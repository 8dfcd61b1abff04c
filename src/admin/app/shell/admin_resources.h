#pragma once

namespace vorxadmin {

// Registers the administration tool's icons once.
void initResources();

}  // namespace vorxadmin
