/*
 * Hosts program documents in tabs, compiles or runs the current one or its selection, and lists
 * the engine's messages, from which a click leads back to the line. Most methods share
 * currentEditor: on_currentTabChanged moves the signal connections from the old editor to the new
 * one, and editing, saving and running act on it. Compile and run requests meet in processText or
 * processBlock, which clear the list, rewrite deprecated syntax, call compileOnly or runText and
 * then append the messages. RunGuard::busy() turns away new requests from the window's commands
 * and holds the window open during a run.
 */
#include "process_program_spc.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextStream>
#include <QToolBar>
#include <QVBoxLayout>

#include <iostream>
#include "app_settings.h"

#include "editor.h"
#include "files/util_file.h"
#include "find_dialog.h"
#include "goto_dialog.h"
#include "main_window.h"
#include "metric_reporter.h"
#include "process_executer.h"
#include "program_logging.h"
#include "program_run.h"
#include "prompt/ui_prompter.h"
#include "qcode_editor.h"
#include "qtabbed_editor.h"
#include "run_guard.h"
#include "tabbed_editor.h"
#include "text/path_string.h"
#include "text/text_decoding.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/messages.h"
#include "vorengine/session.h"
#include "vorengine/utils.h"
#include "vortab_completer.h"

namespace {

// Settings key for the place where the Open dialog starts. It is written before the file is read,
// so a file that fails to open changes it too.
const QString kDefaultProgramDirectory = QStringLiteral("default_program_directory");

// A function rather than a constant, because tr() has to run after the translator is installed,
// which is later than static initialization.
QString programFilter() { return ProcessProgramSPC::tr("Vorx Command Set (*.spc)"); }

}  // namespace

// The order matters: buildForm creates the widgets that the later steps use, and collectNames
// fills the name lists before the first editor receives them.
ProcessProgramSPC::ProcessProgramSPC(QWidget* parent, const QString& filePath)
    : ProgramWindowFrame(parent), mainWindow(parent) {
  setObjectName(QStringLiteral("ProcessProgramSPC"));
  buildForm();
  runProgress = new QProgressDialog(tr("Compilando..."), tr("Cancelar"), 0, 100, this);
  // Stops the timer with which a new QProgressDialog would show itself although nothing runs. It
  // comes before the connect, so cancelProcess has no part in it.
  runProgress->cancel();
  connect(runProgress, &QProgressDialog::canceled, this, &ProcessProgramSPC::cancelProcess);
  loadSettings();
  collectNames();
  // Called by hand because the tab signal is not connected yet. It sets currentEditor, which the
  // rest of the constructor dereferences.
  on_currentTabChanged(0);
  connect(editorTabs, &QTabWidget::currentChanged, this, &ProcessProgramSPC::on_currentTabChanged);
  connect(editorTabs, &QTabWidget::tabCloseRequested, this, qOverload<int>(&ProcessProgramSPC::closeTab));
  connect(errorListWidget, &QListWidget::customContextMenuRequested, this,
          &ProcessProgramSPC::slotListViewCustomMenuRequested);
  connect(errorListWidget, &QListWidget::itemClicked, this, &ProcessProgramSPC::on_errorListWidget_itemClicked);
  // The second press of a double click takes the focus back to the list: the editor takes it again.
  connect(errorListWidget, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // A message without a readable position leaves the focus in the list, so its text can still be
    // selected there.
    if (item != nullptr && currentEditor != nullptr && currentEditor->errorLineFromMessage(item->text()) != -1)
      currentEditor->setFocus(Qt::OtherFocusReason);
  });
  completer = new VortabCompleter(this);
  completer->setWidget(this);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  // The entry is completed in the text before the selection is looked at.
  connect(completer, qOverload<const QString&>(&QCompleter::activated), this, &ProcessProgramSPC::insertCompletion);
  // Queued, so this slot runs from the event loop, after the direct connection above has finished
  // inserting the completion.
  connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
          &ProcessProgramSPC::onCompleterSelection, Qt::QueuedConnection);
  auto* closeShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+W")), this);
  connect(closeShortcut, &QShortcut::activated, this, &ProcessProgramSPC::closeTabShortcut);
  if (!filePath.isEmpty()) {
    openFile(filePath);
  } else {
    currentEditor->setDefaultTitle(tr("Untitled document"));
    // Counts this first document, so the next new one is titled "Untitled document 1". A window
    // opened on a file leaves the count at 0, and its first new document gets no number.
    ++untitledCount;
  }
  currentEditor->setOwnerWindow(this);
  updateTabAndWindowTitle();
}

