/*
 * Shows one entity in a two-tab form and lets four of its fields be edited through a working copy.
 * The edit slots write to the copy alone; OK, or saving from Cancel's question, checks the copy's
 * alias against the dictionary, copies the fields back and emits entityChanged. Any other way of
 * closing leaves the entity as it was. The dialog also moves itself back when it crosses the main
 * window's edges and refits the pointer file path when its label is resized.
 */
#include "entity_properties_frm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>

#include "dictionary_util.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "help_tool_bar.h"
#include "names/validate.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "tvp_entity.h"
#include "util_strings.h"

// Tests the four edges in turn; where two corrections touch the same coordinate, the later one
// wins. Left and right are corrected by steps of 10 pixels, top and bottom in one jump. With a
// main window at (0, 0) of 1000 x 800 and a dialog of 355 x 409, a move to (700, 100) gives 1055
// >= 1000 and returns (690, 100).
std::optional<QPoint> positionInside(const QPoint& moved, const QRect& mainWindow, const QSize& dialog) {
  QPoint target = moved;
  bool corrected = false;
  if (moved.x() + dialog.width() >= mainWindow.x() + mainWindow.width()) {
    target.setX(moved.x() - 10);
    corrected = true;
  }
  // The dialog may hang up to 29 pixels below the main window before it is pulled up. With the
  // bottom at 800 and a height of 409, y = 420 may stay, while y = 421 reaches 830 and becomes
  // 381.
  if (moved.y() + dialog.height() >= mainWindow.y() + mainWindow.height() + 30) {
    target.setY(mainWindow.y() + mainWindow.height() - dialog.height() - 10);
    corrected = true;
  }
  // Touching the left edge already counts: x = 0 against a main window at 0 becomes 10.
  if (mainWindow.x() >= moved.x()) {
    target.setX(moved.x() + 10);
    corrected = true;
  }
  if (mainWindow.y() >= moved.y()) {
    target.setY(mainWindow.y());
    corrected = true;
  }
  if (!corrected) return std::nullopt;
  return target;
}

EntityPropertiesFrm::EntityPropertiesFrm(QWidget* mainWindow, TVpEntity* entity, TVpEntity* root)
    : QDialog(mainWindow), mainWindow_(mainWindow), entity_(entity), root_(root), copy_(std::make_unique<TVpEntity>()) {
  buildForm();
  copyEntity(entity_, copy_.get());
  setWindowTitle(tr("Properties of ") + entity_->getName());
  // Loaded from the entity and not from the copy, because copyEntity leaves the copy's own path,
  // total count and virtual flag in place.
  loadEntity(entity_);
  // Connected after the fields are filled, so that the first loading does not run the edit slots.
  connect(leLabel_, &QLineEdit::textChanged, this, &EntityPropertiesFrm::on_LabelTextChanged);
  connect(leAlias_, &QLineEdit::textChanged, this, &EntityPropertiesFrm::on_AliasTextChanged);
  connect(leTag_, &QLineEdit::textChanged, this, &EntityPropertiesFrm::on_TagTextChanged);
  connect(teDocumentation_, &QTextEdit::textChanged, this, &EntityPropertiesFrm::on_DocumentationTextChanged);
}

// Defined here, where TVpEntity is complete; the header only declares it, and the unique_ptr needs
// the full type to delete the copy.
EntityPropertiesFrm::~EntityPropertiesFrm() = default;

