/*
 * Builds the tabbed form of a run definition and moves values between its controls and a
 * RundefForm. The constructor creates the controls without texts, retranslate() fills these in by
 * object name, and readRundefText() then loads a given command. Later form() collects the values
 * again. The selection box steers the inline tab, which is visible while the box shows the inline
 * entry. Object names are shared keys: labels, tool tips and the hover help are looked up by them,
 * so a renamed control must be renamed there too.
 */
#include "rundef_central_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "assistant_buttons.h"
#include "dictionary_util.h"
#include "filter_tab.h"
#include "forms/util_forms.h"
#include "rundef_help_texts.h"
#include "rundef_text_reader.h"
#include "selectable_entities.h"
#include "style_file_field.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vortabx_selector_file.h"

namespace {

// Serves both as the entry's text and as the value compared in form() and on_selectionChange(). It
// is not translated, so the comparison holds in each language.
const QString kInline = QStringLiteral("SELECTION INLINE");

QPushButton* iconButton(QWidget* parent, const QString& name, const QString& icon, const QString& toolTip) {
  auto* button = assistantIconButton(parent, name, icon, toolTip);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return button;
}

QLineEdit* lineEdit(QWidget* parent, const QString& name, const QString& toolTip) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setToolTip(toolTip);
  return edit;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
  auto* result = new QLabel(text, parent);
  result->setObjectName(name);
  return result;
}

// Null when no dictionary is open; the filter tab is then built without a root.
TVorEntity* engineRoot() {
  const auto dictionary = TfrmProject::dictionary();
  return dictionary != nullptr ? dictionary->root().get() : nullptr;
}

}  // namespace

// The order matters: retranslate() needs the controls of all five tabs, and a command is read
// after it so that the style fields already have their texts when paths are offered. rootEntity_
// is set before the body because buildInlineTab() computes a code size from it.
RundefCentralWidget::RundefCentralWidget(const QString& commandText, QWidget* parent)
    : QWidget(parent), rootEntity_(TfrmProject::rootEntity()) {
  setObjectName("RundefCentralWidget");
  // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent() does not
  // run here, before the style fields exist.
  resize(505, 424);
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("rundefTabWidget");
  help_ = new QPlainTextEdit(this);
  help_->setObjectName("plainTextEdit");
  help_->setReadOnly(true);
  // The stretch factors give the tabs three parts of the height and the help box one.
  layout->addWidget(tabs_, 3);
  layout->addWidget(help_, 1);

  auto* comments = new QWidget(tabs_);
  comments->setObjectName("tabComments");
  auto* commentsLayout = new QVBoxLayout(comments);
  teComments_ = new QTextEdit(comments);
  teComments_->setObjectName("teComments");
  teComments_->setReadOnly(true);
  commentsLayout->addWidget(teComments_);
  // The tabs are added without titles; retranslate() sets them by position, so the order of these
  // calls must match its list.
  tabs_->addTab(comments, QString());
  tabs_->addTab(buildRundefTab(), QString());
  tabInline_ = buildInlineTab();
  tabs_->addTab(tabInline_, QString());
  tabs_->addTab(buildOptionsTab(), QString());
  tabs_->addTab(buildStylesTab(), QString());
  retranslate();
  // Can be done once the tab has been added, as indexOf() needs it. From here on
  // on_selectionChange() decides whether it is visible.
  tabs_->setTabVisible(tabs_->indexOf(tabInline_), false);
  tabs_->setCurrentIndex(0);

  if (!commandText.isEmpty()) {
    readRundefText(commandText);
    // A form opened on an existing command starts at the RUNDEF tab, a new one at the comments.
    tabs_->setCurrentWidget(findChild<QWidget*>("tab_2"));
  }
}

