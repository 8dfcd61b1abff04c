/*
 * Edits a variable's label, value labels and documentation and writes them as clauses. On the way
 * in, the free functions cut the clauses out of a command, parseValueLabels pairs codes with
 * labels, and setValues fills the fields. On the way out, isValid must accept the texts before
 * clausesText writes them; both take their table rows from labelledRows. Rows added by the code go
 * through addRow, which keeps the cell-change handler quiet, while edits by the user reach that
 * handler and may add a new blank row.
 */
#include "documentation_tab.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "define_central_widget.h"
#include "define_words.h"
#include "forms/util_forms.h"
#include "names/command_names.h"

namespace {

// A command-language string holds no line break; the dictionary stores one as this escape.
const QString kStoredBreak = QStringLiteral("#\\#n");

QString storedBreaks(QString text) {
  // The two-character break goes first; otherwise its carriage return would stay in the text in
  // front of the escape.
  text.replace("\r\n", kStoredBreak);
  text.replace('\n', kStoredBreak);
  return text;
}

// A value-label code goes unquoted only where the grammar reads it as a code: digits, TRUE, FALSE.
bool isBareCode(const QString& code) {
  // 12 and true stand bare, while -1, 1.5 and M1 are written as strings.
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  const QString upper = code.toUpper();
  return digits.match(code).hasMatch() || upper == "TRUE" || upper == "FALSE";
}

// Trimming comes before the escapes are put in, since a break at either end would no longer count
// as white space afterwards. isValid and clausesText both call this, so the text checked is the
// text written.
QString documentationText(const QTextEdit* edit) { return storedBreaks(edit->toPlainText().trimmed()); }

}  // namespace

// The form is taken from the parent once, here. It is null when the parent is of another class,
// and the tab then works without showing help.
DocumentationTab::DocumentationTab(const QString&, QWidget* parent)
    : QWidget(parent), centralForm_(qobject_cast<DefineCentralWidget*>(parent)) {
  setObjectName("documentationTab");
  resize(400, 275);
  auto* layout = new QVBoxLayout(this);
  auto* labelRow = new QHBoxLayout();
  labelRow->setSpacing(17);
  auto* lbLabel = new QLabel(this);
  lbLabel->setObjectName("lbLabel");
  leLabel_ = new QLineEdit(this);
  leLabel_->setObjectName("leLabel");
  labelRow->addWidget(lbLabel);
  labelRow->addWidget(leLabel_);
  layout->addLayout(labelRow, 1);

  auto* tableRow = new QHBoxLayout();
  twTable_ = new QTableWidget(0, 2, this);
  twTable_->setObjectName("twTable");
  twTable_->verticalHeader()->hide();
  twTable_->verticalHeader()->setDefaultSectionSize(20);
  twTable_->verticalHeader()->setMinimumSectionSize(20);
  twTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  twTable_->horizontalHeader()->setStretchLastSection(true);
  twTable_->setColumnWidth(0, 50);
  twTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  twTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  QFont font = twTable_->font();
  font.setPointSize(8);
  twTable_->setFont(font);
  auto* buttons = new QVBoxLayout();
  btnRemove_ = new QPushButton(QIcon(":/icons/res/icons/48px-Expression-eraser.png"), QString(), this);
  btnRemove_->setObjectName("btnRemove");
  btnClear_ = new QPushButton(QIcon(":/icons/res/icons/48px-Delete.png"), QString(), this);
  btnClear_->setObjectName("btnClear");
  buttons->addWidget(btnRemove_);
  buttons->addWidget(btnClear_);
  buttons->addStretch();
  tableRow->addWidget(twTable_);
  tableRow->addLayout(buttons);
  layout->addLayout(tableRow, 3);

  auto* documentationRow = new QVBoxLayout();
  documentationRow->setSpacing(1);
  auto* label = new QLabel(this);
  label->setObjectName("label");
  teDocumentation_ = new QTextEdit(this);
  teDocumentation_->setObjectName("teDocumentation");
  teDocumentation_->setMaximumHeight(50);
  documentationRow->addWidget(label);
  documentationRow->addWidget(teDocumentation_);
  layout->addLayout(documentationRow, 2);

  // retranslate finds the two plain labels by object name and uses them without a null check, so
  // they must exist and be named by now.
  retranslate();
  addRow(QString(), QString());
  twTable_->setCurrentCell(0, 0);
  leLabel_->installEventFilter(this);
  twTable_->installEventFilter(this);
  connect(twTable_, &QTableWidget::cellChanged, this, &DocumentationTab::onTwTableCellChanged);
  connect(btnClear_, &QPushButton::clicked, this, &DocumentationTab::onBtnClearClicked);
  connect(btnRemove_, &QPushButton::clicked, this, &DocumentationTab::onBtnRemoveClicked);
}