void EntityPropertiesFrm::buildForm() {
  setObjectName("EntityPropertiesFrm");
  resize(355, 409);
  setMinimumSize(352, 409);
  auto* grid = new QGridLayout(this);
  auto* tabs = new QTabWidget(this);
  grid->addWidget(tabs, 0, 0);

  auto* general = new QWidget();
  auto* generalGrid = new QGridLayout(general);
  generalGrid->addWidget(new QLabel(tr("Label")), 0, 0);
  leLabel_ = new QLineEdit();
  generalGrid->addWidget(leLabel_, 0, 1);

  auto* codeBox = new QGroupBox();
  auto* codeGrid = new QGridLayout(codeBox);
  cbxCodeVar_ = new QComboBox();
  cbxCodeVar_->setEnabled(false);
  lbGeoCodeValue_ = new QLabel("000000");
  cbSelectable_ = new QCheckBox(tr("Is Selectable"));
  cbSelectable_->setEnabled(false);
  codeGrid->addWidget(new QLabel(tr("Code Variable")), 0, 0);
  codeGrid->addWidget(cbxCodeVar_, 0, 1);
  codeGrid->addWidget(new QLabel(tr("Geo Code Size")), 1, 0);
  codeGrid->addWidget(lbGeoCodeValue_, 1, 1);
  codeGrid->addWidget(cbSelectable_, 2, 0, 1, 2);
  generalGrid->addWidget(codeBox, 1, 0, 1, 2);

  auto* variablesBox = new QGroupBox();
  auto* variablesGrid = new QGridLayout(variablesBox);
  cbxLabelVar_ = new QComboBox();
  cbxLabelVar_->setEnabled(false);
  cbxWeightVar_ = new QComboBox();
  cbxWeightVar_->setEnabled(false);
  variablesGrid->addWidget(new QLabel(tr("Label Variable")), 0, 0);
  variablesGrid->addWidget(cbxLabelVar_, 0, 1);
  variablesGrid->addWidget(new QLabel(tr("Weight Variable")), 1, 0);
  variablesGrid->addWidget(cbxWeightVar_, 1, 1);
  generalGrid->addWidget(variablesBox, 4, 0, 1, 2);

  auto* countBox = new QGroupBox();
  auto* countGrid = new QGridLayout(countBox);
  lbTotalValue_ = new QLabel("00000000");
  cbVirtual_ = new QCheckBox(tr("Is Virtual"));
  cbVirtual_->setEnabled(false);
  countGrid->addWidget(new QLabel(tr("Total Count")), 0, 0);
  countGrid->addWidget(lbTotalValue_, 0, 1);
  countGrid->addWidget(cbVirtual_, 1, 0, 1, 2);
  generalGrid->addWidget(countBox, 7, 0, 1, 2);

  auto* rule = new QGroupBox();
  rule->setMaximumHeight(5);
  generalGrid->addWidget(rule, 9, 0, 1, 2);
  lbPointerValue_ = new QLabel();
  lbPointerValue_->setMargin(0);
  // The path is shortened to the room the label gets; its length never widens the dialog.
  lbPointerValue_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The label's width comes from the layout, so its own resize events are watched and not the
  // dialog's.
  lbPointerValue_->installEventFilter(this);
  generalGrid->addWidget(new QLabel(tr("Pointer File")), 10, 0);
  generalGrid->addWidget(lbPointerValue_, 10, 1);
  cbOnDisk_ = new QCheckBox(tr("Found on Disk"));
  cbOnDisk_->setEnabled(false);
  generalGrid->addWidget(cbOnDisk_, 11, 0, 1, 2);
  generalGrid->setRowStretch(12, 1);
  tabs->addTab(general, tr("General"));

  auto* documentation = new QWidget();
  auto* documentationGrid = new QGridLayout(documentation);
  leAlias_ = new QLineEdit();
  // The whole text must match: a letter, then letters, digits or underscores. The box may still be
  // left empty, which aliasAccepted takes as valid.
  leAlias_->setValidator(new QRegExpValidator(QRegExp("^[a-zA-Z][a-zA-Z0-9_]*"), leAlias_));
  leTag_ = new QLineEdit();
  leTag_->setValidator(new QRegExpValidator(QRegExp("^[0-9]*$"), leTag_));
  cbSensitive_ = new QCheckBox(tr("SensitiveEntity"));
  cbSensitive_->setEnabled(false);
  teDocumentation_ = new QTextEdit();
  documentationGrid->addWidget(new QLabel(tr("Alias")), 0, 0);
  documentationGrid->addWidget(leAlias_, 0, 1);
  documentationGrid->addWidget(new QLabel(tr("Tag")), 1, 0);
  documentationGrid->addWidget(leTag_, 1, 1);
  documentationGrid->addWidget(cbSensitive_, 2, 0, 1, 2);
  documentationGrid->addWidget(teDocumentation_, 3, 0, 1, 2);
  tabs->addTab(documentation, tr("Documentation"));
  tabs->setCurrentIndex(0);

  auto* buttons = new QSplitter(Qt::Horizontal);
  for (auto [name, text] : {std::pair{"bOK", tr("OK")}, {"bCancel", tr("Cancel")}, {"bHelp", tr("Help")}}) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    buttons->addWidget(button);
  }
  grid->addWidget(buttons, 1, 0);
  // Connects slots named on_<object name>_<signal>, such as on_bOK_clicked to the button bOK. The
  // buttons must therefore have their names and sit under the dialog by now, and renaming a button
  // or its slot breaks the link without a compile error.
  QMetaObject::connectSlotsByName(this);
  // Never smaller than every control needs.
  setMinimumSize(minimumSize().expandedTo(grid->minimumSize()));
  resize(size().expandedTo(minimumSize()));
}