QWidget* RundefCentralWidget::buildRundefTab() {
  auto* tab = new QWidget(tabs_);
  tab->setObjectName("tab_2");
  auto* form = new QFormLayout(tab);

  leName_ = lineEdit(tab, "leName", QString());
  // A default for a new definition. readRundefText() replaces it even when the command has no
  // name.
  leName_->setText(tr("my_program"));
  form->addRow(label(tab, "lbName", QString()), leName_);
  leTitle_ = lineEdit(tab, "leTitle", QString());
  form->addRow(label(tab, "lbTitle", QString()), leTitle_);

  cbSelection_ = new QComboBox(tab);
  cbSelection_->setObjectName("cbSelection");
  // The inline entry must stay last: readRundefText() selects it by position and
  // on_rundefSelection() inserts files in front of it.
  cbSelection_->addItems({QString(), kInline});
  // addItems() on an empty box makes its first entry current; -1 puts the box back to no choice.
  cbSelection_->setCurrentIndex(-1);
  cbSelection_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  btnOpen_ = iconButton(tab, "btnOpen", "48px-Document-open.png", QString());
  btnClear_ = iconButton(tab, "btnClear", "48px-Close.png", QString());
  auto* selectionRow = new QHBoxLayout();
  selectionRow->addWidget(cbSelection_);
  selectionRow->addWidget(btnOpen_);
  selectionRow->addWidget(btnClear_);
  form->addRow(label(tab, "lbSelection", QString()), selectionRow);

  // The selection label is no RUNDEF item: the field is kept out of sight and never written.
  lbLabel_ = label(tab, "lbLabel", QString());
  leLabel_ = lineEdit(tab, "leLabel", QString());
  lbLabel_->hide();
  leLabel_->hide();

  filterTab_ = new FilterTab(QString(), engineRoot(), "Rundef", this);
  form->addRow(filterTab_);
  leLabelFilter_ = lineEdit(tab, "leLabelFilter", QString());
  form->addRow(label(tab, "lbLabel_2", QString()), leLabelFilter_);

  // The casts give the list one element type, which the loop needs to deduce it.
  for (QWidget* widget : {static_cast<QWidget*>(leName_), static_cast<QWidget*>(leTitle_),
                          static_cast<QWidget*>(cbSelection_), static_cast<QWidget*>(filterTab_->filterEdit()),
                          static_cast<QWidget*>(leLabelFilter_)})
    watch(widget);
  // The filter tab's own box gets the name under which this form looks up its tool tip and help.
  // This has to happen before the constructor calls retranslate().
  if (auto* filters = filterTab_->findChild<QComboBox*>("comboBox")) {
    filters->setObjectName("cbFilter");
    watch(filters);
  }
  // Connected after the box is filled: on_selectionChange() works with tabInline_, which is built
  // after this tab.
  connect(cbSelection_, &QComboBox::currentTextChanged, this, &RundefCentralWidget::on_selectionChange);
  connect(btnOpen_, &QPushButton::clicked, this, &RundefCentralWidget::on_btnOpen);
  connect(btnClear_, &QPushButton::clicked, this, &RundefCentralWidget::on_btnClear);
  return tab;
}

// Builds the table of entities and codes with the box that supplies the entity for a new row. The
// table starts without rows; they come from the Add button or from a command being read.
QWidget* RundefCentralWidget::buildInlineTab() {
  auto* tab = new QWidget(tabs_);
  tab->setObjectName("tabInline");
  auto* layout = new QHBoxLayout(tab);
  twTable_ = new QTableWidget(0, 2, tab);
  twTable_->setObjectName("twTable");
  twTable_->verticalHeader()->hide();
  twTable_->verticalHeader()->setMinimumSectionSize(20);
  twTable_->verticalHeader()->setDefaultSectionSize(20);
  twTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  twTable_->setColumnWidth(0, 150);
  twTable_->setColumnWidth(1, 100);
  // One whole row at a time can be selected, so on_btnRemoveClicked() has a single row to deal
  // with.
  twTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  twTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  QFont font = twTable_->font();
  font.setPointSize(8);
  twTable_->setFont(font);
  layout->addWidget(twTable_, 1);

  auto* side = new QVBoxLayout();
  cbEntities_ = new QComboBox(tab);
  cbEntities_->setObjectName("cbEntities");
  side->addWidget(label(tab, "lbEntities", QString()));
  side->addWidget(cbEntities_);
  lbSize_ = label(tab, "lbSize", QString());
  side->addWidget(lbSize_);
  auto* buttons = new QHBoxLayout();
  auto* btnAdd = iconButton(tab, "btnAdd", "48px-Project-new.png", QString());
  auto* btnRemove = iconButton(tab, "btnRemove", "48px-Expression-eraser.png", QString());
  auto* btnClearInline = iconButton(tab, "btnClearInline", "48px-Close.png", QString());
  buttons->addWidget(btnAdd);
  buttons->addWidget(btnRemove);
  buttons->addWidget(btnClearInline);
  side->addLayout(buttons);
  side->addStretch();
  layout->addLayout(side);

  // Without a dictionary the box stays empty and the code size is 0.
  if (auto dictionary = TfrmProject::dictionary()) {
    QList<TVorEntity*> selectable;
    collectSelectionEntities(dictionary->root().get(), &selectable);
    for (TVorEntity* entity : selectable) cbEntities_->addItem(QString::fromStdString(entity->name()));
  }
  // Called by hand because the signal is connected further down, so filling the box has not set
  // the size label.
  on_entityChanged(cbEntities_->currentText());
  watch(cbEntities_);
  watch(twTable_);
  connect(twTable_, &QTableWidget::cellChanged, this, &RundefCentralWidget::on_twTableCellChanged);
  connect(btnAdd, &QPushButton::clicked, this, &RundefCentralWidget::on_btnAddClicked);
  connect(btnRemove, &QPushButton::clicked, this, &RundefCentralWidget::on_btnRemoveClicked);
  connect(btnClearInline, &QPushButton::clicked, this, &RundefCentralWidget::on_btnClearClicked);
  connect(cbEntities_, &QComboBox::currentTextChanged, this, &RundefCentralWidget::on_entityChanged);
  return tab;
}

