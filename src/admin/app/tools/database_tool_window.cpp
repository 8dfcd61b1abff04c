/*
 * Provides the form, the report page and the run cycle that the tool windows share. A derived
 * constructor adds its input rows and then calls finishForm, which puts the scheme and run buttons
 * below them and connects these to virtual methods. A run passes through runTool, which locks the
 * form, calls the tool, shows its report or error and unlocks the form. The scheme methods here
 * handle a dictionary and an output folder, and a window with other inputs overrides them.
 */
#include "database_tool_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

#include "forms/util_forms.h"
#include "tool_window_support.h"
#include "tools_report.h"

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setMinimumHeight(29);
  // The input rows have a bold style sheet that their children inherit, so the button sets its own
  // weight back to normal.
  button->setStyleSheet("font-weight:normal;");
  return button;
}

QSpacerItem* stretch() { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }

// A row of buttons below the input rows: a group box without title and margins.
QHBoxLayout* buttonRow(QWidget* page, const char* name, const char* layoutName) {
  auto* box = new QGroupBox(page);
  box->setObjectName(name);
  box->setMinimumHeight(40);
  // Only the layout is returned. finishForm gets the box back through parentWidget, which works
  // because the layout is installed on the box.
  auto* layout = new QHBoxLayout(box);
  layout->setObjectName(layoutName);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

}  // namespace

DatabaseToolWindow::DatabaseToolWindow(QWidget* parent, const QString& name, const QString& title)
    : QMainWindow(parent) {
  setObjectName(name);
  resize(580, 500);
  setMinimumSize(580, 500);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setWindowTitle(title);
  auto* central = new QWidget(this);
  central->setObjectName("centralwidget");
  auto* centralLayout = new QVBoxLayout(central);
  centralLayout->setObjectName("verticalLayout_3");
  tabWidget = new QTabWidget(central);
  tabWidget->setObjectName("tabWidget");
  centralLayout->addWidget(tabWidget);
  setCentralWidget(central);

  auto* execution = new QWidget;
  execution->setObjectName("tabExecution");
  auto* executionLayout = new QVBoxLayout(execution);
  executionLayout->setObjectName("verticalLayout");
  executionLayout->setContentsMargins(7, 7, 7, 7);
  rows = new QVBoxLayout;
  rows->setObjectName("verticalLayout_2");
  executionLayout->addLayout(rows);
  tabWidget->addTab(execution, tr("Execution"));

  auto* reportPage = new QWidget;
  reportPage->setObjectName("tab");
  tabWidget->addTab(reportPage, tr("Report"));
  // Created without a parent; adding it to the page's layout below makes the page its owner.
  report = new ToolsReport(nullptr);
  reportLayout = new QVBoxLayout(reportPage);
  reportLayout->addWidget(report);
  // Stays disabled until runTool has a report to show.
  tabWidget->setTabEnabled(reportTabIndex, false);
  tabWidget->setCurrentIndex(executionTabIndex);

  auto* status = new QStatusBar(this);
  status->setObjectName("statusbar");
  setStatusBar(status);
  // Blocks input to the application's other windows while this one is open.
  setWindowModality(Qt::ApplicationModal);
}

void DatabaseToolWindow::retranslate() {
  tabWidget->setTabText(executionTabIndex, tr("Execution"));
  tabWidget->setTabText(reportTabIndex, tr("Report"));
  // The four buttons are created together in finishForm, so this one test covers them all. The row
  // titles below depend on which rows the derived class has added.
  if (buttonRun == nullptr) return;
  buttonLoadScheme->setText(tr("Load Scheme"));
  buttonSaveScheme->setText(tr("Save Scheme"));
  buttonRun->setText(tr("Run"));
  buttonHelp->setText(tr("Help"));
  if (linePathDictionary != nullptr) setRowTitle("groupBoxDb1", tr("Dictionary"));
  if (pivotRowName != nullptr) setRowTitle(pivotRowName, tr("Pivot Entity"));
  if (outputRowName != nullptr) setRowTitle(outputRowName, tr("Output Folder"));
}

