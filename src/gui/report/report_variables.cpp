/*
 * Shows the dictionary's entities as blocks of table rows: an entity row, its variables and their
 * value labels. Ticking an entity in the list appends its block, unticking removes it and
 * renumbers those below; mark all works through the same ticks. The first cell tells the rows
 * apart, `2` for an entity, `2.1` for a variable, empty for labels, and removal, numbering,
 * filtering and export rely on it. `entityCounter` holds the number the next entity gets and must
 * keep step with the blocks. Exports copy the visible rows, so the Summary and Extended buttons
 * shape the files.
 */
#include "report_variables.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>

#include "files/util_file.h"
#include "forms/util_forms.h"
#include "prompt/ui_prompter.h"
#include "report_table_delegate.h"
#include "report_variables_exporter.h"

namespace {

constexpr int kColumns = 13;
const QColor kWhite("#FFFFFF");
const QColor kGrey("#C0C0C0");
constexpr Qt::Alignment kLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;
const QString kUncheckedIcon = QStringLiteral(":/icons/res/icons/48px-Vorunchecklist.png");
const QString kCheckedIcon = QStringLiteral(":/icons/res/icons/48px-Vorchecklist.png");

// The shortest text that reads back as the same number.
QString numberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

bool isEntityRowText(const QString& first) { return !first.isEmpty() && !first.contains('.'); }

}  // namespace