ProcessProgramSPC::~ProcessProgramSPC() = default;

void ProcessProgramSPC::buildForm() {
  resize(870, 420);
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setSpacing(6);
  layout->setContentsMargins(11, 11, 11, 11);
  splitter = new QSplitter(Qt::Vertical, central);
  editorTabs = new TabbedEditor(splitter);
  editorTabs->setObjectName(QStringLiteral("tabWidget"));
  editorTabs->setMinimumHeight(100);
  editorTabs->setTabsClosable(true);
  tabConsole = new QTabWidget(splitter);
  tabConsole->setObjectName(QStringLiteral("tabConsole"));
  errorListWidget = new QListWidget(tabConsole);
  errorListWidget->setObjectName(QStringLiteral("errorListWidget"));
  errorListWidget->setMinimumHeight(50);
  errorListWidget->setDragDropMode(QAbstractItemView::DragOnly);
  errorListWidget->setContextMenuPolicy(Qt::CustomContextMenu);
  findDialog = new FindDialog(this);
  gotoDialog = new GotoDialog(this);
  gotoDialog->setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
  // The hidden tab widget is needed here for its editor, which supplies the list of style schemes
  // read below.
  codeTabs = new QTabbedEditor(this);
  codeTabs->setObjectName(QStringLiteral("qtabWidget"));
  codeTabs->hide();
  styleSchemes = codeTabs->currentEditor()->schemeList();
  tabConsole->addTab(errorListWidget, tr("Output"));
  // addTab makes the dialog a page of the console, so it is shown as a tab and not as a window of
  // its own.
  tabConsole->addTab(findDialog, findDialog->windowTitle());
  splitter->setStretchFactor(0, 7);
  splitter->setStretchFactor(1, 3);
  layout->addWidget(splitter);
  setCentralWidget(central);

  buildActions();

  // Has to exist before on_currentTabChanged runs, since that connects the editor's counters to it
  // and calls it directly.
  metricReporter = new MetricReporter(this);
  statusBar()->addPermanentWidget(metricReporter);
  auto* languageFrame = new QFrame(statusBar());
  auto* languageLayout = new QHBoxLayout(languageFrame);
  languageLayout->setContentsMargins(0, 0, 0, 0);
  languageLabel = new QLabel(tr("Language:") + QStringLiteral(" Vorx"), languageFrame);
  languageLayout->addWidget(languageLabel);
  statusBar()->addWidget(languageFrame);
}

void ProcessProgramSPC::collectNames() {
  // A window opened while no dictionary is open has no names to offer.
  TVorEntity* root = rootEntity();
  if (root == nullptr) return;
  dictionaryUtilObject.getNamesEngineDescendants(root, entityNames, true);
  for (const QString& entity : entityNames)
    variableNames << dictionaryUtilObject.getVariableNamesOfEntity(root, entity, true);
  // Several entities can have a variable of the same name, so the joined list is reduced to one
  // entry for each name.
  variableNames.sort();
  variableNames.removeDuplicates();
}

// Gives null when no dictionary is open. The shared pointer taken here is released on return, so
// the raw result is valid only while something else, such as the project, keeps the dictionary.
TVorEntity* ProcessProgramSPC::rootEntity() const {
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  return dictionary ? dictionary->root().get() : nullptr;
}

