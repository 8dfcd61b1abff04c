/*
 * Edits a project's general data in a form whose fields write straight into a shared record. Each
 * change slot stores the new text, marks the record modified and emits generalInfoChanges. The
 * three path fields show a shortened path while unfocused and keep the full one in their tooltip,
 * which is therefore working state and not just help text. Code that fills a field either blocks
 * its signals, to load or reformat quietly, or leaves them on, so that the change is recorded as
 * if typed.
 */
#include "general_tab.h"

#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include <QStorageInfo>
#include <QVBoxLayout>

#include <utility>

#include "app_settings.h"
#include "filedialog/vortab_file_dialog.h"
#include "files/util_file.h"
#include "prompt/ui_prompter.h"
#include "text/path_string.h"

namespace {

QLineEdit* lineEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

QLabel* label(const char* name, QWidget* parent) {
  auto* text = new QLabel(parent);
  text->setObjectName(name);
  return text;
}

QPushButton* button(const char* name, QWidget* parent) {
  auto* push = new QPushButton(parent);
  push->setObjectName(name);
  return push;
}

}  // namespace

// buildForm must come first, because the other steps use its widgets. The record made here serves
// until setData supplies another.
GeneralTab::GeneralTab(QWidget* parent) : QWidget(parent), data_(std::make_shared<ProjectGeneralData>()) {
  buildForm();
  retranslate();
  data_->created = projectDateText();
  txtDateCreated->setText(data_->created);
  connectFields();
}

void GeneralTab::buildForm() {
  auto* layout = new QVBoxLayout(this);
  grBoxIdentification = new QGroupBox(this);
  grBoxIdentification->setObjectName("grBoxIdentification");
  grBoxLocation = new QGroupBox(this);
  grBoxLocation->setObjectName("grBoxLocation");
  grBoxDictionary = new QGroupBox(this);
  grBoxDictionary->setObjectName("grBoxDictionary");
  layout->addWidget(grBoxIdentification);
  layout->addWidget(grBoxLocation);
  layout->addWidget(grBoxDictionary);
  layout->addStretch();

  auto* identification = new QGridLayout(grBoxIdentification);
  lbName = label("lbName", grBoxIdentification);
  lbAuthor = label("lbAuthor", grBoxIdentification);
  lbCreated = label("lbCreated", grBoxIdentification);
  lbLabelProject = label("lbLabelProject", grBoxIdentification);
  lbUpdated = label("lbUpdated", grBoxIdentification);
  txtName = lineEdit("txtName", grBoxIdentification);
  // The pattern accepts an empty string so that the field can be cleared while typing; validate()
  // is what rejects an empty name.
  txtName->setValidator(
      new QRegularExpressionValidator(QRegularExpression("^[A-Za-z0-9_-]*$"), txtName));
  txtAuthor = lineEdit("txtAuthor", grBoxIdentification);
  txtDateCreated = lineEdit("txtDateCreated", grBoxIdentification);
  // Both dates are display only: the constructor, setData and stampUpdated fill them.
  txtDateCreated->setEnabled(false);
  txtLabel = lineEdit("txtLabel", grBoxIdentification);
  txtDateUpdated = lineEdit("txtDateUpdated", grBoxIdentification);
  txtDateUpdated->setEnabled(false);
  identification->addWidget(lbName, 0, 0);
  identification->addWidget(txtName, 0, 1);
  identification->addWidget(lbCreated, 0, 2);
  identification->addWidget(txtDateCreated, 0, 3);
  identification->addWidget(lbAuthor, 1, 0);
  identification->addWidget(txtAuthor, 1, 1);
  identification->addWidget(lbUpdated, 1, 2);
  identification->addWidget(txtDateUpdated, 1, 3);
  identification->addWidget(lbLabelProject, 2, 0);
  identification->addWidget(txtLabel, 2, 1, 1, 3);

  auto* location = new QGridLayout(grBoxLocation);
  lbWorkingDirectory = label("lbWorkingDirectory", grBoxLocation);
  lbResultDirectory = label("lbResultDirectory", grBoxLocation);
  txtWorkDir = lineEdit("txtWorkDir", grBoxLocation);
  txtResDir = lineEdit("txtResDir", grBoxLocation);
  btnWorkDir = button("btnWorkDir", grBoxLocation);
  btnResDir = button("btnResDir", grBoxLocation);
  location->addWidget(lbWorkingDirectory, 0, 0);
  location->addWidget(txtWorkDir, 0, 1);
  location->addWidget(btnWorkDir, 0, 2);
  location->addWidget(lbResultDirectory, 1, 0);
  location->addWidget(txtResDir, 1, 1);
  location->addWidget(btnResDir, 1, 2);

  auto* dictionary = new QGridLayout(grBoxDictionary);
  lbDictionaryDirectory = label("lbDictionaryDirectory", grBoxDictionary);
  label_6 = label("label_6", grBoxDictionary);
  txtDictLocation = lineEdit("txtDictLocation", grBoxDictionary);
  txtDictLabel = lineEdit("txtDictLabel", grBoxDictionary);
  btnDictLocation = button("btnDictLocation", grBoxDictionary);
  btnPlaceholder = button("btnPlaceholder", grBoxDictionary);
  // Hidden, but keeps the button column aligned.
  QSizePolicy keep = btnPlaceholder->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  btnPlaceholder->setSizePolicy(keep);
  btnPlaceholder->hide();
  dictionary->addWidget(lbDictionaryDirectory, 0, 0);
  dictionary->addWidget(txtDictLocation, 0, 1);
  dictionary->addWidget(btnDictLocation, 0, 2);
  dictionary->addWidget(label_6, 1, 0);
  dictionary->addWidget(txtDictLabel, 1, 1);
  dictionary->addWidget(btnPlaceholder, 1, 2);
}

