#pragma once

// The checks of configured files and folders: an existing one comes back as it is; for a missing
// one the user may choose another. Made as a local object by its callers.

#include <QObject>
#include <QString>

class ValidateExistPath : public QObject {
  Q_OBJECT

 public:
  // The path when the file exists; else, when the user wants to, the file chosen instead (native
  // separators); else the path unchanged.
  QString validateFile(const QString& path, const QString& filter);
  // The same for a folder.
  QString validatePath(const QString& path);
};