// Can be called again for an editor that is already connected, since closeTab calls
// on_currentTabChanged by hand after the tab signal may have done so. Qt::UniqueConnection drops
// the repeats; without it one run request would reach its slot twice. It works with member
// functions but not with lambdas, so a new connection here should name a method.
void ProcessProgramSPC::connectEditor(Editor* editor) {
  connect(editor, &Editor::executeRun, this, &ProcessProgramSPC::runByBlock, Qt::UniqueConnection);
  connect(editor, &Editor::compileRun, this, &ProcessProgramSPC::compileByBlock, Qt::UniqueConnection);
  connect(editor, &Editor::defineOpen, this, &ProcessProgramSPC::onDefineAssistantOpen, Qt::UniqueConnection);
  connect(editor, &Editor::executeOpen, this, &ProcessProgramSPC::onExecuteAssistantOpen, Qt::UniqueConnection);
  connect(editor, &Editor::tableOpen, this, &ProcessProgramSPC::onTableAssistantOpen, Qt::UniqueConnection);
  connect(editor, &Editor::rundefOpen, this, &ProcessProgramSPC::onRundefAssistantOpen, Qt::UniqueConnection);
  connect(editor, &Editor::fileContentsChanged, this, &ProcessProgramSPC::updateTabAndWindowTitle,
          Qt::UniqueConnection);
  connect(editor, &Editor::wordCountChanged, metricReporter, &MetricReporter::updateWordCount, Qt::UniqueConnection);
  connect(editor, &Editor::charCountChanged, metricReporter, &MetricReporter::updateCharCount, Qt::UniqueConnection);
  connect(editor, &Editor::lineCountChanged, metricReporter, &MetricReporter::updateLineCount, Qt::UniqueConnection);
  connect(editor, &Editor::columnCountChanged, metricReporter, &MetricReporter::updateColumnCount,
          Qt::UniqueConnection);
  // The find and goto dialogs serve all tabs, so they must be connected to the current editor
  // alone; otherwise a replace would also change documents in hidden tabs.
  connect(findDialog, &FindDialog::startFinding, editor, qOverload<QString, bool, bool>(&Editor::find),
          Qt::UniqueConnection);
  connect(findDialog, &FindDialog::startAllFinding, editor, &Editor::findAll, Qt::UniqueConnection);
  connect(findDialog, &FindDialog::startReplacing, editor, &Editor::replace, Qt::UniqueConnection);
  connect(findDialog, &FindDialog::startReplacingAll, editor, &Editor::replaceAll, Qt::UniqueConnection);
  connect(gotoDialog, &GotoDialog::gotoLine, editor, &Editor::goTo, Qt::UniqueConnection);
  connect(editor, &Editor::gotoResultReady, gotoDialog, &GotoDialog::onGotoResultReady, Qt::UniqueConnection);
  connect(editor, &Editor::gotoClose, gotoDialog, &QDialog::accept, Qt::UniqueConnection);
  connect(editor, &Editor::findAllResult, this, &ProcessProgramSPC::onFindAllResult, Qt::UniqueConnection);
  connect(editor, &QPlainTextEdit::undoAvailable, this, &ProcessProgramSPC::toggleUndo, Qt::UniqueConnection);
  connect(editor, &QPlainTextEdit::redoAvailable, this, &ProcessProgramSPC::toggleRedo, Qt::UniqueConnection);
  connect(editor, &QPlainTextEdit::copyAvailable, this, &ProcessProgramSPC::toggleCopyAndCut, Qt::UniqueConnection);
  connect(editor, &Editor::findResultReady, findDialog, &FindDialog::onFindResultReady, Qt::UniqueConnection);
}

// Makes the editor at the index current and brings the window's state in line with it. An index
// without an editor falls back to the tab widget's current one, and with no editor at all
// currentEditor stays as it is.
void ProcessProgramSPC::on_currentTabChanged(int index) {
  Editor* next = editorTabs->editorAt(index);
  if (next == nullptr) next = editorTabs->currentEditor();
  if (next == nullptr) return;
  // The old editor is cut off in both directions from the window, the counters and the two
  // dialogs. The test for a different editor keeps a repeated call from dropping connections that
  // are still in use.
  if (currentEditor != nullptr && currentEditor != next) {
    disconnect(currentEditor, nullptr, this, nullptr);
    disconnect(currentEditor, nullptr, metricReporter, nullptr);
    disconnect(findDialog, nullptr, currentEditor, nullptr);
    disconnect(currentEditor, nullptr, findDialog, nullptr);
    disconnect(gotoDialog, nullptr, currentEditor, nullptr);
    disconnect(currentEditor, nullptr, gotoDialog, nullptr);
  }
  currentEditor = next;
  // Each switch hands the names over again, which is how an editor added later gets them.
  currentEditor->setEntityNames(entityNames);
  currentEditor->setVariableNames(variableNames);
  currentEditor->setLowerCaseNames(true);
  connectEditor(currentEditor);
  // The editor signals only changes of these states, so the values it has at the moment of the
  // switch are read and applied directly, as are the counters below.
  toggleUndo(currentEditor->isUndoAvailable());
  toggleRedo(currentEditor->isRedoAvailable());
  toggleCopyAndCut(currentEditor->textCursor().hasSelection());
  metricReporter->updateWordCount(currentEditor->words());
  metricReporter->updateCharCount(currentEditor->chars());
  metricReporter->updateLineCount(currentEditor->line(), currentEditor->lines());
  metricReporter->updateColumnCount(currentEditor->column());
  updateTabAndWindowTitle();
}

