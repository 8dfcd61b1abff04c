/*
 * Runs a form in which the user names a source variable and lists the value ranges to be counted,
 * and turns the rows into command text. An existing command is cut into a variable and ranges,
 * which become table rows followed by a blank one. Edits, drops and buttons then change the cells,
 * and a new blank row appears as the rows fill up. check() has to succeed before a range text is
 * read: it stores the indexes of the accepted rows, and the text getters format the cells found
 * there. The central form supplies the entities and shows the help.
 */
#include "ratio_tab.h"

#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "define_central_widget.h"
#include "define_words.h"
#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "variable_lookup.h"
#include "vorengine/entity.h"

namespace {

// The callers here pass an empty tool tip, because retranslate() sets the tips once the buttons
// exist and again after a language change. The fixed size policy keeps the layout from stretching
// the icons.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& toolTip, const QString& icon) {
  auto* button = new QPushButton(QIcon(":/icons/res/icons/" + icon), QString(), parent);
  button->setObjectName(name);
  button->setToolTip(toolTip);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return button;
}

// Each cell needs an item of its own: the table takes ownership of what setItem() receives and
// deletes the item it replaces.
QTableWidgetItem* rangeItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// The keyword spellings a reader accepts for the FRACTION parts.
QStringList spellings(const QString& keyword) {
  if (keyword == "NUM") return {"NUM", "NUMERATOR"};
  if (keyword == "DENOM") return {"DENOM", "DENOMINATOR"};
  return {keyword};
}

}  // namespace

// A text ending in "RANGE (0 : 4) (5 : 9)" gives "(0 : 4) (5 : 9)", ready for splitRangeList().
// Text behind the ranges stays in the result.
QString rangePart(const QString& defineText) {
  const int at = definewords::findWord(defineText, "RANGE");
  if (at < 0) return QString();
  const QString rest = defineText.mid(at);
  const int open = rest.indexOf('(');
  return open < 0 ? rest.trimmed() : rest.mid(open).trimmed();
}

// "(0 : 4), (5 : 9)" gives "(0 : 4), " and "(5 : 9)". The comma and blank stay with the first
// piece, and loadRanges() strips them. Without a "(" the list is empty.
QStringList splitRangeList(const QString& text) {
  QStringList pieces;
  for (int at = text.indexOf('('); at >= 0;) {
    const int next = text.indexOf('(', at + 1);
    pieces.append(next < 0 ? text.mid(at) : text.mid(at, next - at));
    at = next;
  }
  return pieces;
}

