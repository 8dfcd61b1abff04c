/*
 * Keeps a two-column table of labels and directories in step with a shared ProjectFeatureData
 * record. Widget signals reach slots that check the input, write it to the record and end in
 * changed(), which flags the record and tells listeners. Code that fills the table itself does so
 * with the table's signals blocked, and then updates the record directly where the change is an
 * edit. The record may hold fewer entries than the table has rows, so slots that write by row
 * index call ensureEntry first. Validation and the JSON output read the table cells, not the
 * record.
 */
#include "vor_project_feature.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QVBoxLayout>

#include <algorithm>

#include "files/util_file.h"
#include "forms/util_forms.h"
#include "prompt/ui_prompter.h"

namespace {

QPushButton* iconButton(const char* name, const char* icon, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(UtilForms::setIcon(QString(":/icons/res/icons/") + icon));
  return button;
}

}  // namespace

// buildForm must run first, since the widget pointers have no value until it sets them. Signals
// are connected last, so drawing the first row cannot count as an edit. Texts are not set here:
// retranslate calls the pure virtual title(), which no subclass can answer while this constructor
// runs. They appear with setElementName or a language change.
VorProjectFeature::VorProjectFeature(QWidget* parent)
    : QWidget(parent), data_(std::make_shared<ProjectFeatureData>()) {
  buildForm();
  cbLastProgram->hide();
  btnBuilder->hide();
  btnEdit->hide();
  widgetDefault->hide();
  showEmptyRow();
  connectWidgets();
}

void VorProjectFeature::buildForm() {
  auto* outer = new QVBoxLayout(this);
  grBoxFeature = new QGroupBox(this);
  grBoxFeature->setObjectName("grBoxFeature");
  outer->addWidget(grBoxFeature);
  auto* layout = new QVBoxLayout(grBoxFeature);

  // Created without a parent; addLayout below hands it to the group box's layout, which then owns
  // it.
  auto* row = new QHBoxLayout();
  cbLastProgram = new QCheckBox(grBoxFeature);
  cbLastProgram->setObjectName("cbLastProgram");
  btnAddRow = iconButton("btnAddRow", "48px-Project-new.png", grBoxFeature);
  btnLocate = iconButton("btnLocate", "48px-Documentation.png", grBoxFeature);
  btnBuilder = iconButton("btnBuilder", "compile.png", grBoxFeature);
  btnRemove = iconButton("btnRemove", "48px-Expression-eraser.png", grBoxFeature);
  btnClear = iconButton("btnClear", "48px-Close.png", grBoxFeature);
  btnUp = iconButton("btnUp", "48px-Sts-Up.png", grBoxFeature);
  btnDown = iconButton("btnDown", "48px-Sts-Down.png", grBoxFeature);
  btnEdit = iconButton("btnEdit", "48px-Sts-FilterExpression.png", grBoxFeature);
  row->addWidget(cbLastProgram);
  row->addStretch();
  for (QPushButton* button : {btnAddRow, btnLocate, btnBuilder, btnRemove, btnClear, btnUp, btnDown, btnEdit})
    row->addWidget(button);
  layout->addLayout(row);

  // The table has no rows until showEmptyRow or showRecord sets them. Selecting single whole rows
  // lets the remove and move slots treat the first selected row as the only one.
  tableWidget = new QTableWidget(0, 2, grBoxFeature);
  tableWidget->setObjectName("tableWidget");
  tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
  tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
  tableWidget->horizontalHeader()->setStretchLastSection(true);
  tableWidget->setShowGrid(true);
  layout->addWidget(tableWidget);

  widgetDefault = new QWidget(grBoxFeature);
  widgetDefault->setObjectName("widgetDefault");
  auto* defaults = new QHBoxLayout(widgetDefault);
  cbUse = new QCheckBox(widgetDefault);
  cbUse->setObjectName("cbUse");
  lbDefault = new QLabel(widgetDefault);
  lbDefault->setObjectName("lbDefault");
  leDefaultSelection = new QLineEdit(widgetDefault);
  leDefaultSelection->setObjectName("leDefaultSelection");
  btnDefault = new QPushButton(widgetDefault);
  btnDefault->setObjectName("btnDefault");
  lbDefaultSelector = new QLabel(widgetDefault);
  lbDefaultSelector->setObjectName("lbDefaultSelector");
  cboxSelector = new QComboBox(widgetDefault);
  cboxSelector->setObjectName("cboxSelector");
  for (QWidget* widget : std::initializer_list<QWidget*>{cbUse, lbDefault, leDefaultSelection, btnDefault,
                                                         lbDefaultSelector, cboxSelector})
    defaults->addWidget(widget);
  layout->addWidget(widgetDefault);
}

