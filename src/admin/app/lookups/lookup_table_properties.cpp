/*
 * Lets the user edit the project's lookup files in a dock: a list of entries above a form for the
 * one shown. currentLookup_ points at the shown entry, and modified_ tells that the form may hold
 * something not yet saved to it. Label and separator reach the project entry as they change, the
 * data file when its edit ends or a file is chosen, and the identifier when saveLookupData runs.
 * Code that moves to another entry saves the form first, then changes currentLookup_, then calls
 * showCurrentEntry. The right-button checks work on the form's values and open a report window.
 */
#include "lookup_table_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "admin_logging.h"
#include "business/admin_globals.h"
#include "business/lookup_properties_model.h"
#include "dictionary_util.h"
#include "files/util_file.h"
#include "model/lookup_dictionary.h"
#include "model/report_lookup.h"
#include "model/vp_lookup.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "report_lookups.h"
#include "text/gui_fonts.h"

namespace {

QPushButton* iconButton(const QString& icon, const QString& tip, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString(), parent);
  button->setObjectName(name);
  button->setIcon(QIcon(icon));
  button->setToolTip(tip);
  button->setFixedSize(24, 24);
  return button;
}

QLineEdit* lineEdit(const QString& tip, const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setToolTip(tip);
  return edit;
}

// False for an empty path and for a folder; only an existing regular file, or a link to one,
// counts.
bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

void showCritical(QWidget* parent, const QString& title, const QString& text) {
  PromptMessage box;
  box.parent = parent;
  box.icon = QMessageBox::Critical;
  box.title = title;
  box.text = text;
  box.buttons = QMessageBox::Ok;
  uiPrompter().message(box);
}

}  // namespace

// The form is built first because the later steps write to its widgets. With an empty or null
// project list the entry groups stay disabled until an entry is added.
LookupTableProperties::LookupTableProperties(QList<LookupDictionary*>* projectLookups, QWidget* parent)
    : QDockWidget(parent), entries_(projectLookups), projectLookups_(projectLookups) {
  setObjectName("Lookup Properties");
  setWindowTitle(tr("Lookup Properties"));
  buildForm();
  clearEntryFields();
  if (!entries_.isEmpty()) {
    // The last project entry is the one shown.
    currentLookup_ = entries_.at(entries_.size() - 1);
    enableEntryGroups(true);
    showCurrentEntry();
  }
  refreshListModel();
}

LookupTableProperties::~LookupTableProperties() = default;