// Runs again on each language change, so it sets captions and help texts only. The tooltips of
// txtWorkDir, txtResDir and txtDictLocation must stay out of it: they hold the full paths, and a
// help text there would be taken for a path.
void GeneralTab::retranslate() {
  grBoxIdentification->setTitle(tr("Project Identification"));
  grBoxLocation->setTitle(tr("Project Location"));
  grBoxDictionary->setTitle(tr("Dictionary"));
  lbName->setText(tr("Name:"));
  lbAuthor->setText(tr("Author:"));
  lbCreated->setText(tr("Created:"));
  lbLabelProject->setText(tr("Label:"));
  lbUpdated->setText(tr("Updated:"));
  txtName->setToolTip(tr("Project name, no intervening blanks or special characters"));
  txtAuthor->setToolTip(tr("Author's name, free text"));
  txtDateCreated->setToolTip(tr("Date when the project was created"));
  txtLabel->setToolTip(tr("Project label, free text"));
  txtDateUpdated->setToolTip(tr("The last date when the project was updated"));
  lbWorkingDirectory->setText(tr("Working Directory:"));
  lbWorkingDirectory->setToolTip(tr("Directory where the temporary files used by the system will be stored, type it "
                                    "or use the locate button at the right"));
  lbResultDirectory->setText(tr("Results Directory:"));
  lbResultDirectory->setToolTip(
      tr("Default directory for all the system outputs, type it or use the locate button at the right"));
  btnWorkDir->setText("...");
  btnWorkDir->setToolTip(tr("Locate the Project Working Directory"));
  btnResDir->setText("...");
  btnResDir->setToolTip(tr("Locate the Project Result Directory"));
  lbDictionaryDirectory->setText(tr("Dictionary Location:"));
  lbDictionaryDirectory->setToolTip(
      tr("VorX dictionary fullname attached to the project, type it or use the locate button at the right"));
  btnDictLocation->setText("...");
  btnDictLocation->setToolTip(tr("Locate the Project Dictionary Directory"));
  label_6->setText(tr("Dictionary Label:"));
  txtDictLabel->setToolTip(tr("Label of the VorX Dictionary attached to the project, free text"));
  btnPlaceholder->setText("...");
}