// cellChanged is emitted for changes made by code as well as by the user, so setRow has to block
// the table's signals. btnBuilder, btnEdit and btnDefault get no slot here, but subclasses can
// reach them as protected members.
void VorProjectFeature::connectWidgets() {
  connect(tableWidget, &QTableWidget::cellChanged, this, &VorProjectFeature::onTableWidgetCellChanged);
  connect(tableWidget, &QTableWidget::clicked, this, &VorProjectFeature::onTableWidgetClicked);
  connect(tableWidget, &QTableWidget::doubleClicked, this, &VorProjectFeature::onTableDoubleClicked);
  connect(btnAddRow, &QPushButton::pressed, this, &VorProjectFeature::onBtnAddRow);
  connect(btnLocate, &QPushButton::pressed, this, &VorProjectFeature::onBtnLocate);
  connect(btnRemove, &QPushButton::pressed, this, &VorProjectFeature::onBtnRemove);
  connect(btnClear, &QPushButton::pressed, this, &VorProjectFeature::onBtnClear);
  connect(btnUp, &QPushButton::pressed, this, &VorProjectFeature::onBtnUp);
  connect(btnDown, &QPushButton::pressed, this, &VorProjectFeature::onBtnDown);
  connect(cbUse, &QCheckBox::stateChanged, this, &VorProjectFeature::onUseDefault);
  connect(cbLastProgram, &QCheckBox::stateChanged, this, &VorProjectFeature::onLastProgram);
  connect(leDefaultSelection, &QLineEdit::textChanged, this, &VorProjectFeature::onDefaultSelection);
  connect(cboxSelector, &QComboBox::currentTextChanged, this, &VorProjectFeature::onDefaultSelector);
}

// The tool tips embed elementName_, so this runs again when the name changes as well as on a
// language change.
void VorProjectFeature::retranslate() {
  grBoxFeature->setTitle(title());
  cbLastProgram->setText(tr("Load Last Program"));
  cbLastProgram->setToolTip(tr("Load the last used program when loading the project"));
  btnAddRow->setToolTip(tr("Add a new row to the %1 directory table").arg(elementName_));
  btnLocate->setToolTip(tr("Locate a directory for the active row in the %1 directory table").arg(elementName_));
  btnBuilder->setToolTip(tr("Call the Expression Builder to help in writting the Filter expression"));
  btnRemove->setToolTip(tr("Remove the active row from the %1 directory table").arg(elementName_));
  btnClear->setToolTip(tr("Clear all information in the %1 directory table").arg(elementName_));
  btnUp->setToolTip(tr("Move the entry up in the list"));
  btnDown->setToolTip(tr("Move the entry down in the list"));
  btnEdit->setToolTip(tr("Edit the entry"));
  tableWidget->setHorizontalHeaderLabels({tr("Reference"), tr("Location")});
  tableWidget->setToolTip(
      tr("Label (free text) and location of %1 to be associated with the project").arg(tableSubject()));
  cbUse->setText(tr("Use Default Selection"));
  cbUse->setToolTip(tr("Use the default selection when calling a new program or the Easies"));
  lbDefault->setText(tr("Default Selection"));
  leDefaultSelection->setToolTip(tr("Default selection to be used when calling a new program or the Easies"));
  btnDefault->setText("...");
  btnDefault->setToolTip(tr("Locate a selection file to be used as the project's default selection"));
  lbDefaultSelector->setText(tr("Table Style Default"));
}

void VorProjectFeature::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void VorProjectFeature::setElementName(const QString& name) {
  elementName_ = name;
  retranslate();
}

// The flag is set before the signal goes out, so a listener that asks at once already finds the
// record modified.
void VorProjectFeature::changed() {
  data_->modified = true;
  emit featureInfoChanges();
}

// The table returns null for a cell that was never given an item; such a cell reads as empty text.
QString VorProjectFeature::cell(int row, int column) const {
  const QTableWidgetItem* item = tableWidget->item(row, column);
  return item == nullptr ? QString() : item->text();
}

// Replaces both items of a row that must already exist; the table deletes the items it held there.
// The record is not touched, so a caller making an edit updates it as well.
void VorProjectFeature::setRow(int row, const QString& label, const QString& location) {
  // Blocks only the widget's own signals, so onTableWidgetCellChanged stays out of it. The view
  // still repaints, because its model is a separate object.
  const QSignalBlocker quiet(tableWidget);
  for (int column = 0; column < 2; ++column) {
    auto* item = new QTableWidgetItem(column == 0 ? label : location);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tableWidget->setItem(row, column, item);
  }
}

// Takes row then column but stores x as column and y as row: makeActive(3, 1) gives the point (1,
// 3).
void VorProjectFeature::makeActive(int row, int column) {
  activeCell_ = QPoint(column, row);
}

