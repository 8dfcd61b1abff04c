/*
 * Builds the report window and fills, searches and exports its table. A cell is either a plain
 * table item or a rich-text QLabel that keeps its source text and wrapper as properties, so its
 * markup can be rebuilt; labelCells selects the label path for headers, searching and stepping. A
 * change of search text, case or highlighting goes through search(), which undoes the previous
 * result before it marks labels or collects matching items. Next and Previous then walk the
 * highlighted labels or step through the collected items. Exports are chosen by file suffix, and
 * createCellCommonTable supplies the visible rows as plain cells.
 */
#include "report_basis.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "forms/util_forms.h"
#include "report_label_markup.h"

namespace {

const QString kWhiteBox = QStringLiteral("QLineEdit { background-color: rgb(255, 255, 255); }");
const QString kRedBox = QStringLiteral("QLineEdit { background-color: rgb(255, 0, 0); }");

QAction* makeAction(QObject* parent, const char* name, const QString& text, const QString& tip, const QString& icon,
                    bool enabled) {
  auto* action = new QAction(UtilForms::setIcon(icon), text, parent);
  action->setObjectName(name);
  action->setToolTip(tip);
  action->setEnabled(enabled);
  return action;
}

// Keys of the dynamic properties on a label cell. setLabelCell writes the first two,
// highlightLabels the third; a label without them reads as empty text and not highlighted.
const char* const kWrapper = "reportWrapper";
const char* const kText = "reportText";
const char* const kHighlighted = "reportHighlighted";

// Null when the cell has no widget or one of another type; callers then skip the cell or fall back
// to its item.
QLabel* labelAt(const QTableWidget* table, int row, int column) {
  return qobject_cast<QLabel*>(table->cellWidget(row, column));
}

// Rebuilds from the stored properties and not from the label's current text, so repeated
// highlighting starts from unmarked text each time.
ReportLabelMarkup markupOf(const QLabel& label) {
  return {label.property(kWrapper).toString(), label.property(kText).toString()};
}

// The one font for measuring label texts. Eliding and the tooltip test must agree on it, or a
// shortened text could end up without the tooltip that holds its full form.
const QFont& labelFont() {
  static const QFont font("Tahoma", 10);
  return font;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QString& icon) {
  auto* button = new QPushButton(UtilForms::setIcon(icon), text, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

ReportBasis::ReportBasis(QWidget* parent) : QMainWindow(parent) {
  titleFont = QFont("Helvetica", 12, QFont::Bold);
  headingFont = QFont("Helvetica", 10, QFont::Bold);
  setUpForm();
  // Has to follow setUpForm, which creates the widget. The footer thus starts hidden, in step with
  // its unchecked toolbar action.
  ui.searchWidget->hide();
}

ReportBasis::~ReportBasis() = default;

void ReportBasis::setUpForm() {
  if (objectName().isEmpty()) setObjectName("ReportBasis");
  resize(697, 394);
  setWindowTitle(tr("ReportWindow"));

  ui.actionSave = makeAction(this, "actionSave", tr("Save"), tr("Save Report to file"),
                             ":/icons/res/icons/48px-Project-save.png", true);
  // Starts disabled, as do Excel, Print and Preview. setUpForm connects none of these four, so
  // whoever offers one must both connect and enable it.
  ui.actionHmt = makeAction(this, "actionHmt", tr("HMT"), tr("Define your settings for HMT Files"),
                            ":/icons/res/icons/48px_Data_management.png", false);
  ui.actionHmt->setCheckable(true);
  ui.actionExcel = makeAction(this, "actionExcel", tr("Excel"), tr("Define your settings for Excel Files"),
                              ":/icons/res/icons/48px-Excel.png", false);
  ui.actionPrint =
      makeAction(this, "actionPrint", tr("Print"), tr("Print the Report"), ":/icons/res/icons/printer.png", false);
  ui.actionPrint->setShortcut(QKeySequence(tr("Ctrl+P")));
  ui.actionPrintPreview = makeAction(this, "actionPrintPreview", tr("Preview"), tr("Print Preview"),
                                     ":/icons/res/icons/48px-Project-documentation.png", false);
  ui.actionHideFooter = makeAction(this, "actionHideFooter", tr("Footer"), tr("Hide search footer"),
                                   ":/icons/res/icons/48px-Search.png", true);
  ui.actionHideFooter->setCheckable(true);

  auto* central = new QWidget(this);
  central->setObjectName("centralWidget");
  auto* grid = new QGridLayout(central);
  grid->setSpacing(6);
  QMargins margins = grid->contentsMargins();
  margins.setTop(0);
  grid->setContentsMargins(margins);
  ui.splitter = new QSplitter(Qt::Horizontal, central);
  ui.splitter->setObjectName("splitter");
  grid->addWidget(ui.splitter, 0, 0);

  // A widget created with the splitter as parent becomes its next pane, so the left side must be
  // created before the right.
  auto* left = new QWidget(ui.splitter);
  left->setObjectName("leftSplit");
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setSpacing(0);
  leftLayout->setContentsMargins(leftLayout->contentsMargins().left(), 9, 3, 0);
  ui.entitiesLabel = new QLabel(tr("TextLabel"), left);
  ui.entitiesLabel->setObjectName("entitiesLabel");
  ui.entitiesLabel->setAlignment(Qt::AlignCenter);
  ui.entitiesLabel->setStyleSheet("font: bold 8pt;\nborder: 1px outset beige;\npadding-top: 6px;\npadding-bottom: 6px\n");
  ui.entitiesList = new QListWidget(left);
  ui.entitiesList->setObjectName("entitiesList");
  ui.entitiesList->setStyleSheet(
      "border-top: 2px outset rgb(90,90,90);\nborder-left: 1px outset gray;\nborder-right: 1px outset "
      "gray;\nborder-bottom: 2px outset gray;\n");
  leftLayout->addWidget(ui.entitiesLabel);
  leftLayout->addWidget(ui.entitiesList);

  auto* right = new QWidget(ui.splitter);
  right->setObjectName("rightSplit");
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setSpacing(6);
  const QMargins rightMargins = rightLayout->contentsMargins();
  rightLayout->setContentsMargins(3, rightMargins.top(), rightMargins.right(), 1);
  ui.tableWidget = new QTableWidget(right);
  ui.tableWidget->setObjectName("tableWidget");
  rightLayout->addWidget(ui.tableWidget);

  ui.searchWidget = new QGroupBox(right);
  ui.searchWidget->setObjectName("searchWidget");
  // The fixed vertical policy keeps the footer at its own height and leaves the remaining space to
  // the table.
  ui.searchWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  ui.searchWidget->setMinimumSize(0, 40);
  auto* footer = new QHBoxLayout(ui.searchWidget);
  footer->setSpacing(6);
  footer->setContentsMargins(0, 0, 0, 0);
  ui.searchBox = new QLineEdit(ui.searchWidget);
  ui.searchBox->setObjectName("searchBox");
  ui.buttonNext = makeButton(ui.searchWidget, "buttonNext", tr("Next"), ":/icons/res/icons/48px-Next.png");
  ui.buttonNext->setEnabled(false);
  ui.buttonPrevious =
      makeButton(ui.searchWidget, "buttonPrevious", tr("Previous"), ":/icons/res/icons/48px-Previous.png");
  ui.buttonPrevious->setEnabled(false);
  ui.buttonHighlight =
      makeButton(ui.searchWidget, "buttonHighlight", tr("Highlight"), ":/icons/res/icons/48px-highlighter.png");
  ui.buttonHighlight->setCheckable(true);
  // The highlight flag has to start true as well: the click handler flips the flag and then sets
  // the button from it.
  ui.buttonHighlight->setChecked(true);
  ui.checkBoxMatchCase = new QCheckBox(tr("Match case"), ui.searchWidget);
  ui.checkBoxMatchCase->setObjectName("checkBoxMatchCase");
  // The list type is spelled out because the pointers have different classes and a bare brace list
  // could not deduce one.
  for (QWidget* widget : std::initializer_list<QWidget*>{ui.searchBox, ui.buttonNext, ui.buttonPrevious,
                                                         ui.buttonHighlight, ui.checkBoxMatchCase})
    footer->addWidget(widget);
  rightLayout->addWidget(ui.searchWidget);
  setCentralWidget(central);

  ui.mainToolBar = new QToolBar(this);
  ui.mainToolBar->setObjectName("mainToolBar");
  ui.mainToolBar->setStyleSheet("background-color:rgb(240,240,240)");
  addToolBar(Qt::TopToolBarArea, ui.mainToolBar);
  ui.mainToolBar->addAction(ui.actionSave);
  ui.mainToolBar->addAction(ui.actionHmt);
  ui.mainToolBar->addAction(ui.actionExcel);
  ui.mainToolBar->addSeparator();
  ui.mainToolBar->addAction(ui.actionPrint);
  ui.mainToolBar->addAction(ui.actionPrintPreview);
  ui.mainToolBar->addSeparator();
  ui.mainToolBar->addAction(ui.actionHideFooter);
  auto* status = new QStatusBar(this);
  status->setObjectName("statusBar");
  setStatusBar(status);

  // The handler names follow Qt's auto-connect pattern. Calling connectSlotsByName as well would
  // run those declared as slots twice per signal, and a toggle would cancel itself.
  connect(ui.actionSave, &QAction::triggered, this, &ReportBasis::on_actionSave_triggered);
  connect(ui.actionHideFooter, &QAction::triggered, this, &ReportBasis::on_actionHideFooter_triggered);
  connect(ui.searchBox, &QLineEdit::textChanged, this, &ReportBasis::on_searchBox_textChanged);
  connect(ui.searchBox, &QLineEdit::returnPressed, this, &ReportBasis::on_searchBox_returnPressed);
  connect(ui.checkBoxMatchCase, &QCheckBox::stateChanged, this, &ReportBasis::on_checkBoxMatchCase_stateChanged);
  // clicked and not toggled: the handler calls setChecked, which can emit toggled again but never
  // clicked.
  connect(ui.buttonHighlight, &QPushButton::clicked, this, &ReportBasis::on_buttonHighlight_clicked);
  connect(ui.buttonNext, &QPushButton::clicked, this, &ReportBasis::on_buttonNext_clicked);
  connect(ui.buttonPrevious, &QPushButton::clicked, this, &ReportBasis::on_buttonPrevious_clicked);
}

// Expects an empty table. Rows and columns are inserted from index 0, so existing ones would be
// pushed down and to the right.
void ReportBasis::prepareTable(int rows, int columns) {
  ui.tableWidget->horizontalHeader()->hide();
  ui.tableWidget->verticalHeader()->hide();
  for (int row = 0; row < rows; ++row) {
    ui.tableWidget->insertRow(row);
    setRowHeightAtLeast(row, 4);
  }
  for (int column = 0; column < columns; ++column) ui.tableWidget->insertColumn(column);
  // Comes after both insertions, because setItem has no effect on a position outside the table.
  // Each cell gets an empty item that later calls can fill.
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) ui.tableWidget->setItem(row, column, new QTableWidgetItem);
}

// Removes the rows and columns themselves, which also deletes their items and labels.
// QTableWidget::clear() would keep the grid's size, and prepareTable would then add to it.
void ReportBasis::clearTable() {
  while (ui.tableWidget->rowCount() > 0) ui.tableWidget->removeRow(0);
  while (ui.tableWidget->columnCount() > 0) ui.tableWidget->removeColumn(0);
}

// The cell count comes from the member columnCount, not from the table. prepareTable does not set
// that member, so it must already match the columns inserted.
void ReportBasis::appendSeparatorRow() {
  const int row = ui.tableWidget->rowCount();
  ui.tableWidget->insertRow(row);
  setRowHeightAtLeast(row, 4);
  for (int column = 0; column < columnCount; ++column) ui.tableWidget->setItem(row, column, new QTableWidgetItem);
}

// The requested height is only a lower bound. With a font height of 16 the line needs 20, so a
// request for 4 gives 20 and a request for 30 gives 30.
void ReportBasis::setRowHeightAtLeast(int row, int height) {
  const int line = QFontMetrics(ui.tableWidget->font()).height() + 4;
  ui.tableWidget->setRowHeight(row, qMax(height, line));
}

// Reuses the cell's item or creates it. A false bold leaves the item's present weight alone. The
// tooltip depends on the column width at the time of the call, so widths should be set before
// cells are filled.
void ReportBasis::setCell(const QString& text, int row, int column, Qt::Alignment alignment, bool bold) {
  QTableWidgetItem* item = ui.tableWidget->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    ui.tableWidget->setItem(row, column, item);
  }
  item->setText(text);
  item->setTextAlignment(static_cast<int>(alignment));
  if (bold) {
    QFont font = item->font();
    font.setWeight(QFont::Bold);
    item->setFont(font);
  }
  if (ui.tableWidget->columnWidth(column) < QFontMetrics(ui.tableWidget->font()).horizontalAdvance(text))
    item->setToolTip(text);
}

// A label takes precedence over the item beneath it. For a cell made by addElidedCell the result
// is the shortened text, not the full one.
QString ReportBasis::cellText(int row, int column) const {
  if (const QLabel* label = labelAt(ui.tableWidget, row, column)) return label->property(kText).toString();
  const QTableWidgetItem* item = ui.tableWidget->item(row, column);
  return item ? item->text() : QString();
}

void ReportBasis::setHeaderCell(const QString& text, const QFont& font, int row, int rowHeight, int column,
                                Qt::Alignment alignment, const QColor& background) {
  QTableWidgetItem* item = ui.tableWidget->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    ui.tableWidget->setItem(row, column, item);
  }
  if (labelCells) {
    // The item stays under the label and carries the background colour, since the label itself is
    // given none.
    item->setBackground(background);
    setLabelCell(ReportLabelMarkup::titleWrapper(font.pointSize()), text, text, row, column, alignment);
    setRowHeightAtLeast(row, rowHeight);
    return;
  }
  item->setText(text);
  item->setTextAlignment(static_cast<int>(alignment));
  item->setBackground(background);
  setRowHeightAtLeast(row, rowHeight);
  QFont itemFont = item->font();
  // The item is drawn larger than the font passed in: 12 points become 16, while other sizes grow
  // by two, so 10 becomes 12.
  itemFont.setPointSize(font.pointSize() == 12 ? 16 : font.pointSize() + 2);
  itemFont.setWeight(QFont::Bold);
  item->setFont(itemFont);
}