// Qt sends LanguageChange when a translator is installed or removed. retranslate is virtual, so
// the derived window updates its own texts too.
void DatabaseToolWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// Finds the box by its object name and does nothing if there is none. A name given to addRow must
// therefore match the one used in retranslate.
void DatabaseToolWindow::setRowTitle(const char* name, const QString& title) {
  if (auto* box = findChild<QGroupBox*>(name)) box->setTitle(title);
}

QHBoxLayout* DatabaseToolWindow::addRow(const char* name, const QString& title, const char* layoutName,
                                        bool tightTitle) {
  auto* box = new QGroupBox(title, tabWidget->widget(executionTabIndex));
  box->setObjectName(name);
  QFont bold = box->font();
  bold.setBold(true);
  box->setFont(bold);
  // Both texts mean the same bold weight; tightTitle only decides whether a space is written in
  // the style sheet.
  box->setStyleSheet(tightTitle ? "font-weight:bold;" : "font-weight: bold;");
  box->setMinimumHeight(70);
  auto* layout = new QHBoxLayout(box);
  layout->setObjectName(layoutName);
  layout->setSpacing(5);
  layout->setContentsMargins(5, 5, 5, 5);
  rows->addWidget(box);
  return layout;
}

QPushButton* DatabaseToolWindow::addChooser(QHBoxLayout* row, const char* buttonName, QLineEdit** line,
                                            const char* lineName, bool editable) {
  // The row's layout sits on the group box made by addRow, so this gives the box, which becomes
  // the parent of the button and the line edit.
  QWidget* box = row->parentWidget();
  QPushButton* button = makeButton(box, buttonName, "...");
  *line = new QLineEdit(box);
  (*line)->setObjectName(lineName);
  (*line)->setStyleSheet("font-weight:normal;");
  (*line)->setEnabled(editable);
  // With editable false, the user cannot type in the line, but the button's slot and loadScheme
  // can still set its text.
  row->addWidget(button);
  row->addWidget(*line);
  return button;
}

void DatabaseToolWindow::addDictionaryRow(const DictionaryRow& row) {
  // Kept as a member because the button's slot, loadScheme and saveScheme need its filter, suffix
  // and type long after this call.
  dictionaryRow = row;
  QPushButton* button = addChooser(addRow("groupBoxDb1", tr("Dictionary"), "horizontalLayout_2"),
                                   "buttonLoadDictionary", &linePathDictionary, "linePathDictionary");
  connect(button, &QPushButton::clicked, this, [this] {
    const QString path = tooldb::selectOpenFile(this, tr("Select dictionary"), dictionaryRow.filter);
    // An empty path means that nothing was chosen, and the earlier entry stays.
    if (!path.isEmpty()) linePathDictionary->setText(path);
  });
}

void DatabaseToolWindow::addPivotEntityRow(const char* name) {
  // Only the pointer is kept, for retranslate, so the name must live as long as the window, as a
  // string literal does. The same holds for outputRowName.
  pivotRowName = name;
  QHBoxLayout* row = addRow(name, tr("Pivot Entity"), "horizontalLayout_3");
  comboBoxPivoteEntity = new QComboBox(row->parentWidget());
  comboBoxPivoteEntity->setObjectName("comboBoxPivoteEntity");
  comboBoxPivoteEntity->setMinimumHeight(29);
  comboBoxPivoteEntity->setStyleSheet("font-weight:normal;");
  row->addWidget(comboBoxPivoteEntity);
  row->addStretch();
}

void DatabaseToolWindow::addOutputFolderRow(const char* name, const char* layoutName, bool editable) {
  outputRowName = name;
  QPushButton* button = addChooser(addRow(name, tr("Output Folder"), layoutName, true), "buttonLoadOutputFolder",
                                   &lineOutputFolder, "lineOutputFolder", editable);
  connect(button, &QPushButton::clicked, this, [this] {
    const QString folder = tooldb::selectFolder(this, tr("Select output folder"));
    if (!folder.isEmpty()) lineOutputFolder->setText(folder);
  });
}

