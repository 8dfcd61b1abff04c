#pragma once

// The File page's checks on the files it opens, apart from its buttons and windows.

#include <QString>
#include <QStringList>

namespace filepage {

// True when `path` holds a JSON object of kind `type` (a selection also by its shape); otherwise
// an error box says what is wrong.
bool checkTypedJson(const QString& path, const QString& type);
// Entry `i` of a recent list when a file exists there; otherwise an error box names it and the
// answer is empty.
QString existingEntry(const QStringList& list, int i);
// The entries whose suffix is "json" without case: a legacy project also lists other files.
QStringList jsonOnly(const QStringList& list);

}  // namespace filepage
