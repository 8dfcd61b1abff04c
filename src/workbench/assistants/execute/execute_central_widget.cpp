/*
 * Collects a program path and a table of named parameters for a command that calls another
 * program, with a help panel that follows the mouse. The full path is kept in the program field's
 * tool tip, while the field shows a version fitted to its width. Reading a command sets
 * programAccepted_ and parametersRead_ separately, and the owning window combines them after
 * construction. The table holds the parameters itself, and parameters() copies them out row by
 * row.
 */
#include "execute_central_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "assistant_buttons.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "text/path_string.h"
#include "tfrm_project.h"
#include "vortabx_selector_file.h"

namespace {


}  // namespace

ExecuteCentralWidget::ExecuteCentralWidget(const QString& commandText, QWidget* parent) : QWidget(parent) {
  setObjectName("ExecuteCentralWidget");
  resize(400, 312);
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("tabWidget");
  auto* tab = new QWidget(tabs_);
  tab->setObjectName("tab");
  tabs_->addTab(tab, QString());
  help_ = new QPlainTextEdit(this);
  help_->setObjectName("plainTextEdit");
  help_->setReadOnly(true);
  layout->addWidget(tabs_, 3);
  layout->addWidget(help_, 1);

  auto* tabLayout = new QVBoxLayout(tab);
  auto* programRow = new QHBoxLayout();
  programLabel_ = new QLabel(tab);
  programLabel_->setObjectName("label_1");
  leProgram_ = new QLineEdit(tab);
  leProgram_->setObjectName("leProgram");
  btnOpen_ = assistantIconButton(tab, "btnOpen", "48px-Document-open.png", QString());
  programRow->addWidget(programLabel_);
  programRow->addWidget(leProgram_, 1);
  programRow->addWidget(btnOpen_);
  tabLayout->addLayout(programRow);
  auto* parametersRow = new QHBoxLayout();
  parametersLabel_ = new QLabel(tab);
  parametersLabel_->setObjectName("leParameters");
  btnRemove_ = assistantIconButton(tab, "btnRemove", "48px-Expression-eraser.png", QString());
  btnClear_ = assistantIconButton(tab, "btnClear", "48px-Delete.png", QString());
  parametersRow->addWidget(parametersLabel_, 1);
  parametersRow->addWidget(btnRemove_);
  parametersRow->addWidget(btnClear_);
  tabLayout->addLayout(parametersRow);
  twTable_ = new QTableWidget(0, 2, tab);
  twTable_->setObjectName("twTable");
  // Runs after the tab, labels, buttons and table exist, because it writes to each of them.
  retranslate();
  twTable_->setColumnWidth(0, 200);
  twTable_->horizontalHeader()->setStretchLastSection(true);
  twTable_->verticalHeader()->hide();
  twTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  twTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  twTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabLayout->addWidget(twTable_);

  leProgram_->installEventFilter(this);
  twTable_->installEventFilter(this);
  connect(btnOpen_, &QPushButton::clicked, this, &ExecuteCentralWidget::on_btnOpen_clicked);
  connect(btnRemove_, &QPushButton::clicked, this, &ExecuteCentralWidget::on_btnRemove_clicked);
  connect(btnClear_, &QPushButton::clicked, this, &ExecuteCentralWidget::on_btnClear_clicked);
  connect(twTable_, &QTableWidget::cellChanged, this, &ExecuteCentralWidget::on_twTable_cellChanged);

  // The command is loaded before the empty row is added, so that row comes after the parameters
  // and is the one selected. A missing program or an unreadable parameter shows its error box
  // while the form is still being built.
  if (!commandText.isEmpty()) loadFromCommand(commandText);
  selectRow(addRow(QString(), QString()));
}

// The program field's tool tip must stay out of here: it holds the path, and a translated tip
// would replace it.
void ExecuteCentralWidget::retranslate() {
  tabs_->setTabText(0, tr("Execute"));
  programLabel_->setText(tr("Program"));
  btnOpen_->setToolTip(tr("Choose a program file"));
  parametersLabel_->setText(tr("Parameters"));
  btnRemove_->setToolTip(tr("Remove the highlighted element from the list"));
  btnClear_->setToolTip(tr("Clear all elements in the list"));
  twTable_->setToolTip(tr("Enter here the entities and codes for the selection"));
  twTable_->setHorizontalHeaderLabels({tr("Name"), tr("Value")});
}

void ExecuteCentralWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// setProgramFile is the one place that writes this tool tip, so the path changes through it and
// not through the visible text.
QString ExecuteCentralWidget::programFile() const { return leProgram_->toolTip(); }

void ExecuteCentralWidget::setProgramFile(const QString& path) {
  // The spare width is what the field has beyond its size hint, and not less than zero: 300 wide
  // with a hint of 130 gives 170, and 100 wide gives 0.
  const int width = qMax(leProgram_->width() - leProgram_->sizeHint().width(), 0);
  leProgram_->setText(vorxtext::getBetterPathString(path, width, 10));
  leProgram_->setToolTip(path);
  // Moves the view to the start of the path, since setText leaves the cursor at the end.
  leProgram_->setCursorPosition(0);
  // A missing file still leaves its path in the field and the tool tip. The flag is raised here
  // but not lowered, so it tells that some existing program was set, not that the latest one
  // exists.
  if (UtilFile::fileExists(path))
    programAccepted_ = true;
  else
    UtilForms::showErrorMessage(tr("Program file does not exist"));
}

