/*
 * Shows a chooser window for selection, map and command files, and reports the chosen path through
 * the selectionFile signal. Picking a directory fills the file list, and picking a row fills the
 * name field, whose tool tip holds the full path that OK and Preview use. The outside button gets
 * a path from a file dialog into the same field. The locate methods skip the field and emit the
 * path straight from a dialog. setDirectories supplies the kind, which decides the listed files
 * and the suffix OK accepts.
 */
#include "vortabx_selector_file.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "filedialog/vortab_file_dialog.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "text/path_string.h"
#include "text/text_decoding.h"
#include "tfrm_project.h"

namespace {

// The folder the locate dialogs of selections and execute sets remember.
const char kOutsideKind[] = "default_outside_directory";

// Shows `path` shortened at `fontSize` in `field`; the tool tip keeps the whole path, which is
// what OK and Preview read.
void showPath(QLineEdit* field, const QString& path, int fontSize) {
  // The text is shortened to the width the field has at this moment, so it may not be a usable
  // path and is for display only.
  field->setText(vorxtext::getBetterPathString(path, field->width(), fontSize));
  field->setToolTip(path);
}

// The suffix OK accepts for the chooser's kind: programs and execute sets are command files.
QString acceptedSuffix(const QString& kind) {
  // The kinds "selection" and "map" use json; any other kind, an empty one included, uses spc.
  return kind == "selection" || kind == "map" ? QStringLiteral("json") : QStringLiteral("spc");
}

// A name typed without an extension gets the kind's own: only files with it are listed again.
QString withExtension(const QString& path, const QString& extension) {
  // With extension "spc", "run" becomes "run.spc" while "run.json" stays as it is. Whatever
  // follows the last dot counts as a suffix, so "run.v2" is not extended either.
  return QFileInfo(path).suffix().isEmpty() ? path + "." + extension : path;
}

}  // namespace

VortabxSelectorFile::VortabxSelectorFile(const QString& text, QWidget* parent) : QMainWindow(parent), text_(text) {
  setupUi();
  // A default only: setFilter replaces it for the dialogs opened later. The ";;" separates the two
  // entries in Qt's filter syntax.
  filter_ = tr("VorX Selection Files (*.json)") + ";;" + tr("All Files (*.*)");
}

// Defined here, where VortabFileDialog is a complete type, as deleting the dialog held by
// lastFileDialog_ requires.
VortabxSelectorFile::~VortabxSelectorFile() = default;