// The order matters: widgets first, then their texts, then filters and connections, and the
// command text last, so that loading the variable already reaches on_leVariable_textChanged() and
// sets entityPart_.
RatioTab::RatioTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm)
    : QWidget(centralForm), centralForm_(centralForm), rootEntity_(root) {
  setObjectName("functionTab");
  resize(365, 253);
  setWindowTitle(tr("Form"));
  // The form stays disabled until the central form has a current entity, since the variable is
  // judged against the entities below it.
  setEnabled(false);
  auto* layout = new QVBoxLayout(this);
  auto* variableRow = new QHBoxLayout();
  lbRecode_ = new QLabel(this);
  lbRecode_->setObjectName("lbRecode");
  leVariable_ = new QLineEdit(this);
  leVariable_->setObjectName("leVariable");
  variableRow->addWidget(lbRecode_);
  variableRow->addWidget(leVariable_);
  layout->addLayout(variableRow);
  auto* buttonRow = new QHBoxLayout();
  buttonRow->addStretch();
  btnAdd_ = makeButton(this, "btnAdd", QString(), "48px-Project-new.png");
  btnRemove_ = makeButton(this, "btnRemove", QString(), "48px-Expression-eraser.png");
  btnClear_ = makeButton(this, "btnClear", QString(), "48px-Close.png");
  btnLowest_ = makeButton(this, "btnLowest", QString(), "48px-Lowest.png");
  btnHighest_ = makeButton(this, "btnHighest", QString(), "48px-Highest.png");
  for (QPushButton* button : {btnAdd_, btnRemove_, btnClear_, btnLowest_, btnHighest_}) buttonRow->addWidget(button);
  layout->addLayout(buttonRow);
  twTable_ = new QTableWidget(0, 2, this);
  twTable_->setObjectName("twTable");
  twTable_->horizontalHeader()->setDefaultSectionSize(130);
  layout->addWidget(twTable_);
  // Every label and button has to exist by now, as retranslate() dereferences them. The qualified
  // name states what a constructor does anyway: an override in a derived class is not reached from
  // here.
  RatioTab::retranslate();

  entityNames_ = DictionaryUtil().getNamesEngineEntities(root, {});
  for (QObject* watched : {static_cast<QObject*>(btnLowest_), static_cast<QObject*>(btnHighest_),
                           static_cast<QObject*>(leVariable_), static_cast<QObject*>(twTable_)})
    watched->installEventFilter(this);
  connect(btnAdd_, &QPushButton::clicked, this, &RatioTab::on_btnAdd_clicked);
  connect(btnRemove_, &QPushButton::clicked, this, &RatioTab::on_btnRemove_clicked);
  connect(btnClear_, &QPushButton::clicked, this, &RatioTab::on_btnClear_clicked);
  connect(btnLowest_, &QPushButton::clicked, this, &RatioTab::on_btnLowest_clicked);
  connect(btnHighest_, &QPushButton::clicked, this, &RatioTab::on_btnHighest_clicked);
  connect(twTable_, &QTableWidget::cellChanged, this, &RatioTab::on_twTable_cellChanged);
  // currentRow_ remembers the row last clicked, so that the LOWEST and HIGHEST buttons still know
  // their target when the click on them has moved the focus away from the table.
  connect(twTable_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { currentRow_ = row; });
  connect(twTable_, &QTableWidget::clicked, this, [this](const QModelIndex& index) { currentRow_ = index.row(); });
  connect(twTable_, &QTableWidget::doubleClicked, this,
          [this](const QModelIndex& index) { currentRow_ = index.row(); });
  connect(leVariable_, &QLineEdit::returnPressed, this, &RatioTab::on_leVariable_returnPressed);
  connect(leVariable_, &QLineEdit::textChanged, this, &RatioTab::on_leVariable_textChanged);
  initialise(defineText);
}

// Runs once, at the end of construction. A missing central form is tolerated, but then nothing
// here enables the tab.
void RatioTab::initialise(const QString& defineText) {
  twTable_->verticalHeader()->hide();
  twTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  twTable_->verticalHeader()->setDefaultSectionSize(9);
  twTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  twTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  if (centralForm_ != nullptr) {
    // This changes the type shown in the central form as a side effect, so a derived tab that
    // needs another type has to set it again after this constructor.
    centralForm_->setType("REAL");
    if (!centralForm_->currentEntity().isEmpty()) {
      centralForm_->splitLowerEntities(entityNames_, centralForm_->currentEntity(), false);
      setEnabled(true);
    }
    connect(centralForm_, &DefineCentralWidget::selectedEntity, this, &RatioTab::on_selectedTargetEntity);
  }
  if (!defineText.isEmpty())
    loadFromDefine(defineText, "RATIO", definewords::findWord(defineText, "DECIMALS") >= 0);
  // A blank row always follows the loaded ones and becomes the current row: with two ranges loaded
  // they hold rows 0 and 1, and the new entry starts at row 2.
  currentRow_ = addRow(QString(), QString());
  if (defineText.isEmpty()) currentRow_ = 0;
  twTable_->selectRow(currentRow_);
  twTable_->setCurrentCell(currentRow_, 0);
}

QString RatioTab::variable() const { return leVariable_->text(); }
void RatioTab::setVariableToolTip(const QString& toolTip) { leVariable_->setToolTip(toolTip); }
void RatioTab::setMargins(int left, int top, int right, int bottom) {
  layout()->setContentsMargins(left, top, right, bottom);
}