void LookupTableProperties::buildForm() {
  auto* panel = new QWidget(this);
  auto* form = new QFormLayout(panel);

  auto* inputGroup = new QGroupBox(tr("Input files"), panel);
  inputGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  auto* inputRow = new QGridLayout(inputGroup);
  listView_ = new QListView(inputGroup);
  listView_->setObjectName("lvLookups");
  listView_->setToolTip(tr("Use the right button to see the popup menu features"));
  listView_->setSelectionMode(QAbstractItemView::SingleSelection);
  listView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  listView_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Rows can be dragged out of the list, but DragOnly means that it accepts no drops, so the row
  // order stays that of the entries.
  listView_->setDragEnabled(true);
  listView_->setDragDropMode(QAbstractItemView::DragOnly);
  listView_->setDropIndicatorShown(true);
  connect(listView_, &QListView::customContextMenuRequested, this, &LookupTableProperties::onCustomMenuRequested);
  connect(listView_, &QListView::clicked, this, &LookupTableProperties::on_ItemClicked);
  bAdd_ =
      iconButton(":/icons/res/icons/48px-Lookup-new.png", tr("Add a new table lookup entry"), "bAddFile", inputGroup);
  bDelete_ = iconButton(":/icons/res/icons/48px-Lookup-close.png", tr("Delete the File Lookup entry"), "bDeleteFile",
                        inputGroup);
  // Enabled together with the entry groups, as soon as there is an entry to delete.
  bDelete_->setEnabled(false);
  connect(bAdd_, &QPushButton::clicked, this, &LookupTableProperties::on_bAddFile_clicked);
  connect(bDelete_, &QPushButton::clicked, this, &LookupTableProperties::on_bDeleteFile_clicked);
  inputRow->addWidget(listView_, 0, 0, 2, 1);
  inputRow->addWidget(bAdd_, 0, 1, Qt::AlignBottom);
  inputRow->addWidget(bDelete_, 1, 1, Qt::AlignTop);
  form->addRow(inputGroup);

  identificationGroup_ = new QGroupBox(tr("File Identification"), panel);
  auto* identification = new QFormLayout(identificationGroup_);
  etID_ = lineEdit(tr("File identifier in the system"), "etID", identificationGroup_);
  etID_->setAlignment(Qt::AlignLeft | Qt::AlignBaseline);
  auto* labelCaption = new QLabel(tr("Label"), identificationGroup_);
  labelCaption->setMinimumWidth(43);
  labelCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  etLabel_ = lineEdit(tr("File label for documentation purposes"), "etLabel", identificationGroup_);
  identification->addRow(tr("Identifier"), etID_);
  identification->addRow(labelCaption, etLabel_);
  connect(etID_, &QLineEdit::editingFinished, this, &LookupTableProperties::on_etID_finished);
  connect(etID_, &QLineEdit::textChanged, this, &LookupTableProperties::on_etIDChanged);
  connect(etID_, &QLineEdit::returnPressed, this, &LookupTableProperties::on_etIDreturnPressed);
  connect(etLabel_, &QLineEdit::editingFinished, this, &LookupTableProperties::on_etLabel_finished);
  connect(etLabel_, &QLineEdit::textChanged, this, &LookupTableProperties::on_etEditLabelChanged);
  connect(etLabel_, &QLineEdit::returnPressed, this, &LookupTableProperties::on_etLabelreturnPressed);
  // 100 is a lower bound: a size hint of 88 gives 100, while a style or font that needs 120 gets
  // 120.
  identificationGroup_->setFixedHeight(qMax(100, identificationGroup_->sizeHint().height()));
  form->addRow(identificationGroup_);

  dataFileGroup_ = new QGroupBox(tr("Data File"), panel);
  auto* dataFile = new QVBoxLayout(dataFileGroup_);
  etDataFile_ = lineEdit(tr("Input data file for the loading process"), "etDataFile", dataFileGroup_);
  chkOnDisk_ = new QCheckBox(tr("Is found on disk"), dataFileGroup_);
  chkOnDisk_->setObjectName("chkIsOnDisk");
  chkOnDisk_->setToolTip(tr("Detects if the Source file is on the disk"));
  // The box is an indicator that the code sets from the disk, not a choice for the user.
  chkOnDisk_->setEnabled(false);
  bDataFile_ = new QPushButton("...", dataFileGroup_);
  bDataFile_->setObjectName("bDataFile");
  bDataFile_->setMinimumWidth(2);
  bDataFile_->setMaximumWidth(25);
  bDataFile_->setToolTip(tr("Serch for the input data file"));
  connect(etDataFile_, &QLineEdit::editingFinished, this, &LookupTableProperties::on_etDataFile_finished);
  connect(etDataFile_, &QLineEdit::textChanged, this, &LookupTableProperties::on_etDataFileChanged);
  connect(etDataFile_, &QLineEdit::returnPressed, this, &LookupTableProperties::on_etDataFilereturnPressed);
  connect(chkOnDisk_, &QCheckBox::clicked, this, &LookupTableProperties::on_IsOnDiskClicked);
  connect(bDataFile_, &QPushButton::clicked, this, &LookupTableProperties::on_buttonDataFileClick);
  dataFile->addWidget(etDataFile_);
  auto* fileRow = new QHBoxLayout();
  fileRow->addWidget(chkOnDisk_);
  fileRow->addStretch();
  fileRow->addWidget(bDataFile_);
  dataFile->addLayout(fileRow);
  dataFileGroup_->setFixedHeight(qMax(100, dataFileGroup_->sizeHint().height()));
  form->addRow(dataFileGroup_);

  separatorGroup_ = new QGroupBox(tr("Lookup Separator field"), panel);
  cbSeparator_ = new QComboBox(separatorGroup_);
  cbSeparator_->setObjectName("cbSeparator");
  cbSeparator_->setToolTip(
      tr("Define the existing separator character in the input file, between the key and the value"));
  // The order must match the separator positions 0 to 4 of LookupTableList, since the combo's
  // index is stored as the position and turned into a character without further mapping.
  cbSeparator_->addItems({tr("Space"), tr("Tab"), tr("Comma"), tr("Semi colon"), tr("Colon")});
  // Set before the connect below, so that preselecting Tab does not run on_cbIndexChanged and mark
  // the form as modified.
  cbSeparator_->setCurrentIndex(1);
  connect(cbSeparator_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &LookupTableProperties::on_cbIndexChanged);
  auto* separatorRow = new QVBoxLayout(separatorGroup_);
  // The fixed height leaves the combo only the room below the title.
  separatorRow->setContentsMargins(6, 0, 6, 2);
  separatorRow->addWidget(cbSeparator_);
  separatorGroup_->setFixedHeight(qMax(50, separatorGroup_->sizeHint().height()));
  form->addRow(separatorGroup_);

  auto* buttons = new QHBoxLayout();
  auto* bClose = new QPushButton(tr("Close"), panel);
  bClose->setObjectName("bClose");
  bClose->setToolTip(tr("Close the form making no changes to the loading process"));
  auto* bHelp = new QPushButton(tr("Help"), panel);
  bHelp->setObjectName("bHelp");
  connect(bClose, &QPushButton::clicked, this, &LookupTableProperties::on_bClose_clicked);
  connect(bHelp, &QPushButton::clicked, this, &LookupTableProperties::on_bHelp_clicked);
  buttons->addWidget(bClose);
  buttons->addWidget(bHelp);
  form->addRow(buttons);
  enableEntryGroups(false);
  setWidget(panel);
}