void VortabxSelectorFile::setupUi() {
  if (objectName().isEmpty()) setObjectName("VortabxSelectorFile");
  // No size of its own: the body's layout fixes it, and the window takes that size when it is
  // first shown. A size set here, smaller than the body, showed the window clipped until the
  // window system answered the resize that followed.
  auto* central = new QWidget(this);
  central->setObjectName("centralwidget");
  auto* body = new QVBoxLayout(central);
  body->setObjectName("verticalLayout_2");
  body->setSizeConstraint(QLayout::SetFixedSize);

  auto* header = new QHBoxLayout();
  header->setObjectName("hLayoutHeader");
  lblDirectory_ = new QLabel(central);
  lblDirectory_->setObjectName("lblDirectory");
  cbDirectories_ = new QComboBox(central);
  cbDirectories_->setObjectName("cbDirectories");
  tvDirectoryPath_ = new QLineEdit(central);
  tvDirectoryPath_->setObjectName("tvDirectoryPath");
  // Disabled for the user, who changes it through the directory list; setText still works from
  // code.
  tvDirectoryPath_->setEnabled(false);
  // The stretch factors 1, 3 and 4 share the width, so that the path gets about half of the row.
  header->addWidget(lblDirectory_, 1);
  header->addWidget(cbDirectories_, 3);
  header->addWidget(tvDirectoryPath_, 4);
  body->addLayout(header);

  auto* files = new QHBoxLayout();
  files->setObjectName("horizontalLayout");
  lwFiles_ = new QListWidget(central);
  lwFiles_->setObjectName("lwFiles");
  pteFileView_ = new QPlainTextEdit(central);
  pteFileView_->setObjectName("pteFileView");
  pteFileView_->setReadOnly(true);
  // Hidden until Preview is pressed; the fixed-size layout then makes the window grow to fit it.
  pteFileView_->hide();
  files->addWidget(lwFiles_);
  files->addWidget(pteFileView_);
  body->addLayout(files);

  auto* name = new QVBoxLayout();
  name->setObjectName("verticalLayout");
  lblFileName_ = new QLabel(central);
  lblFileName_->setObjectName("lblFileName");
  tvFileName_ = new QLineEdit(central);
  tvFileName_->setObjectName("tvFileName");
  name->addWidget(lblFileName_);
  name->addWidget(tvFileName_);
  body->addLayout(name);

  auto* buttons = new QFormLayout();
  buttons->setObjectName("formLayout");
  buttons->setHorizontalSpacing(235);
  auto* left = new QHBoxLayout();
  left->setObjectName("hLayoutLeftBtn");
  left->setSpacing(10);
  btnOk_ = new QPushButton(central);
  btnOk_->setObjectName("btnOk");
  btnCancel_ = new QPushButton(central);
  btnCancel_->setObjectName("btnCancel");
  btnPreview_ = new QPushButton(central);
  btnPreview_->setObjectName("btnPreview");
  left->addWidget(btnOk_);
  left->addWidget(btnCancel_);
  left->addWidget(btnPreview_);
  btnOutside_ = new QPushButton(central);
  btnOutside_->setObjectName("btnOutside");
  // One form row holds both parts: the three buttons in the label column and the outside button in
  // the field column, set apart by the horizontal spacing.
  buttons->setLayout(0, QFormLayout::LabelRole, left);
  buttons->setWidget(0, QFormLayout::FieldRole, btnOutside_);
  body->addLayout(buttons);

  setCentralWidget(central);
  // Has to follow the creation of the widgets, since it writes to all the labels and buttons
  // through their pointers.
  retranslateUi();
  connect(btnOk_, &QPushButton::clicked, this, &VortabxSelectorFile::on_btnOk_clicked);
  connect(btnCancel_, &QPushButton::clicked, this, &VortabxSelectorFile::on_btnCancel_clicked);
  connect(btnPreview_, &QPushButton::clicked, this, &VortabxSelectorFile::on_btnPreview_clicked);
  connect(btnOutside_, &QPushButton::clicked, this, &VortabxSelectorFile::on_btnOutside_clicked);
}

void VortabxSelectorFile::retranslateUi() {
  setWindowTitle(tr("VorX File Selection"));
  lblDirectory_->setText(tr("Directories"));
  cbDirectories_->setToolTip(tr("Choose the directory from which you want to select the file"));
  lwFiles_->setToolTip(tr("Click in the file you want to select (or double click to load it directly)"));
  lblFileName_->setText(tr("Filename"));
  tvFileName_->setToolTip(tr("Type the file name or use the Outside Project button"));
  btnOk_->setText(tr("OK"));
  btnOk_->setToolTip(tr("Accept the selection"));
  btnCancel_->setText(tr("Cancel"));
  btnCancel_->setToolTip(tr("Cancel the selection"));
  btnPreview_->setText(tr("Preview"));
  btnPreview_->setToolTip(tr("Preview the file contents"));
  btnOutside_->setText(tr("Outside Project"));
  btnOutside_->setToolTip(tr("Select a file which is not stored in one of the project directories"));
}

void VortabxSelectorFile::setDirectories(const QStringList& labels, const QStringList& locations,
                                         const QString& kind) {
  // Connected before the labels are added, because the first item put into an empty combo box
  // becomes current and emits the signal that lists the first directory. The unique connection
  // keeps a second call from listing each directory twice.
  connect(cbDirectories_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &VortabxSelectorFile::on_directoryChange, Qt::UniqueConnection);
  // Both lists are matched by index, so they need the same order. They and the kind are stored
  // before addItems, since on_directoryChange reads them during that call.
  directoryLabels_ = labels;
  directoryLocations_ = locations;
  kind_ = kind;
  cbDirectories_->addItems(labels);
}