// A cell without an item, or a row outside the table, reads as empty text, so callers need no null
// test.
QString RatioTab::cellText(int row, int column) const {
  const QTableWidgetItem* item = twTable_->item(row, column);
  return item != nullptr ? item->text() : QString();
}

// acceptedRows_ holds row indexes and not texts. The cells are read only now, so the table must
// not change between a successful check and this call.
QStringList RatioTab::acceptedRanges() const {
  QStringList ranges;
  for (int row : acceptedRows_)
    ranges.append("(" + cellText(row, 0).trimmed() + " : " + cellText(row, 1).trimmed() + ")");
  return ranges;
}

// The grammar separates the ranges of RATIO and FRACTION by commas.
QString RatioTab::rangeClause() const {
  // Rows 0 to 4 and 5 to 9 give "\t(0 : 4),\n\t(5 : 9)\n": the comma separates, and the last line
  // ends without one.
  const QStringList ranges = acceptedRanges();
  return ranges.isEmpty() ? QString() : "\t" + ranges.join(",\n\t") + "\n";
}

QString RatioTab::rangeList() const { return acceptedRanges().join(' '); }
QString RatioTab::rangeRun() const { return acceptedRanges().join(", "); }

int RatioTab::addRow(const QString& minimum, const QString& maximum) {
  // Without the blocker, filling the minimum of a loaded row would run on_twTable_cellChanged(),
  // which would append a blank row between the loaded ones. The view still updates, because only
  // the widget's own signals are held back, not those of its model.
  const QSignalBlocker quiet(twTable_);
  const int row = twTable_->rowCount();
  twTable_->insertRow(row);
  twTable_->setItem(row, 0, rangeItem(minimum));
  twTable_->setItem(row, 1, rangeItem(maximum));
  return row;
}

void RatioTab::loadRanges(const QStringList& pieces) {
  for (QString piece : pieces) {
    // "(0 : 4), " becomes "0 : 4", and the cells receive "0 " and " 4". The leftover blanks do no
    // harm, since convertRanges() and acceptedRanges() trim the cells.
    piece.remove('(').remove(')').remove(',');
    piece = piece.trimmed();
    const int colon = piece.indexOf(':');
    if (colon < 0) continue;
    addRow(piece.left(colon), piece.mid(colon + 1));
  }
}

// Only the clause's own leading keyword is taken away; the variable runs to the first "(".
void RatioTab::loadFromDefine(const QString& text, const QString& keyword, bool endsAtDecimals) {
  int length = 0;
  // length receives the length of the spelling that matched, so NUM and NUMERATOR are each skipped
  // in full.
  const int at = definewords::findAnyWord(text, spellings(keyword), &length);
  if (at < 0) return;
  int end = text.size();
  if (endsAtDecimals) {
    // The search starts at the keyword, so a DECIMALS standing before the clause cannot cut it
    // off.
    const int decimals = definewords::findWord(text, "DECIMALS", at);
    if (decimals >= 0) end = decimals;
  }
  const QString clause = text.mid(at + length, end - at - length).trimmed();
  const int open = clause.indexOf('(');
  // From "RATIO A.B (0 : 4), (5 : 9)" this takes "A.B". Without a "(" the whole clause is the
  // variable and no rows are added.
  leVariable_->setText((open < 0 ? clause : clause.left(open)).trimmed());
  // The last ")" closes the list, so the text must not carry the ranges of another clause behind
  // this one; they would be loaded as rows here too.
  const int close = clause.lastIndexOf(')');
  if (open < 0 || close < open) return;
  loadRanges(splitRangeList(clause.mid(open, close - open + 1)));
}

// One blank row is enough: if there is already a row with both cells empty, nothing is added.
void RatioTab::on_btnAdd_clicked() {
  for (int row = 0; row < twTable_->rowCount(); ++row)
    if (cellText(row, 0).isEmpty() && cellText(row, 1).isEmpty()) return;
  addRow(QString(), QString());
}

