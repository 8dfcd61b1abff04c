/*
 * Asks uiPrompter for a path and, when one comes back, splits it into the parts the getters
 * return. Open and plain save choices also record the folder first. A cancelled choice leaves the
 * path null and skips both steps.
 */
#include "filedialog/vortab_file_dialog.h"

#include <QDir>

#include "files/util_file.h"
#include "filedialog/folder_memory.h"
#include "prompt/ui_prompter.h"

VortabFileDialog::VortabFileDialog(const QString& caption, const QString& kind) : caption_(caption), kind_(kind) {
  if (FolderMemory* memory = folderMemory()) {
    startFolder_ = memory->folder(kind);
    if (startFolder_.isEmpty()) startFolder_ = memory->folder("default_directory");
  }
}

VortabFileDialog::VortabFileDialog(const QString& caption) : caption_(caption) {}

void VortabFileDialog::setFilter(const QString& filter) { filter_ = filter; }

void VortabFileDialog::selectOpenFile(bool inStartFolder) {
  PromptFile request;
  request.parent = this;
  request.caption = caption_;
  request.filters = fileFilter(filter_);
  // Without inStartFolder a start folder "/data/maps" opens "/data"; written "/data/maps/", it
  // opens "/data/maps", since only the part after the last slash is cut.
  request.folder = inStartFolder ? startFolder_ : QFileInfo(startFolder_).absolutePath();
  filePath_ = uiPrompter().openFileName(request);
  if (filePath_.isEmpty()) {
    // Turns an empty answer into a null string, so that isNull tells a cancelled choice, as
    // runSave does for saving.
    filePath_ = QString();
    return;
  }
  saveLastDirectory();
  updateFileParts();
}

QString VortabFileDialog::runSave(const QString& proposedName) {
  PromptFile request;
  request.parent = this;
  request.caption = caption_;
  request.filters = fileFilter(filter_);
  // The proposed name travels as the last part of the request's folder, there being no separate
  // field set for it.
  request.folder = proposedName.isEmpty() ? startFolder_ : startFolder_ + "/" + proposedName;
  const QString path = uiPrompter().saveFileName(request);
  return path.isEmpty() ? QString() : path;
}

void VortabFileDialog::selectSaveFile(const QString& proposedName) {
  filePath_ = runSave(proposedName);
  if (filePath_.isNull()) return;
  saveLastDirectory();
  updateFileParts();
}

void VortabFileDialog::selectSaveFileNoHistory(const QString& proposedName) {
  filePath_ = runSave(proposedName);
  if (!filePath_.isNull()) updateFileParts();
}

void VortabFileDialog::saveLastDirectory() {
  if (FolderMemory* memory = folderMemory()) memory->remember(kind_, QFileInfo(filePath_).absolutePath());
}

void VortabFileDialog::updateFileParts() {
  fileInfo_ = QFileInfo(QDir::toNativeSeparators(filePath_));
  fileName_ = fileInfo_.fileName();
  folderPath_ = QDir::toNativeSeparators(fileInfo_.absolutePath());
  // For "/data/maps/a.dicx" this is "maps", the last folder alone.
  folderName_ = fileInfo_.absoluteDir().dirName();
  filePath_ = QDir::toNativeSeparators(filePath_);
}

QString VortabFileDialog::fileNameWithSuffix(const QString& suffix) const {
  const int dot = static_cast<int>(fileName_.lastIndexOf('.'));
  // Splits at the last dot: "area.dicx" with "_old" gives "area_old.dicx", "a.tar.gz" gives
  // "a.tar_old.gz", and "area" gives "area_old".
  const QString name = dot < 0 ? fileName_ + suffix : fileName_.left(dot) + suffix + fileName_.mid(dot);
  return folderPath_ + "/" + name;
}