// clear() drops the undo history, and the insertion then counts as an edit. A non-empty text
// therefore leaves the document modified, and closing the tab asks about saving; setPlainText()
// would reset that flag.
void ProcessProgramSPC::setProgramText(const QString& text) {
  currentEditor->clear();
  currentEditor->insertPlainText(text);
}

// Reads the modified flag, path and title from the current editor, so it has to be called after a
// change to any of them. A modified document shows " *" on its tab and " [Unsaved]" in the window
// title; an untitled one uses its title where the path would stand.
void ProcessProgramSPC::updateTabAndWindowTitle() {
  if (currentEditor == nullptr) return;
  const bool modified = currentEditor->document()->isModified();
  const int index = editorTabs->indexOf(currentEditor);
  const QString title = currentEditor->tabTitle();
  if (index >= 0) {
    editorTabs->setTabText(index, modified ? title + QStringLiteral(" *") : title);
    editorTabs->setTabToolTip(index, currentEditor->isUntitled()
                                         ? title
                                         : QDir::toNativeSeparators(currentEditor->filePathName()));
  }
  const QString path = currentEditor->filePathName();
  // A long path is shortened with "..." to leave room for the title's own words.
  QString window =
      path.isEmpty() ? title : vorxtext::getBetterPathString(QDir::toNativeSeparators(path), width() - 135, 10);
  if (modified) window += tr(" [Unsaved]");
  setWindowTitle(window + QStringLiteral(" - VorX"));
}

// ---- documents

void ProcessProgramSPC::on_newCommandSet() {
  auto* editor = new Editor(this);
  // The first untitled document has no number and later ones take the count before it is raised:
  // "Untitled document", "Untitled document 1", "Untitled document 2".
  editor->setDefaultTitle(untitledCount == 0 ? tr("Untitled document")
                                             : tr("Untitled document") + QStringLiteral(" %1").arg(untitledCount));
  ++untitledCount;
  editor->setOwnerWindow(this);
  editorTabs->addEditor(editor);
}

void ProcessProgramSPC::on_openCommandSet() {
  // An untitled document without changes is filled with the file instead of being left behind as
  // an empty tab.
  const bool reuse = currentEditor->isUntitled() && !currentEditor->document()->isModified();
  AppSettings& settings = appSettings();
  PromptFile request;
  request.parent = this;
  request.caption = tr("Open");
  request.folder = settings.getSetting(kDefaultProgramDirectory).toString();
  if (request.folder.isEmpty()) request.folder = settings.documentsLocation();
  request.filters = fileFilter(programFilter());
  const QString path = uiPrompter().openFileName(request);
  if (path.isEmpty()) return;
  settings.setSetting(kDefaultProgramDirectory, QFileInfo(path).absoluteFilePath());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    uiPrompter().message({QMessageBox::Warning, tr("Warning"),
                          tr("Cannot open file %1:\n%2.").arg(path, file.errorString()), {}, Qt::AutoText,
                          QMessageBox::Ok, QMessageBox::NoButton, this, {}});
    return;
  }
  // The tab is added only after the file has opened, so a failure leaves the tabs as they were.
  if (!reuse) {
    auto* editor = new Editor(this);
    editor->setOwnerWindow(this);
    // The lines below write to currentEditor, so they rely on the added tab becoming current and
    // on_currentTabChanged having run; otherwise the file would replace the text of the previous
    // tab.
    editorTabs->addEditor(editor);
  }
  currentEditor->setFilePath(QFileInfo(path).absoluteFilePath());
  currentEditor->setPlainText(vorxtext::decodeText(file.readAll()));
  currentEditor->document()->setModified(false);
  updateTabAndWindowTitle();
}

