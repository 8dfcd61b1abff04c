#pragma once

// The workbench's program window: program files in the tabs of a TabbedEditor above a console
// with the message list and the find panel, a tool bar and a status bar. Compiles and runs the
// current tab's text, all of it or the selection, through an engine session under a progress
// dialog of its own, lists the compile messages and hands a run's outputs to the main window.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

#include "dictionary_util.h"
#include "editor_owner.h"
#include "program_run.h"
#include "spc_errors_listener.h"
#include "workbench_windows.h"

class Editor;
class FindDialog;
class GotoDialog;
class MetricReporter;
class QAction;
class QCloseEvent;
class QResizeEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressDialog;
class QShowEvent;
class QSyntaxStyle;
class QSplitter;
class QTabWidget;
class QTextCursor;
class QToolBar;
class QTabbedEditor;
class TabbedEditor;
class VortabCompleter;
class VortabFileDialog;
class VortabxSelectorFile;

class ProcessProgramSPC : public ProgramWindowFrame, public EditorOwner {
  Q_OBJECT

 public:
  // An empty path gives an untitled document.
  ProcessProgramSPC(QWidget* parent, const QString& filePath);
  ~ProcessProgramSPC() override;

  // The main window's program chooser outside a project: already run; the caller reads the
  // chosen path (null after a cancel). Starts in `folder` itself, or in its parent when
  // `inFolder` is false.
  static std::unique_ptr<VortabFileDialog> openProgramDialog(const QString& folder, bool inFolder);
  // The chooser among the project's program folders, shown; it deletes itself when closed.
  static VortabxSelectorFile* programSelectorDialog(const QString& text);

  // Replaces the current document's text; the document counts as modified.
  void setProgramText(const QString& text) override;

  Editor* editor() const { return currentEditor; }
  TabbedEditor* tabs() const { return editorTabs; }
  QListWidget* messageList() const { return errorListWidget; }
  QProgressDialog* progressDialog() const { return runProgress; }
  QToolBar* toolBar() const { return mainToolBar; }
  QLabel* languageStatus() const { return languageLabel; }
  const QStringList& dictionaryEntityNames() const { return entityNames; }
  const QStringList& dictionaryVariableNames() const { return variableNames; }

  // The run step: the batch window inherits it.
  virtual void runText(const QString& text, const std::shared_ptr<TVorSpcErrorsListenerImpl>& listener);
  // The Run action: the selection or the whole text.
  virtual void run();

  void runProgram(const QString& text);
  void compileProgram(const QString& text);
  // The compile step: no progress dialog, no busy state.
  void compileOnly(const QString& text, const std::shared_ptr<TVorSpcErrorsListenerImpl>& listener);
  // What every step of the window shares: its boxes over the window, the working folder entered
  // first and a failure listed among the messages.
  void fillStep(ProgramStep& step);
  bool reportProgress(int expectedMs, int elapsedMs, int percent);
  // An information box over the find panel.
  void informUser(const QString& title, const QString& message);
  void appendMessages(const QStringList& lines);

  // "outfile json" with one white-space character between the words, in any case, becomes
  // "save"; a hint line is added when anything changed.
  static QString replaceDeprecatedSyntax(const QString& text, QStringList& hints);
  // The block number (from 0) of the selection's first line.
  static int selectionLineOffset(const QTextCursor& cursor);
  // The selection with its paragraph and line separators as line ends, as the engine reads them.
  static QString selectionProgramText(const QTextCursor& cursor);
  // "Time Expected:12 s - Time Elapsed:6 s" for 12345 and 6789 ms.
  static QString progressLabel(int expectedMs, int elapsedMs);
  // The RUNDEF command with every option the grammar takes, each with a comment, to fill in.
  static QString rundefTemplate();
  // An empty text, or the keyword followed by more; otherwise false after an error box.
  static bool isAssistantTextComplete(const QString& keyword, const QString& text);
  VortabCompleter* commandCompleter() const { return completer; }

  // EditorOwner.
  bool isToolBarVisible() const override;
  void setToolBarVisible(bool visible) override;
  bool isStatusBarVisible() const override;
  void setStatusBarVisible(bool visible) override;
  bool isConsoleVisible() const override;
  void toggleConsole(bool visibleNow) override;
  void on_newCommandSet() override;
  void on_openCommandSet() override;
  void on_save() override { saveDocument(false); }
  void on_saveAs() override { saveDocument(true); }
  void on_cut() override;
  void on_copy() override;
  void on_paste() override;
  void on_selectAll() override;
  TVorEntity* rootEntity() const override;
  DictionaryUtil& dictionaryUtil() override { return dictionaryUtilObject; }

