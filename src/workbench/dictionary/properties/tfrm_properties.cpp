/*
 * Runs the dock panels that edit an entity's and a variable's properties. Showing an entity takes
 * a working copy, fills the form with its signals off and then connects them. Label, tag and
 * documentation edits go through the copy into the shown record at once, whereas an alias is only
 * checked while typed and waits for Return. commitPendingEdits takes over aliases and groups still
 * waiting, so it has to run before another entity is shown if they are to be kept.
 */
#include "tfrm_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QTableView>
#include <QTextEdit>

#include "files/util_file.h"
#include "main_window.h"
#include "name_checks.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "util_strings.h"
#include "variable_categories.h"

TfrmProperties::TfrmProperties(QObject* mainWindow)
    : QWidget(nullptr),
      entityDockTitle_(tr("Entity Properties")),
      variableDockTitle_(tr("Variable Properties")),
      mainWindow_(mainWindow) {}

TfrmProperties::~TfrmProperties() {
  // The entity form sends its edits here; without the panel it would edit nothing.
  delete entityDock_.data();
  delete categories_.data();
}

// Emits only when the flag flips; repeating the same value is silent.
void TfrmProperties::setModified(bool modified) {
  if (modified_ == modified) return;
  modified_ = modified;
  emit modifiedChanged(modified);
}

// Searches by object name, so a dock is found only if its name was set. Answers null when the main
// window is gone.
QDockWidget* TfrmProperties::findDock(const QString& name) const {
  return mainWindow_ ? mainWindow_->findChild<QDockWidget*>(name) : nullptr;
}

void TfrmProperties::addLeftDock(QDockWidget* dock) {
  if (auto* window = qobject_cast<MainWindow*>(mainWindow_.data())) window->placeLeftDockWidget(dock);
}

int TfrmProperties::dictionaryDockWidth() const {
  // Without the dictionary dock the path is fitted to the panel itself.
  if (const QDockWidget* dictionary = findDock("Dictionary")) return dictionary->width();
  return width();
}

// The entity must not be null and must outlive its display, as edits are written through the
// stored pointer. An alias typed for the previous entity but not confirmed is dropped here.
void TfrmProperties::showEntityProperties(TVpEntity* entity) {
  shownEntity_ = entity;
  entityCopy_ = std::make_unique<TVpEntity>(*entity);
  entityAlias_ = PendingName();
  if (entityDock_) {
    // Loading appends items to these boxes, so entries of the previous entity would remain without
    // this.
    entityForm_.cbxCodeVar->clear();
    entityForm_.cbxLabelVar->clear();
    entityForm_.cbxWeightVar->clear();
    // Filling the fields emits textChanged. With the slots connected, loading would write the
    // values back and mark the dictionary modified.
    setEntitySignals(false);
    loadEntityProperties(entity);
    setEntitySignals(true);
    entityDock_->show();
  } else {
    buildEntityDock();
  }
  if (variableDock_) variableDock_->close();
}

void TfrmProperties::buildEntityDock() {
  // A dock deleted by its main window leaves the old form behind; it is built anew.
  entityDock_ = new QDockWidget(entityDockTitle_);
  entityDock_->setObjectName(entityDockName_);
  entityDock_->setWindowTitle(entityDockTitle_);
  entityContent_ = new QWidget();
  entityForm_.setupUi(entityContent_);
  // The alias must start with a letter, followed by letters, digits or underscores. QLineEdit
  // emits returnPressed only for input its validator accepts, so on_AliasReturnPressed does not
  // run from the keyboard on an incomplete text.
  entityForm_.leAlias->setValidator(new QRegExpValidator(QRegExp("^[a-zA-Z][a-zA-Z0-9_]*"), entityForm_.leAlias));
  entityForm_.leTag->setValidator(new QRegExpValidator(QRegExp("^[0-9]*$"), entityForm_.leTag));
  // Loaded before the signals are connected, for the same reason as in showEntityProperties. The
  // dock must already exist, because loading sets its title.
  loadEntityProperties(shownEntity_);
  setEntitySignals(true);
  setEntityAliasSignals(true);
  entityContent_->installEventFilter(this);
  entityDock_->setWidget(entityContent_);
  addLeftDock(entityDock_);
}

