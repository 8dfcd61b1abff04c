#pragma once

// The status of a path before a file is read or written there, shared by both programs' file
// helpers: 0 the file exists and is writable, 1 the path is empty, 2 its folder does not exist,
// 3 the folder exists but the file does not, 4 the file exists but is not writable. Header only,
// for the libraries below the shared GUI library.

#include <QFileInfo>
#include <QString>

namespace vorxtext {

// The absolute folder that contains the path, with forward slashes; a relative path is taken
// from the working folder.
inline QString fileFolder(const QString& path) { return QFileInfo(path).absolutePath(); }

inline int fileStatus(const QString& path) {
  if (path.isEmpty()) return 1;
  if (!QFileInfo(fileFolder(path)).isDir()) return 2;
  const QFileInfo file(path);
  if (!file.exists()) return 3;
  return file.isWritable() ? 0 : 4;
}

// 0 when a file can be written at the path (a writable file, or a new one in an existing folder),
// else the status.
inline int fileSaveStatus(const QString& path) {
  const int status = fileStatus(path);
  return status == 3 ? 0 : status;
}

}  // namespace vorxtext
