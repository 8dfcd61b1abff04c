/*
 * Runs a form that maps value ranges of a source variable to codes, with an optional ELSE value,
 * and writes them as command text. An existing command fills the source field, the ELSE field and
 * one table row per group; a blank row for new input follows. Edits keep a blank row at hand,
 * while drops and Enter test the source variable early. checkRecode() is the full test and should
 * succeed before recodeRangesText() is used, which drops incomplete rows silently. The central
 * form holds the type of the new variable and the entities the source is judged against.
 */
#include "recode_tab.h"

#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "define_central_widget.h"
#include "define_clause_readers.h"
#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "source_variable.h"

namespace {

// Column indexes of the table. checkRecode() loops from kFrom to kCode, so they have to stay
// consecutive and in step with the header labels.
constexpr int kFrom = 0;
constexpr int kTo = 1;
constexpr int kCode = 2;

// The tool tips passed here are empty; retranslate() fills them in for the language in use.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& toolTip, const QString& icon) {
  auto* button = new QPushButton(QIcon(":/icons/res/icons/" + icon), QString(), parent);
  button->setObjectName(name);
  button->setToolTip(toolTip);
  return button;
}

// The table owns the item after setItem(), so a new one is made for every cell.
QTableWidgetItem* recodeItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// A signed whole or decimal number, as the recode limits take it.
bool isLimit(const QString& text) {
  // "12", "12.", ".5" and "-1.5E3" pass; "+5", "1,5" and a lone "-" do not. LOWEST and HIGHEST are
  // tested apart, since each is valid on one side only.
  static const QRegularExpression number(QStringLiteral("^-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][-+]?[0-9]+)?$"));
  return number.match(text).hasMatch();
}

}  // namespace

// Blanks around the text and its case do not matter, so " true " passes. "-1", "1.5" and an empty
// text do not.
bool isRecodeCode(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  const QString upper = text.trimmed().toUpper();
  return digits.match(upper).hasMatch() || upper == "TRUE" || upper == "FALSE";
}