// Call this after the input rows have been added, since it appends to the same layout. Rows added
// later would end up below the Run button.
void DatabaseToolWindow::finishForm(bool spacerBeforeRun) {
  QWidget* page = tabWidget->widget(executionTabIndex);
  QHBoxLayout* schemeLayout = buttonRow(page, "groupBoxSchema", "horizontalLayout_4");
  QWidget* scheme = schemeLayout->parentWidget();
  buttonLoadScheme = makeButton(scheme, "buttonLoadScheme", tr("Load Scheme"));
  buttonLoadScheme->setAutoDefault(false);
  buttonSaveScheme = makeButton(scheme, "buttonSaveScheme", tr("Save Scheme"));
  schemeLayout->addItem(stretch());
  schemeLayout->addWidget(buttonLoadScheme);
  schemeLayout->addItem(stretch());
  schemeLayout->addWidget(buttonSaveScheme);
  schemeLayout->addItem(stretch());
  rows->addWidget(scheme);
  // Takes up the spare height, which keeps the run row at the bottom when the window grows.
  if (spacerBeforeRun) rows->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

  QHBoxLayout* runLayout = buttonRow(page, "groupBox", "horizontalLayout_6");
  QWidget* runRow = runLayout->parentWidget();
  buttonRun = makeButton(runRow, "buttonRun", tr("Run"));
  buttonHelp = makeButton(runRow, "buttonHelp", tr("Help"));
  // Help has no slot connected and stays disabled.
  buttonHelp->setEnabled(false);
  runLayout->addItem(stretch());
  runLayout->addWidget(buttonRun);
  runLayout->addWidget(buttonHelp);
  rows->addWidget(runRow);
  // The lambdas call virtual methods, so a click reaches the override of the derived window.
  connect(buttonLoadScheme, &QPushButton::clicked, this, [this] { loadScheme(); });
  connect(buttonSaveScheme, &QPushButton::clicked, this, [this] { saveScheme(); });
  connect(buttonRun, &QPushButton::clicked, this, [this] { run(); });
}

// Needs both the dictionary row and the output row on the form. Only the first empty field is
// reported, so the user sees one message at a time.
bool DatabaseToolWindow::dictionaryAndFolderGiven() {
  if (linePathDictionary->text().isEmpty()) return tooldb::showMissing(tr("dictionary")), false;
  if (lineOutputFolder->text().isEmpty()) return tooldb::showMissing(tr("output folder")), false;
  return true;
}

// The counterpart of dictionaryAndFolderGiven for windows with a pivot row. An empty pivot list
// also counts as missing, because its current text is empty.
bool DatabaseToolWindow::pivotAndFolderGiven() {
  if (comboBoxPivoteEntity->currentText().isEmpty()) return tooldb::showMissing(tr("pivot entity")), false;
  if (lineOutputFolder->text().isEmpty()) return tooldb::showMissing(tr("output folder")), false;
  return true;
}

void DatabaseToolWindow::fillPivotEntities(const QStringList& databases) {
  comboBoxPivoteEntity->clear();
  for (const QString& database : databases) {
    // Each database has its own try block, so one that cannot be read shows its error and the
    // names from the others are still listed.
    try {
      tooldb::appendEntityNames(comboBoxPivoteEntity, database);
    } catch (const std::exception& error) {
      UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    }
  }
  comboBoxPivoteEntity->adjustSize();
  // With at least one entry the first is selected. An empty list gets -1, meaning no choice, which
  // pivotAndFolderGiven then reports.
  comboBoxPivoteEntity->setCurrentIndex(comboBoxPivoteEntity->count() > 0 ? 0 : -1);
}

// The list must be filled before this call. The match is exact and respects case, so "region" does
// not find "Region"; without a match the error is shown and the present choice stays.
void DatabaseToolWindow::selectPivotEntity(const QString& pivot) {
  const int index = comboBoxPivoteEntity->findText(pivot, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) return UtilForms::showErrorMessage(tr("Invalid pivot entity: ") + pivot);
  comboBoxPivoteEntity->setCurrentIndex(index);
}

