/*
 * Keeps an ordered list of table names in a one-column grid and writes it as the body of a TABLE
 * command. The buttons add, remove, clear and move rows, and typed changes live in the grid's
 * items, so buildTableText reads the grid alone, from top to bottom. Names are checked only at
 * that point, not while they are typed. The table name comes from the central form, which also
 * shows this page's hint.
 */
#include "table_list_table_tab.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "assistant_buttons.h"
#include "forms/util_forms.h"
#include "quoted_text.h"
#include "table_central_widget.h"

// The entity and the command text are not read, so the page starts with an empty list. The central
// form is used later without a null check and must outlive the page's use of it.
TableListTableTab::TableListTableTab(TVorEntity*, const QString&, TableCentralWidget* central)
    : QWidget(central), central_(central) {
  resize(353, 247);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout();
  row->setSpacing(5);
  row->addStretch();
  // Makes one icon button and appends it to the row, so the order of the calls is the order on
  // screen. The tooltips passed here are empty because retranslate supplies them under these
  // object names, which therefore have to match.
  const auto button = [this, row](const QString& name, const QString& icon, const QString& toolTip) {
    auto* made = new QPushButton(QIcon(":/icons/res/icons/" + icon), QString(), this);
    made->setObjectName(name);
    made->setToolTip(toolTip);
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(made);
    return made;
  };
  QPushButton* btnAdd = button("btnAdd", "48px-Project-new.png", QString());
  QPushButton* btnRemove = button("btnRemove", "48px-Expression-eraser.png", QString());
  QPushButton* btnClear = button("btnClear", "48px-Close.png", QString());
  QPushButton* btnUp = button("btnUp", "48px-Sts-Up.png", QString());
  QPushButton* btnDown = button("btnDown", "48px-Sts-Down.png", QString());
  layout->addLayout(row);
  twTable_ = new QTableWidget(0, 1, this);
  twTable_->setObjectName("twTable");
  auto* header = new QTableWidgetItem(QString());
  QFont bold = header->font();
  bold.setPointSize(10);
  bold.setBold(true);
  header->setFont(bold);
  // The header item must be in place before retranslate runs, since that sets its text through
  // horizontalHeaderItem(0).
  twTable_->setHorizontalHeaderItem(0, header);
  layout->addWidget(twTable_);
  setObjectName("functionTab");

  twTable_->verticalHeader()->hide();
  twTable_->horizontalHeader()->setStretchLastSection(true);
  twTable_->resizeColumnsToContents();
  twTable_->setShowGrid(true);
  twTable_->setGridStyle(Qt::SolidLine);
  twTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  twTable_->verticalHeader()->setDefaultSectionSize(9);
  twTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // With whole rows and single selection at most one row is selected, which is why removing and
  // moving look only at the first one.
  twTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  twTable_->installEventFilter(this);

  connect(twTable_, &QTableWidget::cellDoubleClicked, this, &TableListTableTab::onTwTable_cellDoubleClicked);
  connect(btnAdd, &QPushButton::clicked, this, &TableListTableTab::on_btnAdd);
  connect(btnClear, &QPushButton::clicked, this, &TableListTableTab::on_btnClear);
  connect(btnRemove, &QPushButton::clicked, this, &TableListTableTab::on_btnRemove);
  connect(btnUp, &QPushButton::clicked, this, &TableListTableTab::on_btnUp);
  connect(btnDown, &QPushButton::clicked, this, &TableListTableTab::on_btnDown);
  retranslate();
}

// An empty result means failure, and one bad name rejects the whole list. With the table name T5,
// the method "tablist" and the rows A and B, the result is "table T5 as tablist", then A with a
// comma and B, each indented on its own line. An empty table name is allowed and skips the name
// check.
QString TableListTableTab::buildTableText(const QString& method) {
  if (twTable_->rowCount() == 0) {
    UtilForms::showErrorMessage(tr("There should have at least one element in the table list."));
    return {};
  }
  const QString name = central_->tableName();
  if (!name.isEmpty() && !QuotedText::acceptName(name)) return {};
  QStringList rows;
  for (int row = 0; row < twTable_->rowCount(); ++row) {
    // A cell may have no item; it then counts as empty text and goes through the same name check.
    const QTableWidgetItem* item = twTable_->item(row, 0);
    const QString cell = item != nullptr ? item->text() : QString();
    if (!QuotedText::acceptName(cell)) return {};
    rows << "\t" + cell;
  }
  return "table " + name + " as " + method + "\n" + rows.join(",\n") + "\n";
}

