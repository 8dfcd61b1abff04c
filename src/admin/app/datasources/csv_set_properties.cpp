/*
 * Builds and runs the dock in which a CSV file, its separator and its field names are edited.
 * names_ is the master copy of the fields: each edit changes it, refreshFieldModel rebuilds the
 * source fields and the view's model from it, and publish writes it to the project's data source.
 * lastRow_ carries the row to make current across such a rebuild. Opening only reads; edits to the
 * separator, header or names also mark the data source as CSV.
 */
#include "csv_set_properties.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <algorithm>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "business/admin_globals.h"
#include "business/csv_properties_model.h"
#include "data_set_properties_context_menu.h"
#include "model/datasource.h"
#include "model/dictionary.h"
#include "model/metadata_data_source.h"
#include "model/metadata_dictionary.h"
#include "model/tvp_source_field.h"
#include "model/util_strings.h"
#include "model/vp_data_provider.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "variable_file_pick_up.h"

namespace {

QPushButton* iconButton(const QString& icon, const QString& tip, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString(), parent);
  button->setObjectName(name);
  button->setIcon(QIcon(icon));
  button->setToolTip(tip);
  button->setMinimumWidth(25);
  return button;
}

QPushButton* loadButton(const QString& text, const QString& tip, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setMinimumWidth(qMax(140, button->sizeHint().width()));
  return button;
}

}  // namespace

Csvsetproperties::Csvsetproperties(const QString& name, const QString& title, TVpDataProvider* provider)
    : AppProperties(name, title), provider_(provider) {
  kind_ = name;
  setInitialProvider(provider);
  if (provider_->csvFieldNames != nullptr) names_.setNames(*provider_->csvFieldNames);
  // The stored settings of a CSV source are shown as they are; opening writes nothing. A new CSV
  // source (the project's is of another kind, or none) starts with a header and no file: the file
  // of the source before is no CSV file.
  const Datasource* source = dataSource();
  // A missing data source counts as CSV here: the provider's path, separator, header flag and
  // names stay in use, since metadata() then answers null as well. Only a source of another type
  // gives an empty path, a header and no names.
  const bool csvSource = source == nullptr || source->getType() == QLatin1String("CSV");
  dataFilePath_ = csvSource ? provider_->getLayoutFileName() : QString();
  QString separator = provider_->csvSeparator;
  hasHeader_ = provider_->csvHasHeader;
  // Stored metadata wins over the provider's separator and header flag, but only when it belongs
  // to a CSV source.
  if (const MetadataDataSource* stored = metadata(); stored != nullptr && csvSource) {
    separator = stored->getCsvSeparator();
    hasHeader_ = stored->getCsvHasHeader();
  }
  if (!csvSource) {
    hasHeader_ = true;
    names_.setNames({});
  }
  separatorIndex_ = CsvFieldList::separatorIndex(separator);
  // The view exists before the tabs because refreshFieldModel needs it to set the model;
  // buildFieldsTab later moves it into its group box.
  listView_ = new QListView(this);
  listView_->setObjectName("lvFields");
  refreshFieldModel();
  // Comes last for two reasons: the page builders read the path, separator index and header flag
  // set above, and as virtual methods they reach this class only from its own constructor on.
  buildTabs();
}

// The field objects belong to this dock; the model and the context menu are only handed a pointer
// to the list.
Csvsetproperties::~Csvsetproperties() { qDeleteAll(sourceFields_); }

// Answers null as soon as the dictionary, its metadata or the data source is missing, so callers
// test the result before each write. It is looked up anew on each call and not kept, so a project
// change leaves no old pointer here.
Datasource* Csvsetproperties::dataSource() const {
  Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr) return nullptr;
  return dictionary->getMetadataDictionary()->getDatasource();
}

MetadataDataSource* Csvsetproperties::metadata() const {
  Datasource* source = dataSource();
  return source == nullptr ? nullptr : source->getMetadataDataSource();
}