  // True when the file was written.
  bool saveDocument(bool askForPath);
  // Reads a file into the current tab; false, after a warning, when it cannot be read.
  bool openFile(const QString& path);

 public slots:
  bool closeTab(Editor* tabToClose);
  bool closeTab(int index);
  void closeTabShortcut();
  void updateTabAndWindowTitle();
  void runByBlock();
  void compileByBlock();
  void cancelProcess();
  void copyErrorList();
  void clearErrorList();
  void slotListViewCustomMenuRequested(const QPoint& pos);
  void on_errorListWidget_itemClicked(QListWidgetItem* item);
  void on_actionCompile_triggered();
  void on_actionRun_triggered();
  void on_actionExit_triggered();
  void on_currentTabChanged(int index);
  void toggleUndo(bool undoAvailable);
  void toggleRedo(bool redoAvailable);
  void toggleCopyAndCut(bool copyCutAvailable);
  void on_actionUndo_triggered();
  void on_actionRedo_triggered();
  void on_actionTime_Date_triggered();
  void on_actionFont_triggered();
  void on_actionAuto_Indent_triggered();
  void on_actionWord_Wrap_triggered();
  void on_actionStatus_Bar();
  void on_actionTool_Bar_triggered();
  void on_actionFind_triggered();
  void on_actionGo_To_triggered();
  void on_actionPrint_triggered();
  void onFindAllResult(const QString& message);
  void on_syntaxClue();
  void onCompleterSelection(const QString& s);
  void onDefineAssistantOpen(const QString& text);
  void onExecuteAssistantOpen(const QString& text);
  void onTableAssistantOpen(const QString& text);
  void onRundefAssistantOpen(const QString& text);
  void onSaveAssistant(const QString& text);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The colour scheme and gutter the preferences may have changed since the window was last shown.
  void showEvent(QShowEvent* event) override;
  // The working folder programs resolve relative paths against: the project's, else the
  // program's own folder.
  void enterWorkingFolder();
  QAction* compileAction() const { return actionCompile; }

 private:
  // Runs or only compiles the whole text, its deprecated forms rewritten and a hint listed for each.
  void processText(const QString& text, bool compileOnlyText);
  // Runs or only compiles the selected lines, their messages numbered as in the document.
  void processBlock(bool compileOnlyBlock);
  void buildForm();
  void buildActions();
  // Built for completeness and hidden at once.
  void buildMenus();
  void loadSettings();
  void saveSettings();
  // Editors above, console below, 70 : 30.
  void divideSplitter();
  void collectNames();
  void connectEditor(Editor* editor);
  // Every modified tab asked about in tab order; false when one stayed.
  bool closeModifiedTabs();
  void closeEmptyWindow();
  void insertCompletion(const QString& text);
  void openAssistant(AssistantKind kind, const QString& keyword, const QString& text);

  TabbedEditor* editorTabs = nullptr;
  // Never shown: it holds the colour schemes the preferences index.
  QTabbedEditor* codeTabs = nullptr;
  QList<QPair<QString, QSyntaxStyle*>> styleSchemes;
  int schemeIndex = 0;
  QTabWidget* tabConsole = nullptr;
  QListWidget* errorListWidget = nullptr;
  QToolBar* mainToolBar = nullptr;
  QSplitter* splitter = nullptr;
  QAction* actionCompile = nullptr;
  QAction* actionRun = nullptr;
  QAction* actionUndo = nullptr;
  QAction* actionRedo = nullptr;
  QAction* actionCopy = nullptr;
  QAction* actionCut = nullptr;
  QAction* actionAutoIndent = nullptr;
  QAction* actionWordWrap = nullptr;
  QAction* actionStatusBar = nullptr;
  QAction* actionToolBar = nullptr;
  GotoDialog* gotoDialog = nullptr;
  MetricReporter* metricReporter = nullptr;
  QLabel* languageLabel = nullptr;
  FindDialog* findDialog = nullptr;
  Editor* currentEditor = nullptr;
  int untitledCount = 0;
  DictionaryUtil dictionaryUtilObject;
  QStringList entityNames;
  QStringList variableNames;
  // Each window has its own: a run in one window never reports to another's dialog.
  QProgressDialog* runProgress = nullptr;
  bool runCancelled = false;
  VortabCompleter* completer = nullptr;
  // The parent given at construction; a window made without one opens no assistants.
  QWidget* mainWindow = nullptr;
  // While the window itself closes, removing the last tab does not close it again.
  bool closing = false;
};
