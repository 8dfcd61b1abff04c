/*
 * Answers questions about paths, leaving status codes and folders to the vorxtext functions and
 * asking QFileInfo about existence and size.
 */
#include "model/util_files.h"

#include <QFileInfo>

#include "text/file_status.h"

int UtilFiles::GetFileStatus(QString path) { return vorxtext::fileStatus(path); }

int UtilFiles::CheckFileStatus(QString path) { return GetFileStatus(path); }

int UtilFiles::GetFileSaveStatus(QString path, QString /*unused*/) { return vorxtext::fileSaveStatus(path); }

bool UtilFiles::CheckFileSave(QString path, QString unused) { return GetFileSaveStatus(path, unused) == 0; }

QString UtilFiles::GetFileDir(QString path) { return vorxtext::fileFolder(path); }

bool UtilFiles::FileExists(QString path) { return QFileInfo(path).isFile(); }

bool UtilFiles::DirExists(QString path) { return QFileInfo(path).isDir(); }

bool UtilFiles::FileSizeReachedInKB(QString path, double limitKB) {
  const QFileInfo file(path);
  // The division drops a part kibibyte: 2047 bytes count as 1, so a limit of 1 is first exceeded
  // at 2048 bytes.
  const qint64 wholeKB = file.exists() ? file.size() / 1024 : 0;
  return static_cast<double>(wholeKB) > limitKB;
}