// Collects the table for export. Hidden rows are left out, so positions can shift: with row 1 of
// three hidden, table row 2 becomes entry 1. Columns are taken whether hidden or not.
QList<ReportRow> ReportBasis::createCellCommonTable() const {
  QList<ReportRow> rows;
  for (int row = 0; row < ui.tableWidget->rowCount(); ++row) {
    if (ui.tableWidget->isRowHidden(row)) continue;
    ReportRow cells;
    for (int column = 0; column < ui.tableWidget->columnCount(); ++column) {
      const QTableWidgetItem* item = ui.tableWidget->item(row, column);
      // A missing item still yields a default cell, which keeps later cells of the row in their
      // own columns.
      ReportCell cell = item ? ReportCell::fromItem(*item) : ReportCell{};
      if (const QLabel* label = labelAt(ui.tableWidget, row, column)) {
        // The stored text, never the shown markup, so highlights reach no file.
        cell.tip = label->toolTip();
        // setLabelCell sets a tooltip only when the whole text is too wide for the column, so a
        // non-empty tip is the full text and replaces the elided one.
        cell.text = cell.tip.isEmpty() ? label->property(kText).toString() : cell.tip;
        // A label's weight is read from its wrapper, so a wrapper for bold text must contain the
        // word "bold" or the exported cell loses it.
        cell.bold = label->property(kWrapper).toString().contains("bold");
      }
      cells << cell;
    }
    rows << cells;
  }
  return rows;
}

