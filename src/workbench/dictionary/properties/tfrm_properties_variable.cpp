// The variable dock of the property panel.
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>

#include <optional>

#include "dictionary_util.h"
#include "files/util_file.h"
#include "name_checks.h"
#include "tfrm_project.h"
#include "tfrm_properties.h"
#include "tvp_entity.h"
#include "tvp_variable.h"
#include "util_strings.h"

// Swaps in a fresh working copy and drops both pending names before anything is loaded: loading
// reads the copy through showCategories, and a name typed for the previous variable must not be
// taken for this one. The first call builds the dock around the panel, later calls refill the same
// widgets. The variable must not be null, and it must outlive its time in the dock because only
// its pointer is kept.
void TfrmProperties::showVariableProperties(TVpVariable* variable) {
  shownVariable_ = variable;
  variableCopy_ = std::make_unique<TVpVariable>(*variable);
  variableAlias_ = PendingName();
  variableGroup_ = PendingName();
  if (variableDock_) {
    // loadVariableProperties appends the type with addItem, so without this the box would go on
    // showing the type of the earlier variable.
    variableForm_.cbType->clear();
    // Filling the fields emits textChanged. With the slots still connected, merely showing a
    // variable would write to its record and set the modified flag.
    setVariableSignals(false);
    loadVariableProperties(variable);
    setVariableSignals(true);
    variableDock_->show();
  } else {
    variableDock_ = new QDockWidget(variableDockTitle_);
    variableDock_->setObjectName(variableDockName_);
    variableDock_->setWindowTitle(variableDockTitle_);
    // variableDock_ has to be assigned by now, since buildVariablePanel loads the variable and
    // that sets the title of the dock.
    variableDock_->setWidget(buildVariablePanel());
    addLeftDock(variableDock_);
  }
  if (entityDock_) entityDock_->close();
}

QWidget* TfrmProperties::buildVariablePanel() {
  WdVariableProperties& f = variableForm_;
  f.setupUi(this);
  variablePanelBuilt_ = true;
  f.btnAdd->setToolTip(tr("Add a new row in the category table"));
  f.btnCopy->setToolTip(tr("Copy the category table of the variable"));
  f.btnPaste->setToolTip(tr("Paste the category table copied from another variable into the current one."));
  f.btnRemove->setToolTip(tr("Remove the active row form the category table"));
  f.btnClear->setToolTip(tr("Clear all information in the category table"));
  // A letter comes first, then letters, digits or underscores: AGE_2 can be typed, 2AGE cannot. An
  // empty field is only an intermediate state for the validator, so QLineEdit emits no
  // returnPressed for it.
  const QRegExp name("^[a-zA-Z][a-zA-Z0-9_]*");
  f.leVarAlias->setValidator(new QRegExpValidator(name, f.leVarAlias));
  f.leVarGroup->setValidator(new QRegExpValidator(name, f.leVarGroup));
  f.leVarTag->setValidator(new QRegExpValidator(QRegExp("^[0-9]*$"), f.leVarTag));
  // Loaded before the slots are connected, so the first fill triggers none of them.
  loadVariableProperties(shownVariable_);
  setVariableSignals(true);
  setVariableNameSignals(f.leVarAlias, true);
  setVariableNameSignals(f.leVarGroup, true);
  connect(f.btnAdd, &QPushButton::clicked, this, &TfrmProperties::on_VarBtnAddClicked);
  connect(f.btnCopy, &QPushButton::clicked, this, &TfrmProperties::on_VarBtnCopyClicked);
  connect(f.btnPaste, &QPushButton::clicked, this, &TfrmProperties::on_VarBtnPasteClicked);
  connect(f.btnRemove, &QPushButton::clicked, this, &TfrmProperties::on_VarBtnRemoveClicked);
  connect(f.btnClear, &QPushButton::clicked, this, &TfrmProperties::on_VarBtnClearClicked);
  return this;
}