void TableListTableTab::on_btnAdd() {
  const int row = twTable_->rowCount();
  twTable_->insertRow(row);
  // The number follows the additions, not the row count, so a removal does not make the next
  // placeholder repeat one: after tableName_1 to tableName_3, removing the second and adding again
  // gives tableName_4.
  auto* item = new QTableWidgetItem(QIcon(":/icons/res/icons/new.png"), tr("tableName_%1").arg(nextTableNumber_++));
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  twTable_->setItem(row, 0, item);
  twTable_->clearSelection();
  twTable_->setCurrentCell(row, 0);
  twTable_->selectRow(row);
  currentIndex_ = twTable_->model()->index(row, 0);
}

void TableListTableTab::on_btnClear() {
  nextTableNumber_ = 1;
  // Dropping the rows deletes their items but keeps the column header. The index taken next is
  // invalid, because the model has no row 0 any more.
  twTable_->setRowCount(0);
  currentIndex_ = twTable_->model()->index(0, 0);
}

void TableListTableTab::on_btnRemove() {
  const QModelIndexList selected = twTable_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  twTable_->removeRow(selected.first().row());
  // Numbering starts over only when the last row is gone, as no earlier placeholder can then be
  // left in the list.
  if (twTable_->rowCount() == 0) nextTableNumber_ = 1;
}

// Exchanges the selected row with the one `step` rows away, -1 for up and 1 for down. Without a
// selection it does nothing.
void TableListTableTab::swapWith(int step) {
  const QModelIndexList selected = twTable_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  const int row = selected.first().row();
  const int other = row + step;
  // Stops at both ends: in a list of three, row 0 moved up gives -1 and row 2 moved down gives 3.
  if (other < 0 || other >= twTable_->rowCount()) return;
  for (int column = 0; column < twTable_->columnCount(); ++column) {
    // takeItem releases an item without deleting it. Both have to be out before either is set,
    // because setItem deletes the item it replaces.
    QTableWidgetItem* mine = twTable_->takeItem(row, column);
    QTableWidgetItem* theirs = twTable_->takeItem(other, column);
    twTable_->setItem(row, column, theirs);
    twTable_->setItem(other, column, mine);
  }
  // The selection follows the moved entry, so pressing the button again moves the same one
  // further.
  twTable_->setCurrentCell(other, 0);
  twTable_->selectRow(other);
  currentIndex_ = twTable_->model()->index(other, 0);
}

void TableListTableTab::on_btnUp() { swapWith(-1); }
void TableListTableTab::on_btnDown() { swapWith(1); }
void TableListTableTab::onTwTable_cellDoubleClicked(int row, int column) {
  currentIndex_ = twTable_->model()->index(row, column);
}

bool TableListTableTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == twTable_ && event->type() == QEvent::Enter)
    central_->setHelpText(
        tr("The TABLELIST presents a list of tables, each column will show the values of a table in this "
           "tablelist.The tables in the list are referred by its table name, they must be previously defined in the "
           "program, and must have a single dimension.You can drag the table names from the Command Editor. You can "
           "combine frequencies, averages, medians, etc. Each one of the categories of the variables referred by the "
           "tables in the list will be a line in the output. "));
  return QWidget::eventFilter(watched, event);
}

void TableListTableTab::retranslate() {
  setNamedTexts(this, {{"btnAdd", {}, tr("Add a new item in the list")},
                       {"btnRemove", {}, tr("Remove the selected item from the list")},
                       {"btnClear", {}, tr("Clear all items in the list")},
                       {"btnUp", {}, tr("Move the item up in the list")},
                       {"btnDown", {}, tr("Move the item down in the list")},
                       {"twTable", {}, tr("Drag the tables you want to list from the Command Editor")}});
  twTable_->horizontalHeaderItem(0)->setText(tr("Tables"));
}

void TableListTableTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