void GeneralTab::connectFields() {
  connect(btnWorkDir, &QPushButton::pressed, this, &GeneralTab::onGetWorkDir);
  connect(btnResDir, &QPushButton::pressed, this, &GeneralTab::onGetResultDir);
  connect(btnDictLocation, &QPushButton::pressed, this, &GeneralTab::onGetDictionaryLocation);
  // textChanged also fires on setText, unlike textEdited. The locate buttons and deriveDirectories
  // rely on this to get their paths into the record.
  connect(txtName, &QLineEdit::textChanged, this, &GeneralTab::onNameChanged);
  connect(txtAuthor, &QLineEdit::textChanged, this, &GeneralTab::onAuthorChanged);
  connect(txtLabel, &QLineEdit::textChanged, this, &GeneralTab::onLabelChanged);
  connect(txtWorkDir, &QLineEdit::textChanged, this, &GeneralTab::onWorkDirChanged);
  connect(txtResDir, &QLineEdit::textChanged, this, &GeneralTab::onResultsDirChanged);
  connect(txtDictLocation, &QLineEdit::textChanged, this, &GeneralTab::onDictLocationChanged);
  connect(txtDictLabel, &QLineEdit::textChanged, this, &GeneralTab::onDictLabelChanged);
  connect(txtWorkDir, &QLineEdit::editingFinished, this, &GeneralTab::onWorkDirEditingFinished);
  connect(txtResDir, &QLineEdit::editingFinished, this, &GeneralTab::onResultsDirEditingFinished);
  connect(txtDictLocation, &QLineEdit::editingFinished, this, &GeneralTab::onDicLocationEditingFinished);
  // The filter swaps the full and the shortened path on focus changes, so it goes on the path
  // fields alone.
  for (QLineEdit* field : {txtWorkDir, txtResDir, txtDictLocation}) field->installEventFilter(this);
}

// Shares the record with the caller rather than copying it, so later edits are visible there at
// once. The pointer must not be null, as it is dereferenced right away.
void GeneralTab::setData(std::shared_ptr<ProjectGeneralData> record) {
  data_ = std::move(record);
  const auto show = [](QLineEdit* field, const QString& text) {
    // Without the blocker, loading a project would run the change slots and mark it modified.
    const QSignalBlocker quiet(field);
    field->setText(text);
  };
  show(txtName, data_->name);
  show(txtAuthor, data_->author);
  show(txtLabel, data_->label);
  show(txtDictLabel, data_->dictionaryLabel);
  // The date fields have no slots connected, so they need no blocker.
  txtDateCreated->setText(data_->created);
  txtDateUpdated->setText(data_->updated);
  for (auto [field, path] : {std::pair{txtWorkDir, data_->workDir}, std::pair{txtResDir, data_->resultDir},
                             std::pair{txtDictLocation, data_->dictionaryLocation}}) {
    // The tooltip must be set before shorten, which takes the path from it and not from the text.
    field->setToolTip(path);
    shorten(field);
    field->setCursorPosition(0);
  }
}

// Text containing "..." counts as a shortened display, and the tooltip gives the real path. Other
// text is returned as it stands: "/data/work" comes back unchanged. If the user types "..." as
// part of a path the result still holds, since takePath has copied the typed text to the tooltip.
QString GeneralTab::fullPath(const QLineEdit* field) {
  return field->text().contains("...") ? field->toolTip() : field->text();
}

// Starts from the tooltip each time, so repeated shortening at different widths loses nothing. The
// blocker keeps the shortened text from reaching the change slots, which would store it in the
// record as the path.
void GeneralTab::shorten(QLineEdit* field) {
  const QSignalBlocker quiet(field);
  field->setText(vorxtext::getBetterPathString(field->toolTip(), field->width(), 10));
}

// Keeps the tooltip equal to the latest full path. A focused field is left alone, because
// replacing its text would disturb the typing; it is shortened when it loses focus. A path set
// from code into an unfocused field is shortened at once.
void GeneralTab::takePath(QLineEdit* field, const QString& text) {
  field->setToolTip(text);
  if (!field->hasFocus()) shorten(field);
}