void DatabaseToolWindow::loadScheme() {
  QJsonObject scheme;
  if (!tooldb::loadScheme(this, scheme)) return;
  const QString missing = tooldb::firstMissingKey(scheme, {"dictionary", "outputFolder"});
  if (!missing.isEmpty()) return tooldb::showMissing(missing);
  const QString dictionary = scheme.value("dictionary").toString();
  const QString folder = scheme.value("outputFolder").toString();
  // Both values are checked before either is written to the form, so a refused scheme leaves the
  // earlier input in place.
  if (!tooldb::checkSchemeFile(dictionary, dictionaryRow.suffix, dictionaryRow.suffixMessage) ||
      !tooldb::checkSchemeFolder(folder))
    return;
  linePathDictionary->setText(dictionary);
  lineOutputFolder->setText(folder);
}

void DatabaseToolWindow::saveScheme() {
  // Only a complete form is saved, so the two keys that loadScheme requires are written with text
  // in them.
  if (!dictionaryAndFolderGiven()) return;
  tooldb::saveScheme(this, QJsonObject{{"type", dictionaryRow.schemeType},
                                       {"dictionary", linePathDictionary->text()},
                                       {"outputFolder", lineOutputFolder->text()}});
}

void DatabaseToolWindow::openBusyDialog(const QString& label) {
  progressDialog = new QProgressDialog(label, tr("Cancel"), 0, 100, this);
  progressDialog->setWindowModality(Qt::WindowModal);
  // Replaces the range of 0 to 100 given above. With minimum and maximum both 0, Qt shows a moving
  // busy bar and no percentage.
  progressDialog->setRange(0, 0);
  // Removes the button that the constructor made from the label; ConvertWindow sets one of its own
  // afterwards.
  progressDialog->setCancelButton(nullptr);
}

void DatabaseToolWindow::closeBusyDialog() {
  if (progressDialog) progressDialog->close();
}

// Calls the tool in this thread and returns only after its report or error has been shown.
// Standard exceptions from the tool or the report become text in failure, shown at the end, so the
// form is unlocked on that path too.
void DatabaseToolWindow::runTool(const std::function<std::shared_ptr<TVorDataset>()>& tool, const QString& title,
                                 const QString& done, const std::function<void()>& after) {
  // The engine processes events while it reports progress: no second run may start meanwhile.
  QWidget* page = tabWidget->widget(executionTabIndex);
  page->setEnabled(false);
  // Makes closeEvent refuse to close. Windows with WA_DeleteOnClose would otherwise be deleted
  // while this method still uses their members.
  running = true;
  // The tool's own clock, for the reports that carry no times.
  const QDateTime started = QDateTime::currentDateTime();
  std::shared_ptr<TVorDataset> result;
  QString failure;
  try {
    result = tool();
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  }
  const QDateTime ended = QDateTime::currentDateTime();
  // The work is over: its progress goes before any message shows.
  if (after) after();
  if (failure.isEmpty()) {
    try {
      // Showing the report can fail as well. The error then takes the same way as one from the
      // tool, and the message in done is not shown.
      report->showReport(result, title, started, ended);
      tabWidget->setTabEnabled(reportTabIndex, true);
      tabWidget->setCurrentIndex(reportTabIndex);
      UtilForms::showInfoMessage(done);
    } catch (const std::exception& error) {
      failure = QString::fromUtf8(error.what());
    }
  }
  if (!failure.isEmpty()) UtilForms::showErrorMessage(failure);
  // Cleared only after the report and the messages, so the window refuses to close until then.
  running = false;
  page->setEnabled(true);
}

void DatabaseToolWindow::closeEvent(QCloseEvent* event) {
  if (running) {
    // An ignored close event leaves the window open, and the user can close it once the run has
    // ended.
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}