// Leaves one blank row to type into, so the table is not left without rows. The record gets no
// entry for it; ensureEntry adds one once the row is used.
void VorProjectFeature::showEmptyRow() {
  {
    const QSignalBlocker quiet(tableWidget);
    tableWidget->setRowCount(1);
  }
  setRow(0, QString(), QString());
  tableWidget->selectRow(0);
  tableWidget->setCurrentCell(0, 0);
  makeActive(0, 0);
}

void VorProjectFeature::showRecord() {
  if (data_->directories.isEmpty()) {
    showEmptyRow();
    return;
  }
  {
    const QSignalBlocker quiet(tableWidget);
    tableWidget->setRowCount(static_cast<int>(data_->directories.size()));
  }
  for (int row = 0; row < data_->directories.size(); ++row)
    setRow(row, data_->directories[row].label, data_->directories[row].location);
  tableWidget->selectRow(0);
  tableWidget->setCurrentCell(0, 0);
  makeActive(0, 0);
}

// The record must not be null, as it is read at once. It is shared with the caller, so later edits
// in the panel show in the caller's record too.
void VorProjectFeature::setData(std::shared_ptr<ProjectFeatureData> record) {
  data_ = std::move(record);
  {
    // Without these blockers, setting the widgets would run the edit slots and mark a freshly
    // loaded record as modified.
    const QSignalBlocker a(cbLastProgram), b(cbUse), c(cboxSelector), d(leDefaultSelection);
    cbLastProgram->setChecked(data_->loadLastProgram);
    cbUse->setChecked(data_->useDefault);
    // Both fields show the same defaultValue, and a field hidden in its own right is left as it
    // is.
    if (!cboxSelector->isHidden()) cboxSelector->setCurrentText(data_->defaultValue);
    if (!leDefaultSelection->isHidden()) leDefaultSelection->setText(data_->defaultValue);
  }
  // A directory deleted since the project was saved is not written again.
  for (ElementDirectory& entry : data_->directories) {
    if (entry.location.isEmpty() || UtilFile::directoryExists(entry.location)) continue;
    // Shown once for each bad entry. Only the location is cleared, so the label stays in the table
    // and the user can locate a new directory for it.
    UtilForms::showErrorMessage(tr("The input directory is not valid"));
    entry.location.clear();
  }
  showRecord();
}

// Pads the record with blank entries until index row is valid: with no entries and row 2, three
// are appended. It never shortens the record.
void VorProjectFeature::ensureEntry(int row) {
  while (data_->directories.size() <= row) data_->directories.append(ElementDirectory());
}

// Runs after an edit in either column and checks the location each time. An empty location passes,
// so a label can be entered before its directory.
void VorProjectFeature::onTableWidgetCellChanged(int row, int /*column*/) {
  const QString location = cell(row, 1);
  if (!location.isEmpty() && !UtilFile::directoryExists(location)) {
    UtilForms::showErrorMessage(tr("The input directory is not valid"));
    // Keeps the label and empties the location. setRow blocks signals, so this does not call the
    // slot again.
    setRow(row, cell(row, 0), QString());
    return;
  }
  ensureEntry(row);
  data_->directories[row] = ElementDirectory{cell(row, 0), location};
  changed();
}

void VorProjectFeature::onTableWidgetCellDoubleClicked(int row, int column) { makeActive(row, column); }

void VorProjectFeature::onTableWidgetClicked(const QModelIndex& index) { makeActive(index.row(), index.column()); }

void VorProjectFeature::onTableDoubleClicked(const QModelIndex& index) { makeActive(index.row(), index.column()); }

// Appends a row only when each existing one has both cells filled; otherwise it returns without a
// message. The new blank row gets a matching record entry but does not count as an edit, so
// changed() is not called.
void VorProjectFeature::onBtnAddRow() {
  const int rows = tableWidget->rowCount();
  if (rows >= maximumRows) {
    UtilForms::showErrorMessage(tr("The maximum elements number has been reached"));
    return;
  }
  for (int row = 0; row < rows; ++row)
    if (!rowFilled(row)) return;
  {
    const QSignalBlocker quiet(tableWidget);
    tableWidget->insertRow(rows);
  }
  setRow(rows, QString(), QString());
  ensureEntry(rows);
}

// Works on the active cell's row, which needs a label, and on a known working directory. A
// cancelled prompt, or an answer that is not a directory, leaves the row as it was.
void VorProjectFeature::onBtnLocate() {
  const int row = activeCell_.y();
  if (cell(row, 0).isEmpty()) {
    UtilForms::showErrorMessage(tr("Please, you have to input first the reference field before locating a file"));
    return;
  }
  if (workDir_.isEmpty()) {
    UtilForms::showErrorMessage(
        tr("Please, you have to input first a working directory in general tab before locating a file"));
    return;
  }
  PromptFile request;
  request.parent = this;
  request.caption = tr("Locate the proper directory");
  request.folder = workDir_;
  const QString answer = uiPrompter().existingDirectory(request);
  if (answer.isEmpty() || !UtilFile::directoryExists(answer)) return;
  const QString location = QDir::toNativeSeparators(answer);
  // setRow keeps the cell-change slot from running, so the record is written and changed() called
  // here.
  setRow(row, cell(row, 0), location);
  ensureEntry(row);
  data_->directories[row] = ElementDirectory{cell(row, 0), location};
  changed();
}