// Puts a label over the cell. `text` is what is shown and searched, `whole` the full text for the
// tooltip; they differ only for elided cells. The table takes ownership of the label and deletes
// the one it replaces.
void ReportBasis::setLabelCell(const QString& wrapper, const QString& text, const QString& whole, int row,
                               int column, Qt::Alignment alignment) {
  auto* label = new QLabel;
  // Set explicitly so that the markup is not left to QLabel's guess between plain and rich text.
  label->setTextFormat(Qt::RichText);
  label->setProperty(kWrapper, wrapper);
  label->setProperty(kText, text);
  // Both properties must be stored first, because markupOf reads them back to build the markup.
  label->setText(markupOf(*label).html());
  label->setAlignment(alignment);
  if (QFontMetrics(labelFont()).horizontalAdvance(whole) > ui.tableWidget->columnWidth(column))
    label->setToolTip(whole);
  ui.tableWidget->setCellWidget(row, column, label);
}

void ReportBasis::addTextCell(const QString& text, int row, int column, Qt::Alignment alignment) {
  setLabelCell(ReportLabelMarkup::paragraphWrapper(false), text, text, row, column, alignment);
}

// The shortening is fixed at the column's present width and is not redone when the column is
// resized. A text that fits passes through unchanged and gets no tooltip.
void ReportBasis::addElidedCell(const QString& text, int row, int column, bool bold, Qt::Alignment alignment) {
  const QString shown = QFontMetrics(labelFont()).elidedText(text, Qt::ElideRight, ui.tableWidget->columnWidth(column));
  setLabelCell(ReportLabelMarkup::paragraphWrapper(bold), shown, text, row, column, alignment);
}