void Csvsetproperties::buildGeneralTab() {
  generalPage_ = new QWidget();
  auto* form = new QFormLayout(generalPage_);

  pickUp_ = new VariableFilePickUp(tr("Data File"), generalPage_);
  setFilePickUp(pickUp_);
  pickUp_->setOpenFilter(tr("CSV File (*.csv)"));
  pickUp_->setStartDirectory(preferences_->getLastDirectoryCsv());
  pickUp_->setChosenPath(dataFilePath_);
  QLineEdit* line = pickUp_->getEtDataFile();
  {
    // The line's signals are blocked while the stored path goes in, and the connects follow later,
    // so showing the path is not taken for an edit.
    const QSignalBlocker quiet(line);
    line->setText(dataFilePath_);
    line->setToolTip(dataFilePath_);
    line->setCursorPosition(0);
  }
  pickUp_->getChkFileExists()->setChecked(VariableFilePickUp::namesFile(dataFilePath_));
  connect(pickUp_, &VariableFilePickUp::pathChanged, this, &Csvsetproperties::on_PathChanged);
  // Typed text becomes the path without its outer blanks. Unlike a path from pathChanged, it does
  // not go through on_PathChanged, so the separator and the names stay as they are.
  connect(pickUp_, &VariableFilePickUp::propertiesChanged, this, [this] {
    dataFilePath_ = pickUp_->getEtDataFile()->text().trimmed();
    on_PropertiesChanged();
  });
  form->addRow(pickUp_);

  auto* separatorGroup = new QGroupBox(tr("CSV Separator File"), generalPage_);
  cbSeparator_ = new QComboBox(separatorGroup);
  cbSeparator_->setObjectName("cbSeparator");
  cbSeparator_->setToolTip(tr("Define the separator character for the csv generation"));
  cbSeparator_->addItems({tr("Space"), tr("Tab"), tr("Comma"), tr("Semi colon"), tr("Colon")});
  {
    // Blocked like the path line above; the index was already worked out in the constructor and
    // must not be written back as a change.
    const QSignalBlocker quiet(cbSeparator_);
    cbSeparator_->setCurrentIndex(separatorIndex_);
  }
  connect(cbSeparator_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &Csvsetproperties::on_cbIndexChanged);
  (new QVBoxLayout(separatorGroup))->addWidget(cbSeparator_);
  separatorGroup->setFixedHeight(qMax(70, separatorGroup->sizeHint().height()));
  form->addRow(separatorGroup);

  auto* loadGroup = new QGroupBox(tr("Load Fields"), generalPage_);
  chkHasHeader_ = new QCheckBox(tr("Has Header"), loadGroup);
  chkHasHeader_->setObjectName("chkHasHeader");
  chkHasHeader_->setToolTip(tr("Source file has a header record with the files names"));
  chkHasHeader_->setChecked(hasHeader_);
  // The clicked signal comes from the user only. The setChecked calls in on_PathChanged and in the
  // handler itself therefore do not start the handler.
  connect(chkHasHeader_, &QCheckBox::clicked, this, &Csvsetproperties::on_HasHeaderClicked);
  bLoadFromDataField_ = loadButton(tr("Load from Datafile"), tr("Load the list from the header in the data file"),
                                   "bLoadFromDataField", loadGroup);
  bLoadFromExternal_ = loadButton(tr("Load from External"),
                                  tr("Load the list from a text file with one line for each file name"),
                                  "bLoadFromExternal", loadGroup);
  bLoadFromExternal_->setEnabled(false);
  connect(bLoadFromDataField_, &QPushButton::clicked, this, &Csvsetproperties::on_bLoadFromDataField_clicked);
  auto* loadColumn = new QVBoxLayout(loadGroup);
  loadColumn->addWidget(chkHasHeader_);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(bLoadFromDataField_);
  buttons->addWidget(bLoadFromExternal_);
  loadColumn->addLayout(buttons);
  loadGroup->setFixedHeight(qMax(100, loadGroup->sizeHint().height()));
  form->addRow(loadGroup);

  tabs()->addTab(generalPage_, tr("General"));
}