void ExecuteCentralWidget::loadFromCommand(const QString& text) {
  const ExecuteReading reading = ExecuteCommandText::read(text);
  setProgramFile(reading.program);
  // Parameters that were read are shown even when the reading also reports an error, so the user
  // can go on from them; parametersRead_ then stays false.
  for (const ExecuteParameter& parameter : reading.parameters) addRow(parameter.name, parameter.value);
  if (reading.error.isEmpty())
    parametersRead_ = true;
  else
    UtilForms::showErrorMessage(reading.error);
}

QList<ExecuteParameter> ExecuteCentralWidget::parameters() const {
  QList<ExecuteParameter> rows;
  // Rows are passed on unfiltered, the empty one at the end included, so the code that composes
  // the command receives blank pairs as well.
  for (int row = 0; row < twTable_->rowCount(); ++row) rows.append({cellText(row, 0), cellText(row, 1)});
  return rows;
}

QString ExecuteCentralWidget::cellText(int row, int column) const {
  // A cell without an item counts as empty text.
  const QTableWidgetItem* item = twTable_->item(row, column);
  return item != nullptr ? item->text() : QString();
}

int ExecuteCentralWidget::addRow(const QString& name, const QString& value) {
  // Names are set before values, so an unblocked cellChanged for "AREA" could find every row named
  // and append another row before the value was stored.
  const QSignalBlocker blocker(twTable_);
  const int row = twTable_->rowCount();
  twTable_->insertRow(row);
  for (int column = 0; column < 2; ++column) {
    auto* item = new QTableWidgetItem(column == 0 ? name : value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    twTable_->setItem(row, column, item);
  }
  return row;
}

void ExecuteCentralWidget::selectRow(int row) {
  // Selecting highlights the row; the current cell is then set to its Name column, where typing
  // starts.
  twTable_->selectRow(row);
  twTable_->setCurrentCell(row, 0);
}

void ExecuteCentralWidget::on_btnOpen_clicked() {
  auto* chooser = new VortabxSelectorFile(QString());
  // A shown chooser deletes itself when closed, so no pointer to it is kept; its answer arrives
  // through selectionFile. The connection is made before the branch below, so a choice made on
  // either path reaches setProgramFile.
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  chooser->setFilter(tr("VorX Command Set (*.spc)"));
  connect(chooser, &VortabxSelectorFile::selectionFile, this, &ExecuteCentralWidget::onExecuteFileSelected);
  const int kind = TfrmProject::openedFileKind();
  if (kind == 1 || kind == 2) {
    // A dictionary open on its own has no program folders to choose from.
    chooser->locateExecuteFiles();
    // This path does not call show(), so deletion is not left to closing. deleteLater waits for
    // the event loop, which lets calls still running on the chooser finish first.
    chooser->deleteLater();
    return;
  }
  chooser->setDirectories(TfrmProject::programDirLabels(), TfrmProject::programDirLocations(), QString());
  chooser->show();
}

void ExecuteCentralWidget::onExecuteFileSelected(const QString& path) { setProgramFile(path); }

void ExecuteCentralWidget::on_btnRemove_clicked() {
  const QList<QTableWidgetSelectionRange> ranges = twTable_->selectedRanges();
  // The table selects one row at a time, so the first range is that row; with nothing selected,
  // nothing is removed. If the table ends up without rows, an empty one is put back to type in.
  if (!ranges.isEmpty()) twTable_->removeRow(ranges.first().topRow());
  if (twTable_->rowCount() == 0) addRow(QString(), QString());
}

void ExecuteCentralWidget::on_btnClear_clicked() {
  // Setting the row count to zero keeps the columns and their headings, which clear() would take
  // away.
  twTable_->setRowCount(0);
  selectRow(addRow(QString(), QString()));
}

void ExecuteCentralWidget::on_twTable_cellChanged(int row, int column) {
  if (cellText(row, column).isEmpty()) return;
  // Only the Name column decides. Typing "AREA" in the sole row appends a second one; typing its
  // value afterwards adds nothing, because the new row has no name yet. A value typed before its
  // name adds nothing either.
  for (int each = 0; each < twTable_->rowCount(); ++each)
    if (cellText(each, 0).isEmpty()) return;
  addRow(QString(), QString());
}

bool ExecuteCentralWidget::eventFilter(QObject* watched, QEvent* event) {
  // The help text is translated anew on each entry, so it follows a change of language without
  // help from retranslate. The event is not consumed and goes on to the widget.
  if (event->type() == QEvent::Enter) {
    if (watched == leProgram_) {
      help_->setPlainText(
          tr("The EXECUTE command is used to call another program and execute it, optionally passing parameters to "
             "the called program.There is no limit for the number of EXECUTE commands in a program.Generally it is "
             "used when there is a need to execute several programs in sequence, for example, producing a set of "
             "tabulations for a survey."));
    } else if (watched == twTable_) {
      help_->setPlainText(
          tr("The parameters being passed to the called program are composed of a Name and a Value.The parameter "
             "Name is an identifier (an alphanumeric string of any size starting with a letter, no intervening "
             "blanks).The parameter Name has to exist in the called program, exactly as it is spelled in the "
             "EXECUTE command, written as ${NAME}, in order for VORTAB to recognize them as parameters.For example, "
             "the AREA parameter in the EXECUTE command has to have a ${AREA} counterpart in the program being "
             "called.The parameter Value can be anything, generally a number or a text.At execution time, VORTAB "
             "will bring the called program and will substitute all the parameters by their respective values, and "
             "then it will execute the program.There is no limit for the number of parameters to be passed to the "
             "called program. "));
    }
  }
  return QWidget::eventFilter(watched, event);
}
