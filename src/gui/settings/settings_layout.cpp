/*
 * Holds the one process-wide layout; setting it replaces the content behind references already
 * handed out.
 */
#include "settings/settings_layout.h"

namespace {

SettingsLayout& current() {
  static SettingsLayout layout;
  return layout;
}

}  // namespace

void setSettingsLayout(const SettingsLayout& layout) { current() = layout; }

const SettingsLayout& settingsLayout() { return current(); }