// Loads into the current tab whatever it holds, unlike on_openCommandSet, and asks nothing about
// changes; the caller has to know that the text may be replaced. After a failed open it shows a
// warning, leaves the document alone and returns false.
bool ProcessProgramSPC::openFile(const QString& path) {
  appSettings().setSetting(kDefaultProgramDirectory, QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    uiPrompter().message({QMessageBox::Warning, tr("Warning"),
                          tr("Cannot open file %1:\n%2.").arg(path, file.errorString()), {}, Qt::AutoText,
                          QMessageBox::Ok, QMessageBox::NoButton, this, {}});
    return false;
  }
  currentEditor->setFilePath(QFileInfo(path).absoluteFilePath());
  currentEditor->setPlainText(vorxtext::decodeText(file.readAll()));
  // The loaded text counts as saved. This precedes the title update, which reads the flag.
  currentEditor->document()->setModified(false);
  updateTabAndWindowTitle();
  return true;
}

// Saves the current editor, asking for a path on Save As or when the document has none. It returns
// false when the dialog is cancelled or the file cannot be opened, and closeTab then keeps the
// tab.
bool ProcessProgramSPC::saveDocument(bool askForPath) {
  QString path = currentEditor->filePathName();
  if (askForPath || path.isEmpty()) {
    PromptFile request;
    request.parent = this;
    request.caption = askForPath ? tr("Save As") : tr("Save");
    request.folder = TfrmProject::workDir();
    request.filters = fileFilter(programFilter());
    path = uiPrompter().saveFileName(request);
    if (path.isEmpty()) return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
    uiPrompter().message({QMessageBox::Warning, tr("Warning"), tr("Cannot save file: ") + file.errorString(), {},
                          Qt::AutoText, QMessageBox::Ok, QMessageBox::NoButton, this, {}});
    return false;
  }
  // Set only once the file is open for writing, so a cancelled or refused Save As keeps the
  // document's earlier path.
  currentEditor->setFilePath(path);
  const int index = editorTabs->indexOf(currentEditor);
  if (index >= 0) editorTabs->setTabToolTip(index, QDir::toNativeSeparators(path));
  statusBar()->showMessage(tr("Document saved"), 2000);
  QTextStream out(&file);
  // Qt 5 text streams write in the locale's encoding unless told otherwise, which could lose
  // characters of the program.
  out.setCodec("UTF-8");
  out << currentEditor->toPlainText();
  out.flush();
  file.close();
  currentEditor->document()->setModified(false);
  updateTabAndWindowTitle();
  return true;
}

// Returns true once the tab is gone, and false for a null editor, a cancelled question or a failed
// save. savedTabToClose is emitted for a document that was saved or had no changes, but not for
// one whose changes are discarded.
bool ProcessProgramSPC::closeTab(Editor* tabToClose) {
  if (tabToClose == nullptr) return false;
  Editor* remembered = currentEditor;
  // saveDocument works on currentEditor, so the tab to close must become current first. The user
  // then also sees the document that the question is about.
  if (tabToClose != currentEditor) editorTabs->setCurrentWidget(tabToClose);
  if (tabToClose->document()->isModified()) {
    const QMessageBox::StandardButton answer = TabbedEditor::askQuestion(
        this, tr("Unsaved changes"),
        tr("Do you want to save the changes to ") + tabToClose->tabTitle() + tr("?"));
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Yes) {
      if (!saveDocument(false)) return false;
      emit savedTabToClose(tabToClose->filePathName());
    }
  } else {
    emit savedTabToClose(tabToClose->filePathName());
  }
  // Cleared before removeTab, whose tab signal calls on_currentTabChanged, so that no later step
  // uses the closing editor. After the last tab it stays null, which is why other methods test for
  // it.
  if (currentEditor == tabToClose) currentEditor = nullptr;
  disconnect(tabToClose, nullptr, this, nullptr);
  disconnect(tabToClose, nullptr, metricReporter, nullptr);
  disconnect(findDialog, nullptr, tabToClose, nullptr);
  disconnect(gotoDialog, nullptr, tabToClose, nullptr);
  editorTabs->removeTab(editorTabs->indexOf(tabToClose));
  // removeTab does not delete the page. Deletion waits for the event loop because the call may
  // come from an event of this very editor, such as Ctrl+W typed in it.
  tabToClose->deleteLater();
  if (editorTabs->count() == 0) {
    closeEmptyWindow();
    return true;
  }
  // Goes back to the tab the user was in when another one was closed; if that tab itself was
  // closed, the choice made by the tab widget stands.
  if (remembered != tabToClose) editorTabs->setCurrentWidget(remembered);
  // Called directly because the tab signal comes only when the index changes. A second call for
  // the same editor does no harm, thanks to the unique connections.
  on_currentTabChanged(editorTabs->currentIndex());
  return true;
}