QString ReportBasis::paragraphHtml(const QString& text) {
  return ReportLabelMarkup{ReportLabelMarkup::paragraphWrapper(false), text}.html();
}

// Redraws each label with the matches of `text` marked and returns the sum of their counts. Labels
// with a count above zero are flagged for walkHighlights.
int ReportBasis::highlightLabels(const QString& text, Qt::CaseSensitivity sensitivity) {
  int total = 0;
  for (int row = 0; row < ui.tableWidget->rowCount(); ++row) {
    const bool visible = !ui.tableWidget->isRowHidden(row);
    for (int column = 0; column < ui.tableWidget->columnCount(); ++column) {
      QLabel* label = labelAt(ui.tableWidget, row, column);
      if (label == nullptr) continue;
      int count = 0;
      // Labels in hidden rows get an empty search text, so they add no highlights to walk to; the
      // label is redrawn all the same, which replaces marks from an earlier search.
      label->setText(markupOf(*label).highlighted(visible ? text : QString(), sensitivity, &count));
      label->setProperty(kHighlighted, count > 0);
      total += count;
    }
  }
  return total;
}

// Moves to the next highlighted label in reading order, treating the grid as one ring of cells.
// Each cell is tried at most once and the starting cell last, so a single highlight is found again
// and a table without any ends the loop.
void ReportBasis::walkHighlights(int step) {
  const int rows = ui.tableWidget->rowCount();
  const int columns = ui.tableWidget->columnCount();
  const int cells = rows * columns;
  if (cells == 0) return;
  // The pressed cell may lie outside the present table, so the start is clamped. The earlier
  // return for zero cells keeps this range valid and the modulo defined.
  int at = qBound(0, pressedRow * columns + pressedColumn, cells - 1);
  for (int visited = 0; visited < cells; ++visited) {
    // Adding cells keeps the value from going negative. In a table of 3 rows and 4 columns,
    // stepping back from cell 0 gives (0 - 1 + 12) % 12 = 11, which is row 2, column 3.
    at = (at + step + cells) % cells;
    const QLabel* label = labelAt(ui.tableWidget, at / columns, at % columns);
    if (label == nullptr || !label->property(kHighlighted).toBool()) continue;
    pressedRow = at / columns;
    pressedColumn = at % columns;
    ui.tableWidget->setFocus(Qt::OtherFocusReason);
    ui.tableWidget->setCurrentCell(pressedRow, pressedColumn);
    return;
  }
}