ReportVariables::ReportVariables(const ReportDictionary& dictionary, QWidget* parent)
    : ReportBasis(parent), dictionary(dictionary) {
  columnCaptions = QStringList{"#",         tr("Entity/Variable"), tr("Label"),          tr("Type"),
                               tr("Alias"), tr("Group"),           tr("Min Range"),      tr("Max Range"),
                               tr("Size"),  tr("Decs"),            tr("Not applicable"), tr("Invalid"),
                               tr("Tag")};
  exporter = std::make_unique<ReportVariablesExporter>();
  setWindowTitle(tr("Variables from all the entities"));
  ui.entitiesLabel->setText(tr("Entities"));
  ui.splitter->setSizes({width() / 4, width()});
  columnCount = kColumns;
  headerRowCount = 5;
  // Comes before `setTitleAndHeader`, whose title reads the summary button.
  setupToolBarExtras();
  ui.tableWidget->setItemDelegate(new ReportTableDelegate(this));

  // Filled before `itemChanged` is connected, because setting the first check state emits that
  // signal as well.
  for (const ReportEntityFacts& entity : dictionary.entities) {
    auto* item = new QListWidgetItem(entity.name, ui.entitiesList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // Every change of a tick, by the user or by mark all, adds or removes the entity's block.
  connect(ui.entitiesList, &QListWidget::itemChanged, this, &ReportVariables::on_ItemClicked);

  prepareTable(headerRowCount, columnCount);
  setColumnWidths();
  setTitleAndHeader();
  ui.tableWidget->setShowGrid(false);
  ui.tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(ui.tableWidget, &QTableWidget::pressed, this, &ReportVariables::on_TableClicked);
}

void ReportVariables::setupToolBarExtras() {
  markAllAction =
      UtilForms::defineQAction(tr("Mark all entities to be listed (Ctrl+A)"), tr("Mark all entities to be listed (Ctrl+A)"),
                               kUncheckedIcon, true);
  markAllAction->setParent(this);
  markAllAction->setObjectName("markAllAction");
  ui.mainToolBar->addAction(markAllAction);
  ui.mainToolBar->addSeparator();
  summaryButton = UtilForms::defineRadioButton(nullptr, tr("Summary"), tr("Show only variable summary"), true);
  summaryButton->setObjectName("summaryButton");
  extendedButton = UtilForms::defineRadioButton(nullptr, tr("Extended"), tr("Show variable details"), false);
  extendedButton->setObjectName("extendedButton");
  // The tool bar becomes the parent of both; radio buttons with one parent exclude each other, so
  // ticking one clears the other.
  ui.mainToolBar->addWidget(summaryButton);
  ui.mainToolBar->addWidget(extendedButton);
  ui.mainToolBar->addSeparator();
  ui.mainToolBar->addSeparator();
  connect(markAllAction, &QAction::triggered, this, &ReportVariables::onMarkClicked);
  connect(extendedButton, &QRadioButton::toggled, this, &ReportVariables::onExtendedToggle);
  connect(summaryButton, &QRadioButton::toggled, this, &ReportVariables::onSummaryToggle);
}

void ReportVariables::setColumnWidths() {
  ui.tableWidget->setColumnWidth(0, 4);
  ui.tableWidget->setColumnWidth(1, 125);
  ui.tableWidget->setColumnWidth(2, 300);
}

QString ReportVariables::titleText() const {
  return summaryButton->isChecked() ? tr("Summary of entities and variables") : tr("Detail of entities and variables");
}

void ReportVariables::setTitleAndHeader() {
  setReportTitle(titleText(), 0, 0);
  fillHeader();
}

void ReportVariables::setReportTitle(const QString& text, int row, int column) {
  if (ui.tableWidget->columnSpan(row, column) != columnCount - column)
    ui.tableWidget->setSpan(row, column, 1, columnCount - column);
  setHeaderCell(text, titleFont, row, 30, column, kLeftCentred, kWhite);
}

void ReportVariables::setHeaderCell(const QString& text, const QFont& font, int row, int rowHeight, int column,
                                    Qt::Alignment alignment, const QColor& background) {
  QTableWidgetItem* item = ui.tableWidget->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    ui.tableWidget->setItem(row, column, item);
  }
  item->setText(text);
  item->setTextAlignment(static_cast<int>(alignment));
  item->setBackground(QBrush(background));
  QFont itemFont = font;
  // A 12-point font is shown at 10 points, other sizes at 8; the weight passed in does not matter.
  itemFont.setPointSize(font.pointSize() == 12 ? 10 : 8);
  itemFont.setWeight(QFont::Bold);
  item->setFont(itemFont);
  setRowHeightAtLeast(row, rowHeight);
}

void ReportVariables::setLabelValueRow(const QString& label, const QString& value, const QFont& font, int row) {
  // The value lies under the label's span: the window shows the label, the exports carry both.
  ui.tableWidget->setSpan(row, 2, 1, columnCount - 2);
  setHeaderCell(label, font, row, 4, 1, kLeftCentred, kWhite);
  // `exportAs` reads the dictionary's location back from column 4 of row 2, so both places must
  // change together.
  setCell(value, row, 4, Qt::AlignVCenter);
}

// Row 0 holds the title, row 2 the dictionary, row 3 the captions; rows 1 and 4 stay blank, which
// makes the five header rows and puts the first data in row 5.
void ReportVariables::fillHeader() {
  setLabelValueRow(tr("Dictionary"), QDir::toNativeSeparators(dictionary.location), headingFont, 2);
  for (int i = 0; i < columnCaptions.size(); ++i)
    setHeaderCell(columnCaptions[i], headingFont, 3, 3, i, kLeftCentred, kWhite);
  QFont tableFont = ui.tableWidget->font();
  tableFont.setPointSize(8);
  ui.tableWidget->setFont(tableFont);
}

// The first entity of that name wins. The pointer leads into `dictionary` and holds only while its
// entity list is unchanged.
const ReportEntityFacts* ReportVariables::entityNamed(const QString& name) const {
  for (const ReportEntityFacts& entity : dictionary.entities)
    if (entity.name == name) return &entity;
  return nullptr;
}

// Appends the block at the table's end, so blocks stand in the order of ticking. The entity and
// variable helpers write to the last row, `rowCount() - 1`, so a row must be appended right before
// each of them; `addValueLabels` appends its own.
void ReportVariables::addEntity(const ReportEntityFacts& entity) {
  appendSeparatorRow();
  addEntityHeaderRow(entity);
  // Painting is held back while the rows are added, and must be switched on again or the table
  // would stay frozen.
  ui.tableWidget->setUpdatesEnabled(false);
  int number = 1;
  for (const ReportVariableFacts& variable : entity.variables) {
    appendSeparatorRow();
    addVariableRow(variable, number++);
    addValueLabels(variable);
  }
  ui.tableWidget->setUpdatesEnabled(true);
  // Raised last, because the entity row and its variables' numbers both use the current value.
  ++entityCounter;
}

void ReportVariables::addEntityHeaderRow(const ReportEntityFacts& entity) {
  const int row = ui.tableWidget->rowCount() - 1;
  setRowHeightAtLeast(row, 2);
  setCell(QString::number(entityCounter), row, 0, kLeftCentred);
  ui.tableWidget->item(row, 0)->setBackground(kGrey);
  setCell(entity.name, row, 1, kLeftCentred, true);
  ui.tableWidget->item(row, 1)->setBackground(kGrey);
  ui.tableWidget->setSpan(row, 1, 1, columnCount - 1);
}

void ReportVariables::addVariableRow(const ReportVariableFacts& variable, int number) {
  const int row = ui.tableWidget->rowCount() - 1;
  setRowHeightAtLeast(row, 4);
  const bool numeric = variable.type == "INTEGER" || variable.type == "REAL";
  QStringList cells;
  for (int column = 0; column < kColumns; ++column) cells << QString();
  // The third variable of entity 2 gets `2.3`; the dot marks the row as a variable's.
  cells[0] = QString("%1.%2").arg(entityCounter).arg(number);
  cells[1] = variable.name;
  cells[2] = variable.label;
  cells[3] = variable.type;
  cells[4] = variable.alias;
  cells[5] = variable.group;
  cells[8] = QString::number(variable.size);
  cells[12] = QString::number(variable.tag);
  // Ranges and special values are filled only for INTEGER and REAL; other types keep these cells
  // empty rather than showing 0.
  if (numeric) {
    cells[6] = numberText(variable.minimum);
    cells[7] = numberText(variable.maximum);
    cells[10] = QString::number(variable.notApplicable);
    cells[11] = QString::number(variable.missing);
  }
  if (variable.type == "REAL") cells[9] = QString::number(variable.decimals);
  for (int column = 0; column < kColumns; ++column) setCell(cells[column], row, column, kLeftCentred);
}

// The rows added here leave column 0 empty, by which `filterRows` and `removeEntityBlock` know
// them. The heading also leaves column 3 empty, which sets it apart from the labels in the export.
void ReportVariables::addValueLabels(const ReportVariableFacts& variable) {
  if (variable.valueLabels.isEmpty()) return;
  // New rows follow the current view, since `filterRows` runs only on a toggle.
  const bool hidden = !extendedButton->isChecked();
  appendSeparatorRow();
  int row = ui.tableWidget->rowCount() - 1;
  setCell(tr("Value Labels"), row, 2, kLeftCentred, true);
  ui.tableWidget->setRowHidden(row, hidden);
  for (const auto& [code, label] : variable.valueLabels) {
    appendSeparatorRow();
    row = ui.tableWidget->rowCount() - 1;
    setCell(code, row, 2, kLeftCentred);
    setCell(label, row, 3, kLeftCentred);
    ui.tableWidget->setRowHidden(row, hidden);
  }
}

int ReportVariables::findEntityRow(const QString& name) const {
  // Only entity rows count: a variable may bear an entity's name.
  for (int row = kFirstDataRow; row < ui.tableWidget->rowCount(); ++row)
    if (isEntityRowText(cellText(row, 0)) && cellText(row, 1) == name) return row;
  return -1;
}

// Removing a row moves the rest up, so `row` keeps its value: with an entity at row 5 and two
// variables without labels, row 5 is removed three times and the next entity ends up there. The
// loop stops at that entity or at the table's end.
void ReportVariables::removeEntityBlock(int row) {
  ui.tableWidget->removeRow(row);
  while (row < ui.tableWidget->rowCount() && !isEntityRowText(cellText(row, 0))) ui.tableWidget->removeRow(row);
}

// Takes 1 off the entity number in the rows from `row` on: `3` becomes `2` and `3.4` becomes
// `2.4`.
void ReportVariables::renumberFrom(int row) {
  for (; row < ui.tableWidget->rowCount(); ++row) {
    const QStringList parts = cellText(row, 0).split('.');
    // Splitting an empty text gives one empty part, so label rows need the second test to be
    // passed over.
    if (parts.size() == 1 && !parts[0].isEmpty()) {
      setCell(QString::number(parts[0].toInt() - 1), row, 0, kLeftCentred);
      setRowHeightAtLeast(row, 4);
    } else if (parts.size() == 2) {
      setCell(QString::number(parts[0].toInt() - 1) + "." + parts[1], row, 0, kLeftCentred);
      setRowHeightAtLeast(row, 4);
    }
  }
}

void ReportVariables::on_ItemClicked(QListWidgetItem* item) {
  // Comes first because `removeRow` deletes items, and the base keeps pointers to items in
  // `matches` and `highlightedItems`.
  clearHighlights();
  const int row = findEntityRow(item->text());
  const bool checked = item->checkState() == Qt::Checked;
  const ReportEntityFacts* entity = entityNamed(item->text());
  if (row < 0 && checked && entity != nullptr && !entity->name.isEmpty()) {
    addEntity(*entity);
  } else if (row >= 0 && !checked) {
    removeEntityBlock(row);
    --entityCounter;
    renumberFrom(row);
    // A counter of 1 means that no block is left, so mark all is released. `setChecked` does not
    // emit `triggered`, so `onMarkClicked` is not run and the icon has to be set here.
    if (entityCounter == 1 && markAllAction->isChecked()) {
      markAllAction->setChecked(false);
      showMarkAll(false);
    }
  }
  search();
}

void ReportVariables::showMarkAll(bool checked) {
  markAllAction->setIcon(UtilForms::setIcon(checked ? kCheckedIcon : kUncheckedIcon));
  markAllAction->setToolTip(checked ? tr("Unmark all entities not to be listed")
                                    : tr("Mark all entities to be listed (Ctrl+A)"));
}

void ReportVariables::onMarkClicked() {
  const bool checked = markAllAction->isChecked();
  showMarkAll(checked);
  // Reaches the table only through `itemChanged`, which runs `on_ItemClicked` for each item whose
  // tick changes.
  setAllChecks(checked);
  search();
}

void ReportVariables::setAllChecks(bool checked) {
  const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
  for (int i = 0; i < ui.entitiesList->count(); ++i) {
    QListWidgetItem* item = ui.entitiesList->item(i);
    if (item->checkState() != state) item->setCheckState(state);
  }
}

// A switch toggles both buttons; acting only on the one now ticked filters once.
void ReportVariables::onSummaryToggle(bool checked) {
  if (checked) filterRows(true);
}

void ReportVariables::onExtendedToggle(bool checked) {
  if (checked) filterRows(false);
}

void ReportVariables::filterRows(bool hideLabels) {
  setReportTitle(titleText(), 0, 0);
  // Starts below the header because rows 1, 2 and 4 have an empty first cell too and would be
  // hidden.
  for (int row = kFirstDataRow; row < ui.tableWidget->rowCount(); ++row)
    if (cellText(row, 0).isEmpty()) ui.tableWidget->setRowHidden(row, hideLabels);
}

// Builds the table anew from the ticks; blocks then stand in list order, not in the order of
// ticking.
void ReportVariables::rebuildReport() {
  statusBar()->showMessage(QString());
  clearTable();
  prepareTable(headerRowCount, columnCount);
  setColumnWidths();
  setTitleAndHeader();
  entityCounter = 1;
  for (int i = 0; i < ui.entitiesList->count(); ++i) {
    const QListWidgetItem* item = ui.entitiesList->item(i);
    if (item->checkState() != Qt::Checked) continue;
    if (const ReportEntityFacts* entity = entityNamed(item->text())) addEntity(*entity);
  }
}

void ReportVariables::on_actionSave_triggered() {
  const QString filters =
      "Excel Workbook (*.xlsx);;HTML Format (*.html);;PDF files (*.pdf);;CSV Format (*.csv);;Text Format (*.txt)";
  QString chosenFilter = fileFilter("Excel Workbook (*.xlsx)");
  PromptFile request;
  request.parent = this;
  request.caption = tr("Save Report to File");
  request.filters = fileFilter(filters);
  request.selectedFilter = &chosenFilter;
  QString fileName = uiPrompter().saveFileName(request);
  if (fileName.isEmpty()) return;
  // A bare name takes the suffix of the chosen filter.
  if (QFileInfo(fileName).suffix().isEmpty()) {
    // With `HTML Format (*.html)` chosen, `report` becomes `report.html`; a name that has a suffix
    // keeps it whatever the filter.
    const QRegularExpressionMatch suffix = QRegularExpression("\\*\\.(\\w+)").match(chosenFilter);
    if (suffix.hasMatch()) fileName += "." + suffix.captured(1);
  }
  const ReportExportStatus status = exportToFile(fileName);
  if (status.success)
    UtilForms::showInfoMessage(tr("Export completed"));
  else
    UtilForms::showErrorMessage(status.error);
}

ReportExportStatus ReportVariables::exportXlsx(const QString& fileName) {
  return exportAs(ReportFileExporter::Xlsx, fileName);
}
ReportExportStatus ReportVariables::exportTxt(const QString& fileName) {
  return exportAs(ReportFileExporter::Text, fileName);
}
ReportExportStatus ReportVariables::exportCsv(const QString& fileName) {
  return exportAs(ReportFileExporter::Csv, fileName);
}
ReportExportStatus ReportVariables::exportHtml(const QString& fileName) {
  return exportAs(ReportFileExporter::Html, fileName);
}
ReportExportStatus ReportVariables::exportPdf(const QString& fileName) {
  return exportAs(ReportFileExporter::Pdf, fileName);
}

ReportExportStatus ReportVariables::exportAs(int kind, const QString& fileName) {
  // Replaces the content of the last export. The heading is the title cell, so it names the view
  // shown; the second argument becomes the sheet name.
  content = std::make_unique<ReportContent>(cellText(0, 0), tr("Variable Report"));
  content->headers = columnCaptions;
  content->info << qMakePair(tr("Dictionary"), cellText(2, 4));
  content->rows = createCellCommonTable();
  // The header rows are visible and come first in the copy, so the first five are skipped; their
  // text travels in `heading`, `info` and `headers`.
  content->skipRows = headerRowCount;
  return exporter->exportReport(kind, QDir::toNativeSeparators(fileName), *content);
}