void Csvsetproperties::buildFieldsTab() {
  fieldsPage_ = new QWidget();
  auto* group = new QGroupBox(tr("CSV Fields"), fieldsPage_);
  auto* row = new QHBoxLayout(group);
  listView_->setParent(group);
  listView_->setToolTip(tr("Use the right button to see the popup menu features"));
  listView_->setSelectionMode(QAbstractItemView::MultiSelection);
  listView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  listView_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Qt sends viewportEntered only while mouse tracking is on, and on_QListViewPortEntered depends
  // on it.
  listView_->setMouseTracking(true);
  listView_->setMinimumSize(200, 300);
  listView_->setAcceptDrops(true);
  listView_->viewport()->setAcceptDrops(true);
  listView_->setDragEnabled(true);
  listView_->setDropIndicatorShown(true);
  listView_->setDragDropMode(QAbstractItemView::DragOnly);
  // The view is made once, in the constructor, while this method may build a page around it.
  // Connecting twice would run each slot twice per click.
  if (!listConnected_) {
    connect(listView_, &QListView::customContextMenuRequested, this, &Csvsetproperties::onCustomMenuRequested);
    connect(listView_, &QListView::clicked, this, &Csvsetproperties::on_ItemClicked);
    connect(listView_, &QListView::viewportEntered, this, &Csvsetproperties::on_QListViewPortEntered);
    listConnected_ = true;
  }
  row->addWidget(listView_);

  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignVCenter);
  bAdd_ = iconButton(":/icons/res/icons/new.png", tr("Add fields one by one to the list"), "bAddNewField", group);
  bMoveDown_ = iconButton(":/icons/res/icons/48px-next.png",
                          tr("Mark one o more fields in the list to move them down"), "bMoveDown", group);
  bMoveUp_ = iconButton(":/icons/res/icons/48px-previous.png", tr("Mark one o more fields in the list to move them up"),
                        "bMoveUp", group);
  bDelete_ = iconButton(":/icons/res/icons/48px-Delete.png", tr("Mark one o more fields in the list to deletem them"),
                        "bDeleteField", group);
  // The buttons start disabled; applyButtonRules enables them once a load or an add has produced
  // names.
  bMoveDown_->setEnabled(false);
  bMoveUp_->setEnabled(false);
  bDelete_->setEnabled(false);
  connect(bAdd_, &QPushButton::clicked, this, &Csvsetproperties::on_bAddNewField_clicked);
  connect(bMoveDown_, &QPushButton::clicked, this, &Csvsetproperties::on_bMoveDown_clicked);
  connect(bMoveUp_, &QPushButton::clicked, this, &Csvsetproperties::on_bMoveUp_clicked);
  connect(bDelete_, &QPushButton::clicked, this, &Csvsetproperties::on_bDeleteField_clicked);
  for (QPushButton* button : {bAdd_, bMoveDown_, bMoveUp_, bDelete_}) column->addWidget(button);
  row->addLayout(column);
  (new QVBoxLayout(fieldsPage_))->addWidget(group);
  tabs()->addTab(fieldsPage_, tr("Fields"));
}

// Does nothing before the General page exists or while no path is set. The text shown is made from
// the provider's layout file name and the dock's present width; dataFilePath_ serves only as the
// test.
void Csvsetproperties::refreshPathDisplay() {
  if (pickUp_ == nullptr || dataFilePath_.isEmpty()) return;
  QLineEdit* line = pickUp_->getEtDataFile();
  line->setText(UtilStrings::getBetterPathString(provider_->getLayoutFileName(), width(), 10));
  line->setCursorPosition(0);
}

// Rebuilds everything the view shows from names_. The old fields are set aside first, the view
// then gets its new model, and only after that are the old model and finally the old fields
// deleted, so the view never points at a deleted model. Pointers and model indexes taken before a
// call are invalid after it.
void Csvsetproperties::refreshFieldModel() {
  QList<TVpSourceField*> old = sourceFields_;
  sourceFields_.clear();
  for (const QString& name : names_.names()) {
    auto* field = new TVpSourceField();
    field->name = name;
    sourceFields_.append(field);
  }
  CsvPropertiesModel* oldModel = model_;
  model_ = new CsvPropertiesModel(this, &sourceFields_);
  listView_->setModel(model_);
  delete oldModel;
  qDeleteAll(old);
  // setModel brings a new selection model, so the selection is gone and the current row must be
  // set again. lastRow_ is first brought into range: 4 with three fields left becomes 2. NoUpdate
  // makes the row current without selecting it.
  if (!sourceFields_.isEmpty()) {
    lastRow_ = qBound(0, lastRow_, sourceFields_.size() - 1);
    listView_->selectionModel()->setCurrentIndex(model_->index(lastRow_, 0), QItemSelectionModel::NoUpdate);
  }
}

// Writes the names and the CSV type into the project; without a data source both steps are
// skipped. Callers change names_ first, as the list is taken from there. The save flag is not set
// here and remains the caller's task.
void Csvsetproperties::publish() {
  if (MetadataDataSource* stored = metadata()) stored->setCsvFields(names_.names());
  if (Datasource* source = dataSource()) source->setType("CSV");
}