// Replaces the folders between the second separator and the file name by "..." when the path is
// wider than width pixels in Arial 10. "C:\data\survey\2020\lookup.dat" has separators at 2, 7, 14
// and 19, so it becomes "C:\data\...\lookup.dat". The result is not measured again and can still
// be too wide. Other methods take "..." in the field as the sign that it holds a shortened path,
// so a change of this mark must be made there too.
QString LookupTableProperties::shortenPath(const QString& path, int width) {
  if (QFontMetrics(GuiFonts::font("Arial", 10)).horizontalAdvance(path) <= width) return path;
  QList<int> separators;
  for (int i = 0; i < path.size(); ++i)
    if (path.at(i) == '/' || path.at(i) == '\\') separators << i;
  // Without a folder between the second separator and the file name nothing can give way.
  if (separators.size() < 2 || separators.at(1) >= separators.last()) return path;
  return path.left(separators.at(1) + 1) + "..." + path.mid(separators.last());
}

// Covers everything that needs an entry, the delete button included; the list and the add button
// stay usable when there is none.
void LookupTableProperties::enableEntryGroups(bool enabled) {
  identificationGroup_->setEnabled(enabled);
  dataFileGroup_->setEnabled(enabled);
  separatorGroup_->setEnabled(enabled);
  bDelete_->setEnabled(enabled);
}

void LookupTableProperties::clearEntryFields() {
  // Without the blockers, clearing would run the change handlers, which set modified_ and may
  // write the emptied label or the default separator into a project entry.
  const QSignalBlocker id(etID_), label(etLabel_), file(etDataFile_), separator(cbSeparator_);
  etID_->clear();
  etDataFile_->clear();
  etDataFile_->setToolTip(tr("Input data file for the loading process"));
  etLabel_->clear();
  chkOnDisk_->setChecked(false);
  // Tab, the same default that LookupTableList::add gives to a new entry.
  cbSeparator_->setCurrentIndex(1);
}

// Fills the form from currentLookup_, which must not be null, and ends with modified_ false
// because form and entry now agree. Callers with unsaved input have to call saveLookupData first.
void LookupTableProperties::showCurrentEntry() {
  const TVpLookup* entry = currentLookup_;
  {
    // Loading the widgets is not an edit: with signals on, the label and separator handlers would
    // write to the project and publish, and the identifier handler could report a duplicate.
    const QSignalBlocker id(etID_), label(etLabel_), separator(cbSeparator_);
    etID_->setText(entry->getId());
    etLabel_->setText(entry->getLabel());
    const int position = entry->getSeparator();
    // A position outside 0 to 4 shows as Space, matching the fallback in separatorCharacter.
    cbSeparator_->setCurrentIndex(position >= 0 && position <= 4 ? position : 0);
  }
  showDataFile();
  modified_ = false;
}

