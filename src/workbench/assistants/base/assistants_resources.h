#pragma once

namespace workbench_assistants {

// Registers the icons of the assistants; later calls do nothing.
void initResources();

}  // namespace workbench_assistants