// Enables what the number of names allows: delete from one name on, the moves from two. Buttons
// are disabled only when the list is empty and mayDisable is true, which the delete path passes;
// load and add pass false.
void Csvsetproperties::applyButtonRules(bool mayDisable) {
  if (names_.canDelete()) {
    bDelete_->setEnabled(true);
    if (names_.canMove()) {
      bMoveDown_->setEnabled(true);
      bMoveUp_->setEnabled(true);
    }
  } else if (mayDisable) {
    bDelete_->setEnabled(false);
    bMoveDown_->setEnabled(false);
    bMoveUp_->setEnabled(false);
  }
}

void Csvsetproperties::showError(const QString& title, const QString& text) {
  PromptMessage box;
  box.icon = QMessageBox::Critical;
  box.title = title;
  box.text = text;
  uiPrompter().message(box);
}

// Starts over for a newly chosen file. The separator is guessed from the first line, with the
// present one as fallback, and the names are emptied because they described the file before; the
// user loads or adds them again. The separator and header flag go into the metadata at the end,
// once the widgets hold their new values.
void Csvsetproperties::on_PathChanged(QString path) {
  dataFilePath_ = path;
  // A file just chosen has a header line, and its first line shows its separator.
  separatorIndex_ = CsvFieldList::separatorOfFile(path, separatorIndex_);
  {
    // Without the blocker this would run on_cbIndexChanged and store the separator before the path
    // itself is handled.
    const QSignalBlocker quiet(cbSeparator_);
    cbSeparator_->setCurrentIndex(separatorIndex_);
  }
  chkHasHeader_->setChecked(true);
  hasHeader_ = true;
  applyChosenPath(path, kind_);
  preferences_->setLastDirectoryCsv(QFileInfo(path).absolutePath());
  refreshPathDisplay();
  names_.setNames({});
  refreshFieldModel();
  storeSourceFile(path);
  if (Datasource* source = dataSource()) source->setType("CSV");
  if (MetadataDataSource* stored = metadata()) {
    stored->setCsvHasHeader(chkHasHeader_->isChecked());
    stored->setCsvSeparator(CsvFieldList::separatorText(cbSeparator_->currentIndex()));
  }
}

void Csvsetproperties::on_cbIndexChanged() {
  AdminGlobals::setFlagSaveDictionary(true);
  const int index = cbSeparator_->currentIndex();
  // A combo box without a choice reports -1, which must not reach separatorIndex_.
  if (index < 0 || index >= cbSeparator_->count()) return;
  separatorIndex_ = index;
  if (MetadataDataSource* stored = metadata()) stored->setCsvSeparator(CsvFieldList::separatorText(index));
  if (Datasource* source = dataSource()) source->setType("CSV");
}

// The header flag cannot be switched off: clearing the box shows the warning and ticks it again.
// The stored value is therefore true after each click.
void Csvsetproperties::on_HasHeaderClicked() {
  if (!chkHasHeader_->isChecked()) {
    PromptMessage box;
    box.icon = QMessageBox::Warning;
    box.text = tr("CSV files without a header line cannot be used to create a database: the column names are read "
                  "from the first line.");
    uiPrompter().message(box);
    chkHasHeader_->setChecked(true);
  }
  hasHeader_ = true;
  if (MetadataDataSource* stored = metadata()) stored->setCsvHasHeader(true);
  if (Datasource* source = dataSource()) source->setType("CSV");
  AdminGlobals::setFlagSaveDictionary(true);
}

// Replaces the names with the columns of the file's first line, split at the separator now chosen.
// An empty path or a missing file ends with a message and changes no names. If reading fails, the
// old names remain, and they are what the rest of the method shows and publishes; the provider's
// own list is overwritten only after a successful read.
void Csvsetproperties::on_bLoadFromDataField_clicked() {
  const QString path = dataFilePath_.trimmed();
  if (path.isEmpty()) {
    showError(tr("Error"), tr("Data file field must be informed"));
    return;
  }
  AdminGlobals::setFlagSaveDictionary(true);
  if (!VariableFilePickUp::namesFile(path)) {
    showError(tr("Error"), tr("The Data file [ %1 ] is not found").arg(path));
    return;
  }
  if (!names_.loadHeader(path, separatorIndex_)) {
    showError(tr("Error"), QString("Unable to read [%1] file").arg(path));
  } else if (provider_->csvFieldNames != nullptr) {
    *provider_->csvFieldNames = names_.names();
  }
  refreshFieldModel();
  applyButtonRules(false);
  tabs()->setCurrentIndex(1);
  publish();
}