QWidget* RundefCentralWidget::buildOptionsTab() {
  auto* tab = new QWidget(tabs_);
  tab->setObjectName("tab_3");
  auto* form = new QFormLayout(tab);
  leDecimals_ = lineEdit(tab, "leDecimals", QString());
  // The validator acts on what is typed; Qt does not apply it to text set with setText(), as
  // readRundefText() does.
  leDecimals_->setValidator(new QIntValidator(0, 100, leDecimals_));
  form->addRow(label(tab, "lbDecimals", QString()), leDecimals_);
  // The dictionary clause is no RUNDEF item: the box is kept out of sight and never written.
  cbDictionaryName_ = new QCheckBox(tab);
  cbDictionaryName_->setObjectName("cbDictionaryName");
  cbDictionaryName_->hide();
  watch(leDecimals_);
  return tab;
}

// Builds three like rows, each with a path field, a choose button and a clear button. `rows`,
// `choosers` and `fields` are parallel lists: index 1 joins btnGraphFileName,
// on_openGraphFileName() and graphStyle_, so a change of order must be made in all three.
QWidget* RundefCentralWidget::buildStylesTab() {
  auto* tab = new QWidget(tabs_);
  tab->setObjectName("tab_4");
  auto* form = new QFormLayout(tab);
  struct Row {
    const char* labelName;
    const char* edit;
    const char* choose;
    const char* clear;
  };
  const Row rows[] = {
      {"lbTable", "leTableFileName", "btnTableFileName", "btnClearTable"},
      {"lbGraph", "leGraphFileName", "btnGraphFileName", "btnClearGraph"},
      {"lbMap", "leMapFileName", "btnMapFileName", "btnClearMap"},
  };
  void (RundefCentralWidget::*choosers[])() = {&RundefCentralWidget::on_openTableFileName,
                                               &RundefCentralWidget::on_openGraphFileName,
                                               &RundefCentralWidget::on_openMapFileName};
  // Addresses of the members, since the fields themselves are created inside the loop.
  StyleFileField** fields[] = {&tableStyle_, &graphStyle_, &mapStyle_};
  for (int i = 0; i < 3; ++i) {
    QLineEdit* edit = lineEdit(tab, rows[i].edit, QString());
    // The hints and refusals come with the language.
    *fields[i] = new StyleFileField(edit, QString(), QString());
    QPushButton* choose = iconButton(tab, rows[i].choose, "48px-Document-open.png", QString());
    QPushButton* clean = iconButton(tab, rows[i].clear, "48px-Close.png", QString());
    auto* row = new QHBoxLayout();
    row->addWidget(edit);
    row->addWidget(choose);
    row->addWidget(clean);
    form->addRow(label(tab, rows[i].labelName, QString()), row);
    connect(choose, &QPushButton::clicked, this, choosers[i]);
    // Clearing goes to the field object and not to the line edit, because form() takes the path
    // from the object's fullPath().
    connect(clean, &QPushButton::clicked, *fields[i], &StyleFileField::clear);
    watch(edit);
  }
  return tab;
}

// Sends the widget's events through eventFilter(), which shows its help when the mouse enters.
void RundefCentralWidget::watch(QWidget* widget) { widget->installEventFilter(this); }

