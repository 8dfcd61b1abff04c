#pragma once

#include <QIcon>

// The icon the drop lists show beside their records.
inline QIcon listRecordIcon() { return QIcon(QStringLiteral(":/icons/res/icons/48px-Project-preferences.png")); }
