#pragma once

// Questions about files and folders asked before the administration tool reads or writes them.
// File status codes: 0 the file exists and is writable, 1 the path is empty, 2 the folder of the
// path does not exist, 3 the file does not exist but its folder does, 4 the file exists and is not
// writable.

#include <QString>

#include "model/model_export.h"

class MODEL_VORADMIN_API UtilFiles {
 public:
  UtilFiles() = delete;

  static int GetFileStatus(QString path);
  static int CheckFileStatus(QString path);
  // 0 when a file can be written at the path (status 0 or 3), else the status. The second text is
  // not used.
  static int GetFileSaveStatus(QString path, QString unused);
  static bool CheckFileSave(QString path, QString unused);
  // The absolute folder that contains the path, with forward slashes; relative paths are taken
  // from the working folder.
  static QString GetFileDir(QString path);
  static bool FileExists(QString path);
  static bool DirExists(QString path);
  // True when the file's size in whole kibibytes is above the limit; a missing file has size 0.
  static bool FileSizeReachedInKB(QString path, double limitKB);
};
