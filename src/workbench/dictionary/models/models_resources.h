#pragma once

namespace workbench_dictionary_models {

// Registers the icons of the dictionary models; later calls do nothing.
void initResources();

}  // namespace workbench_dictionary_models