void EntityPropertiesFrm::loadEntity(TVpEntity* entity) {
  leLabel_->setText(entity->getLabel());
  // The disabled combo boxes serve as displays: the first item added to an empty box becomes the
  // current one.
  cbxCodeVar_->addItem(entity->getRefCode());
  const QList<TVpVariable*>& variables = *entity->getVariables();
  // The size is that of the first variable in the entity's list, not of one looked up by the code
  // variable's name; an entity that is not selectable or has no variables shows nothing.
  lbGeoCodeValue_->setText(entity->getSelectable() && !variables.isEmpty() ? QString::number(variables.first()->getSize())
                                                                           : QString());
  cbSelectable_->setChecked(entity->getSelectable());
  cbxLabelVar_->addItem(entity->getRefLabel());
  cbxWeightVar_->addItem(entity->getWeightVariable());
  lbTotalValue_->setText(QString::number(entity->getTotalCount()));
  cbVirtual_->setChecked(entity->getIsVirtual());
  pointerPath_ = UtilFile::getDataBaseEntityFilePath(entity->getPath());
  // Needs pointerPath_ set just before. The label may not have its final width yet; the resize
  // event that brings it fits the path again.
  fitPointerPath();
  lbPointerValue_->setToolTip(pointerPath_);
  cbOnDisk_->setChecked(UtilFile::fileExists(pointerPath_));
  leAlias_->setText(entity->getAlias());
  // Padded to four digits, so 42 shows as 0042; a longer tag is shown whole.
  leTag_->setText(QString::number(entity->getTag()).rightJustified(4, '0'));
  cbSensitive_->setChecked(entity->getSensitive());
  teDocumentation_->setPlainText(entity->getDocumentation());
}

// Assigns the whole record and then puts back the five fields that the target keeps. It serves
// both directions, from entity to copy and back in store(), so any further field that an edit must
// not overwrite has to be saved before the assignment and restored after it.
void EntityPropertiesFrm::copyEntity(TVpEntity* source, TVpEntity* target) {
  const QString parent = target->getParent();
  const QString fileName = target->getFileName();
  const int totalCount = target->getTotalCount();
  const bool isVirtual = target->getIsVirtual();
  const QString path = target->getPath();
  *target = *source;
  target->setParent(parent);
  target->setFileName(fileName);
  target->setTotalCount(totalCount);
  target->setIsVirtual(isVirtual);
  target->setPath(path);
}

// Since the flag sticks, a user who stays in the dialog after Cancel's question is asked again at
// the next Cancel, even when the edits were undone in between.
bool EntityPropertiesFrm::isEntityModified() {
  const TVpEntity& a = *entity_;
  const TVpEntity& b = *copy_;
  if (a.getName() != b.getName() || a.getAlias() != b.getAlias() || a.getLabel() != b.getLabel() ||
      a.getSelectable() != b.getSelectable() || a.getRefCode() != b.getRefCode() || a.getRefLabel() != b.getRefLabel() ||
      a.getTag() != b.getTag() || a.getLevel() != b.getLevel() || a.getDocumentation() != b.getDocumentation() ||
      a.getWeightVariable() != b.getWeightVariable() || a.getSensitive() != b.getSensitive())
    modified_ = true;
  return modified_;
}