void RatioTab::on_btnRemove_clicked() {
  const QModelIndexList selected = twTable_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  QList<int> rows;
  for (const QModelIndex& index : selected) rows.append(index.row());
  // Rows go from the highest index down, because each removal shifts the rows below it. With rows
  // 1 and 3, removing 3 first leaves index 1 valid.
  std::sort(rows.begin(), rows.end(), std::greater<int>());
  for (int row : rows) twTable_->removeRow(row);
  // The table keeps at least one row, so there is somewhere to type.
  if (twTable_->rowCount() == 0) addRow(QString(), QString());
}

// currentRow_ goes back to 0 along with the selection, so LOWEST and HIGHEST write into the new
// blank row.
void RatioTab::on_btnClear_clicked() {
  twTable_->setRowCount(0);
  addRow(QString(), QString());
  twTable_->selectRow(0);
  twTable_->setCurrentCell(0, 0);
  currentRow_ = 0;
}

void RatioTab::setCell(int row, int column, const QString& text) {
  // currentRow_ is not adjusted when rows are removed and may point past the end; such a write is
  // dropped.
  if (row < 0 || row >= twTable_->rowCount()) return;
  // Unlike addRow(), this lets the table's signal through, so LOWEST in the only row also makes
  // on_twTable_cellChanged() append a blank row below it.
  twTable_->setItem(row, column, rangeItem(text));
}

void RatioTab::on_btnLowest_clicked() { setCell(currentRow_, 0, "LOWEST"); }
void RatioTab::on_btnHighest_clicked() { setCell(currentRow_, 1, "HIGHEST"); }

// Appends a blank row once every row has a minimum. Only the minimum column counts: a maximum
// typed beside an empty minimum adds nothing, and neither does emptying a cell.
void RatioTab::on_twTable_cellChanged(int row, int column) {
  if (cellText(row, column).isEmpty()) return;
  for (int each = 0; each < twTable_->rowCount(); ++each)
    if (cellText(each, 0).isEmpty()) return;
  addRow(QString(), QString());
}

// The index is not used; the entity is read from the central form, which recomputes the entities
// below it for the later checks.
void RatioTab::on_selectedTargetEntity(int) {
  setEnabled(true);
  if (centralForm_ != nullptr) centralForm_->splitLowerEntities(entityNames_, centralForm_->currentEntity(), false);
}

void RatioTab::on_leVariable_textChanged(const QString& text) {
  // checkDrop() has already stored the entity of a dropped name, so the text change that the drop
  // causes only uses up the flag.
  if (dropPending_) {
    dropPending_ = false;
    return;
  }
  if (text.isEmpty()) return;
  // "a.b" gives the entity "A"; a name without a dot gives an empty one. An empty text returns
  // earlier and keeps the last entity, which checkDrop() relies on when it clears the field.
  const int dot = text.indexOf('.');
  entityPart_ = dot < 0 ? QString() : text.left(dot).toUpper();
}

// Enter only gives early feedback: the result is ignored, and nothing is reported while the entity
// is unknown or no lower entities are set. check() decides before saving.
void RatioTab::on_leVariable_returnPressed() {
  if (dropPending_) {
    dropPending_ = false;
    return;
  }
  if (centralForm_ != nullptr && entityNames_.contains(entityPart_) && !centralForm_->lowerEntities().isEmpty())
    checkVariable(leVariable_->text());
}

// Shows a message for the first failed test and answers true for a usable variable. The entity
// test reads entityPart_ and not the text, so the caller has to set entityPart_ beforehand.
bool RatioTab::checkVariable(const QString& text) {
  const QString invalid = tr("Invalid variable name [ %1 ]").arg(text) + "\n";
  if (centralForm_ == nullptr || !centralForm_->lowerEntities().contains(entityPart_)) {
    const QString current = centralForm_ != nullptr ? centralForm_->currentEntity() : QString();
    UtilForms::showErrorMessage(invalid + tr("It is expected a variable from entities under [ %1 ]").arg(current));
    return false;
  }
  if (!variablelookup::variableExists(rootEntity_, text)) {
    UtilForms::showErrorMessage(invalid + tr("The variable does not be found"));
    return false;
  }
  if (!variablelookup::isNumericVariable(rootEntity_, text)) {
    UtilForms::showErrorMessage(invalid + tr("It is not possible to use variables type String"));
    return false;
  }
  return true;
}

