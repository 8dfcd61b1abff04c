/*
 * Builds the split form in code and keeps config_ in step with it. Clicks, text changes and list
 * selections pass through small slots into config_, and splitScheme() turns that into the saved
 * JSON. Loading runs the other way: the scheme's keys are applied to widgets and configuration,
 * the paths are checked, the dictionary is read and the named entities are looked up in the lists.
 * The three entity lists share selectable_, so an index in one of them is also an index there,
 * while entities_ holds the entities handed out. Their index signals are cut while they are being
 * filled.
 */
#include "split_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "dictionary_util.h"
#include "filedialog/vortab_file_dialog.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "model/tvp_entity.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "split_scheme.h"
#include "tool_window_support.h"
#include "validate_exist_path.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"

namespace {

// Shared by the file picker and by the path check after loading a scheme, so both offer the same
// dictionary types. In Qt's filter syntax ";;" separates the entries.
QString dictionaryFilter() {
  return QCoreApplication::translate("SplitDialog", "Vor7 Dictionary (*.dicX);;New Dictionary (*.vxdb)");
}

// Returns the pointer it was given with its concrete type, so a widget or layout can be created,
// named and stored in one expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// A group box holding a disabled path field and its "..." button.
QGroupBox* pathRow(QWidget* parent, const char* box, const QString& title, QLineEdit*& edit, const char* editName,
                   QPushButton*& button, const char* buttonName) {
  // The edit and the button go back through the reference parameters; the caller adds the returned
  // group to its layout.
  auto* group = named(new QGroupBox(title, parent), box);
  group->setMinimumHeight(50);
  auto* row = new QHBoxLayout(group);
  edit = named(new QLineEdit(group), editName);
  // Disabled for typing only: setText() still works and still emits textChanged(), which is how a
  // chosen path reaches the configuration.
  edit->setEnabled(false);
  button = named(new QPushButton(QStringLiteral("..."), group), buttonName);
  row->addWidget(edit);
  row->addWidget(button);
  return group;
}

QLabel* bottomLeftLabel(const QString& text, QWidget* parent, const char* name) {
  auto* label = named(new QLabel(text, parent), name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  return label;
}

}  // namespace

// The configuration's three initial entities go to entities_ first, so they are kept in the same
// place as the trees and empty entities that follow. The form is built next, because everything
// after it works on its widgets or their measured size.
SplitDialog::SplitDialog(QWidget* parent) : BaseTabDialog(parent) {
  setObjectName("SplitDialog");
  // Closing deletes the dialog, so it has to be created with new. The reference returned by
  // config() ends with it; copy what is needed before that.
  setAttribute(Qt::WA_DeleteOnClose);
  entities_.adopt(config_.getEntitySelect());
  entities_.adopt(config_.getEntitySampling());
  entities_.adopt(config_.getEntityRestartSampling());
  buildForm();
  setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
  setModal(true);
  setWindowTitle(QString());
  // Both groups start hidden, matching their unchecked boxes. This has to come before
  // minimumSizeHint() is read, since a layout leaves hidden widgets out of its size.
  grpDownload_->hide();
  grpSampling_->hide();
  // At least the form's own size, grown to what its texts need in the chosen language.
  const QSize least = QSize(475, 450).expandedTo(minimumSizeHint());
  resize(least);
  setMinimumSize(least);
  // The upper limit grows with the lower one, so it can't fall below it. If the texts need 600 by
  // 400, the minimum is 600 by 450 and the maximum 600 by 500.
  setMaximumSize(QSize(550, 500).expandedTo(least));
}

// The lists, which outlive this part of the dialog, must no longer hand out entities.
SplitDialog::~SplitDialog() { disconnectEntityLists(); }

// Creates the widgets from top to bottom and connects them only at the end, so nothing set up on
// the way reaches the configuration.
void SplitDialog::buildForm() {
  auto* layout = named(new QVBoxLayout(this), "verticalLayout");
  layout->setContentsMargins(0, 0, 0, 0);
  QPushButton* btnFileName = nullptr;
  QPushButton* btnFolder = nullptr;
  layout->addWidget(pathRow(this, "groupBox_4", tr("Input Dictionary Filename"), txtFileName_, "txtFileName",
                            btnFileName, "btnFileName"));
  layout->addWidget(
      pathRow(this, "groupBox_3", tr("Output Folder Name"), txtFolder_, "txtFolder", btnFolder, "btnFolder"));

  auto* options = named(new QGroupBox(tr("Options"), this), "groupBox_6");
  options->setMinimumHeight(50);
  auto* optionsRow = new QHBoxLayout(options);
  chkSampling_ = named(new QCheckBox(tr("Use sampling"), options), "chkSampling");
  chkDownload_ = named(new QCheckBox(tr("Use download selection"), options), "chkDownload");
  optionsRow->addWidget(chkSampling_);
  optionsRow->addWidget(chkDownload_);
  layout->addWidget(options);

  auto* groups = named(new QHBoxLayout(), "horizontalLayout_2");
  grpSampling_ = named(new QGroupBox(tr("Sampling Scheme"), this), "grpSampling");
  grpSampling_->setMinimumHeight(200);
  auto* grid = named(new QGridLayout(grpSampling_), "gridLayout");
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(named(new QLabel(tr("Entity"), grpSampling_), "label"), 0, 0);
  cmbEntitySampling_ = named(new QComboBox(grpSampling_), "cmbEntitySampling");
  cmbEntitySampling_->setMinimumWidth(100);
  grid->addWidget(cmbEntitySampling_, 0, 1);
  grid->addWidget(bottomLeftLabel(tr("Type"), grpSampling_, "label_2"), 1, 0);
  grid->addWidget(bottomLeftLabel(tr("Factor"), grpSampling_, "label_3"), 1, 1);
  // This button and rdbPercent_ have the same parent, and Qt makes sibling radio buttons
  // exclusive. Moving one into another container would let both be checked.
  rdbEvery_ = named(new QRadioButton(tr("1 out oe every X"), grpSampling_), "rdbEvery");
  grid->addWidget(rdbEvery_, 2, 0);
  // The range is left at Qt's default, 0 to 99.99 with two decimals, and applySchemeKey() relies
  // on the box to limit a loaded factor.
  spinFactor_ = named(new QDoubleSpinBox(grpSampling_), "spinFactor");
  spinFactor_->setMinimumWidth(75);
  grid->addWidget(spinFactor_, 2, 1);
  rdbPercent_ = named(new QRadioButton(tr("Percentage"), grpSampling_), "rdbPercent");
  grid->addWidget(rdbPercent_, 3, 0);
  chkRestartSampling_ = named(new QCheckBox(tr("Restart sampling"), grpSampling_), "chkRestartSampling");
  grid->addWidget(chkRestartSampling_, 4, 0);
  cmbEntityRestartSampling_ = named(new QComboBox(grpSampling_), "cmbEntityRestartSampling");
  grid->addWidget(cmbEntityRestartSampling_, 4, 1);
  chkMultidiciplinary_ =
      named(new QCheckBox(tr("Keep multidiciplinary entoties"), grpSampling_), "chkMultidiciplinary");
  chkMultidiciplinary_->setMinimumHeight(50);
  grid->addWidget(chkMultidiciplinary_, 5, 0, 1, 2);

  grpDownload_ = named(new QGroupBox(tr("Download Selection"), this), "grpDownload");
  grpDownload_->setMinimumHeight(200);
  auto* downloadGrid = named(new QGridLayout(grpDownload_), "gridLayout_2");
  downloadGrid->setContentsMargins(0, 0, 0, 0);
  QLabel* entityLabel = bottomLeftLabel(tr("Entity"), grpDownload_, "label_4");
  entityLabel->setMinimumHeight(50);
  downloadGrid->addWidget(entityLabel, 0, 0);
  cmbEntityDownload_ = named(new QComboBox(grpDownload_), "cmbEntityDownload");
  cmbEntityDownload_->setMinimumWidth(125);
  downloadGrid->addWidget(cmbEntityDownload_, 1, 0);
  groups->addWidget(grpSampling_);
  groups->addWidget(grpDownload_);
  layout->addLayout(groups);

  auto* buttons = named(new QGroupBox(this), "groupBox_2");
  auto* buttonRow = named(new QHBoxLayout(buttons), "horizontalLayout_3");
  buttonRow->setSpacing(25);
  buttonRow->setContentsMargins(5, 0, 5, 0);
  auto* btnLoad = named(new QPushButton(tr("Load Scheme"), buttons), "btnLoad");
  auto* btnSave = named(new QPushButton(tr("Save Scheme"), buttons), "btnSave");
  auto* btnExecute = named(new QPushButton(tr("Execute"), buttons), "btnExecute");
  auto* btnCancel = named(new QPushButton(tr("Cancel"), buttons), "btnCancel");
  for (QPushButton* button : {btnLoad, btnSave, btnExecute, btnCancel}) buttonRow->addWidget(button);
  layout->addWidget(buttons);

  // The object names match Qt's on_object_signal pattern, so calling connectSlotsByName() as well
  // would connect these slots twice. The boxes and radio buttons use clicked(), which setChecked()
  // does not emit; code that checks one must update the configuration and the group's visibility
  // itself.
  connect(chkDownload_, &QCheckBox::clicked, this, &SplitDialog::on_chkDownload_clicked);
  connect(chkSampling_, &QCheckBox::clicked, this, &SplitDialog::on_chkSampling_clicked);
  connect(txtFileName_, &QLineEdit::textChanged, this, &SplitDialog::on_txtFileName_textChanged);
  connect(btnFileName, &QPushButton::clicked, this, &SplitDialog::on_btnFileName_clicked);
  connect(btnFolder, &QPushButton::clicked, this, &SplitDialog::on_btnFolder_clicked);
  connect(txtFolder_, &QLineEdit::textChanged, this, &SplitDialog::on_txtFolder_textChanged);
  connect(btnLoad, &QPushButton::clicked, this, &SplitDialog::on_btnLoad_clicked);
  connect(btnSave, &QPushButton::clicked, this, &SplitDialog::on_btnSave_clicked);
  connect(btnExecute, &QPushButton::clicked, this, &SplitDialog::on_btnExecute_clicked);
  connect(btnCancel, &QPushButton::clicked, this, &SplitDialog::on_btnCancel_clicked);
  connect(chkMultidiciplinary_, &QCheckBox::clicked, this, &SplitDialog::on_chkMultidiciplinary_clicked);
  connect(chkRestartSampling_, &QCheckBox::clicked, this, &SplitDialog::on_chkRestartSampling_clicked);
  connect(rdbEvery_, &QRadioButton::clicked, this, &SplitDialog::on_rdbEvery_clicked);
  connect(rdbPercent_, &QRadioButton::clicked, this, &SplitDialog::on_rdbPercent_clicked);
  // qOverload picks the signal that carries a double, needed where Qt also declares valueChanged
  // with a text argument.
  connect(spinFactor_, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
          &SplitDialog::on_spinFactor_valueChanged);
  connectEntityLists();
}

// The stored handles let just the list connections go while the form's others stay. Emptying the
// container makes a second call harmless.
void SplitDialog::disconnectEntityLists() {
  for (const QMetaObject::Connection& connection : listConnections_) disconnect(connection);
  listConnections_.clear();
}

// Disconnects first, so repeated calls leave one connection per list and a selection is not
// reported twice.
void SplitDialog::connectEntityLists() {
  disconnectEntityLists();
  const auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
  listConnections_ << connect(cmbEntityDownload_, changed, this, &SplitDialog::on_cmbEntityDownload_currentIndexChanged)
                   << connect(cmbEntitySampling_, changed, this, &SplitDialog::on_cmbEntitySampling_currentIndexChanged)
                   << connect(cmbEntityRestartSampling_, changed, this,
                              &SplitDialog::on_cmbEntityRestartSampling_currentIndexChanged);
}

// The configuration gets its file name only here, whether the text came from the picker, a scheme
// or the path check. The folder works the same way in the next slot.
void SplitDialog::on_txtFileName_textChanged(const QString& text) { config_.setFileName(text); }
void SplitDialog::on_txtFolder_textChanged(const QString& text) { config_.setFolder(text); }
void SplitDialog::on_spinFactor_valueChanged(double value) { config_.setFactor(value); }
void SplitDialog::on_rdbEvery_clicked(bool checked) { config_.setRadioOutEveryX(checked); }
// The configuration has a single flag for the two buttons, true for one out of every X and false
// for a percentage, so the argument is not needed.
void SplitDialog::on_rdbPercent_clicked(bool) { config_.setRadioOutEveryX(false); }
void SplitDialog::on_chkMultidiciplinary_clicked(bool checked) { config_.setChkMultidiciplinaryEntities(checked); }
void SplitDialog::on_chkRestartSampling_clicked(bool checked) { config_.setChkRestartSampling(checked); }

void SplitDialog::on_chkSampling_clicked(bool checked) {
  grpSampling_->setVisible(checked);
  config_.setOptionSampling(checked);
}

void SplitDialog::on_chkDownload_clicked(bool checked) {
  grpDownload_->setVisible(checked);
  config_.setOptionDownload(checked);
}

// Qt reports index -1 when a list is cleared. With three selectable entities, index 2 gives the
// last one, while -1 or 3 gives a new empty entity, so the slots never pass null to the
// configuration.
TVpEntity* SplitDialog::entityAt(int index) {
  if (index >= 0 && index < selectable_.size()) return selectable_.at(index);
  return entities_.adopt(new TVpEntity());
}

void SplitDialog::on_cmbEntityDownload_currentIndexChanged(int index) { config_.setEntitySelect(entityAt(index)); }
void SplitDialog::on_cmbEntitySampling_currentIndexChanged(int index) { config_.setEntitySampling(entityAt(index)); }
void SplitDialog::on_cmbEntityRestartSampling_currentIndexChanged(int index) {
  config_.setEntityRestartSampling(entityAt(index));
}

void SplitDialog::on_btnFileName_clicked() {
  try {
    lastDialog_ = std::make_unique<VortabFileDialog>(tr("Open Dictionary"), QStringLiteral("DEFAULT"));
    lastDialog_->setFilter(dictionaryFilter());
    lastDialog_->selectOpenFile(true);
    const QString path = lastDialog_->getFilePath();
    // A null or empty path, or a suffix that isDictionaryFile() refuses, ends here with the field
    // and the lists untouched.
    if (path.isNull() || !tooldb::isDictionaryFile(lastDialog_->getSuffix()) || path.isEmpty()) return;
    // Has to precede the reload, which takes the path from this field and not from the dialog.
    txtFileName_->setText(QDir::toNativeSeparators(path));
    reloadEntityLists();
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}

void SplitDialog::on_btnFolder_clicked() {
  try {
    PromptFile request;
    request.parent = this;
    request.caption = tr("Open Directory");
    request.folder = Preferences::instance()->getLastDirectoryDefault();
    const QString folder = uiPrompter().existingDirectory(request);
    // An empty answer leaves the current folder in place; otherwise the path is made absolute and
    // shown with the platform's separators.
    if (!folder.isEmpty()) txtFolder_->setText(QDir::toNativeSeparators(QDir(folder).absolutePath()));
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}

void SplitDialog::reloadEntityLists() {
  try {
    // The lists are still connected here, so one that had a selection reports -1 and the
    // configuration gets an empty entity in place of one from the previous tree. If reading the
    // dictionary then throws, the lists stay empty.
    for (QComboBox* list : {cmbEntityDownload_, cmbEntitySampling_, cmbEntityRestartSampling_})
      if (list->count() > 0) list->clear();
    const QString path = txtFileName_->text();
    std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
    // Adopted before it is filled, so the root already has its keeper if loading the structure
    // throws.
    TVpEntity* root = entities_.adopt(new TVpEntity());
    DictionaryUtil util;
    util.loadTreeViewNewStructure(dictionary->root().get(), root, path, 1);
    selectable_.clear();
    util.getChildEntitiesChecked(root, &selectable_);
    // Without selectable entities the lists stay empty, and their connections have not been
    // touched yet.
    if (selectable_.isEmpty()) return;
    // Qt selects the first item added to an empty list. Cutting the connections keeps that
    // automatic choice from reaching the configuration as if the user had made it.
    disconnectEntityLists();
    // Each list is filled in the order of selectable_; entityAt() and selectEntity() depend on the
    // positions being equal, so don't sort or filter a list by itself.
    for (QComboBox* list : {cmbEntityDownload_, cmbEntitySampling_, cmbEntityRestartSampling_})
      for (const TVpEntity* entity : selectable_) list->addItem(entity->getName());
    connectEntityLists();
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}

// Only asks for the target file. What is saved comes from config_ and not from the widgets, so a
// new control has to update the configuration to be part of a scheme.
void SplitDialog::on_btnSave_clicked() {
  try {
    PromptFile request;
    request.parent = this;
    request.caption = tr("Save json");
    request.folder = Preferences::instance()->getLastDirectoryDefault();
    request.filters = fileFilter(tr("json Files (*.json)"));
    writeScheme(uiPrompter().saveFileName(request));
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}

// Written whole or not at all, so a failed save keeps the file there was.
void SplitDialog::writeScheme(const QString& path) {
  if (!UtilFile::replaceFile(path, QJsonDocument(splitScheme(config_)).toJson(QJsonDocument::Indented)))
    UtilForms::showErrorMessage(tr("Error saving json file"));
}

// Works in stages: check the type, apply the sections, check the paths, then read the dictionary
// and select the entities. Both type checks return before a section is applied.
void SplitDialog::on_btnLoad_clicked() {
  try {
    VortabFileDialog dialog(tr("Locate Selection files"), QStringLiteral("DEFAULT"));
    dialog.setFilter(tr("Project (*.json);;"));
    dialog.selectOpenFile(true);
    if (dialog.getFilePath().isNull()) return;
    const QJsonObject scheme = UtilFile::readJsonFile(dialog.getFilePath());
    for (auto it = scheme.constBegin(); it != scheme.constEnd(); ++it) {
      // splitScheme() writes no such top-level key; it puts the path under "dictionary" in the
      // download section, which applySchemeKey() handles.
      if (it.key() == "fileName") {
        txtFileName_->setText(QDir::toNativeSeparators(it.value().toString()));
      } else if (it.key() == "type" && it.value().toString().trimmed() != "configSplit") {
        // A type that is not a string reads as empty text and is refused here too. A missing type
        // never shows up in this loop, hence the separate test after it.
        UtilForms::showErrorMessage(tr("The file does not correspond to a split"));
        return;
      }
    }
    if (!scheme.contains("type")) {
      UtilForms::showErrorMessage(tr("The file does not correspond"));
      return;
    }
    // Sections are found by their own names inside each object member, so the name
    // "MultipleDownload" is not required. The plain "type" member is skipped as no object, and an
    // absent section becomes an empty object with no keys to apply.
    for (const QJsonValue& member : scheme) {
      if (!member.isObject()) continue;
      const QJsonObject sections = member.toObject();
      for (const char* section : {"download", "sample"}) {
        const QJsonObject keys = sections.value(section).toObject();
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) applySchemeKey(it.key(), it.value());
      }
    }
    // Whatever the checks return replaces the field's text and so reaches the configuration too.
    // Empty fields are not checked.
    ValidateExistPath check;
    if (!txtFileName_->text().isEmpty())
      txtFileName_->setText(check.validateFile(txtFileName_->text(), dictionaryFilter()));
    if (!txtFolder_->text().isEmpty()) txtFolder_->setText(check.validatePath(txtFolder_->text()));
    // The field is read again because the check may have changed it. With no existing dictionary
    // file the lists are left as they are.
    if (!txtFileName_->text().isEmpty() && UtilFile::fileExists(txtFileName_->text())) {
      reloadEntityLists();
      // selectEntity() searches selectable_ and sets a position in the list, so both have to be
      // filled first.
      selectEntity(cmbEntityDownload_, config_.getEntitySelect());
      selectEntity(cmbEntitySampling_, config_.getEntitySampling());
      selectEntity(cmbEntityRestartSampling_, config_.getEntityRestartSampling());
    }
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}

// Handles the keys of both sections in one chain, so a key name must mean the same in either;
// unknown keys are ignored. The names have to match those written by splitScheme().
void SplitDialog::applySchemeKey(const QString& key, const QJsonValue& value) {
  if (key == "dictionary") {
    txtFileName_->setText(QDir::toNativeSeparators(value.toString()));
  } else if (key == "folder") {
    txtFolder_->setText(value.toString());
  } else if (key == "sample") {
    // This is the flag inside the download section, not the section of the same name. It is
    // written only when true, and a false value changes nothing.
    if (!value.toBool()) return;
    chkSampling_->setChecked(true);
    grpSampling_->show();
    config_.setOptionSampling(true);
  } else if (key == "download") {
    config_.getEntitySelect()->setName(value.toString());
    // The scheme has no separate flag for the download option: the presence of an entity name
    // switches it on. The restart option below works the same way.
    chkDownload_->setChecked(true);
    grpDownload_->show();
    config_.setOptionDownload(true);
  } else if (key == "entityRestart") {
    config_.getEntityRestartSampling()->setName(value.toString());
    chkRestartSampling_->setChecked(true);
    config_.setChkRestartSampling(true);
  } else if (key == "entitySample") {
    config_.getEntitySampling()->setName(value.toString());
  } else if (key == "factor") {
    // With the box's default range, a factor of 150 is shown and stored as 99.99.
    spinFactor_->setValue(value.toDouble());
    // The box keeps the factor within its range; the configuration takes what the box shows, also
    // when the box did not change.
    config_.setFactor(spinFactor_->value());
  } else if (key == "keepMultidisciplinary") {
    config_.setChkMultidiciplinaryEntities(value.toBool());
    chkMultidiciplinary_->setChecked(value.toBool());
  } else if (key == "type") {
    // Checking one of the two exclusive buttons unchecks the other.
    config_.setRadioOutEveryX(false);
    rdbPercent_->setChecked(true);
    // Percentage is set first and only 1 changes it. A type of 0, 2 or "1" as text stays a
    // percentage, since toInt() gives 0 for what is not a number.
    if (value.toInt(0) == 1) {
      config_.setRadioOutEveryX(true);
      rdbEvery_->setChecked(true);
    }
  }
}

// A null entity or an empty name leaves the list alone. Listed names are compared without
// surrounding spaces, and of two equal names the earlier one is selected.
void SplitDialog::selectEntity(QComboBox* list, const TVpEntity* entity) {
  const QString name = entity != nullptr ? entity->getName() : QString();
  if (name.isEmpty()) return;
  for (int at = 0; at < selectable_.size(); ++at) {
    if (selectable_.at(at)->getName().trimmed() != name) continue;
    // A change of index runs the list's slot, which gives the configuration the entity at this
    // position.
    list->setCurrentIndex(at);
    return;
  }
}

// accept() comes first, so the dialog has its result and is hidden when the message appears.
void SplitDialog::on_btnExecute_clicked() {
  accept();
  UtilForms::showInfoMessage(tr("In construction"));
  close();
}

void SplitDialog::on_btnCancel_clicked() {
  reject();
  close();
}