int DocumentationTab::addRow(const QString& code, const QString& label) {
  // Setting the items would emit cellChanged and run onTwTableCellChanged on a row that is only
  // half filled. Only the table widget's own signals are held back; its model still tells the view
  // about the new row.
  const QSignalBlocker quiet(twTable_);
  const int row = twTable_->rowCount();
  twTable_->insertRow(row);
  twTable_->setItem(row, 0, new QTableWidgetItem(code));
  twTable_->setItem(row, 1, new QTableWidgetItem(label));
  return row;
}

// A cell may have no item at all; it reads as empty, like one with blank text.
QString DocumentationTab::cellText(int row, int column) const {
  const QTableWidgetItem* item = twTable_->item(row, column);
  return item != nullptr ? item->text() : QString();
}

void DocumentationTab::onBtnClearClicked() {
  // Dropping the rows keeps the column headers. One blank row is put back so that there is a place
  // to type.
  twTable_->setRowCount(0);
  addRow(QString(), QString());
  twTable_->selectRow(0);
  twTable_->setCurrentCell(0, 0);
}

void DocumentationTab::onBtnRemoveClicked() {
  const QModelIndexList selected = twTable_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  QList<int> rows;
  for (const QModelIndex& index : selected) rows.append(index.row());
  // Rows go from the bottom up, because each removal shifts the rows below it. With rows 1 and 3,
  // removing 1 first would turn 3 into 2.
  std::sort(rows.begin(), rows.end(), std::greater<int>());
  for (int row : rows) twTable_->removeRow(row);
  if (twTable_->rowCount() == 0) addRow(QString(), QString());
}

// Runs after an edit. It strips double quotes from both cells of the row and appends a blank row
// once every row has a code. With codes 1 and blank nothing is added; filling the second adds a
// third. Labels play no part in that test.
void DocumentationTab::onTwTableCellChanged(int row, int column) {
  if (cellText(row, column).isEmpty()) return;
  {
    // Without the blocker, setText would emit cellChanged and enter this slot again.
    const QSignalBlocker quiet(twTable_);
    for (int cell : {0, 1}) {
      QTableWidgetItem* item = twTable_->item(row, cell);
      if (item != nullptr && item->text().contains('"')) item->setText(item->text().remove('"'));
    }
  }
  for (int each = 0; each < twTable_->rowCount(); ++each)
    if (cellText(each, 0).isEmpty()) return;
  addRow(QString(), QString());
}

void DocumentationTab::setValues(const QString& varlabel, const QString& documentation,
                                 const QStringList& valueLabels) {
  // An empty argument leaves its field as it is, and the value labels are appended to the rows
  // already there, so a second call adds to the first.
  if (!varlabel.isEmpty()) leLabel_->setText(QString(varlabel).remove('"'));
  if (!documentation.isEmpty()) teDocumentation_->setPlainText(QString(documentation).replace(kStoredBreak, "\n"));
  // The label is the last quoted text of an entry; the code, quoted or not, stands before it.
  for (const QString& entry : valueLabels) {
    const int close = entry.lastIndexOf('"');
    // For `"M" "Male"` close is 9 and open is 4, which gives the code M and the label Male. The
    // test on close matters because lastIndexOf takes -1 as the last character and would start
    // again from the end. An entry without a pair of quotes is skipped.
    const int open = close > 0 ? entry.lastIndexOf('"', close - 1) : -1;
    if (open < 0) continue;
    addRow(entry.left(open).trimmed().remove('"'), entry.mid(open).remove('"'));
  }
}

// Leaves out the blank entry row and rows with just a code or just a label, so these are neither
// checked nor written.
QList<int> DocumentationTab::labelledRows() const {
  QList<int> rows;
  for (int row = 0; row < twTable_->rowCount(); ++row)
    if (!cellText(row, 0).trimmed().isEmpty() && !cellText(row, 1).trimmed().isEmpty()) rows.append(row);
  return rows;
}

bool DocumentationTab::isValid() const {
  QStringList texts = {leLabel_->text(), documentationText(teDocumentation_)};
  for (int row : labelledRows()) {
    texts.append(cellText(row, 1));
    // A bare code is written without stringLiteral, so it needs no check here.
    if (!isBareCode(cellText(row, 0))) texts.append(cellText(row, 0));
  }
  for (const QString& text : texts) {
    if (!CommandNames::stringLiteral(text)) {
      UtilForms::showErrorMessage(tr("The text [ %1 ] cannot be written in the command").arg(text));
      return false;
    }
  }
  return true;
}