// Calls must alternate between off and on: these connections are not unique, so connecting twice
// would run each slot twice per change. The alias's returnPressed is left alone and stays
// connected while entities change.
void TfrmProperties::setEntitySignals(bool connected) {
  const WdEntityProperties& f = entityForm_;
  if (connected) {
    connect(f.leLabel, &QLineEdit::textChanged, this, &TfrmProperties::on_LabelTextChanged);
    connect(f.leAlias, &QLineEdit::textChanged, this, &TfrmProperties::on_AliasTextChanged);
    connect(f.leTag, &QLineEdit::textChanged, this, &TfrmProperties::on_TagTextChanged);
    connect(f.teDocumentation, &QTextEdit::textChanged, this, &TfrmProperties::on_DocumentationTextChanged);
  } else {
    disconnect(f.leLabel, &QLineEdit::textChanged, this, &TfrmProperties::on_LabelTextChanged);
    disconnect(f.leAlias, &QLineEdit::textChanged, this, &TfrmProperties::on_AliasTextChanged);
    disconnect(f.leTag, &QLineEdit::textChanged, this, &TfrmProperties::on_TagTextChanged);
    disconnect(f.teDocumentation, &QTextEdit::textChanged, this, &TfrmProperties::on_DocumentationTextChanged);
  }
}

void TfrmProperties::setEntityAliasSignals(bool connected) {
  QLineEdit* alias = entityForm_.leAlias;
  if (connected) {
    // setEntitySignals may already have connected textChanged; the unique connection keeps the
    // alias from being checked twice per keystroke.
    connect(alias, &QLineEdit::textChanged, this, &TfrmProperties::on_AliasTextChanged, Qt::UniqueConnection);
    connect(alias, &QLineEdit::returnPressed, this, &TfrmProperties::on_AliasReturnPressed, Qt::UniqueConnection);
  } else {
    disconnect(alias, &QLineEdit::textChanged, this, &TfrmProperties::on_AliasTextChanged);
    disconnect(alias, &QLineEdit::returnPressed, this, &TfrmProperties::on_AliasReturnPressed);
  }
}

void TfrmProperties::loadEntityProperties(TVpEntity* entity) {
  const WdEntityProperties& f = entityForm_;
  f.leLabel->setText(entity->getLabel());
  f.cbxCodeVar->addItem(entity->getRefCode());
  const QList<TVpVariable*>& variables = *entity->getVariables();
  // The size comes from the first variable, and the test for an empty list must precede first().
  // An entity that is not selectable shows no size.
  f.lbGeoCodeValue->setText(entity->getSelectable() && !variables.isEmpty() ? QString::number(variables.first()->getSize())
                                                                            : QString());
  f.cbSelectable->setChecked(entity->getSelectable());
  f.cbxLabelVar->addItem(entity->getRefLabel());
  f.cbxWeightVar->addItem(entity->getWeightVariable().isEmpty() ? QString()
                                                                : entity->getName() + "." + entity->getWeightVariable());
  f.lbTotalValue->setText(QString::number(entity->getTotalCount()));
  f.cbVirtual->setChecked(entity->getIsVirtual());
  updatePointerFileLabel(entity);
  f.leAlias->setText(entity->getAlias());
  f.leTag->setText(QString::number(entity->getTag()));
  f.cbSensitive->setChecked(entity->getSensitive());
  f.cbSensitive->hide();
  f.teDocumentation->setPlainText(UtilStrings::unescapeNewlinesAndTabs(entity->getDocumentation()));
  // Entity HOME with alias DWELLING is titled "HOME-DWELLING"; without an alias the title is just
  // "HOME".
  const QString title = entity->getAlias().isEmpty() ? entity->getName() : entity->getName() + "-" + entity->getAlias();
  entityDock_->setWindowTitle(title);
}

// The label shows a path shortened to the dock's width and the tooltip the full one. The event
// filter calls this on every paint of the form, so the file's existence is tested each time and
// the box follows the disk.
void TfrmProperties::updatePointerFileLabel(const TVpEntity* entity) {
  const QString path = UtilFile::getDataBaseEntityFilePath(entity->getPath());
  entityForm_.lbPointerValue->setText(UtilStrings::getBetterPathString(path, dictionaryDockWidth(), 10));
  entityForm_.lbPointerValue->setToolTip(path);
  entityForm_.cbOnDisk->setChecked(UtilFile::fileExists(path));
}

