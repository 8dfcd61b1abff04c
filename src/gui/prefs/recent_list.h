#pragma once

// The rule of the preferences' recent lists, shared by both programs and the project state: a new
// path goes first; a known one (compared without case) moves to the front.

#include <QString>
#include <QStringList>

namespace recentlist {

QStringList toUpperList(const QStringList& list);
// The list with `item` first; unchanged when the first entry already equals it without case.
QStringList moveToFront(const QStringList& list, const QString& item);
// The list after `item` was used.
QStringList add(const QStringList& list, const QString& item);

}  // namespace recentlist