bool ProcessProgramSPC::closeTab(int index) { return closeTab(editorTabs->editorAt(index)); }

void ProcessProgramSPC::closeTabShortcut() { closeTab(currentEditor); }

void ProcessProgramSPC::closeEmptyWindow() {
  // While closeModifiedTabs runs, the window is already being closed, and closing it from here
  // would enter closeEvent a second time.
  if (closing) return;
  // A window shown in the work area goes with its sub-window; one opened on its own closes itself.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->close();
  } else {
    close();
  }
}

// Asks about modified documents one by one; the others stay in their tabs and go with the window.
// The first refusal ends the loop, and tabs closed before it stay closed even though the window
// remains.
bool ProcessProgramSPC::closeModifiedTabs() {
  closing = true;
  bool allClosed = true;
  for (Editor* editor : editorTabs->modifiedEditors()) {
    if (!closeTab(editor)) {
      allClosed = false;
      break;
    }
  }
  closing = false;
  return allClosed;
}

void ProcessProgramSPC::closeEvent(QCloseEvent* event) {
  // A cancelled question or a failed save keeps the window and its documents; so does a run in
  // progress, whose progress reports come back to this window.
  if (!RunGuard::busy() && closeModifiedTabs()) {
    // Reached only when the window really closes, so a refused close does not write the settings.
    saveSettings();
    event->accept();
  } else {
    event->ignore();
  }
}

void ProcessProgramSPC::on_actionExit_triggered() { close(); }

// ---- edit commands and panels

void ProcessProgramSPC::on_cut() { currentEditor->cut(); }
void ProcessProgramSPC::on_copy() { currentEditor->copy(); }
void ProcessProgramSPC::on_paste() { currentEditor->paste(); }
void ProcessProgramSPC::on_selectAll() { currentEditor->selectAll(); }
// isVisibleTo() tells whether the bar would show if the window did, so the answer also holds while
// the window itself is hidden.
bool ProcessProgramSPC::isToolBarVisible() const { return mainToolBar->isVisibleTo(this); }
void ProcessProgramSPC::setToolBarVisible(bool visible) { mainToolBar->setVisible(visible); }
bool ProcessProgramSPC::isStatusBarVisible() const { return statusBar()->isVisibleTo(this); }
void ProcessProgramSPC::setStatusBarVisible(bool visible) { statusBar()->setVisible(visible); }
bool ProcessProgramSPC::isConsoleVisible() const { return tabConsole->isVisibleTo(this); }
// Takes the present state, not the wanted one: true hides the console, false shows it.
void ProcessProgramSPC::toggleConsole(bool visibleNow) { tabConsole->setVisible(!visibleNow); }

// ---- compiling and running

void ProcessProgramSPC::run() {
  // Tested here because processText, which handles the whole text, has no such test of its own.
  if (RunGuard::busy()) return;
  if (currentEditor->textCursor().hasSelection()) {
    runByBlock();
  } else {
    runProgram(currentEditor->toPlainText());
  }
}

void ProcessProgramSPC::on_actionRun_triggered() { run(); }

void ProcessProgramSPC::on_actionCompile_triggered() {
  if (RunGuard::busy()) return;
  if (currentEditor->textCursor().hasSelection()) {
    compileByBlock();
  } else {
    compileProgram(currentEditor->toPlainText());
  }
}

void ProcessProgramSPC::runProgram(const QString& text) { processText(text, false); }

void ProcessProgramSPC::compileProgram(const QString& text) { processText(text, true); }

