/*
 * Edits condition and value pairs in a grid, fills it from an existing command, and writes it out
 * as case, assign and else lines. The table itself is the store; no separate list of pairs is
 * kept. Rows added by code go in with the table's signals blocked, while typing reaches the
 * cell-change slot, which appends the next empty row. currentCell_ remembers where the expression
 * builder's text belongs, since the builder answers later through a signal. checkSwitch should run
 * before switchCasesText, which leaves out incomplete rows without a message.
 */
#include "switch_tab.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "builders/expression_builder.h"
#include "define_central_widget.h"
#include "define_clause_readers.h"
#include "expression_builders.h"
#include "forms/util_forms.h"

namespace {

constexpr int kCase = 0;
constexpr int kAssign = 1;

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& toolTip, const QString& icon) {
  auto* button = new QPushButton(QIcon(":/icons/res/icons/" + icon), QString(), parent);
  button->setObjectName(name);
  button->setToolTip(toolTip);
  return button;
}

}  // namespace

SwitchTab::SwitchTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central)
    : QWidget(central), root_(root), central_(central) {
  setObjectName("functionTab");
  resize(393, 199);
  setWindowTitle(tr("Form"));
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout();
  // The tool tips start empty because retranslate fills them in for the language in use.
  btnRemove_ = makeButton(this, "btnRemove", QString(), "48px-Expression-eraser.png");
  btnClear_ = makeButton(this, "btnClear", QString(), "48px-Close.png");
  btnBuild_ = makeButton(this, "btnBuild", QString(), "48px-Sts-FilterExpression.png");
  btnElse_ = new QPushButton(this);
  btnElse_->setObjectName("btnElse");
  btnElse_->setCheckable(true);
  leElse_ = new QLineEdit(this);
  leElse_->setObjectName("leElse");
  leElse_->setEnabled(false);
  buttons->addWidget(btnRemove_);
  buttons->addWidget(btnClear_);
  buttons->addWidget(btnBuild_);
  buttons->addStretch();
  buttons->addWidget(btnElse_);
  buttons->addWidget(leElse_);
  layout->addLayout(buttons);
  twTable_ = new QTableWidget(0, 2, this);
  twTable_->setObjectName("twTable");
  // retranslate writes to the buttons, the ELSE field and the table, so it can run only once they
  // all exist.
  retranslate();
  twTable_->horizontalHeader()->setDefaultSectionSize(100);
  twTable_->horizontalHeader()->setStretchLastSection(true);
  twTable_->setColumnWidth(kCase, 200);
  twTable_->verticalHeader()->hide();
  twTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  twTable_->verticalHeader()->setDefaultSectionSize(9);
  twTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  twTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  layout->addWidget(twTable_, 1);

  connect(btnRemove_, &QPushButton::clicked, this, &SwitchTab::on_btnRemove_clicked);
  connect(btnClear_, &QPushButton::clicked, this, &SwitchTab::on_btnClear_clicked);
  connect(btnBuild_, &QPushButton::clicked, this, &SwitchTab::on_btnBuild_clicked);
  connect(btnElse_, &QPushButton::clicked, this, &SwitchTab::on_btnElse_clicked);
  connect(twTable_, &QTableWidget::cellChanged, this, &SwitchTab::on_twTable_cellChanged);
  connect(twTable_, &QTableWidget::clicked, this, &SwitchTab::on_twTable_clicked);
  connect(twTable_, &QTableWidget::doubleClicked, this, &SwitchTab::on_twTable_clicked);

  int row = 0;
  if (!commandText.isEmpty()) {
    loadFromCommand(commandText);
    row = addRow(QString(), QString());
    // The first row's value stands for the whole switch when the type is guessed. If no pair was
    // read, row 0 is the empty row just added and the text is empty.
    if (central_ != nullptr) central_->guessTypeFromExpression(cellText(0, kAssign));
  } else {
    addRow(QString(), QString());
  }
  twTable_->selectRow(row);
  twTable_->setCurrentCell(row, kCase);
  // Selecting a row in code does not emit clicked, so the remembered cell is set by hand, here and
  // wherever the code moves the selection.
  currentCell_ = twTable_->model()->index(row, kCase);
  // The casts give the list a single element type; a braced list of different pointer types cannot
  // be deduced in a range-for.
  for (QWidget* watched :
       {static_cast<QWidget*>(twTable_), static_cast<QWidget*>(btnBuild_), static_cast<QWidget*>(btnElse_)})
    watched->installEventFilter(this);
}

QString SwitchTab::cellText(int row, int column) const {
  // A cell has no item until one is set, so a missing item reads as empty text.
  const QTableWidgetItem* item = twTable_->item(row, column);
  return item != nullptr ? item->text() : QString();
}

