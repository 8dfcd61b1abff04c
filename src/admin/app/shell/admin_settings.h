#pragma once

// The administration tool's side of the shared settings code: the names of its stores, the
// settings document every save writes, the values the shared groups copy and the folder each kind
// of data file remembers. Installed by main before the first settings use.

#include <QJsonObject>

// The whole settings document from the live preferences.
QJsonObject buildSettingsDocument();

void installAdminSettings();