void VorProjectFeature::onBtnRemove() {
  const QModelIndexList selected = tableWidget->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  const int row = selected.first().row();
  {
    const QSignalBlocker quiet(tableWidget);
    tableWidget->removeRow(row);
  }
  // The blank row of an empty record has no entry, hence the range check before removing.
  if (row < data_->directories.size()) data_->directories.removeAt(row);
  if (tableWidget->rowCount() == 0) showEmptyRow();
  changed();
}

void VorProjectFeature::onBtnClear() {
  data_->directories.clear();
  showEmptyRow();
  changed();
}

// Swaps two rows in the table and in the record. The first row's texts are saved beforehand
// because setRow overwrites them.
void VorProjectFeature::exchange(int row, int other) {
  const QString label = cell(row, 0);
  const QString location = cell(row, 1);
  setRow(row, cell(other, 0), cell(other, 1));
  setRow(other, label, location);
  // swapItemsAt needs both indexes to be valid, and the record may be shorter than the table.
  ensureEntry(std::max(row, other));
  data_->directories.swapItemsAt(row, other);
  // The current cell follows the moved row, so pressing the button again carries the same entry
  // further.
  tableWidget->setCurrentCell(other, 0);
  makeActive(other, 0);
  changed();
}

// Both the active cell and the selected row must lie below the first row. With row 1 selected and
// row 0 filled, the two are exchanged and row 0 becomes active.
void VorProjectFeature::onBtnUp() {
  if (activeCell_.y() == 0) return;
  const QModelIndexList selected = tableWidget->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  const int row = selected.first().row();
  if (row == 0 || !rowFilled(row - 1)) return;
  exchange(row, row - 1);
}

// Mirrors onBtnUp at the other end: in a table of three rows, row 1 can move to row 2 if that one
// is filled, while row 2 stays put.
void VorProjectFeature::onBtnDown() {
  if (activeCell_.y() >= tableWidget->rowCount() - 1) return;
  const QModelIndexList selected = tableWidget->selectionModel()->selectedRows();
  if (selected.isEmpty()) return;
  const int row = selected.first().row();
  if (row >= tableWidget->rowCount() - 1 || !rowFilled(row + 1)) return;
  exchange(row, row + 1);
}

// Qt passes 0 for an unchecked box, so any other state counts as checked.
void VorProjectFeature::onUseDefault(int state) {
  data_->useDefault = state != 0;
  changed();
}

void VorProjectFeature::onLastProgram(int state) {
  data_->loadLastProgram = state != 0;
  changed();
}

// Writes the same record field as onDefaultSelector, so whichever of the two widgets changed last
// decides the value.
void VorProjectFeature::onDefaultSelection(const QString& text) {
  data_->defaultValue = text;
  changed();
}

void VorProjectFeature::onDefaultSelector(const QString& text) {
  data_->defaultValue = text;
  changed();
}

// errorText_ is written only on failure and not cleared on success, so read it only after a false
// result.
bool VorProjectFeature::isTableComplete(const QString& tableName) {
  const int rows = tableWidget->rowCount();
  bool complete = true;
  if (rows == 1) {
    // A single row may be wholly blank, meaning no directories, or wholly filled. A label without
    // a location compares false with true and is incomplete. With several rows, each must be
    // filled.
    complete = cell(0, 0).isEmpty() == cell(0, 1).isEmpty();
  } else {
    for (int row = 0; row < rows && complete; ++row) complete = rowFilled(row);
  }
  if (!complete) errorText_ = tr("The reference and location data table of %1 is incomplete").arg(tableName);
  return complete;
}

QList<ElementDirectory> VorProjectFeature::completeRows() const {
  QList<ElementDirectory> rows;
  for (int row = 0; row < tableWidget->rowCount(); ++row)
    if (rowFilled(row)) rows.append(ElementDirectory{cell(row, 0), cell(row, 1)});
  return rows;
}

// All complete rows go into one object: two filled rows add a single elementDir array with two
// entries. With no complete row the section is left untouched, so no empty array is written.
void VorProjectFeature::appendElementDirs(QJsonArray& section) const {
  QJsonArray dirs;
  for (const ElementDirectory& entry : completeRows())
    dirs.append(QJsonObject{{"label", entry.label}, {"location", entry.location}});
  if (!dirs.isEmpty()) section.append(QJsonObject{{"elementDir", dirs}});
}