// The label half of search(). With highlighting off or no text it only removes old marks and
// leaves the box and buttons as search() reset them. Unlike the item search it accepts a single
// character.
void ReportBasis::searchLabels(const QString& text) {
  int count = 0;
  if (highlight && !text.isEmpty())
    count = highlightLabels(text, ui.checkBoxMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive);
  else
    highlightLabels(QString(), Qt::CaseSensitive);
  if (text.isEmpty() || !highlight) return;
  statusBar()->showMessage(tr("Found %1 coincidences").arg(count));
  ui.searchBox->setStyleSheet(count == 0 ? kRedBox : kWhiteBox);
  ui.buttonNext->setEnabled(count > 0);
  ui.buttonPrevious->setEnabled(count > 0);
}

// Only the part after the last dot counts, in either case: "Report.XLSX" is written as xlsx. An
// unknown or missing suffix returns a failure before any writer is called.
ReportExportStatus ReportBasis::exportToFile(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == "xlsx") return exportXlsx(fileName);
  if (suffix == "html") return exportHtml(fileName);
  if (suffix == "pdf") return exportPdf(fileName);
  if (suffix == "csv") return exportCsv(fileName);
  if (suffix == "txt") return exportTxt(fileName);
  return ReportExportStatus::failure(tr("A report is not written as a \"%1\" file.").arg(suffix));
}