// Shared path for the whole text. An empty text returns before the list is cleared, so earlier
// messages stay. The engine gets the rewritten program, while the editor keeps what the user
// typed.
void ProcessProgramSPC::processText(const QString& text, bool compileOnlyText) {
  if (text.isEmpty()) {
    uiPrompter().about(this, compileOnlyText ? tr("Compile") : tr("Run"),
                       tr("Please <b>open </b>a program file or <b>write</b> a command "));
    return;
  }
  clearErrorList();
  auto listener = std::make_shared<TVorSpcErrorsListenerImpl>();
  QStringList hints;
  const QString program = replaceDeprecatedSyntax(text, hints);
  if (compileOnlyText)
    compileOnly(program, listener);
  else
    runText(program, listener);
  // Only a compile asks for the success line; a run without errors or warnings adds nothing here.
  // Hints follow the engine's messages.
  appendMessages(ProcessExecuter::compileMessages(*listener, compileOnlyText));
  appendMessages(hints);
}

void ProcessProgramSPC::runByBlock() { processBlock(false); }

void ProcessProgramSPC::compileByBlock() { processBlock(true); }

void ProcessProgramSPC::processBlock(bool compileOnlyBlock) {
  // Repeated here because the editor's signals reach runByBlock and compileByBlock without passing
  // through run() or the Compile action.
  if (RunGuard::busy()) return;
  clearErrorList();
  const QTextCursor cursor = currentEditor->textCursor();
  if (!cursor.hasSelection()) return;
  QStringList hints;
  const QString text = replaceDeprecatedSyntax(selectionProgramText(cursor), hints);
  auto listener = std::make_shared<TVorSpcErrorsListenerImpl>();
  if (compileOnlyBlock)
    compileOnly(text, listener);
  else
    runText(text, listener);
  appendMessages(ProcessExecuter::blockCompileMessages(*listener, selectionLineOffset(cursor), compileOnlyBlock));
  appendMessages(hints);
}

// Relative file names are resolved against the current folder, which is set for the whole process.
// The project's folder comes first, then that of the current document; with neither, the folder
// stays unchanged. A failure is logged and does not stop the run.
void ProcessProgramSPC::enterWorkingFolder() {
  QString folder = TfrmProject::workDir();
  if (folder.isEmpty() && currentEditor != nullptr && !currentEditor->filePathName().isEmpty())
    folder = QFileInfo(currentEditor->filePathName()).absolutePath();
  if (!folder.isEmpty() && !QDir::setCurrent(folder))
    qCWarning(lcWorkbenchProgram).noquote() << "Cannot enter the folder" << folder;
}

void ProcessProgramSPC::runText(const QString& text, const std::shared_ptr<TVorSpcErrorsListenerImpl>& listener) {
  RunStep step;
  fillStep(step);
  step.progress = runProgress;
  step.cancelled = &runCancelled;
  step.name = "ProcessProgramSPC::runText";
  // The callback captures this window, so it is taken off the session at the end of the run; the
  // test covers a project without a session.
  step.detach = [] {
    if (TfrmProject::session()) TfrmProject::session()->setCallback(nullptr);
  };
  step.wantsTable = [] { return !TfrmProject::outputs().empty(); };
  // The window outlives the run.
  ProgramRun::runInSession(step, text, listener.get(), [this](int expected, int elapsed, int percent) {
    return reportProgress(expected, elapsed, percent);
  });
}

// Uses the plain ProgramStep: a compile has no progress dialog and no cancel flag.
void ProcessProgramSPC::compileOnly(const QString& text, const std::shared_ptr<TVorSpcErrorsListenerImpl>& listener) {
  ProgramStep step;
  fillStep(step);
  ProgramRun::compileInSession(step, text, listener.get());
}

// The settings common to compiling and running, also used by ExecuteProgramSPC for its batches. An
// exception becomes a line in the message list instead of a box. The lambdas hold this, so the
// window has to outlive the step.
void ProcessProgramSPC::fillStep(ProgramStep& step) {
  step.boxParent = this;
  step.prepare = [this] { enterWorkingFolder(); };
  step.report = [this](const std::exception& e) { appendMessages({QString::fromStdString(vor::exceptionText(e))}); };
}

// Returns the flag set by cancelProcess, which is how a press of Cancel gets from the dialog to
// the running program. For a modal dialog setValue() also processes events, so a press can take
// effect within this same call.
bool ProcessProgramSPC::reportProgress(int expectedMs, int elapsedMs, int percent) {
  runProgress->setValue(percent);
  runProgress->setLabelText(progressLabel(expectedMs, elapsedMs));
  return runCancelled;
}

