#pragma once

// Opening a project or a dictionary into the project state: the reader is chosen by the file's
// last suffix, without case, so "census.old.vxdb" is a database like "Census.VXDB". The main
// window closes the open file first and rebuilds its ribbon afterwards; what it lends to the
// opening comes in as hooks, so the rules run without a window.

#include <QString>

#include <functional>

// The opened-file kinds of the project state.
enum class OpenedFileKind { LegacyProject = 0, Dicx = 1, Vxdb = 2, JsonProject = 3, Unsupported = -1 };

// By the last part of `extension` ("old.vxdb" reads as "vxdb"), without case.
OpenedFileKind openedFileKindOf(const QString& extension);

class FileOpener {
 public:
  struct Hooks {
    // Reads the dictionary at `path`: the file opened, or the one the project read names (empty
    // when it names none); true when it was opened.
    std::function<bool(const QString& path)> openDictionary;
    // Reads a legacy XML project into the project state (read only); "" when it was read, else
    // why the file was refused.
    std::function<QString(const QString& path)> readLegacyProject;
  };

  explicit FileOpener(Hooks hooks);

  // Starts from a cleared project state; a failure leaves nothing loaded after its message box.
  // A JSON project that cannot be read also leaves the recent-project list.
  void open(const QString& path, const QString& extension);

 private:
  void openProject(const QString& path, OpenedFileKind kind);

  Hooks hooks_;
};