// Both branches must name the same pairs. One missing from the disconnect branch would be
// connected once more at each show, and its slot would run several times per keystroke.
// returnPressed is left out because setText does not emit it.
void TfrmProperties::setVariableSignals(bool connected) {
  const WdVariableProperties& f = variableForm_;
  if (connected) {
    connect(f.leVarLabel, &QLineEdit::textChanged, this, &TfrmProperties::on_VarLabelTextChanged);
    connect(f.leVarAlias, &QLineEdit::textChanged, this, &TfrmProperties::on_VarAliasTextChanged);
    connect(f.leVarGroup, &QLineEdit::textChanged, this, &TfrmProperties::on_VarGroupTextChanged);
    connect(f.leVarTag, &QLineEdit::textChanged, this, &TfrmProperties::on_VarTagTextChanged);
    connect(f.teVarDocumentation, &QTextEdit::textChanged, this, &TfrmProperties::on_VarDocumentationTextChanged);
  } else {
    disconnect(f.leVarLabel, &QLineEdit::textChanged, this, &TfrmProperties::on_VarLabelTextChanged);
    disconnect(f.leVarAlias, &QLineEdit::textChanged, this, &TfrmProperties::on_VarAliasTextChanged);
    disconnect(f.leVarGroup, &QLineEdit::textChanged, this, &TfrmProperties::on_VarGroupTextChanged);
    disconnect(f.leVarTag, &QLineEdit::textChanged, this, &TfrmProperties::on_VarTagTextChanged);
    disconnect(f.teVarDocumentation, &QTextEdit::textChanged, this, &TfrmProperties::on_VarDocumentationTextChanged);
  }
}

// Any field other than leVarAlias is treated as the group field. commitVariableName switches the
// signals off and on through this method while it puts an old name back.
void TfrmProperties::setVariableNameSignals(QLineEdit* field, bool connected) {
  const bool alias = field == variableForm_.leVarAlias;
  auto changed = alias ? &TfrmProperties::on_VarAliasTextChanged : &TfrmProperties::on_VarGroupTextChanged;
  auto returned = alias ? &TfrmProperties::on_VarAliasReturnPressed : &TfrmProperties::on_VarGroupReturnPressed;
  if (connected) {
    // setVariableSignals has already connected textChanged when the panel is built; the unique
    // connection keeps the name check from running twice per keystroke.
    connect(field, &QLineEdit::textChanged, this, changed, Qt::UniqueConnection);
    connect(field, &QLineEdit::returnPressed, this, returned, Qt::UniqueConnection);
  } else {
    disconnect(field, &QLineEdit::textChanged, this, changed);
    disconnect(field, &QLineEdit::returnPressed, this, returned);
  }
}

namespace {

// The smallest and largest category codes that read as whole numbers; nothing when none does.
std::optional<std::pair<int, int>> codeRange(const TVpVariable* variable) {
  std::optional<std::pair<int, int>> range;
  for (const ValueLabelElement* category : *variable->getValueLabelElementList()) {
    bool ok = false;
    const int code = category->getCode().toInt(&ok, 10);
    if (!ok) continue;
    // The first numeric code seeds both ends, so no artificial 0 enters the range: the codes 4, x
    // and 9 give 4 to 9.
    if (!range) range = std::pair{code, code};
    range->first = std::min(range->first, code);
    range->second = std::max(range->second, code);
  }
  return range;
}

}  // namespace

// Needs the dock for the title and variableCopy_ for the category buttons, and expects the text
// slots to be disconnected. A variable P01 with the alias SEX gets the title P01-SEX.
void TfrmProperties::loadVariableProperties(TVpVariable* variable) {
  const WdVariableProperties& f = variableForm_;
  const QString& fullName = variable->getFullName();
  variableDock_->setWindowTitle(variable->getAlias().isEmpty() ? fullName : fullName + "-" + variable->getAlias());
  f.leVarLabel->setText(variable->getLabel());
  showCategories(variable);
  f.cbType->addItem(variable->getType());
  // The boxes show the record's own codes: loading never writes the record.
  f.sbNotApp->setValue(variable->getNotappl());
  f.sbMissing->setValue(variable->getMissing());
  const auto range = codeRange(variable);
  // Without a numeric code both boxes show 0, just as for a single category coded 0.
  f.spinBoxMin->setValue(range ? range->first : 0);
  f.spinBoxMax->setValue(range ? range->second : 0);
  const QString path = updateVariableFileLabel(variable);
  // Tests the full path that the helper returns, because the label itself may hold a shortened
  // one.
  f.cbDataFile->setChecked(UtilFile::fileExists(path));
  f.leVarAlias->setText(variable->getAlias());
  f.leVarGroup->setText(variable->getGroup());
  f.leVarTag->setText(QString::number(variable->getTag()));
  f.teVarDocumentation->setPlainText(UtilStrings::unescapeNewlinesAndTabs(variable->getDocumentation()));
  f.cbSensitive->hide();
  f.cbHidden->hide();
}