void ProcessProgramSPC::cancelProcess() {
  MainWindow::instance()->setBusy(tr("Execution Canceled"), false);
  runCancelled = true;
}

// Milliseconds are cut to whole seconds: 12345 and 6789 give "Time Expected:12 s - Time Elapsed:6
// s". Unlike the label of ProcessExecuter, it has no blank after the colons.
QString ProcessProgramSPC::progressLabel(int expectedMs, int elapsedMs) {
  return QStringLiteral("Time Expected:%1 s - Time Elapsed:%2 s").arg(expectedMs / 1000).arg(elapsedMs / 1000);
}

// The pattern takes whole words in upper or lower case with exactly one whitespace character
// between them: "OUTFILE JSON" becomes "save", while two blanks leave the text as it is. However
// many places are replaced, one hint is added.
QString ProcessProgramSPC::replaceDeprecatedSyntax(const QString& text, QStringList& hints) {
  static const QRegularExpression deprecated(QStringLiteral("\\boutfile\\sjson\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
  QString rewritten = text;
  rewritten.replace(deprecated, QStringLiteral("save"));
  if (rewritten != text)
    hints << tr("SUGGESTION") + QStringLiteral(": outfile json ") + tr("DEPRECATED") + QStringLiteral(", ") +
                 tr("USE") + QStringLiteral(": save");
  return rewritten;
}

int ProcessProgramSPC::selectionLineOffset(const QTextCursor& cursor) {
  return cursor.document()->findBlock(cursor.selectionStart()).blockNumber();
}

// selectedText() separates paragraphs with U+2029 and breaks within a paragraph with U+2028. Both
// become newlines, since otherwise the engine would not see the line ends and its line numbers
// would not match.
QString ProcessProgramSPC::selectionProgramText(const QTextCursor& cursor) {
  QString text = cursor.selectedText();
  text.replace(QChar(0x2029), QLatin1Char('\n'));
  text.replace(QChar(0x2028), QLatin1Char('\n'));
  return text;
}

// ---- the message list

void ProcessProgramSPC::appendMessages(const QStringList& lines) {
  for (const QString& line : lines) errorListWidget->addItem(line);
}

void ProcessProgramSPC::copyErrorList() {
  QStringList lines;
  for (int i = 0; i < errorListWidget->count(); ++i) lines << errorListWidget->item(i)->text();
  QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

// The error mark in the editor belongs to the listed messages, so it goes with them. The editor
// can be null after the last tab has closed.
void ProcessProgramSPC::clearErrorList() {
  errorListWidget->clear();
  if (currentEditor != nullptr) currentEditor->clearErrorMark();
}

void ProcessProgramSPC::slotListViewCustomMenuRequested(const QPoint& pos) {
  auto* menu = new QMenu(this);
  // popup() returns at once, so the menu must live on the heap and delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copy = menu->addAction(tr("Copy error list"), this, &ProcessProgramSPC::copyErrorList);
  copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  menu->addAction(tr("Clear error list"), this, &ProcessProgramSPC::clearErrorList);
  // The position arrives in viewport coordinates, so it is the viewport, not the list widget, that
  // maps it to the screen.
  menu->popup(errorListWidget->viewport()->mapToGlobal(pos));
}

void ProcessProgramSPC::on_errorListWidget_itemClicked(QListWidgetItem* item) {
  if (item == nullptr || currentEditor == nullptr) return;
  // The position is read back from the displayed text, so the line format built in ProcessExecuter
  // and the parsing in Editor have to change together. -1 means that the text holds no position,
  // and the user is told why there is no jump.
  const int line = currentEditor->errorLineFromMessage(item->text());
  if (line == -1) {
    uiPrompter().about(this, tr("Error de formato"),
                       tr("<b>Aparentemente el formato del texto del error recibido desde el VorEngine no coincide con "
                          "el formato definido inicialmente, por lo que no es posible navegar a la línea del código "
                          "donde se produce el error</b> "));
    return;
  }
  currentEditor->highlightErrorLine(line, Editor::errorColumnFromMessage(item->text()));
  // The user goes on typing at the error.
  currentEditor->setFocus(Qt::OtherFocusReason);
}
