/*
 * Lets the user type or browse for a data file and keeps a check box in step with whether that
 * file exists. The full path lives in chosenPath_, while the line edit may show a shortened form
 * containing "..."; the slots treat such a text as display only and test chosenPath_ in its place.
 */
#include "variable_file_pick_up.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "admin_logging.h"
#include "files/util_file.h"
#include "prompt/ui_prompter.h"

namespace {

// Only marked for translation here; tr() looks it up at each use.
const char* const kEmptyTip = QT_TRANSLATE_NOOP("VariableFilePickUp", "Input data file for the loading process");

}  // namespace

VariableFilePickUp::VariableFilePickUp(const QString& title, QWidget* parent) : QGroupBox(parent) {
  setTitle(title);
  etDataFile_ = new QLineEdit(this);
  etDataFile_->setObjectName("etDataFile");
  etDataFile_->setCursorPosition(0);
  etDataFile_->setToolTip(tr(kEmptyTip));
  connect(etDataFile_, &QLineEdit::editingFinished, this, &VariableFilePickUp::on_etDataFile_finished);
  connect(etDataFile_, &QLineEdit::textChanged, this, &VariableFilePickUp::on_etDataFileChanged);
  connect(etDataFile_, &QLineEdit::returnPressed, this, &VariableFilePickUp::on_etDataFilereturnPressed);

  chkFileExists_ = new QCheckBox(tr("Is found on disk"), this);
  chkFileExists_->setObjectName("chkFileExists");
  // Display only: the slots set it, the user cannot.
  chkFileExists_->setEnabled(false);

  buttonDataFile_ = new QPushButton("...", this);
  buttonDataFile_->setObjectName("buttonDataFile");
  buttonDataFile_->setMinimumWidth(2);
  buttonDataFile_->setMaximumWidth(25);
  buttonDataFile_->setToolTip(tr("Serch for the input data file"));
  connect(buttonDataFile_, &QPushButton::clicked, this, &VariableFilePickUp::on_buttonDataFileClick);

  auto* row = new QHBoxLayout();
  row->addWidget(chkFileExists_);
  row->addWidget(buttonDataFile_);
  auto* column = new QVBoxLayout(this);
  column->addWidget(etDataFile_);
  column->addLayout(row);
}

bool VariableFilePickUp::namesFile(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.exists() && info.isFile();
}

void VariableFilePickUp::on_buttonDataFileClick() {
  qCDebug(lcAdminDataSources) << "LAST INTERNO " << startDirectory_;
  PromptFile request;
  request.parent = this;
  request.caption = tr("Open");
  request.folder = startDirectory_;
  request.filters = fileFilter(openFilter_);
  const QString chosen = uiPrompter().openFileName(request);
  if (chosen.isEmpty()) return;
  chosenPath_ = QDir::toNativeSeparators(chosen);
  const bool exists = namesFile(chosenPath_);
  chkFileExists_->setChecked(exists);
  if (!exists) return;
  // Both paths are set before the emit, because directly connected slots run inside it and may
  // read them through the getters.
  startDirectory_ = chosenPath_;
  try {
    emit pathChanged(chosenPath_);
  } catch (const std::exception& error) {
    PromptMessage box;
    box.icon = QMessageBox::Critical;
    box.text = tr("Error %1 sending event").arg(QString::fromLocal8Bit(error.what()));
    uiPrompter().message(box);
  }
}

void VariableFilePickUp::on_etDataFileChanged(const QString& text) {
  if (text.isEmpty()) {
    etDataFile_->setToolTip(tr(kEmptyTip));
    // An emptied field still tells the remembered path, if there is one.
    if (!chosenPath_.isEmpty()) etDataFile_->setToolTip(chosenPath_);
  }
  const bool shortened = text.contains("...");
  // With chosenPath_ "/data/survey/a.sav" and the text "/data/.../a.sav", the full path is tested,
  // as the short one names no file.
  const QString tested = shortened && !chosenPath_.isEmpty() ? chosenPath_ : text;
  chkFileExists_->setChecked(namesFile(tested.trimmed()));
  // Showing chosenPath_ or its shortened form is no edit and stays silent. While typing,
  // chosenPath_ keeps its old value, so each keystroke that leaves a different text signals again.
  if (!text.isEmpty() && !shortened && text.trimmed() != chosenPath_) emit propertiesChanged();
}

void VariableFilePickUp::on_etDataFile_finished() {
  const QString text = etDataFile_->text().trimmed();
  if (!text.contains("...")) {
    // A full text replaces the remembered path, and an emptied field empties it; a shortened text
    // leaves it alone.
    if (text != chosenPath_) chosenPath_ = text;
    chkFileExists_->setChecked(namesFile(chosenPath_));
  } else {
    chkFileExists_->setChecked(namesFile(chosenPath_));
    etDataFile_->setToolTip(chosenPath_);
  }
  etDataFile_->setCursorPosition(0);
}

void VariableFilePickUp::on_etDataFilereturnPressed() { etDataFile_->setCursorPosition(0); }