// The text is fitted to the dock width, so it has to be made again when the width changes; the
// tooltip keeps the whole path.
QString TfrmProperties::updateVariableFileLabel(const TVpVariable* variable) {
  const QString path = DictionaryUtil::variableDataFile(*variable);
  variableForm_.lbFileValue->setText(UtilStrings::getBetterPathString(path, dictionaryDockWidth(), 10));
  variableForm_.lbFileValue->setToolTip(path);
  return path;
}

void TfrmProperties::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize can arrive before any variable was shown, when neither the label nor the copy exists.
  if (variableDock_ && variableCopy_) updateVariableFileLabel(variableCopy_.get());
}

// The copy takes the text first and the shown record then gets what the copy returns, so the two
// stay equal. The tag and documentation slots work the same way.
void TfrmProperties::on_VarLabelTextChanged(QString text) {
  variableCopy_->setLabel(text);
  shownVariable_->setLabel(variableCopy_->getLabel());
  markModified();
}

void TfrmProperties::on_VarTagTextChanged(QString text) {
  bool ok = false;
  const int tag = text.toInt(&ok, 10);
  // An emptied field or a number too large for int changes nothing: the record keeps the last tag
  // that could be read.
  if (!ok) return;
  variableCopy_->setTag(tag);
  shownVariable_->setTag(variableCopy_->getTag());
  markModified();
}

void TfrmProperties::on_VarDocumentationTextChanged() {
  variableCopy_->setDocumentation(variableForm_.teVarDocumentation->toPlainText());
  shownVariable_->setDocumentation(variableCopy_->getDocumentation());
  markModified();
}

namespace {

// Clears the old verdict first, so it never outlives the text it was made for. Afterwards the
// state is one of three: valid with the text stored, refused by validateName with only the reset
// result, or in conflict with the code and owner kept for the message that Return shows.
void checkTyped(Validate& validate, TVpVariable* variable, const QString& text, VariableNameKind kind,
                QString& pending, bool& valid, NameCheckResult& result) {
  valid = false;
  result = NameCheckResult();
  if (validate.validateName(text)) {
    result = checkVariableName(TfrmProject::rootEntity(), variable, text, kind);
    if (result.code == 0) {
      pending = text;
      valid = true;
      return;
    }
  }
  pending.clear();
}

}  // namespace

// Only the pending name changes here; the record keeps its alias until commitVariableName runs.
void TfrmProperties::on_VarAliasTextChanged(QString text) {
  checkTyped(validate_, variableCopy_.get(), text, VariableNameKind::Alias, variableAlias_.text, variableAlias_.valid,
             variableAlias_.result);
}

void TfrmProperties::on_VarGroupTextChanged(QString text) {
  checkTyped(validate_, variableCopy_.get(), text, VariableNameKind::Group, variableGroup_.text, variableGroup_.valid,
             variableGroup_.result);
}

void TfrmProperties::on_VarAliasReturnPressed() { commitVariableName(variableForm_.leVarAlias, variableAlias_, true); }

void TfrmProperties::on_VarGroupReturnPressed() { commitVariableName(variableForm_.leVarGroup, variableGroup_, false); }

// Takes a valid pending name into the copy and the shown record, or else puts the record's name
// back into the field. If the alias is AGE and the typed SEX is in conflict, Return shows the
// message and restores AGE.
void TfrmProperties::commitVariableName(QLineEdit* field, PendingName& pending, bool alias) {
  const QString current = alias ? shownVariable_->getAlias() : shownVariable_->getGroup();
  if (pending.valid) {
    if (alias) {
      variableCopy_->setAlias(pending.text);
      shownVariable_->setAlias(variableCopy_->getAlias());
    } else {
      variableCopy_->setGroup(pending.text);
      shownVariable_->setGroup(variableCopy_->getGroup());
    }
    markModified();
    return;
  }
  // Nothing typed since the variable was shown: there is nothing to take or refuse.
  if (pending.result.code == 0 && field->text() == current) return;
  // With the signals off, setText below does not run the name check on the restored text, and
  // Return cannot start a second commit while the message is shown.
  setVariableNameSignals(field, false);
  // A text that validateName refused was reported while it was typed.
  if (pending.result.code != 0) validate_.showNameConflictMessage(pending.result.code, pending.result.owner);
  // Reset only after the message has read the code and owner, so that the conflict is not reported
  // again at the next Return.
  pending.result = NameCheckResult();
  field->setText(current);
  setVariableNameSignals(field, true);
}