// Takes a snapshot of the controls without checking it. The blank entry, or no choice at all,
// gives neither an inline selection nor a file.
RundefForm RundefCentralWidget::form() const {
  RundefForm values;
  values.name = leName_->text();
  values.title = leTitle_->text();
  const QString selection = cbSelection_->currentText();
  values.inlineSelection = selection == kInline;
  if (!values.inlineSelection) values.selectionFile = selection;
  // Rows are handed over whatever the selection is, half-filled ones included; inlineSelection
  // tells whether the inline entry is chosen.
  for (int row = 0; row < twTable_->rowCount(); ++row) values.elements.append({cellText(row, 0), cellText(row, 1)});
  values.filter = filterTab_->filter();
  values.filterLabel = leLabelFilter_->text();
  values.decimals = leDecimals_->text();
  // Asks the field for its full path instead of reading the line edit's text.
  values.tableStyle = tableStyle_->fullPath();
  values.graphStyle = graphStyle_->fullPath();
  values.mapStyle = mapStyle_->fullPath();
  return values;
}

// Fills the form from a command. The name is set even when empty, to remove the default; title,
// decimals, filter and filter label are touched only when the reader found them.
void RundefCentralWidget::readRundefText(const QString& text) {
  const RundefForm read = RundefTextReader::read(text);
  leName_->setText(read.name);
  if (!read.title.isEmpty()) leTitle_->setText(read.title);
  if (!read.decimals.isEmpty()) leDecimals_->setText(read.decimals);
  if (read.inlineSelection) {
    // The last entry is the inline one. Selecting it emits the text change that makes the inline
    // tab visible.
    cbSelection_->setCurrentIndex(cbSelection_->count() - 1);
    for (const RundefElement& element : read.elements) appendElement(element.entity, element.code);
  } else if (!read.selectionFile.isEmpty()) {
    // Takes the same way as a file picked in the chooser, so the file also becomes an entry of the
    // box.
    on_rundefSelection(read.selectionFile);
  }
  if (!read.filterLabel.isEmpty()) leLabelFilter_->setText(read.filterLabel);
  if (!read.filter.isEmpty()) filterTab_->on_saveFilter(read.filter);
  tableStyle_->offer(read.tableStyle);
  graphStyle_->offer(read.graphStyle);
  mapStyle_->offer(read.mapStyle);
}

bool RundefCentralWidget::isInlineTabShown() const { return tabs_->isTabVisible(tabs_->indexOf(tabInline_)); }

// A table cell that was never filled has no item; it counts as empty text.
QString RundefCentralWidget::cellText(int row, int column) const {
  const QTableWidgetItem* item = twTable_->item(row, column);
  return item != nullptr ? item->text() : QString();
}

// Adds a row at the end and returns its index. The table's signals are blocked so that
// on_twTableCellChanged() does not run on a half-built row; the view still updates, as the model's
// signals are not blocked.
int RundefCentralWidget::appendElement(const QString& entity, const QString& code) {
  const QSignalBlocker blocker(twTable_);
  const int row = twTable_->rowCount();
  twTable_->insertRow(row);
  twTable_->setItem(row, 0, new QTableWidgetItem(entity));
  twTable_->setItem(row, 1, new QTableWidgetItem(code));
  return row;
}

void RundefCentralWidget::showHelp(const QString& text) { help_->setPlainText(text); }

// Inserts the file just before the inline entry and selects it. With a blank and the inline entry,
// count is 2 and the file goes to index 1; count is then 3, and 3 - 2 selects index 1 again.
void RundefCentralWidget::on_rundefSelection(const QString& file) {
  cbSelection_->insertItem(cbSelection_->count() - 1, file);
  cbSelection_->setCurrentIndex(cbSelection_->count() - 2);
}

// Qt paths use "/"; the separators are turned into the platform's own before the field gets the
// path. Paths read from a command are offered as written.
void RundefCentralWidget::on_selectionTableFile(const QString& path) {
  tableStyle_->offer(QDir::toNativeSeparators(path));
}
void RundefCentralWidget::on_selectionGraphFile(const QString& path) {
  graphStyle_->offer(QDir::toNativeSeparators(path));
}
void RundefCentralWidget::on_selectionMapFile(const QString& path) { mapStyle_->offer(QDir::toNativeSeparators(path)); }