void VortabxSelectorFile::setFilter(const QString& filter) { filter_ = filter; }

// Chooses between the two ways of working of on_btnOutside_clicked and locateMapFiles.
void VortabxSelectorFile::setOutsideMode(bool outside) { outsideMode_ = outside; }

void VortabxSelectorFile::on_directoryChange(int i) {
  // Rejects -1, which the combo box sends when nothing is current, and entries added by
  // showOutsideChoice, which have no stored location.
  if (i < 0 || i >= directoryLocations_.size()) return;
  const QString location = directoryLocations_[i];
  // For a folder that does not exist, the previous list and path stay on show.
  if (!UtilFile::directoryExists(location)) return;
  // Clearing and filling the list can change the current row. With the slot disconnected, such
  // changes do not overwrite the name field while the lists are being replaced.
  disconnect(lwFiles_, &QListWidget::currentRowChanged, this, &VortabxSelectorFile::on_rowChange);
  fileNames_.clear();
  filePaths_.clear();
  // The call also fills filePaths_, which on_rowChange later indexes by list row, so names and
  // paths must keep the same order.
  fileNames_ = UtilFile::fileList(location, {"json", "spc"}, filePaths_, kind_);
  lwFiles_->clear();
  lwFiles_->addItems(fileNames_);
  connect(lwFiles_, &QListWidget::currentRowChanged, this, &VortabxSelectorFile::on_rowChange);
  tvDirectoryPath_->setText(location);
}

void VortabxSelectorFile::on_rowChange(int i) {
  // With three listed files the valid rows are 0 to 2; a row 3 appended by showOutsideChoice has
  // no stored path and leaves the name field alone.
  if (i < 0 || i >= filePaths_.size()) return;
  showPath(tvFileName_, QDir::toNativeSeparators(filePaths_[i]), 8);
}

void VortabxSelectorFile::on_btnOk_clicked() {
  if (tvFileName_->text().isEmpty()) {
    UtilForms::showErrorMessage(tr("Filename field must not be blank in order to save a file"));
    return;
  }
  // The full path comes from the tool tip, as the visible text may be shortened.
  const QString path = tvFileName_->toolTip();
  // The comparison ignores case, so "A.JSON" passes for a map. A path without a suffix is refused.
  if (QFileInfo(path).suffix().compare(acceptedSuffix(kind_), Qt::CaseInsensitive) != 0) {
    UtilForms::showErrorMessage(tr("The File Name field must contain a file"));
    return;
  }
  // Emitted before closing, so directly connected receivers have the path while the window is
  // still open.
  emit selectionFile(path);
  close();
}

void VortabxSelectorFile::on_btnCancel_clicked() { close(); }

void VortabxSelectorFile::on_btnPreview_clicked() {
  if (tvFileName_->text().isEmpty()) {
    UtilForms::showErrorMessage(tr("Filename field must not be blank in order to be preview"));
    return;
  }
  // The button works as a switch: a second press hides the pane, and the next one reads the file
  // again.
  if (!pteFileView_->isHidden()) {
    pteFileView_->hide();
    return;
  }
  QFile file(tvFileName_->toolTip());
  if (file.open(QIODevice::ReadOnly | QIODevice::Text))
    pteFileView_->setPlainText(vorxtext::decodeText(file.readAll()));
  else
    UtilForms::showErrorMessage(tr("The file is corrupt and can not be read"));
  pteFileView_->show();
}

VortabFileDialog* VortabxSelectorFile::newFileDialog(const QString& caption, const QString& kind) {
  // Assigning destroys the previous dialog, so the returned pointer is valid only until the next
  // call. A null kind, as opposed to an empty one, selects the constructor without a kind.
  lastFileDialog_ = kind.isNull() ? std::make_unique<VortabFileDialog>(caption)
                                  : std::make_unique<VortabFileDialog>(caption, kind);
  return lastFileDialog_.get();
}

