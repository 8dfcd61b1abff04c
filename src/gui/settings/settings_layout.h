#pragma once

// What each program tells the shared settings code: where its "xml" and "json" files live and how
// its json snapshot is built. Set by main before the first settings use.

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

struct SettingsLayout {
  // The folder below the user's configuration home and the file name without extension.
  QString organisation = QStringLiteral("Ostrel/VortabX");
  QString application = QStringLiteral("VorProcess");
  // The whole json snapshot from the in-memory preferences; nothing when it cannot be built, which
  // leaves the stored snapshot as it was.
  std::function<std::optional<QJsonObject>()> snapshot = [] { return std::optional<QJsonObject>(QJsonObject()); };
};

void setSettingsLayout(const SettingsLayout& layout);
const SettingsLayout& settingsLayout();
