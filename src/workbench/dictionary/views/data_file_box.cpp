/*
 * Keeps the full path beside the possibly shortened text of its read-only box and derives the tool
 * tip and the on-disk check from that box's textChanged signal. showPath stores the path before it
 * sets the text, so that the slot run by the change already sees the new one.
 */
#include "data_file_box.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>

#include "util_strings.h"

namespace {
// The point size the shortening measures with.
constexpr int kPathFontSize = 10;
}  // namespace

DataFileBox::DataFileBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), pathBox_(new QLineEdit(this)), foundBox_(new QCheckBox(tr("Is found on disk"), this)) {
  pathBox_->setReadOnly(true);
  pathBox_->setCursorPosition(0);
  pathBox_->setToolTip(tr("Input data file for the loading process"));
  foundBox_->setEnabled(false);
  connect(pathBox_, &QLineEdit::textChanged, this, &DataFileBox::on_etDataFileChanged);
}

void DataFileBox::showPath(const QString& path) {
  fullPath_ = path;
  pathBox_->setText(path);
  // Setting a text leaves the cursor at its end; moving it back shows the start of a long path.
  pathBox_->setCursorPosition(0);
}

void DataFileBox::fitPath(int width) {
  if (fullPath_.isEmpty()) return;
  pathBox_->setText(UtilStrings::getBetterPathString(fullPath_, width, kPathFontSize));
  pathBox_->setCursorPosition(0);
}

void DataFileBox::on_etDataFileChanged(QString text) {
  if (pathBox_->text().isEmpty()) pathBox_->setToolTip(tr("Input data file for the loading process"));
  if (!fullPath_.isEmpty()) pathBox_->setToolTip(fullPath_);
  // A shortened text stands for the full path.
  if (text.contains("...") && !fullPath_.isEmpty()) text = fullPath_;
  const QFileInfo file(text.trimmed());
  // A directory at the path leaves the box unchecked.
  foundBox_->setChecked(file.exists() && file.isFile());
}