// The two lists run in parallel: entry i of savedBackgrounds belongs to entry i of
// highlightedItems. The table owns the items, so they must still exist when this runs.
void ReportBasis::clearHighlights() {
  for (int i = 0; i < highlightedItems.size(); ++i) highlightedItems[i]->setBackground(savedBackgrounds.value(i));
  highlightedItems.clear();
  savedBackgrounds.clear();
}

void ReportBasis::search() {
  statusBar()->showMessage(QString());
  ui.tableWidget->clearSelection();
  ui.searchBox->setStyleSheet(kWhiteBox);
  ui.buttonNext->setEnabled(false);
  ui.buttonPrevious->setEnabled(false);
  // Must come before new highlights are made. Otherwise an item still yellow from the last search
  // would have yellow saved as its own background.
  clearHighlights();
  matches.clear();
  // Minus one means no match has been stepped to, so the first Next lands on index 0.
  currentMatch = -1;
  const QString text = ui.searchBox->text();
  if (labelCells) {
    searchLabels(text);
    return;
  }
  // Shorter texts leave the table in its reset state. This also stops the empty text, which every
  // cell would contain.
  if (text.size() < 2) return;
  const Qt::CaseSensitivity sensitivity =
      ui.checkBoxMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // Rows before kFirstDataRow are not searched here, whereas the label search starts at row 0.
  for (int row = kFirstDataRow; row < ui.tableWidget->rowCount(); ++row) {
    for (int column = 0; column < ui.tableWidget->columnCount(); ++column) {
      QTableWidgetItem* item = ui.tableWidget->item(row, column);
      if (item == nullptr || !item->text().contains(text, sensitivity)) continue;
      if (highlight) {
        highlightedItems << item;
        savedBackgrounds << item->background();
        item->setBackground(Qt::yellow);
      }
      item->setSelected(true);
      if (matches.isEmpty()) {
        ui.tableWidget->scrollToItem(item);
        // NoUpdate moves the current cell without changing the selection, so the matches selected
        // in this loop stay selected together.
        ui.tableWidget->setCurrentItem(item, QItemSelectionModel::NoUpdate);
      }
      matches << item;
    }
  }
  statusBar()->showMessage(QString::number(matches.size()) + " " + (matches.size() == 1 ? tr("Match") : tr("Matches")));
  if (matches.isEmpty()) ui.searchBox->setStyleSheet(kRedBox);
  // With a single match there is nothing to step to, so the buttons stay disabled.
  if (matches.size() > 1) {
    ui.buttonNext->setEnabled(true);
    ui.buttonPrevious->setEnabled(true);
  }
}