bool TfrmProperties::eventFilter(QObject* watched, QEvent* event) {
  // The shortened path follows the width of the dictionary dock.
  if (watched == entityContent_ && event->type() == QEvent::Paint && entityCopy_) updatePointerFileLabel(entityCopy_.get());
  // The base class answers false, so the paint event still reaches the form.
  return QWidget::eventFilter(watched, event);
}

// The record receives the value read back from the copy, so both hold what the setter kept.
void TfrmProperties::on_LabelTextChanged(QString text) {
  entityCopy_->setLabel(text);
  shownEntity_->setLabel(entityCopy_->getLabel());
  markModified();
}

void TfrmProperties::on_TagTextChanged(QString text) {
  bool ok = false;
  const int tag = text.toInt(&ok, 10);
  // An emptied field or a number too large for int, such as 99999999999, leaves the stored tag
  // unchanged. The validator allows both, since it only demands digits.
  if (!ok) return;
  entityCopy_->setTag(tag);
  shownEntity_->setTag(entityCopy_->getTag());
  markModified();
}

void TfrmProperties::on_DocumentationTextChanged() {
  entityCopy_->setDocumentation(entityForm_.teDocumentation->toPlainText());
  shownEntity_->setDocumentation(entityCopy_->getDocumentation());
  markModified();
}

// Leaves one of three states for on_AliasReturnPressed: valid with the text; not valid with a
// conflict code; or not valid with code 0 when validateName refused it. The record is not touched
// here.
void TfrmProperties::on_AliasTextChanged(QString text) {
  entityAlias_.valid = false;
  entityAlias_.result = NameCheckResult();
  if (validate_.validateName(text)) {
    entityAlias_.result = checkEntityAlias(TfrmProject::rootEntity(), shownEntity_, text);
    if (entityAlias_.result.code == 0) {
      entityAlias_.text = text;
      entityAlias_.valid = true;
      return;
    }
  }
  entityAlias_.text.clear();
}

// Stores a valid alias, or reports the conflict and empties the field. The pending alias stays
// valid after it is stored, which is why commitPendingEdits compares it with the record before
// calling this again.
void TfrmProperties::on_AliasReturnPressed() {
  if (entityAlias_.valid) {
    entityCopy_->setAlias(entityAlias_.text);
    shownEntity_->setAlias(entityCopy_->getAlias());
    markModified();
    return;
  }
  QLineEdit* field = entityForm_.leAlias;
  // Nothing typed since the entity was shown: there is nothing to take or refuse.
  if (entityAlias_.result.code == 0 && field->text() == shownEntity_->getAlias()) return;
  // With the signals on, clearing the field would run on_AliasTextChanged as if the user had typed
  // an empty alias.
  setEntityAliasSignals(false);
  // A text that validateName refused was reported while it was typed.
  if (entityAlias_.result.code != 0)
    validate_.showNameConflictMessage(entityAlias_.result.code, entityAlias_.result.owner);
  // The conflict has been reported; resetting it keeps another Return from showing the same
  // message.
  entityAlias_.result = NameCheckResult();
  field->clear();
  setEntityAliasSignals(true);
}

// Does what Return would have done for texts typed but not confirmed. Only texts already found
// valid and different from the stored value are taken, so no conflict message appears here. The
// input test is repeated because the slots are called directly, without the line edit's own check.
void TfrmProperties::commitPendingEdits() {
  if (entityDock_ && shownEntity_ && entityAlias_.valid && entityForm_.leAlias->hasAcceptableInput() &&
      entityAlias_.text != shownEntity_->getAlias())
    on_AliasReturnPressed();
  // The widgets of the variable form exist only once its panel is built, so this test must come
  // before they are used.
  if (!variablePanelBuilt_ || shownVariable_ == nullptr) return;
  if (variableAlias_.valid && variableForm_.leVarAlias->hasAcceptableInput() &&
      variableAlias_.text != shownVariable_->getAlias())
    on_VarAliasReturnPressed();
  if (variableGroup_.valid && variableForm_.leVarGroup->hasAcceptableInput() &&
      variableGroup_.text != shownVariable_->getGroup())
    on_VarGroupReturnPressed();
  // Leaving the current cell hands an open editor's text to the model.
  if (variableForm_.tableViewCategories->currentIndex().isValid())
    variableForm_.tableViewCategories->setCurrentIndex(QModelIndex());
}