QString GeneralTab::workDir() const { return fullPath(txtWorkDir); }

QString GeneralTab::resultsDir() const { return fullPath(txtResDir); }

// Updates the record and the display together, without setting the modified flag or emitting
// generalInfoChanges.
void GeneralTab::stampUpdated() {
  data_->updated = projectDateText();
  txtDateUpdated->setText(data_->updated);
}

// Stops user input only: setText still works on a disabled field, so setData and deriveDirectories
// can go on filling it.
void GeneralTab::disableResultsDir() {
  txtResDir->setEnabled(false);
  btnResDir->setEnabled(false);
}

void GeneralTab::onGeneralInfoChanged() {
  // The flag is set before the signal, so a directly connected receiver already sees the record as
  // modified.
  data_->modified = true;
  emit generalInfoChanges();
}

void GeneralTab::onNameChanged(const QString& text) {
  data_->name = text;
  onGeneralInfoChanged();
}

void GeneralTab::onAuthorChanged(const QString& text) {
  data_->author = text;
  onGeneralInfoChanged();
}

void GeneralTab::onLabelChanged(const QString& text) {
  data_->label = text;
  onGeneralInfoChanged();
}

void GeneralTab::onDictLabelChanged(const QString& text) {
  data_->dictionaryLabel = text;
  onGeneralInfoChanged();
}

// The parameter is the full path, and the shortening inside takePath is silent, so this slot runs
// once per change. The two slots for the other paths work the same way.
void GeneralTab::onWorkDirChanged(const QString& text) {
  data_->workDir = text;
  takePath(txtWorkDir, text);
  onGeneralInfoChanged();
}

void GeneralTab::onResultsDirChanged(const QString& text) {
  data_->resultDir = text;
  takePath(txtResDir, text);
  onGeneralInfoChanged();
}

void GeneralTab::onDictLocationChanged(const QString& text) {
  data_->dictionaryLocation = text;
  takePath(txtDictLocation, text);
  onGeneralInfoChanged();
}

// Moves the view back to the start of a path that is longer than the field.
void GeneralTab::onWorkDirEditingFinished() { txtWorkDir->setCursorPosition(0); }

void GeneralTab::onResultsDirEditingFinished() { txtResDir->setCursorPosition(0); }

void GeneralTab::onDicLocationEditingFinished() { txtDictLocation->setCursorPosition(0); }

void GeneralTab::locateDirectory(QLineEdit* field) {
  const QString current = fullPath(field);
  PromptFile request;
  request.parent = this;
  request.caption = tr("Get Working Directory");
  // Opens at the field's present directory if that exists, otherwise at the documents location.
  request.folder = !current.isEmpty() && UtilFile::directoryExists(current) ? current : appSettings().documentsLocation();
  const QString answer = uiPrompter().existingDirectory(request);
  // An empty answer leaves the field as it was. Setting the text runs the field's change slot,
  // which updates record, tooltip and display. On Windows "C:/work" is entered as "C:\work".
  if (!answer.isEmpty()) field->setText(QDir::toNativeSeparators(answer));
}

void GeneralTab::onGetWorkDir() { locateDirectory(txtWorkDir); }

void GeneralTab::onGetResultDir() { locateDirectory(txtResDir); }

void GeneralTab::onGetDictionaryLocation() {
  VortabFileDialog dialog(tr("Select Dictionary"), "default_dictionary_directory");
  // Only the word for dictionary is translated; the patterns in parentheses must stay as they are
  // for the filter to match files.
  dialog.setFilter("VorX " + tr("Dictionary") + " (*.vxdb);;" + "Vor7 " + tr("Dictionary") + " (*.dicx)");
  dialog.selectOpenFile(true);
  if (!dialog.getFilePath().isEmpty()) txtDictLocation->setText(dialog.getFilePath());
}