QString DocumentationTab::clausesText() const {
  QString text;
  // value_or("") would leave a keyword with no text after it, which is why isValid has to come
  // first.
  if (!leLabel_->text().isEmpty()) text += "\tvarlabel " + CommandNames::stringLiteral(leLabel_->text()).value_or("") + "\n";
  const QList<int> rows = labelledRows();
  if (!rows.isEmpty()) {
    text += "\tvaluelabels\n";
    for (int row : rows) {
      const QString code = cellText(row, 0);
      text += "\t\t" + (isBareCode(code) ? code : CommandNames::stringLiteral(code).value_or("")) + " " +
              CommandNames::stringLiteral(cellText(row, 1)).value_or("") + "\n";
    }
  }
  const QString documentation = documentationText(teDocumentation_);
  if (!documentation.isEmpty()) text += "\tdoc " + CommandNames::stringLiteral(documentation).value_or("") + "\n";
  return text;
}

// Shows help when the mouse enters the label or the table. The event is only observed: the base
// class's answer is returned, so the widget still handles it.
bool DocumentationTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && centralForm_ != nullptr) {
    if (watched == leLabel_)
      centralForm_->showHelp(tr("The Variable Label field is used to define a title or an explanation for the "
                                "variable contents.\nIt is optional, and a free text field, any combination of "
                                "characters can be used."));
    else if (watched == twTable_)
      centralForm_->showHelp(
          tr("Categoric variables can have codes and labels to define its categories.\nThe codes (first column) are "
             "the values the variable can take, and the labels (second column) are explanations (free text) for the "
             "code value.\nEach line in the grid is a VALUELABEL element. You can add new elements, remove elements "
             "or clear the entire grid."));
  }
  return QWidget::eventFilter(watched, event);
}

QString varlabelClause(const QString& text) {
  const int at = definewords::findWord(text, "VARLABEL");
  // The keyword stays at the front, as clauseValue in the clause readers expects.
  return at < 0 ? QString() : text.mid(at);
}

QString valueLabelsClause(const QString& text) {
  const int at = definewords::findWord(text, "VALUELABELS");
  // 11 is the length of VALUELABELS.
  return at < 0 ? QString() : text.mid(at + 11).trimmed();
}

QString documentationClause(const QString& text) {
  // Whole-word matching keeps DOC from matching the start of DOCUMENTATION, so the order of the
  // two does not matter.
  const int at = definewords::findAnyWord(text, {"DOC", "DOCUMENTATION"});
  if (at < 0) return QString();
  const QString part = text.mid(at);
  const int quote = part.indexOf('"');
  return quote < 0 ? part : part.mid(quote);
}

// Tokens are double-quoted texts or bare words; each code token pairs with the label after it, and
// a bare clause keyword (other than TRUE or FALSE) ends the list.
QStringList parseValueLabels(const QString& text) {
  // The loop below relies on this: with an unpaired quote, indexOf would give -1, end would become
  // 0 and the scan would start over without end.
  if (text.count('"') % 2 != 0) return {};
  QStringList tokens;
  for (int i = 0; i < text.size();) {
    if (text.at(i).isSpace()) {
      ++i;
      continue;
    }
    int end = i + 1;
    if (text.at(i) == '"') {
      end = text.indexOf('"', i + 1) + 1;
    } else {
      while (end < text.size() && !text.at(end).isSpace() && text.at(end) != '"') ++end;
      // Only bare tokens are tested, so a quoted label that spells a keyword stays a label.
      if (DefineCentralWidget::firstKeywordIndex({text.mid(i, end - i)}) == 0) break;
    }
    tokens.append(text.mid(i, end - i));
    i = end;
  }
  QStringList entries;
  // A last token without a partner is dropped: `1 "One" "M" "Male" 3` gives two entries.
  for (int i = 0; i + 1 < tokens.size(); i += 2) entries.append(tokens.at(i) + " " + tokens.at(i + 1));
  return entries;
}

void DocumentationTab::retranslate() {
  findChild<QLabel*>("lbLabel")->setText(tr("Label"));
  leLabel_->setToolTip(tr("Variable description (free style)"));
  twTable_->setHorizontalHeaderLabels({tr("Code"), tr("Label")});
  btnRemove_->setToolTip(tr("Delete the selected element from the list"));
  btnClear_->setToolTip(tr("Clear all elements in the list"));
  findChild<QLabel*>("label")->setText(tr("Documentation"));
}

void DocumentationTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