void ReportBasis::goToMatch(int step) {
  if (matches.isEmpty()) return;
  const int count = static_cast<int>(matches.size());
  // Wraps at both ends. With three matches, Next from 2 gives (3 + 2 + 1) % 3 = 0 and Previous
  // from 0 gives (3 + 0 - 1) % 3 = 2.
  currentMatch = (count + currentMatch + step) % count;
  ui.tableWidget->setCurrentItem(matches[currentMatch], QItemSelectionModel::NoUpdate);
  statusBar()->showMessage(QString("%1 %2 %3 %4").arg(currentMatch + 1).arg(tr("of")).arg(count).arg(tr("Matches")));
}

void ReportBasis::keyPressEvent(QKeyEvent* event) {
  // The Return that moved the focus from the search box reaches the window too; only a further
  // one steps.
  const bool fromSearchBox = returnMovedFocus;
  returnMovedFocus = false;
  if (event->key() == Qt::Key_Return && ui.buttonNext->hasFocus() && !fromSearchBox) {
    on_buttonNext_clicked();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void ReportBasis::on_actionHideFooter_triggered() {
  // isHidden() reports the footer's own state even while the window is not yet shown, when
  // isVisible() would be false in either case.
  const bool show = ui.searchWidget->isHidden();
  ui.searchWidget->setVisible(show);
  ui.actionHideFooter->setChecked(show);
}

// Makes the clicked cell the starting point for the next walk through highlighted labels.
void ReportBasis::on_TableClicked(const QModelIndex& index) {
  pressedRow = index.row();
  pressedColumn = index.column();
}

void ReportBasis::on_searchBox_textChanged(const QString&) { search(); }

void ReportBasis::on_checkBoxMatchCase_stateChanged(int) { search(); }

// The flag leads and the button follows it. Searching again adds or removes the marks at once.
void ReportBasis::on_buttonHighlight_clicked() {
  highlight = !highlight;
  ui.buttonHighlight->setChecked(highlight);
  search();
}

void ReportBasis::on_buttonNext_clicked() { labelCells ? walkHighlights(1) : goToMatch(1); }

void ReportBasis::on_buttonPrevious_clicked() { labelCells ? walkHighlights(-1) : goToMatch(-1); }

void ReportBasis::on_searchBox_returnPressed() {
  // Asks for two characters and an enabled Next. In an item table that means at least two matches,
  // while in a label table one highlight is enough.
  if (ui.searchBox->text().size() > 1 && ui.buttonNext->isEnabled()) {
    ui.buttonNext->setFocus(Qt::OtherFocusReason);
    // Cleared once this key event is done, whether or not it reached the window.
    returnMovedFocus = true;
    // A zero timer fires when control is back in the event loop, after this key press has been
    // passed on. With the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { returnMovedFocus = false; });
  }
}