int SwitchTab::addRow(const QString& condition, const QString& value) {
  // Without the blocker, setting a filled condition would emit cellChanged, and the slot could
  // append another row before this one's value was in place. The model still notifies the view, so
  // the new row is drawn.
  const QSignalBlocker quiet(twTable_);
  const int row = twTable_->rowCount();
  twTable_->insertRow(row);
  twTable_->setItem(row, kCase, new QTableWidgetItem(condition));
  twTable_->setItem(row, kAssign, new QTableWidgetItem(value));
  return row;
}

// Looks at the Case column alone: a row that has a value but no condition still counts as open,
// and no further row is added after it.
bool SwitchTab::everyRowHasCase() const {
  for (int row = 0; row < twTable_->rowCount(); ++row)
    if (cellText(row, kCase).isEmpty()) return false;
  return true;
}

void SwitchTab::on_twTable_cellChanged(int row, int column) {
  // Emptying a cell adds nothing. With one filled row and one empty row, typing the second row's
  // Case appends a third, while typing its Assign first does not.
  if (cellText(row, column).isEmpty()) return;
  if (everyRowHasCase()) addRow(QString(), QString());
}

void SwitchTab::on_btnRemove_clicked() {
  const QList<QTableWidgetSelectionRange> ranges = twTable_->selectedRanges();
  if (ranges.isEmpty()) return;
  // Single selection of whole rows means the first range is the selected row. currentCell_ is not
  // moved, so its row may afterwards lie past the end; on_saveExpression tests for that.
  twTable_->removeRow(ranges.first().topRow());
  if (twTable_->rowCount() == 0) addRow(QString(), QString());
}

void SwitchTab::on_btnClear_clicked() {
  twTable_->setRowCount(0);
  addRow(QString(), QString());
  twTable_->selectRow(0);
  twTable_->setCurrentCell(0, kCase);
  currentCell_ = twTable_->model()->index(0, kCase);
}

void SwitchTab::on_btnElse_clicked() {
  // isEnabledTo(this) reads the field's state relative to the tab, so a disabled window around it
  // does not upset the toggle. The button then follows the field, which matters when
  // loadFromCommand calls this without a click.
  leElse_->setEnabled(!leElse_->isEnabledTo(this));
  btnElse_->setChecked(leElse_->isEnabledTo(this));
}

void SwitchTab::on_twTable_clicked(const QModelIndex& index) { currentCell_ = index; }

void SwitchTab::on_btnBuild_clicked() {
  const QString text = currentCell_.isValid() ? cellText(currentCell_.row(), currentCell_.column()) : QString();
  ExpressionBuilder* builder = newExpressionBuilder(text, root_);
  connect(builder, &ExpressionBuilder::filter, this, &SwitchTab::on_saveExpression);
  builder->show();
}

void SwitchTab::on_saveExpression(const QString& expression) {
  // With no usable cell the expression goes into the first row's Case and that row's Assign is
  // emptied. Signals are not blocked here, so cellChanged may append the next empty row.
  if (!currentCell_.isValid() || currentCell_.row() >= twTable_->rowCount()) {
    twTable_->setItem(0, kCase, new QTableWidgetItem(expression));
    twTable_->setItem(0, kAssign, new QTableWidgetItem(QString()));
    return;
  }
  {
    // Unblocked, the slot would append the empty row itself; the test below would then find that
    // row and return without moving the selection to it.
    const QSignalBlocker quiet(twTable_);
    twTable_->setItem(currentCell_.row(), currentCell_.column(), new QTableWidgetItem(expression));
  }
  if (!everyRowHasCase()) return;
  const int row = addRow(QString(), QString());
  twTable_->clearSelection();
  twTable_->selectRow(row);
  twTable_->setCurrentCell(row, kCase);
  currentCell_ = twTable_->model()->index(row, kCase);
}

bool SwitchTab::checkSwitch() {
  int complete = 0;
  for (int row = 0; row < twTable_->rowCount(); ++row) {
    const bool hasCase = !cellText(row, kCase).isEmpty();
    const bool hasAssign = !cellText(row, kAssign).isEmpty();
    if (hasCase && hasAssign) ++complete;
    // Equal flags mean the row is complete or wholly empty, and both pass, so the empty row at the
    // end is no error. A row with "A = 1" and no value has true and false and stops the check with
    // the ASSIGN message.
    if (hasCase == hasAssign) continue;
    UtilForms::showErrorMessage(hasCase ? tr("Invalid ASSING clause in the SWITCH panel")
                                        : tr("Invalid CASE clause in the SWITCH panel"));
    return false;
  }
  if (complete == 0) {
    UtilForms::showErrorMessage(tr("No valid elements in the SWITCH panel"));
    return false;
  }
  return true;
}