bool RatioTab::checkDrop(QDropEvent* event) {
  if (!event->mimeData()->hasText()) return false;
  const QString text = event->mimeData()->text();
  const QStringList parts = text.split('.', Qt::KeepEmptyParts);
  // Text that is not exactly "entity.variable" is not judged here and goes on to the line edit
  // like an ordinary drop.
  if (parts.size() != 2) return false;
  entityPart_ = parts.at(0);
  if (centralForm_ == nullptr || centralForm_->lowerEntities().isEmpty()) return false;
  if (!checkVariable(text)) return true;
  // The line edit would insert the dropped name into the old text, so the field is emptied first.
  // This happens before eventFilter() sets dropPending_; otherwise this change would use up the
  // flag meant for the drop.
  leVariable_->clear();
  return false;
}

// The source must be named by its entity's name in capitals, and not be of the new variable's entity.
bool RatioTab::entityAllowed() const {
  const QString text = leVariable_->text();
  const QStringList parts = text.split('.', Qt::KeepEmptyParts);
  const TVorEntity* entity = variablelookup::entityOf(rootEntity_, text);
  // Names not made of two parts, or without a known entity, pass here; check() looks the variable
  // up in the dictionary before it asks.
  if (parts.size() != 2 || entity == nullptr) return true;
  const QString current = centralForm_ != nullptr ? centralForm_->currentEntity().toUpper() : QString();
  QStringList collected;
  // Only parts before the current entity's name are collected. For "A.B" with current entity C
  // both are, and entity A is found; with current entity A the loop stops at once and the source
  // is refused.
  for (const QString& part : parts) {
    if (part.toUpper() == current) break;
    collected.append(part);
  }
  return collected.contains(QString::fromStdString(entity->name()).toUpper());
}

bool RatioTab::hasRanges() const {
  for (int row = 0; row < twTable_->rowCount(); ++row)
    if (!cellText(row, 0).isEmpty() || !cellText(row, 1).isEmpty()) return true;
  return false;
}

// Stops at the first failure with one message. Only the last step rebuilds acceptedRows_, so after
// an earlier failure they still belong to the previous check; read the range texts only when this
// answers true.
bool RatioTab::check(const QString& label) {
  const QString text = leVariable_->text();
  if (!variablelookup::variableInDictionary(rootEntity_, text)) {
    UtilForms::showErrorMessage(tr("Invalid variable name [ %1 ] in the ").arg(text) + label + " " + tr("expression"));
    return false;
  }
  if (!entityAllowed()) {
    UtilForms::showErrorMessage(tr("Invalid entity [ %1 ] in the ").arg(text.section('.', 0, 0)) + label + " " +
                                tr("expression"));
    return false;
  }
  if (!hasRanges()) {
    UtilForms::showErrorMessage(tr("No especifiaction was informed in the indicator range [%1]").arg(label));
    return false;
  }
  return convertRanges();
}

bool RatioTab::checkLimit(const QString& text, const QString& word, int row) {
  // Whole numbers without a sign pass: "12" does, "-1" and "1.5" do not. The word has to match
  // exactly, in capitals.
  static const QRegularExpression digits(QStringLiteral("^\\d*$"));
  if (digits.match(text).hasMatch() || text == word) return true;
  reportError(tr("Conversion error in indicator range [%1] [%2] %3").arg("RATIO").arg(row + 1).arg(text));
  return false;
}

// Rows (0, 4), (blank, blank) and (5, HIGHEST) give the accepted rows 0 and 2. On a failure the
// rows accepted before the bad one remain in the list.
bool RatioTab::convertRanges() {
  acceptedRows_.clear();
  for (int row = 0; row < twTable_->rowCount(); ++row) {
    const QString minimum = cellText(row, 0).trimmed();
    const QString maximum = cellText(row, 1).trimmed();
    if (!minimum.isEmpty() && !checkLimit(minimum, "LOWEST", row)) return false;
    if (!maximum.isEmpty() && !checkLimit(maximum, "HIGHEST", row)) return false;
    if (minimum.isEmpty() && maximum.isEmpty()) continue;
    if (!acceptRangeRow(minimum.isEmpty(), maximum.isEmpty(), row)) return false;
  }
  return true;
}

