#pragma once

// The file chooser of the programs: starts in the folder last used for the same kind of file,
// remembers the folder after a choice and splits the chosen path into the parts callers need.
// Not shown itself; it parents the standard dialogs.

#include <QFileDialog>
#include <QFileInfo>
#include <QString>

class VortabFileDialog : public QFileDialog {
  Q_OBJECT

 public:
  // Starts in the folder remembered for `kind`, else in the one of "default_directory".
  VortabFileDialog(const QString& caption, const QString& kind);
  explicit VortabFileDialog(const QString& caption);

  // The name filter of the next selection, as "Files (*.dicx)".
  void setFilter(const QString& filter);
  // Where the next selection starts, for callers that start in a folder of their own.
  void setStartFolder(const QString& folder) { startFolder_ = folder; }
  // The start folder itself when `inStartFolder`, else its parent.
  void selectOpenFile(bool inStartFolder);
  void selectSaveFile(const QString& proposedName);
  // As selectSaveFile, but the folder is not remembered.
  void selectSaveFileNoHistory(const QString& proposedName);

  // Null after a cancelled selection.
  QString getFilePath() const { return filePath_; }
  QString getFileName() const { return fileName_; }
  QString getFolderPath() const { return folderPath_; }
  QString getFolderName() const { return folderName_; }
  // Everything after the first dot of the file name ("tar.gz").
  QString getSuffix() const { return fileInfo_.completeSuffix(); }
  // The chosen path with `suffix` before the last dot of the name (appended when it has none).
  QString fileNameWithSuffix(const QString& suffix) const;

 private:
  QString runSave(const QString& proposedName);
  void saveLastDirectory();
  void updateFileParts();

  QString caption_;
  QString filter_;
  QString startFolder_;
  QString kind_;
  QString filePath_;
  QString fileName_;
  QString folderPath_;
  QString folderName_;
  QFileInfo fileInfo_;
};
