#pragma once

namespace vorxsettings {

// Registers the interface translations (":/i18n/") and the preferences window's icons; main and
// the tests call it.
void initResources();

}  // namespace vorxsettings
