#pragma once

// The recent-project list kept in both settings stores under "project" / "openedProject": every
// path followed by "*", newest first. Entries are added when a project's dictionary was read; the
// main window only reads, prunes and removes them.

#include <QString>
#include <QStringList>

class RecentProjects {
 public:
  // The stored text split at every "*", the piece after the last one dropped whatever it holds.
  static QStringList parse(const QString& stored);
  // Every entry followed by "*".
  static QString join(const QStringList& list);

  static QStringList read();
  static void store(const QStringList& list);
  // Removes the entries that are not existing regular files; the list is written once, and only
  // when an entry went.
  static void prune();
  // Stores `list` without its entry `index`; a negative index stores nothing.
  static void storeWithout(const QStringList& list, int index);
  // Removes the first entry equal to `path`; a path not in the list changes nothing.
  static void remove(const QString& path);
  // The entries a menu of at most `maxLastFiles` shows.
  static QStringList menuEntries(const QStringList& list, int maxLastFiles);
};