void Csvsetproperties::on_bAddNewField_clicked() {
  // The new row is noted before the refresh, which then makes it the current one.
  lastRow_ = names_.add();
  refreshFieldModel();
  publish();
  applyButtonRules(false);
  AdminGlobals::setFlagSaveDictionary(true);
}

// Removes the selected rows, and asks first when that would empty the list. The row numbers are
// collected before refreshFieldModel, because the selected indexes belong to the model it deletes.
void Csvsetproperties::on_bDeleteField_clicked() {
  const QModelIndexList selected = listView_->selectionModel()->selectedRows(0);
  if (names_.names().isEmpty() || selected.isEmpty()) return;
  if (selected.size() == names_.names().size()) {
    PromptMessage box;
    box.icon = QMessageBox::Question;
    box.title = tr("Confirm");
    box.text = tr("Erase all fields from the list?\n");
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.defaultButton = QMessageBox::Yes;
    if (uiPrompter().message(box) == QMessageBox::Yes) {
      names_.setNames({});
      refreshFieldModel();
      applyButtonRules(true);
      AdminGlobals::setFlagSaveDictionary(true);
    }
    publish();
    return;
  }
  QList<int> rows;
  for (const QModelIndex& index : selected) rows << index.row();
  // Selected rows come in no fixed order, hence the search for the smallest. Removing rows 4 and 2
  // makes row 1 current, the one just above the gap; removing row 0 keeps row 0.
  const int firstRemoved = *std::min_element(rows.begin(), rows.end());
  names_.remove(rows);
  lastRow_ = qMax(0, firstRemoved - 1);
  refreshFieldModel();
  applyButtonRules(true);
  publish();
  AdminGlobals::setFlagSaveDictionary(true);
}

// Moves the current field by one row and keeps it selected, so repeated clicks carry the same
// field on: "a, b, c" with row 0 moved down becomes "b, a, c" with row 1 selected. Several
// selected rows or fewer than two names leave the list unchanged. At either end the row comes back
// unchanged. The button for the opposite direction is enabled at the end.
void Csvsetproperties::moveCurrent(bool down) {
  AdminGlobals::setFlagSaveDictionary(true);
  const int selected = listView_->selectionModel()->selectedRows(0).size();
  const QModelIndex current = listView_->currentIndex();
  if (names_.names().size() <= 1 || selected > 1) return;
  if (current.isValid()) {
    const int row = down ? names_.moveDown(current.row()) : names_.moveUp(current.row());
    lastRow_ = row;
    refreshFieldModel();
    listView_->selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::ClearAndSelect);
    publish();
  }
  (down ? bMoveUp_ : bMoveDown_)->setEnabled(true);
}

void Csvsetproperties::on_bMoveDown_clicked() { moveCurrent(true); }
void Csvsetproperties::on_bMoveUp_clicked() { moveCurrent(false); }

// The view is in multi-selection mode, where a plain click would toggle rows. This reduces the
// selection to the clicked row, while a click with Ctrl keeps the toggling and leaves lastRow_
// alone.
void Csvsetproperties::on_ItemClicked(const QModelIndex& index) {
  if (sourceFields_.isEmpty()) return;
  if (QApplication::keyboardModifiers() & Qt::ControlModifier) return;
  listView_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
  lastRow_ = index.row();
}

// Runs when the pointer reaches a part of the list without an item. Only the selection is cleared;
// the current row stays, so the move buttons still have a field to work on.
void Csvsetproperties::on_QListViewPortEntered() { listView_->clearSelection(); }

// popup returns at once, so the menu must live on the heap and deletes itself on closing. The
// point is in viewport coordinates and is mapped from there, not from the view.
void Csvsetproperties::onCustomMenuRequested(const QPoint& point) {
  auto* menu = new DataSetPropertiesContextMenu(listView_, &sourceFields_, this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  connect(menu, &DataSetPropertiesContextMenu::msgReferedFields, this, &AppProperties::on_AppmsgReferedFields);
  menu->popup(listView_->viewport()->mapToGlobal(point));
}
