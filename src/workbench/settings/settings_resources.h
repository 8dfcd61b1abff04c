#pragma once

namespace vorxsettings {

// Registers the interface translations (":/i18n/"); main and the tests call it.
void initResources();

}  // namespace vorxsettings