// Shows the stored path, shortened to the dock's width, with the full path in the tool tip. The
// disk test uses the full path too, as the shortened text names no real file. A null
// currentLookup_ empties the field; modified_ is left alone.
void LookupTableProperties::showDataFile() {
  const QSignalBlocker file(etDataFile_);
  const QString path = currentLookup_ == nullptr ? QString() : QDir::toNativeSeparators(currentLookup_->getFfileName());
  etDataFile_->setText(path.isEmpty() ? QString() : shortenPath(path, width()));
  // setText leaves the cursor at the end, which would scroll a long path so that its beginning is
  // hidden.
  etDataFile_->setCursorPosition(0);
  etDataFile_->setToolTip(path.isEmpty() ? tr("Input data file for the loading process") : path);
  chkOnDisk_->setChecked(isFile(path));
}

// Makes a new model over the working entries instead of signalling row changes, so it has to be
// called after entries are added, removed or renamed. setModel gives the view a new selection
// model and deletes neither the old one nor the old model; both are therefore fetched beforehand
// and deleted once the view has let go of them.
void LookupTableProperties::refreshListModel() {
  LookupPropertiesModel* old = model_;
  QItemSelectionModel* oldSelection = listView_->selectionModel();
  model_ = new LookupPropertiesModel(this, entries_.entries());
  listView_->setModel(model_);
  delete oldSelection;
  delete old;
  selectShownRow();
}