// `value` is the row index. Both flags are never set together, as convertRanges() skips blank
// rows, so maximumEmpty alone picks the message. A derived tab can override this to treat
// half-empty rows differently.
bool RatioTab::acceptRangeRow(bool minimumEmpty, bool maximumEmpty, int value) {
  if (!minimumEmpty && !maximumEmpty) {
    acceptedRows_.append(value);
    return true;
  }
  reportError(maximumEmpty ? tr("Invalid MAX value in the RATIO ranges") : tr("Invalid MIN value in the RATIO ranges"));
  return false;
}

void RatioTab::reportError(const QString& message) {
  UtilForms::showErrorMessage(message);
  if (centralForm_ != nullptr) centralForm_->showHelp(message);
}

void RatioTab::showVariableHelp() {
  if (centralForm_ == nullptr) return;
  centralForm_->showHelp(
      tr("To define a new variable as a RATIO indicator you need to inform the source variable name to filter its "
         "categories.You can type the variable name directly in this field, or drag and drop the variable name from "
         "the dictionary.If the source variable is a previously defined variable in the program, you can drag and "
         "drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it."));
}

void RatioTab::showRangeHelp() {
  if (centralForm_ == nullptr) return;
  centralForm_->showHelp(
      tr("The RATIO indicator needs a range to define the scope of the elements to be counted in the numerator.It "
         "can be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each "
         "line in the grid is a range element. You can add, remove or clear the entire range grid.Range values can "
         "be inclusive (using the parenthesis () as separators) or exclusive (using the brackets [] as "
         "separators).These separators can be set directly in the appropriate begin and end grid columns, or you "
         "can use the Combobox to define them."));
}

// Entering a widget with the mouse shows its help, and the event still travels on. Only a refused
// drop is swallowed, by answering true.
bool RatioTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && centralForm_ != nullptr) {
    if (watched == leVariable_)
      showVariableHelp();
    else if (watched == btnLowest_ || watched == btnHighest_)
      centralForm_->showHelp(
          tr("The LOWEST and HIGHEST buttons can be used to establish the minimum and maximum values for a range.If "
             "clicked, they will assign the lowest or highest value to the range where the cursor is.LOWEST is for "
             "the starting range value and HIGHEST is for the ending range value.The actual minimum and maximum "
             "values will depend if the variable is INTEGER or REAL. "));
    else if (watched == twTable_)
      showRangeHelp();
  } else if (event->type() == QEvent::Drop && watched == leVariable_) {
    if (checkDrop(static_cast<QDropEvent*>(event))) return true;
    // Set only after checkDrop() has let the drop through, so that the text change which follows
    // does not parse the entity again.
    dropPending_ = true;
  }
  return QWidget::eventFilter(watched, event);
}

// The header labels follow the column order used throughout: 0 is the minimum, 1 the maximum.
void RatioTab::retranslate() {
  lbRecode_->setText(tr("Origen"));
  leVariable_->setToolTip(tr("Variable to be recoded for the RATIO"));
  btnAdd_->setToolTip(tr("Add a new range to the list"));
  btnRemove_->setToolTip(tr("Remove the selected range from the list"));
  btnClear_->setToolTip(tr("Clear all ranges in the list"));
  btnLowest_->setToolTip(tr("Write the lowest limit in the range "));
  btnHighest_->setToolTip(tr("Write the highest limit in the range"));
  twTable_->setHorizontalHeaderLabels({tr("Minimum"), tr("Maximum")});
  twTable_->setToolTip(tr("Minimum and Maximum range values"));
}

void RatioTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The type test matters during construction too: setEnabled() can send a change event here
  // before the labels exist. The call is virtual, so a derived tab's own texts are restored.
  if (event->type() == QEvent::LanguageChange) retranslate();
}