QString SwitchTab::switchCasesText() const {
  QString text;
  for (int row = 0; row < twTable_->rowCount(); ++row) {
    if (cellText(row, kCase).isEmpty() || cellText(row, kAssign).isEmpty()) continue;
    // A row with "A = 1" and "10" gives a tab, "case A = 1", a line end, a tab, "assign 10" and a
    // line end.
    text += "\tcase " + cellText(row, kCase) + "\n\tassign " + cellText(row, kAssign) + "\n";
  }
  if (leElse_->isEnabledTo(this) && !leElse_->text().isEmpty()) text += "\telse " + leElse_->text() + "\n";
  return text;
}

// Each CASE runs to its ASSIGN, each ASSIGN to the next CASE, the ELSE or the first clause keyword.
void SwitchTab::loadFromCommand(const QString& text) {
  const QString elseValue = defineclauses::readClauseValue(text, "ELSE");
  if (!elseValue.isEmpty()) {
    // The ELSE field starts disabled, so this single call switches it on; a second call would
    // switch it off again.
    on_btnElse_clicked();
    leElse_->setText(elseValue);
  }
  const int at = defineclauses::findKeyword(text, "SWITCH");
  if (at < 0) return;
  const int elseAt = defineclauses::findKeyword(text, "ELSE", at);
  // Six is the length of SWITCH, and a length of -1 takes the rest of the text. In "X SWITCH CASE
  // A ASSIGN 1 ELSE 9" SWITCH is at 2 and ELSE at 25, so 17 characters from 8 are taken: " CASE A
  // ASSIGN 1 ".
  const QString body = text.mid(at + 6, elseAt < 0 ? -1 : elseAt - at - 6);
  for (int caseAt = defineclauses::findKeyword(body, "CASE"); caseAt >= 0;) {
    const int next = defineclauses::findKeyword(body, "CASE", caseAt + 4);
    const QString piece = body.mid(caseAt + 4, next < 0 ? -1 : next - caseAt - 4);
    // The position moves on before the ASSIGN test, so a CASE without ASSIGN is skipped; moving it
    // after `continue` would repeat the same CASE for ever.
    caseAt = next;
    const int assignAt = defineclauses::findKeyword(piece, "ASSIGN");
    if (assignAt < 0) continue;
    // ASSIGN is put back so the reader sees a clause with its keyword; it cuts off clauses that
    // follow the last value when there is no ELSE. For the piece " A ASSIGN 1 " the row becomes
    // "A" and "1".
    const QString value = defineclauses::clauseUpToNextKeyword("ASSIGN " + piece.mid(assignAt + 6).trimmed());
    addRow(piece.left(assignAt).trimmed(), value.mid(6).trimmed());
  }
}

bool SwitchTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && central_ != nullptr) {
    if (watched == btnBuild_)
      central_->showHelp(
          tr("The Expression Builder can help you in writing any expression.\nIt will call the "
             "expression builder form, where you will be able to write an expression using mainly "
             "the mouse point and click."));
    else if (watched == btnElse_)
      central_->showHelp(
          tr("You can use a fall through value to assign all the incoming values that did not "
             "satisfy any INCASE expression. "));
    else if (watched == twTable_)
      central_->showHelp(
          tr("The SWITCH is a set of INCASE - ASSIGN combination clauses.\nEach line in the grid is a SWITCH "
             "element, the first column is the INCASE expression, while the second column is the ASSIGN "
             "expression.\nYou can have as many lines as needed in a SWITCH command. You can add, remove or clear "
             "the entire SWITCH grid.\nThe INCASE expression works like a filter, if it is satisfied, the "
             "corresponding ASSIGN expression is executed. "));
  }
  // Showing help does not consume the event; it still goes on to the watched widget.
  return QWidget::eventFilter(watched, event);
}

void SwitchTab::retranslate() {
  btnRemove_->setToolTip(tr("Remove the selected element from the list"));
  btnClear_->setToolTip(tr("Clear all elements in the list"));
  btnBuild_->setToolTip(tr("Build a switch expression"));
  btnElse_->setText(tr("ELSE"));
  btnElse_->setToolTip(tr("Set ELSE value"));
  leElse_->setToolTip(tr("Code for ELSE value"));
  twTable_->setHorizontalHeaderLabels({tr("Case"), tr("Assign")});
  twTable_->setToolTip(tr("Enter here the test and assignment clauses"));
}

void SwitchTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