// Makes the shown entry the list's current row, which is the row on_bDeleteFile_clicked picks.
// Setting it from code does not emit clicked, so on_ItemClicked is not run. With no shown entry
// the row is -1 and the selection stays as it is.
void LookupTableProperties::selectShownRow() {
  const int row = entries_.rowOf(currentLookup_);
  if (row < 0) return;
  listView_->selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// Follows a change to the project's list or to one of its entries: hands the list to the global
// state and raises the flag for saving the dictionary.
void LookupTableProperties::publish() {
  AdminGlobals::setLookups(projectLookups_);
  AdminGlobals::setFlagSaveDictionary(true);
}

// Null when nothing is shown, when there is no project, or when the entry has left the project's
// list; callers test for it before writing.
LookupDictionary* LookupTableProperties::shownProjectEntry() const { return entries_.projectEntry(currentLookup_); }

// Writes identifier, label and separator from the form into the shown working entry, and does
// nothing unless modified_ is set. The data file is left out because its field may hold a
// shortened path; storeDataFile handles it.
void LookupTableProperties::saveLookupData() {
  qCDebug(lcAdminDataSources) << "SaveLookupData";
  if (!modified_ || currentLookup_ == nullptr) return;
  const QString id = etID_->text().trimmed();
  // Only a changed identifier is written to the project and published. Label and separator need no
  // such step, as their change handlers have already updated the project entry.
  if (id != currentLookup_->getId()) {
    if (LookupDictionary* stored = shownProjectEntry()) {
      stored->setName(id);
      publish();
    }
    currentLookup_->setId(id);
  }
  currentLookup_->setLabel(etLabel_->text().trimmed());
  currentLookup_->setSeparator(cbSeparator_->currentIndex());
  modified_ = false;
}

// Saves, then shows the entry again so that trimmed texts replace the typed ones, then rebuilds
// the list so that it shows the new values. modified_ is false afterwards.
void LookupTableProperties::updateList() {
  qCDebug(lcAdminDataSources) << "UpdateList";
  if (entries_.isEmpty() || currentLookup_ == nullptr) return;
  saveLookupData();
  showCurrentEntry();
  refreshListModel();
}

// Writes the path to the working entry and, if it is still there, to the project entry in one
// step, so a path change does not depend on modified_. currentLookup_ must not be null.
void LookupTableProperties::storeDataFile(const QString& path) {
  currentLookup_->setFfileName(path);
  if (LookupDictionary* stored = shownProjectEntry()) {
    stored->setFile(path);
    publish();
  }
}

void LookupTableProperties::on_ItemClicked(const QModelIndex& index) {
  qCDebug(lcAdminDataSources) << "ITEM CLICED";
  if (entries_.isEmpty() || !index.isValid()) return;
  // Has to run while currentLookup_ is still the old entry; after the switch it would write the
  // old entry's fields into the clicked one.
  saveLookupData();
  currentLookup_ = entries_.at(index.row());
  showCurrentEntry();
}

void LookupTableProperties::on_bAddFile_clicked() {
  // Keeps pending edits of the entry shown so far, before the new one takes its place in the form.
  saveLookupData();
  currentLookup_ = entries_.add();
  enableEntryGroups(true);
  showCurrentEntry();
  refreshListModel();
  publish();
  // Comes last because showCurrentEntry clears the flag. With it set, the next save also runs for
  // a new entry that was not touched.
  modified_ = true;
}

void LookupTableProperties::on_bDeleteFile_clicked() {
  const QModelIndex current = listView_->currentIndex();
  // Without a current row the last entry is meant. On an empty list at(-1) gives null and the
  // method ends at the next test.
  TVpLookup* target = current.isValid() ? entries_.at(current.row()) : entries_.at(entries_.size() - 1);
  if (target == nullptr) return;
  PromptMessage box;
  box.parent = this;
  box.icon = QMessageBox::Question;
  box.title = tr("Confirm");
  box.text = tr("Are you sure you want to delete table lookup [") + target->getId() + tr("] from the list");
  box.buttons = QMessageBox::Yes | QMessageBox::No;
  if (uiPrompter().message(box) != QMessageBox::Yes) return;

  // The target is the list's current row, which need not be the entry in the form, so pending
  // edits are saved before the form moves on.
  saveLookupData();
  const int row = entries_.rowOf(target);
  // Name and presence are read now because remove frees the project entry, and both are needed
  // after it.
  const LookupDictionary* stored = entries_.projectEntry(target);
  const bool inProject = stored != nullptr;
  const QString name = inProject ? stored->getName().trimmed() : QString();
  // Dropped before remove, which may free the very entry it points to.
  currentLookup_ = nullptr;
  entries_.remove(target);

  if (entries_.isEmpty()) {
    clearEntryFields();
    enableEntryGroups(false);
  } else {
    // Shows the entry above the deleted one: after row 2 goes, row 1 is shown; after row 0 goes,
    // the entry that moved up into row 0.
    currentLookup_ = entries_.at(qMax(0, row - 1));
    showCurrentEntry();
  }
  refreshListModel();

  // An entry that had already left the project changes nothing there, so there is nothing to
  // publish and no variable to remove.
  if (!inProject) return;
  // Only the variable marked as this lookup's goes; an ordinary variable of that name stays.
  if (TVpEntity* root = AdminGlobals::getRootEntity())
    DictionaryUtil().deleteLookUpEntitiesDictionary(root, name, false);
  publish();
  emit callRefressVariable();
}

// Runs on each change of the text, not just at the end of an edit. The trimmed text is compared,
// case-sensitively, with the identifiers of the other entries; on a match the field goes back to
// the identifier last saved.
void LookupTableProperties::on_etIDChanged(const QString& text) {
  modified_ = true;
  if (currentLookup_ == nullptr) return;
  const QString wanted = text.trimmed();
  for (int row = 0; row < entries_.size(); ++row) {
    const TVpLookup* other = entries_.at(row);
    if (other == currentLookup_ || other->getId() != wanted) continue;
    showCritical(this, tr("Id Change"), tr("Lookup Id already exists in the list"));
    // Putting the old identifier back would otherwise call this handler again from within itself.
    const QSignalBlocker quiet(etID_);
    etID_->setText(currentLookup_->getId());
    return;
  }
}

void LookupTableProperties::on_etID_finished() {
  qCDebug(lcAdminDataSources) << "on_etID_finished";
  // Leaving the field without a real change ends here, so the list is not rebuilt each time the
  // focus moves on. Blanks added around the identifier do not count as a change.
  if (currentLookup_ == nullptr || etID_->text().trimmed() == currentLookup_->getId()) return;
  modified_ = true;
  updateList();
}

// Enter saves the identifier and moves on to the label. Qt emits editingFinished for Enter as
// well, but after updateList text and entry agree, so on_etID_finished returns at once.
void LookupTableProperties::on_etIDreturnPressed() {
  if (!modified_) return;
  updateList();
  etLabel_->setFocus();
  modified_ = false;
}

void LookupTableProperties::on_etEditLabelChanged(const QString& text) {
  modified_ = true;
  // The project entry follows every change of the text; the working entry gets the label at the
  // next saveLookupData, which is why modified_ is set as well.
  if (LookupDictionary* stored = shownProjectEntry()) {
    stored->setLabel(text.trimmed());
    publish();
  }
}

void LookupTableProperties::on_etLabel_finished() {
  if (currentLookup_ == nullptr || etLabel_->text().trimmed() == currentLookup_->getLabel()) return;
  modified_ = true;
  updateList();
}

void LookupTableProperties::on_etLabelreturnPressed() {
  if (!modified_) return;
  updateList();
  modified_ = false;
  // Enter in the label leads straight on to the file chooser, as if its button had been pressed;
  // the label is saved before that.
  bDataFile_->click();
}

// Updates only the tool tip and the disk indicator while the user types. The path itself is stored
// by on_etDataFile_finished.
void LookupTableProperties::on_etDataFileChanged(const QString& text) {
  const QString path = currentLookup_ == nullptr ? QString() : currentLookup_->getFfileName();
  if (text.isEmpty())
    etDataFile_->setToolTip(tr("Input data file for the loading process"));
  else if (!path.isEmpty())
    etDataFile_->setToolTip(path);
  QString shown = text.trimmed();
  // A text with "..." cannot be looked up on disk, so the stored full path is tested in its place.
  // A text that differs from the shortened form of that path was edited by hand.
  if (text.contains("...") && !path.isEmpty()) {
    if (text != shortenPath(path, width())) modified_ = true;
    shown = path;
  }
  chkOnDisk_->setChecked(isFile(shown));
}

void LookupTableProperties::on_etDataFile_finished() {
  if (currentLookup_ == nullptr) return;
  const QString text = etDataFile_->text().trimmed();
  // A text with "..." is taken for the shortened display of the stored path and is not stored,
  // since that would replace the full path by its abbreviation.
  if (!text.contains("...") && text != currentLookup_->getFfileName()) {
    modified_ = true;
    storeDataFile(text);
    showDataFile();
  }
  chkOnDisk_->setChecked(isFile(currentLookup_->getFfileName()));
}

void LookupTableProperties::on_etDataFilereturnPressed() {
  if (modified_) etDataFile_->setCursorPosition(0);
}

void LookupTableProperties::on_IsOnDiskClicked() {
  // A click toggles the box before this runs, so the state is set again from the disk.
  chkOnDisk_->setChecked(currentLookup_ != nullptr && isFile(currentLookup_->getFfileName()));
}

void LookupTableProperties::on_buttonDataFileClick() {
  if (currentLookup_ == nullptr) return;
  Preferences* preferences = Preferences::instance();
  QString start = preferences->getLastDirectoryLookup();
  // The remembered value is the full path of the last chosen file, so it is used only if it
  // contains ".dat" or ".txt" in any case; otherwise the chooser starts in the documents folder.
  if (start.isEmpty() || (!start.contains(".dat", Qt::CaseInsensitive) && !start.contains(".txt", Qt::CaseInsensitive)))
    start = preferences->getDocumentsLocation();
  const QString chosen = uiPrompter().openFileName({this, tr("Open"), start, fileFilter("Data File (*.dat *.txt)")});
  if (chosen.isEmpty()) return;
  storeDataFile(QDir::toNativeSeparators(chosen));
  showDataFile();
  selectShownRow();
  // The setter changes only the value in memory; clearFirstTimeUse then saves all preferences, so
  // it has to come second.
  preferences->setLastDirectoryLookup(QFileInfo(chosen).absoluteFilePath());
  preferences->clearFirstTimeUse();
}

void LookupTableProperties::on_cbIndexChanged(int position) {
  modified_ = true;
  // The project entry keeps the character itself, the working entry the position: choosing Semi
  // colon passes 3 and stores ";" here, while the 3 reaches the working entry at the next save.
  if (LookupDictionary* stored = shownProjectEntry()) {
    stored->setSeparator(LookupTableList::separatorCharacter(position));
    publish();
  }
}

QMenu* LookupTableProperties::buildCheckMenu() {
  auto* menu = new QMenu(this);
  connect(menu->addAction(tr("Frequency Field")), &QAction::triggered, this, &LookupTableProperties::onFrecuencyField);
  connect(menu->addAction(tr("Consistency check")), &QAction::triggered, this,
          &LookupTableProperties::onConsistencyCheck);
  connect(menu->addAction(tr("All")), &QAction::triggered, this, &LookupTableProperties::onAll);
  return menu;
}

void LookupTableProperties::onCustomMenuRequested(const QPoint& point) {
  QMenu* menu = buildCheckMenu();
  // popup returns at once, so the menu has to outlive this method; it deletes itself when it
  // closes, and a new one is built for each request.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(listView_->viewport()->mapToGlobal(point));
}

void LookupTableProperties::onFrecuencyField() { startLookupCheck(FREQUENCY_FIELD); }
void LookupTableProperties::onConsistencyCheck() { startLookupCheck(CONSISTENCY_CHECK); }
void LookupTableProperties::onAll() { startLookupCheck(CONSISTENCY_ALL); }

// The path a check should read: the stored one while the field shows a shortened path, otherwise
// the text as typed, even if it has not been stored yet.
QString LookupTableProperties::checkedPath() const {
  const QString text = etDataFile_->text().trimmed();
  if (text.contains("...") && currentLookup_ != nullptr) return currentLookup_->getFfileName();
  return text;
}

// Checks the file with the values now in the form, using a temporary lookup, so neither the
// working entry nor the project changes. Returns the open report window, or null after an error
// message when the file is not found.
ReportLookups* LookupTableProperties::startLookupCheck(int kind) {
  const QString path = checkedPath();
  if (!isFile(path)) {
    showCritical(this, tr("LookupProperties"),
                 tr("Data File [") + path + tr("] does not exist in lookup [") + etID_->text() + "]");
    return nullptr;
  }
  const auto checkKind = static_cast<econsistencyCheck>(kind);
  TVpLookup lookup;
  lookup.setId(etID_->text());
  lookup.setLabel(etLabel_->text());
  lookup.setFfileName(path);
  lookup.setSeparator(cbSeparator_->currentIndex());
  lookup.maxMessages = 100;
  LookupFrequencies frequencies;
  // Allocated on the heap because the report window takes it over and outlives this method.
  auto* messages = new QStringList();
  lookup.consistencyCheck(checkKind, frequencies, messages);

  auto* result = new ReportLookup();
  result->setIdValue(etID_->text());
  result->setLabelValue(etLabel_->text());
  result->setDataFileValue(path);
  result->setFrequenciesTree(frequencies);
  result->setErrorMessages(messages);
  result->setConsistency(checkKind);
  // The window takes the result and the messages and copies the counts.
  auto* report = new ReportLookups(this, result);
  // The counts still belong to this method and are freed here, which must not happen before the
  // constructor above has copied them.
  for (auto& entry : frequencies) delete entry.second;
  report->setAttribute(Qt::WA_DeleteOnClose);
  report->show();
  return report;
}

void LookupTableProperties::on_bClose_clicked() {
  saveLookupData();
  // Leads to closeEvent, whose own save finds modified_ already cleared and does nothing.
  close();
}

void LookupTableProperties::on_bHelp_clicked() {
  uiPrompter().about(this, "HELP CLICKED", "<b>Contruction: HElp Button Clicked </b> ");
}

void LookupTableProperties::resizeEvent(QResizeEvent* event) {
  QDockWidget::resizeEvent(event);
  // How much of the path fits depends on the dock's width, so the text is shortened anew from the
  // stored path.
  if (currentLookup_ != nullptr) showDataFile();
}

void LookupTableProperties::closeEvent(QCloseEvent* event) {
  // Also covers closing the dock by other means than the Close button, so that pending edits are
  // kept.
  saveLookupData();
  QDockWidget::closeEvent(event);
}