// Checks in two stages and collects one line per problem in errorText_. Paths that are filled in
// must exist; only when they do are the name and the dictionary checked for being present and not
// empty. With a missing working directory and no name, the user first sees just the directory
// message. Empty working and results directories pass here.
bool GeneralTab::validate() {
  errorText_.clear();
  // The tooltips are read because the visible texts may be shortened, and a shortened path would
  // fail the existence checks.
  const QString work = txtWorkDir->toolTip();
  const QString results = txtResDir->toolTip();
  const QString dictionary = txtDictLocation->toolTip();
  if (!work.isEmpty() && !UtilFile::directoryExists(work)) errorText_ += tr("Working directory does not exist") + "\n";
  if (!results.isEmpty() && !UtilFile::directoryExists(results))
    errorText_ += tr("Results directory does not exist") + "\n";
  if (!dictionary.isEmpty() && !UtilFile::fileExists(dictionary))
    errorText_ += tr("Dictionary file does not exist") + "\n";
  if (errorText_.isEmpty()) {
    if (txtName->text().isEmpty()) errorText_ += tr("Project name cannot be empty") + "\n";
    if (dictionary.isEmpty())
      errorText_ += tr("Dictionary filename must be informed") + "\n";
    else if (!UtilFile::fileExists(dictionary))
      errorText_ += tr("Dictionary file does not exist") + "\n";
    else if (QFileInfo(dictionary).size() < 1)
      errorText_ += tr("Dictionary file is an empty file") + "\n";
  }
  return errorText_.isEmpty();
}

// Stricter than validate() in one point: the working directory must also be filled in. It replaces
// errorText_, so messages from an earlier check are gone.
bool GeneralTab::validateWorkDir() {
  errorText_.clear();
  const QString work = txtWorkDir->toolTip();
  if (!work.isEmpty() && !UtilFile::directoryExists(work)) errorText_ += tr("Working directory does not exist") + "\n";
  if (errorText_.isEmpty() && txtWorkDir->text().isEmpty())
    errorText_ += tr("Working directory cannot be empty for standard project") + "\n";
  return errorText_.isEmpty();
}

// Proposes the folder above the one holding the dictionary: "/data/dict/main.vxdb" has the holder
// "/data/dict" and gives "/data". The flags choose which of the two fields receive it, and a
// holder that does not exist changes neither.
void GeneralTab::deriveDirectories(bool setWork, bool setResults) {
  const QString holder = QFileInfo(fullPath(txtDictLocation)).absolutePath();
  const QDir folder(holder);
  if (!folder.exists()) return;
  // A dictionary at the root of its volume gives the root itself.
  const QString root = QStorageInfo(holder).rootPath();
  QString derived = holder;
  // Both paths are cleaned so that a different spelling, such as a trailing slash, does not hide
  // that they are equal. With a volume mounted at "/mnt/disk", "/mnt/disk/main.vxdb" gives
  // "/mnt/disk" and not "/mnt", which lies on another volume.
  if (QDir::cleanPath(holder) != QDir::cleanPath(root) && !folder.isRoot())
    derived = QDir::toNativeSeparators(QFileInfo(holder).absolutePath());
  // Signals stay on here, so the derived paths are stored and the record is marked modified.
  if (setWork) txtWorkDir->setText(derived);
  if (setResults) txtResDir->setText(derived);
}

void GeneralTab::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The shortened text depends on the field's width, so it is computed again; a focused field
  // keeps its whole path.
  for (QLineEdit* field : {txtWorkDir, txtResDir, txtDictLocation})
    if (!field->hasFocus()) shorten(field);
}

bool GeneralTab::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field != nullptr && event->type() == QEvent::FocusIn) {
    // The user edits the whole path, never its shortened display.
    const QSignalBlocker quiet(field);
    field->setText(field->toolTip());
  } else if (field != nullptr && event->type() == QEvent::FocusOut) {
    // The tooltip already holds what was typed, because takePath follows each change, so
    // shortening here loses no input.
    shorten(field);
    field->setCursorPosition(0);
  }
  // The event is passed on, not consumed, as the field still needs it for its own focus handling.
  return QWidget::eventFilter(watched, event);
}

void GeneralTab::changeEvent(QEvent* event) {
  // The form is relabelled in place; typed texts and stored paths are kept.
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}