// The connections are made before the command is loaded, so that setting the source text already
// fills entityPart_ and variablePart_ through the change slot.
RecodeTab::RecodeTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central)
    : QWidget(central), central_(central), root_(root) {
  setObjectName("functionTab");
  resize(433, 300);
  setWindowTitle(tr("Form"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout();
  lbRecode_ = new QLabel(this);
  lbRecode_->setObjectName("lbRecode");
  leRecodeVariable_ = new QLineEdit(this);
  leRecodeVariable_->setObjectName("leRecodeVariable");
  top->addWidget(lbRecode_);
  top->addWidget(leRecodeVariable_, 1);
  layout->addLayout(top);
  auto* buttons = new QHBoxLayout();
  btnRemove_ = makeButton(this, "btnRemove", QString(), "48px-Expression-eraser.png");
  btnClear_ = makeButton(this, "btnClear", QString(), "48px-Close.png");
  btnLowest_ = makeButton(this, "btnLowest", QString(), "48px-Lowest.png");
  btnHighest_ = makeButton(this, "btnHighest", QString(), "48px-Highest.png");
  btnElse_ = new QPushButton(this);
  btnElse_->setObjectName("btnElse");
  leElse_ = new QLineEdit(this);
  leElse_->setObjectName("leElse");
  // A disabled ELSE field means that there is no ELSE clause. The button toggles this state, and
  // both the check and the text output read it.
  leElse_->setEnabled(false);
  for (QWidget* widget : {static_cast<QWidget*>(btnRemove_), static_cast<QWidget*>(btnClear_),
                          static_cast<QWidget*>(btnLowest_), static_cast<QWidget*>(btnHighest_)})
    buttons->addWidget(widget);
  buttons->addStretch();
  buttons->addWidget(btnElse_);
  buttons->addWidget(leElse_);
  layout->addLayout(buttons);
  twTable_ = new QTableWidget(0, 3, this);
  twTable_->setObjectName("twTable");
  twTable_->horizontalHeader()->setDefaultSectionSize(130);
  twTable_->verticalHeader()->hide();
  twTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  twTable_->verticalHeader()->setDefaultSectionSize(9);
  twTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  twTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  layout->addWidget(twTable_, 1);
  // Needs every widget above, as it writes the labels and tips into them.
  retranslate();
  setEnabled(false);

  for (QWidget* watched :
       {static_cast<QWidget*>(leRecodeVariable_), static_cast<QWidget*>(btnLowest_), static_cast<QWidget*>(btnHighest_),
        static_cast<QWidget*>(btnElse_), static_cast<QWidget*>(leElse_)})
    watched->installEventFilter(this);
  entityNames_ = DictionaryUtil().getNamesEngineEntities(root, {});
  connect(btnRemove_, &QPushButton::clicked, this, &RecodeTab::on_btnRemove_clicked);
  connect(btnClear_, &QPushButton::clicked, this, &RecodeTab::on_btnClear_clicked);
  connect(btnLowest_, &QPushButton::clicked, this, &RecodeTab::on_btnLowest_clicked);
  connect(btnHighest_, &QPushButton::clicked, this, &RecodeTab::on_btnHighest_clicked);
  connect(btnElse_, &QPushButton::clicked, this, &RecodeTab::on_btnElse_clicked);
  connect(twTable_, &QTableWidget::cellChanged, this, &RecodeTab::on_twTable_cellChanged);
  connect(twTable_, &QTableWidget::clicked, this, &RecodeTab::on_twTable_clicked);
  connect(twTable_, &QTableWidget::doubleClicked, this, &RecodeTab::on_twTable_clicked);
  connect(twTable_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int column) { currentCell_ = twTable_->model()->index(row, column); });
  connect(leRecodeVariable_, &QLineEdit::returnPressed, this, &RecodeTab::on_leRecodeVariable_returnPressed);
  connect(leRecodeVariable_, &QLineEdit::textChanged, this, &RecodeTab::on_leRecodeVariable_textChanged);

  int row = 0;
  if (!commandText.isEmpty()) {
    loadFromCommand(commandText);
    // The blank row comes after the loaded ones and becomes the current row: three loaded groups
    // hold rows 0 to 2, and row becomes 3.
    row = addRow(QString(), QString(), QString());
    // The first row's code decides the type of the new variable: TRUE or FALSE selects index 3,
    // anything else, also a command without groups, index 0. checkRecode() accepts just these two.
    const QString code = cellText(0, kCode).trimmed();
    if (central_ != nullptr) central_->setTypeIndex(code == "TRUE" || code == "FALSE" ? 3 : 0);
  } else {
    addRow(QString(), QString(), QString());
  }
  twTable_->selectRow(row);
  twTable_->setCurrentCell(row, kFrom);
  currentCell_ = twTable_->model()->index(row, kFrom);
  // Without a central form, or before it has a current entity, the tab stays disabled; choosing an
  // entity later enables it through on_selectedTargetEntity().
  if (central_ != nullptr) {
    if (!central_->currentEntity().isEmpty()) {
      refreshEntities();
      setEnabled(true);
    }
    connect(central_, &DefineCentralWidget::selectedEntity, this, &RecodeTab::on_selectedTargetEntity);
  }
}

QString RecodeTab::sourceVariable() const { return leRecodeVariable_->text(); }

// A missing item reads as empty text, which lets callers loop over rows and columns without null
// tests.
QString RecodeTab::cellText(int row, int column) const {
  const QTableWidgetItem* item = twTable_->item(row, column);
  return item != nullptr ? item->text() : QString();
}

int RecodeTab::addRow(const QString& from, const QString& to, const QString& code) {
  // Loading a group fills From first. If the signal got through, on_twTable_cellChanged() would
  // see every From filled and append a blank row before the next group is added.
  const QSignalBlocker quiet(twTable_);
  const int row = twTable_->rowCount();
  twTable_->insertRow(row);
  twTable_->setItem(row, kFrom, recodeItem(from));
  twTable_->setItem(row, kTo, recodeItem(to));
  twTable_->setItem(row, kCode, recodeItem(code));
  return row;
}

// A blank row is appended when every row has a From value. To and Code are not looked at, so the
// new row can appear while the last one is still incomplete.
void RecodeTab::on_twTable_cellChanged(int row, int column) {
  if (cellText(row, column).isEmpty()) return;
  for (int at = 0; at < twTable_->rowCount(); ++at)
    if (cellText(at, kFrom).isEmpty()) return;
  addRow(QString(), QString(), QString());
}

void RecodeTab::on_btnRemove_clicked() {
  const QList<QTableWidgetSelectionRange> ranges = twTable_->selectedRanges();
  if (ranges.isEmpty()) return;
  // Single selection of whole rows means that one range covers the selected row. The table is
  // never left without a row.
  twTable_->removeRow(ranges.first().topRow());
  if (twTable_->rowCount() == 0) addRow(QString(), QString(), QString());
}

// Only the table is reset; the source variable and the ELSE value stay as they are.
void RecodeTab::on_btnClear_clicked() {
  twTable_->setRowCount(0);
  addRow(QString(), QString(), QString());
  twTable_->selectRow(0);
  twTable_->setCurrentCell(0, kFrom);
  currentCell_ = twTable_->model()->index(0, kFrom);
}

void RecodeTab::setCell(int row, int column, const QString& text) {
  // currentCell_ is a plain model index that is not updated when rows go away, so its row may lie
  // outside the table, and an invalid index has row -1. Both are ignored.
  if (row < 0 || row >= twTable_->rowCount()) return;
  twTable_->setItem(row, column, recodeItem(text));
}

void RecodeTab::on_btnLowest_clicked() { setCell(currentCell_.row(), kFrom, "LOWEST"); }
void RecodeTab::on_btnHighest_clicked() { setCell(currentCell_.row(), kTo, "HIGHEST"); }
// isEnabledTo(this) asks for the field's own state. isEnabled() would answer false whenever the
// whole tab is disabled, as it is while a command is being loaded, and the toggle would then work
// in one direction only. The text survives switching off.
void RecodeTab::on_btnElse_clicked() { leElse_->setEnabled(!leElse_->isEnabledTo(this)); }
void RecodeTab::on_twTable_clicked(const QModelIndex& index) { currentCell_ = index; }

void RecodeTab::on_leRecodeVariable_textChanged(const QString& text) {
  // refuseDrop() has already stored both parts of a dropped name; the change that the drop causes
  // only resets the flag.
  if (dropPending_) {
    dropPending_ = false;
    return;
  }
  if (text.isEmpty()) return;
  // The first dot splits the name: "a.b" gives "A" and "B". Without a dot both parts become empty,
  // while an empty text returns earlier and keeps the old parts.
  const int dot = text.indexOf('.');
  entityPart_ = dot < 0 ? QString() : text.left(dot).toUpper();
  variablePart_ = dot < 0 ? QString() : text.mid(dot + 1).toUpper();
}

void RecodeTab::on_leRecodeVariable_returnPressed() {
  if (dropPending_) {
    dropPending_ = false;
    return;
  }
  if (central_ == nullptr) return;
  // A known entity is not judged while there are no lower entities; an unknown one still goes to
  // the check. The answer is ignored here, as Enter only serves to show the message early.
  if (entityNames_.contains(entityPart_, Qt::CaseInsensitive) && central_->lowerEntities().isEmpty()) return;
  checkSourceVariable(leRecodeVariable_->text());
}

// True means that the drop is refused and a message was shown. False lets the line edit handle it,
// also for text that is not "entity.variable" and was not checked.
bool RecodeTab::refuseDrop(QDropEvent* event) {
  if (!event->mimeData()->hasText()) return false;
  const QString text = event->mimeData()->text();
  const QStringList parts = text.split('.', Qt::KeepEmptyParts);
  if (parts.size() != 2) return false;
  entityPart_ = parts.at(0);
  variablePart_ = parts.at(1);
  if (central_ == nullptr || central_->lowerEntities().isEmpty()) return false;
  if (!checkSourceVariable(text)) return true;
  // Empties the field so that the dropped name replaces the old text and is not inserted into it.
  // The flag for the coming change is set by eventFilter() only afterwards, so this clearing does
  // not use it up.
  leRecodeVariable_->clear();
  return false;
}

// The entity may be the root itself; the variable must be the entity's own.
bool RecodeTab::checkSourceVariable(const QString& text) {
  // Judges only the text it is given and not the stored parts, so drop, Enter and the final check
  // can share it. The first failed test shows its message and ends the check: the dot, the entity,
  // the variable, then its type.
  const QString invalid = tr("Invalid variable name [ %1 ]").arg(text);
  if (!text.contains('.')) {
    UtilForms::showErrorMessage(invalid + tr(" in the [RECODE] expression\n"));
    return false;
  }
  const QString entity = text.left(text.indexOf('.')).trimmed();
  // The source has to come from the central form's upper entities, whatever the case of the name
  // typed.
  if (central_ == nullptr || !central_->upperEntities().contains(entity, Qt::CaseInsensitive)) {
    UtilForms::showErrorMessage(invalid + "\n" +
                                tr("It is expected a variable from entities over [ %1 ]")
                                    .arg(central_ != nullptr ? central_->currentEntity() : QString()));
    return false;
  }
  const TVorVariable* variable = sourcevariable::find(root_, text);
  if (variable == nullptr) {
    UtilForms::showErrorMessage(invalid + "\n" + tr("The variable does not be found"));
    return false;
  }
  if (!sourcevariable::isNumeric(variable)) {
    UtilForms::showErrorMessage(invalid + "\n" + tr("It is not possible to use variables type String"));
    return false;
  }
  return true;
}

void RecodeTab::reportRow(const QString& message) {
  UtilForms::showErrorMessage(message);
  if (central_ != nullptr) central_->showHelp(message);
}

// Limits are numbers, LOWEST only as From and HIGHEST only as To, never both at once; codes and the
// ELSE value are digits, TRUE or FALSE: what the command language takes.
bool RecodeTab::checkRecode() {
  // The source is tested first, then whether there is any text, then the type, and only then the
  // rows; the user sees one message at a time.
  if (!checkSourceVariable(leRecodeVariable_->text())) return false;
  bool anyText = false;
  for (int row = 0; row < twTable_->rowCount(); ++row)
    for (int column = kFrom; column <= kCode; ++column)
      if (!cellText(row, column).isEmpty()) anyText = true;
  if (!anyText) {
    reportRow(tr("No complete recode intervals were specified"));
    return false;
  }
  // Index 0 and 3 are the two types that the constructor also selects from the first code.
  if (central_ == nullptr || (central_->typeIndex() != 0 && central_->typeIndex() != 3)) {
    UtilForms::showErrorMessage(tr("Defined variable by a VORCODE statement should be of type INTEGER or BOOL"));
    return false;
  }
  for (int row = 0; row < twTable_->rowCount(); ++row) {
    const QString from = cellText(row, kFrom).trimmed().toUpper();
    const QString to = cellText(row, kTo).trimmed().toUpper();
    const QString code = cellText(row, kCode).trimmed();
    // Blank rows, such as the one kept for new input, are no error. A row with any text has to be
    // complete.
    if (from.isEmpty() && to.isEmpty() && code.isEmpty()) continue;
    // Within a row the code is tested first, then To, then From, so a row holding only a From
    // value is reported for its code.
    if (code.isEmpty() || !isRecodeCode(code)) {
      reportRow(tr("Invalid Code clause in the RECODE ranges"));
      return false;
    }
    if (to.isEmpty() || !(isLimit(to) || to == "HIGHEST")) {
      reportRow(tr("Invalid To value in the RECODE ranges"));
      return false;
    }
    // From and To were turned into capitals above, so "lowest" passes too. "LOWEST : 10" is
    // accepted; "LOWEST : HIGHEST" is reported as a bad From value.
    if (from.isEmpty() || !(isLimit(from) || from == "LOWEST") || (from == "LOWEST" && to == "HIGHEST")) {
      reportRow(tr("Invalid From value in the RECODE ranges"));
      return false;
    }
  }
  // An enabled but empty ELSE field counts as no ELSE clause, and recodeRangesText() leaves it out
  // in the same way.
  if (leElse_->isEnabledTo(this) && !leElse_->text().isEmpty() && !isRecodeCode(leElse_->text())) {
    reportRow(tr("Invalid Code clause in the RECODE ranges"));
    return false;
  }
  return true;
}

// One row 1, 5, 2 with ELSE 9 gives "\t(1 : 5 = 2)\n\telse 9\n". After a successful checkRecode()
// the rows skipped here are the blank ones.
QString RecodeTab::recodeRangesText() const {
  QString text;
  for (int row = 0; row < twTable_->rowCount(); ++row) {
    const QString from = cellText(row, kFrom);
    const QString to = cellText(row, kTo);
    const QString code = cellText(row, kCode);
    if (from.isEmpty() || to.isEmpty() || code.isEmpty()) continue;
    text += "\t(" + from + " : " + to + " = " + code + ")\n";
  }
  if (leElse_->isEnabledTo(this) && !leElse_->text().isEmpty()) text += "\telse " + leElse_->text() + "\n";
  return text;
}

// The source runs from RECODE to the first blank or "("; each following "( From : To = Code )"
// is one row, trimmed, up to the first text that is not such a group.
void RecodeTab::loadFromCommand(const QString& text) {
  const QString elseValue = defineclauses::readClauseValue(text, "ELSE");
  if (!elseValue.isEmpty()) {
    // This toggles the field from its initial disabled state to enabled, so the method suits a
    // fresh tab only: a second load with an ELSE value would switch the field off again.
    on_btnElse_clicked();
    leElse_->setText(elseValue);
  }
  const int at = defineclauses::findKeyword(text, "RECODE");
  if (at < 0) return;
  // 6 is the length of RECODE.
  QString rest = text.mid(at + 6).trimmed();
  int end = 0;
  while (end < rest.size() && !rest.at(end).isSpace() && rest.at(end) != '(') ++end;
  leRecodeVariable_->setText(rest.left(end));
  // In "RECODE A.B (1 : 5 = 2) (6 : 9 = 3) ELSE 0" the source is "A.B"; the loop then adds two
  // rows and stops at ELSE, which was read above.
  rest = rest.mid(end).trimmed();
  while (rest.startsWith('(')) {
    const int close = rest.indexOf(')');
    // An unclosed group ends the loading; the rows before it stay.
    if (close < 0) break;
    const QString piece = rest.mid(1, close - 1);
    // The group is taken off before it is judged, so skipping a malformed one still moves on and
    // the loop ends.
    rest = rest.mid(close + 1).trimmed();
    const int colon = piece.indexOf(':');
    // "=" is looked for behind the colon. In "1 : 5 = 2" the colon is at 2 and "=" at 6, so To is
    // the three characters from 3 on, trimmed to "5".
    const int equals = piece.indexOf('=', colon + 1);
    if (colon < 0 || equals < 0) continue;
    addRow(piece.left(colon).trimmed(), piece.mid(colon + 1, equals - colon - 1).trimmed(),
           piece.mid(equals + 1).trimmed());
  }
}

// Hands the central form all entity names and the current entity; the checks read the outcome
// through its upperEntities() and lowerEntities().
void RecodeTab::refreshEntities() {
  if (central_ != nullptr) central_->splitLowerEntities(entityNames_, central_->currentEntity(), false);
}

// Refreshing on each choice keeps the checks from judging the source against the previously chosen
// entity.
void RecodeTab::on_selectedTargetEntity(int) {
  setEnabled(true);
  refreshEntities();
}

bool RecodeTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == leRecodeVariable_ && event->type() == QEvent::Drop) {
    // Answering true keeps a refused drop from the line edit. For others the flag is set just
    // before the line edit changes its text.
    if (refuseDrop(static_cast<QDropEvent*>(event))) return true;
    dropPending_ = true;
  }
  // Help depends only on the widget under the mouse, and the event goes on to the base class.
  if (event->type() == QEvent::Enter && central_ != nullptr) {
    if (watched == leRecodeVariable_)
      central_->showHelp(
          tr("To recode a variable in category groups you need to inform the name of the source variable to be "
             "recoded.You can type the variable name directly in this field, or drag and drop the variable name from "
             "the dictionary.If the source variable is a previously defined variable in the program, you can drag "
             "and drop its name from the Command Editor, or copy (Ctrl-C) and paste (Ctrl-V) it. "));
    else if (watched == btnLowest_ || watched == btnHighest_)
      central_->showHelp(
          tr("The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range.If "
             "clicked, they will assign the lowest or highest value to the range where the cursor is.LOWEST is for "
             "the starting range value and HIGHEST is for the ending range value.The actual minimum and maximum "
             "values will depend if the variable is INTEGER or REAL. "));
    else if (watched == btnElse_ || watched == leElse_)
      central_->showHelp(
          tr("The ELSE button is used to establish a value for the new defined variable if the incoming value does "
             "not satisfy any of the recode ranges.If clicked, it opens an edit field for you to enter the ELSE "
             "value.If an ELSE value is not informed, the incoming values that does not satisfy any recode ranges "
             "will be assigned as it is to the defined variable.The ELSE value has to be a positive integer, or one "
             "of the words TRUE or FALSE if the recoded variable is BOOL. "));
  }
  return QWidget::eventFilter(watched, event);
}

void RecodeTab::retranslate() {
  lbRecode_->setText(tr("Origen"));
  leRecodeVariable_->setToolTip(tr("Variable to be recoded "));
  btnRemove_->setToolTip(tr("Remove the selected element from the list"));
  btnClear_->setToolTip(tr("Clear all elements in the list"));
  btnLowest_->setToolTip(tr("Insert LOWEST code in the list element"));
  btnHighest_->setToolTip(tr("Insert HIGHEST code in the list element"));
  btnElse_->setText(tr("ELSE"));
  btnElse_->setToolTip(tr("Set ELSE value"));
  leElse_->setToolTip(tr("Code for the ELSE clause"));
  // The labels have to stay in the order of kFrom, kTo and kCode.
  twTable_->setHorizontalHeaderLabels({tr("From"), tr("To"), tr("Code")});
  twTable_->setToolTip(
      tr("Range values writting in the format min_val, max_val and to_val or a list of values to be "
         "recoded to to_val"));
}

void RecodeTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Other change events need no new texts. Those typed by the user are not touched, as
  // retranslate() sets only labels, headers and tips.
  if (event->type() == QEvent::LanguageChange) retranslate();
}