// Adds a row with the current entity and an empty code. Since a row with an empty cell blocks the
// next one, the code must be filled in before Add works again.
void RundefCentralWidget::on_btnAddClicked() {
  const int rows = twTable_->rowCount();
  if (rows >= kMaxElements) {
    UtilForms::showErrorMessage(tr("The maximum elements number has been reached"));
    return;
  }
  // Returns without a message: an unfinished row is simply left for the user to complete.
  for (int row = 0; row < rows; ++row)
    if (cellText(row, 0).isEmpty() || cellText(row, 1).isEmpty()) return;
  const int row = appendElement(cbEntities_->currentText(), QString());
  twTable_->selectRow(row);
  twTable_->setCurrentCell(row, 0);
}

void RundefCentralWidget::on_btnRemoveClicked() {
  const QList<QTableWidgetSelectionRange> ranges = twTable_->selectedRanges();
  // Nothing selected means no range, and the click has no effect.
  if (!ranges.isEmpty()) twTable_->removeRow(ranges.first().topRow());
}

// Drops the rows but keeps the columns and their headers.
void RundefCentralWidget::on_btnClearClicked() { twTable_->setRowCount(0); }

void RundefCentralWidget::on_btnOpen() { chooseFile(&RundefCentralWidget::on_rundefSelection); }
// With no current entry the text is empty, so the inline tab is hidden and form() reports no
// selection. The entries of the box and the rows of the table remain.
void RundefCentralWidget::on_btnClear() { cbSelection_->setCurrentIndex(-1); }
void RundefCentralWidget::on_openTableFileName() { chooseFile(&RundefCentralWidget::on_selectionTableFile); }
void RundefCentralWidget::on_openGraphFileName() { chooseFile(&RundefCentralWidget::on_selectionGraphFile); }
void RundefCentralWidget::on_openMapFileName() { chooseFile(&RundefCentralWidget::on_selectionMapFile); }

// Opens a file chooser whose result goes to the member function `chosen`; this is how the
// selection and the three styles share one routine. The signal is connected before the branch, so
// the slot is in place on both ways through.
void RundefCentralWidget::chooseFile(void (RundefCentralWidget::*chosen)(const QString&)) {
  auto* chooser = new VortabxSelectorFile(QString());
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  // Qt separates the filters of one list with ";;".
  chooser->setFilter(tr("VorX Selection Files (*.json)") + ";;" + tr("All Files (*.*)"));
  connect(chooser, &VortabxSelectorFile::selectionFile, this, chosen);
  const int kind = TfrmProject::openedFileKind();
  if (kind == 1 || kind == 2) {
    // A dictionary open on its own has no project folders to choose from.
    chooser->locateSelectionFiles();
    // This chooser is not shown here, so it is released explicitly instead of relying on deletion
    // at close.
    chooser->deleteLater();
    return;
  }
  chooser->setDirectories(TfrmProject::selectionDirLabels(), TfrmProject::selectionDirLocations(), "selection");
  chooser->show();
}

void RundefCentralWidget::on_selectionChange(const QString& text) {
  tabs_->setTabVisible(tabs_->indexOf(tabInline_), text == kInline);
}

// Removes double quotes from both cells of the edited row: "01" typed with its quotes becomes 01.
// An emptied cell needs no cleaning.
void RundefCentralWidget::on_twTableCellChanged(int row, int column) {
  if (cellText(row, column).isEmpty()) return;
  // setText() would emit cellChanged again and re-enter this slot.
  const QSignalBlocker blocker(twTable_);
  for (int cell = 0; cell < 2; ++cell) {
    QTableWidgetItem* item = twTable_->item(row, cell);
    if (item != nullptr && item->text().contains('"')) item->setText(item->text().remove('"'));
  }
}

// Adds the first variable's size of the entity to those of the entities returned by
// getParentList(). With sizes 2 and 3 above and 4 for the entity itself, the composite code is 9
// long. No root, an empty name or an unknown entity gives 0.
void RundefCentralWidget::on_entityChanged(const QString& name) {
  int size = 0;
  if (rootEntity_ != nullptr && !name.isEmpty()) {
    DictionaryUtil util;
    if (TVpEntity* entity = util.findEntityByName(name, rootEntity_)) {
      QList<TVpEntity*> ancestors;
      util.getParentList(rootEntity_, entity, &ancestors);
      size = util.getFirstVariableSize(entity);
      for (TVpEntity* ancestor : ancestors) size += util.getFirstVariableSize(ancestor);
    }
  }
  // Kept so that retranslate() can write the label anew without another search.
  codeSize_ = size;
  lbSize_->setText(tr("Code Size:") + " " + QString::number(codeSize_));
}