void VortabxSelectorFile::on_btnOutside_clicked() {
  // In outside mode the user may name a file through a save dialog; otherwise an existing file is
  // opened. Either way the path only lands in the field, and OK still has to confirm it.
  if (outsideMode_) {
    locateByKind();
    return;
  }
  VortabFileDialog* dialog = newFileDialog(tr("Locate Selection files"), QString());
  dialog->setStartFolder(TfrmProject::workDir());
  dialog->setFilter(filter_);
  dialog->selectOpenFile(true);
  // A null path means that no file was chosen, and the field keeps its content.
  if (!dialog->getFilePath().isNull()) showPath(tvFileName_, dialog->getFilePath(), 10);
}

void VortabxSelectorFile::locateByKind() {
  // The program texts are the starting values, so a kind that is neither "map" nor "selection"
  // keeps them and has no name suffix.
  QString title = tr("Locate Program Files");
  QString filter = tr("VorX Program Files (*.spc)");
  QString suffix;
  if (kind_ == "map") {
    title = tr("Locate Map Files");
    filter = tr("VorX Map Files (*.json)");
    suffix = "-map";
  } else if (kind_ == "selection") {
    title = tr("Locate Selection Files");
    filter = tr("VorX Selection Files (*.json)");
    suffix = "-sel";
  }
  VortabFileDialog* dialog = newFileDialog(title, QString());
  dialog->setStartFolder(TfrmProject::workDir());
  dialog->setFilter(filter);
  dialog->selectSaveFile(QString());
  if (dialog->getFilePath().isNull()) return;
  // A map file called "north" lacks "-map", so its name is taken from fileNameWithSuffix;
  // "north-map" is kept. withExtension then adds "json" if there is still no extension.
  const bool named = suffix.isEmpty() || dialog->getFileName().contains(suffix);
  showOutsideChoice(
      withExtension(named ? dialog->getFilePath() : dialog->fileNameWithSuffix(suffix), acceptedSuffix(kind_)));
}

void VortabxSelectorFile::showOutsideChoice(const QString& path) {
  const QFileInfo info(path);
  showPath(tvDirectoryPath_, QDir::toNativeSeparators(info.absolutePath()), 10);
  // Moves the cursor to the start, so that a long path shows its beginning rather than its end.
  tvDirectoryPath_->setCursorPosition(0);
  showPath(tvFileName_, path, 10);
  // The file and folder are added for display only. Neither gets an entry in filePaths_ or
  // directoryLocations_, and the range checks in the two change slots rely on that.
  lwFiles_->addItem(info.fileName());
  cbDirectories_->addItem(info.absoluteDir().dirName());
}

void VortabxSelectorFile::locateMapFiles(const QString& kind) {
  const QString title = tr("Locate Map files");
  // Outside mode allows a new file name and completes it with "-map" and "json"; otherwise an
  // existing file is picked as for the other kinds.
  if (!outsideMode_) {
    locateFiles(kind, title);
    return;
  }
  VortabFileDialog* dialog = newFileDialog(title, kind);
  dialog->setFilter(filter_);
  dialog->selectSaveFile(QString());
  if (dialog->getFilePath().isNull()) return;
  emit selectionFile(withExtension(
      dialog->getFileName().contains("-map") ? dialog->getFilePath() : dialog->fileNameWithSuffix("-map"), "json"));
}

void VortabxSelectorFile::locateFiles(const QString& kind, const QString& title) {
  VortabFileDialog* dialog = newFileDialog(title, kind);
  dialog->setFilter(filter_);
  dialog->selectOpenFile(true);
  // Cancelling emits nothing, so a receiver gets a path only after a real choice.
  if (!dialog->getFilePath().isNull()) emit selectionFile(QDir::toNativeSeparators(dialog->getFilePath()));
}

// Uses the filter in force at the time of the call, so setFilter has to come first if the default
// does not fit.
void VortabxSelectorFile::locateExecuteFiles() { locateFiles(kOutsideKind, tr("Locate Execute files")); }

void VortabxSelectorFile::locateSelectionFiles() { locateFiles(kOutsideKind, tr("Locate Selection files")); }