// An empty or unchanged alias passes without any check. Any other must be a valid name, at most 50
// characters long without outer spaces, and free of conflicts with the groups, names and aliases
// of the dictionary under root_.
bool EntityPropertiesFrm::aliasAccepted() {
  const QString text = copy_->getAlias();
  if (text.isEmpty() || text == entity_->getAlias()) return true;
  Validate validate;
  if (!validate.validateName(text)) return false;
  DictionaryUtil util;
  QList<TVpVariable*> variables;
  QList<TVpEntity*> entities;
  util.getNamesVariablesDictionary(root_, &variables);
  util.getStructEntitiesDictionary(root_, &entities);
  // The entity itself may keep or retype its own names.
  entities.removeAll(entity_);
  // Compared without regard to case or outer spaces. An entity named PERSON may take the alias
  // "person": checks 3 and 5 are then skipped, so not even a variable of that name counts as a
  // conflict. Groups and aliases are still checked.
  const bool ownName = text.toUpper().trimmed() == entity_->getName().toUpper().trimmed();
  int code = 0;
  QString owner;
  // A later find overwrites an earlier one, so only the conflict with the highest number is shown.
  // An alias of 60 characters that is also a variable's alias reports 6 and not 1.
  auto take = [&](int kind, const NameCheckResult& found) {
    if (!found.found) return;
    code = kind;
    owner = found.owner;
  };
  if (text.trimmed().size() > 50) code = 1;
  take(2, validate.checkDuplicateNameAll(variables, text, Validate::Group));
  if (!ownName) take(3, validate.checkDuplicateName(entities, text, Validate::Name));
  take(4, validate.checkDuplicateName(entities, text, Validate::Alias));
  if (!ownName) take(5, validate.checkDuplicateNameAll(variables, text, Validate::Name));
  take(6, validate.checkDuplicateNameAll(variables, text, Validate::Alias));
  if (code == 0) return true;
  validate.showNameConflictMessage(code, owner);
  return false;
}

// The fields are copied back before the signal goes out, so that receivers read the new values
// from the entity.
void EntityPropertiesFrm::store() {
  copyEntity(copy_.get(), entity_);
  emit entityChanged(entity_);
}

void EntityPropertiesFrm::on_bOK_clicked() {
  // A refused alias keeps the dialog open with the edits intact.
  if (!aliasAccepted()) return;
  store();
  close();
}

void EntityPropertiesFrm::on_bCancel_clicked() {
  if (!isEntityModified()) {
    close();
    return;
  }
  const int answer =
      UtilForms::displayYesNoCancelMessageBox(this, tr("Confirm"), tr("Entity definition has been modified. Save changes?"));
  // Answer 0 stores and closes, 2 returns to the dialog, and any other closes without storing. A
  // refused alias also returns to the dialog, even though saving was chosen.
  if (answer == 0) {
    if (!aliasAccepted()) return;
    store();
  }
  if (answer != 2) close();
}

void EntityPropertiesFrm::on_bHelp_clicked() {
  // The program's guide, as the Help page and the property panels open it.
  HelpToolBar::openHelp();
}

void EntityPropertiesFrm::on_LabelTextChanged(QString text) { copy_->setLabel(text); }

void EntityPropertiesFrm::on_AliasTextChanged(QString text) { copy_->setAlias(text); }

// An empty or overflowing text does not convert and leaves the last readable tag in the copy.
// Leading zeros do no harm in base 10: "0042" gives 42.
void EntityPropertiesFrm::on_TagTextChanged(QString text) {
  bool ok = false;
  const int tag = text.toInt(&ok, 10);
  if (ok) copy_->setTag(tag);
}

void EntityPropertiesFrm::on_DocumentationTextChanged() { copy_->setDocumentation(teDocumentation_->toPlainText()); }

void EntityPropertiesFrm::fitPointerPath() {
  lbPointerValue_->setText(UtilStrings::getBetterPathString(pointerPath_, lbPointerValue_->width(), 10));
}

// The event still goes on to the label. Setting the text here does not start a chain of resizes,
// because the label's horizontal size policy ignores the text's length.
bool EntityPropertiesFrm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbPointerValue_ && event->type() == QEvent::Resize) fitPointerPath();
  return QDialog::eventFilter(watched, event);
}

void EntityPropertiesFrm::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (mainWindow_ == nullptr) return;
  // move() brings another move event, so the new position is tested again; this is how the
  // 10-pixel steps add up until positionInside returns nothing.
  if (const auto target = positionInside(event->pos(), mainWindow_->geometry(), size())) move(*target);
}