// Sets each text that depends on the language, at construction and after a language change. The
// values entered by the user are left alone, so it can run at any time once the tabs are built.
void RundefCentralWidget::retranslate() {
  teComments_->setPlainText(rundefhelp::overview());
  const QString tabTexts[] = {tr("Comments"), tr("RUNDEF"), tr("Selection inline"), tr("Options"), tr("Styles")};
  // count() includes hidden tabs, so the titles stay in step while the inline tab is out of sight.
  // A new tab needs a title at the same place in the list.
  for (int tab = 0; tab < tabs_->count(); ++tab) tabs_->setTabText(tab, tabTexts[tab]);
  const char* const styleLabels[] = {"Table", "Graph", "Map"};
  const std::pair<const char*, QString> labels[] = {
      {"lbName", tr("Name")},         {"lbTitle", tr("Title")},       {"lbSelection", tr("Selection")},
      {"lbLabel", tr("Label")},       {"lbLabel_2", tr("Label")},     {"lbEntities", tr("Entities")},
      {"lbDecimals", tr("Decimals")}, {"lbTable", tr(styleLabels[0])}, {"lbGraph", tr(styleLabels[1])},
      {"lbMap", tr(styleLabels[2])}};
  // There is no null test here: each name in the list must belong to a label that exists.
  for (const auto& [name, text] : labels) findChild<QLabel*>(name)->setText(text);
  const std::pair<const char*, QString> tips[] = {
      {"leName", tr("Optional to define a program name. An alphanumeric string, starting with a "
                    "letter no intervening ")},
      {"leTitle", tr("Optional, to define a program title. Free text ")},
      {"cbSelection", tr("Choose one of the available selection files in the list")},
      {"leLabel", tr("Label for the geographical selection file")},
      {"leLabelFilter", tr("Label for the filter expression")},
      {"cbFilter", tr("Pre-defined filter expressions")},
      {"twTable", tr("Enter here the entities and codes for the selection")},
      {"lbSize", tr("Indicates the size of the composite code")},
      {"btnAdd", tr("Add an element in the list")},
      {"btnRemove", tr("Remove the selected element from the list")},
      {"btnClearInline", tr("Clear all elements in the list")},
      {"leDecimals", tr("Number of decimals to be used in the whole program. The default is "
                        "stablished in preferences ")},
      {"btnTableFileName", tr("Choose a table style file")},
      {"btnClearTable", tr("Clean the table style file entry")},
      {"btnGraphFileName", tr("Choose a graph style file")},
      {"btnClearGraph", tr("Clean the graph style file entry")},
      {"btnMapFileName", tr("Choose a map style file")},
      {"btnClearMap", tr("Clean the map style file entry")}};
  // Tested for null, unlike the labels: cbFilter exists only if the filter tab had a box to
  // rename.
  for (const auto& [name, text] : tips)
    if (auto* widget = findChild<QWidget*>(name)) widget->setToolTip(text);
  // The filter page holds buttons of the same names.
  btnOpen_->setToolTip(tr("Choose a selection file"));
  btnClear_->setToolTip(tr("Delete the selection file and select ALL cases"));
  twTable_->setHorizontalHeaderLabels({tr("Entity"), tr("Code")});
  cbDictionaryName_->setText(tr("Dictionary filename"));
  lbSize_->setText(tr("Code Size:") + " " + QString::number(codeSize_));
  tableStyle_->setTexts(tr("Composition file to be used as the table style for all the tables in the program"),
                        tr("The input [%1] table style file does not exists"));
  graphStyle_->setTexts(tr("Composition file to be used as the graph style for all the table graphs in the program"),
                        tr("The input [%1] graph style file does not exists"));
  mapStyle_->setTexts(tr("Composition file to be used as the map style for all the table maps in the program"),
                      tr("The input [%1] map style file does not exists"));
}

// Qt sends LanguageChange when a translator is installed or removed, which renews the texts of an
// open form.
void RundefCentralWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// Watches without consuming: the event goes on to the base class and the control works as usual. A
// control without a help text leaves the previous help standing.
bool RundefCentralWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    const QString text = rundefhelp::forControl(watched->objectName());
    if (!text.isEmpty()) showHelp(text);
  }
  return QWidget::eventFilter(watched, event);
}

// The style fields are refitted after the base class has handled the new size.
void RundefCentralWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (StyleFileField* field : {tableStyle_, graphStyle_, mapStyle_}) field->refit();
}
