// The program window's actions and tool bar, its edit, view and print commands, the remembered
// window settings and the division between editors and console.

#include <QAction>
#include <QDateTime>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QIcon>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include "app_settings.h"
#include "editor.h"
#include "find_dialog.h"
#include "forms/screen_fit.h"
#include "goto_dialog.h"
#include "process_program_spc.h"
#include "program_resources.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "settings/json_settings_store.h"
#include "tabbed_editor.h"

namespace {

// Points into Qt's resource system, so buildActions calls initResources before it loads an icon
// from here.
const QString kIconFolder = QStringLiteral(":/icons/res/icons/");
// These four keys are read by loadSettings and written by saveSettings; a changed key leaves the
// value stored under the old one unread.
const QString kWindowSize = QStringLiteral("window_size");
const QString kWindowPosition = QStringLiteral("window_position");
const QString kWindowStatusBar = QStringLiteral("window_status_bar");
const QString kWindowToolBar = QStringLiteral("window_tool_bar");

}  // namespace

// Makes the actions first, then fills the tool bar, sets the icons and calls buildMenus last. It
// has to run before toggleUndo, toggleRedo, toggleCopyAndCut and loadSettings, which use the
// action fields without a null check.
void ProcessProgramSPC::buildActions() {
  vorxprogram::initResources();
  mainToolBar = addToolBar(QStringLiteral("mainToolBar"));
  mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
  // Every action belongs to the window, so that its shortcut works with the menu bar hidden.
  auto make = [this](const char* name, const QString& text, const char* shortcut, const QString& tip = {}) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    // An empty shortcut gives an empty key sequence: the action then gets no key and its tip no
    // parenthesis.
    const QKeySequence keys{QString::fromLatin1(shortcut)};
    if (!keys.isEmpty()) action->setShortcut(keys);
    const QString base = tip.isEmpty() ? text : tip;
    // The tip names the key: "Go to line" with Ctrl+G becomes "Go to line (Ctrl+G)". An action
    // without a tip of its own uses its text, as in "New (Ctrl+N)". PortableText spells the keys
    // the same way on every platform.
    action->setToolTip(keys.isEmpty() ? base
                                      : base + QStringLiteral(" (") + keys.toString(QKeySequence::PortableText) +
                                            QLatin1Char(')'));
    addAction(action);
    return action;
  };
  // The slots take no argument, so the checked flag that triggered carries is dropped; a slot that
  // needs the state reads it from its action. Returning the action lets creation and connection
  // stand in one expression.
  auto onTrigger = [this](QAction* action, void (ProcessProgramSPC::*slot)()) {
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  QAction* actionNew = onTrigger(make("actionNew", tr("New"), "Ctrl+N"), &ProcessProgramSPC::on_newCommandSet);
  QAction* actionOpen = onTrigger(make("actionOpen", tr("Open"), "Ctrl+O"), &ProcessProgramSPC::on_openCommandSet);
  QAction* actionSave = onTrigger(make("actionSave", tr("Save"), "Ctrl+S"), &ProcessProgramSPC::on_save);
  QAction* actionSaveAs =
      onTrigger(make("actionSave_As", tr("Save As"), "Ctrl+Shift+S"), &ProcessProgramSPC::on_saveAs);
  QAction* actionPrint =
      onTrigger(make("actionPrint", tr("Print..."), "Ctrl+P"), &ProcessProgramSPC::on_actionPrint_triggered);
  onTrigger(make("actionExit", tr("Exit"), ""), &ProcessProgramSPC::on_actionExit_triggered);
  // Undo, Redo, Cut and Copy are kept in fields because the toggle methods enable and disable them
  // later; the local ones are needed only for the tool bar and icons, and buildMenus finds them
  // again by name.
  actionUndo = onTrigger(make("actionUndo", tr("Undo"), "Ctrl+Z"), &ProcessProgramSPC::on_actionUndo_triggered);
  actionRedo = onTrigger(make("actionRedo", tr("Redo"), "Ctrl+Y"), &ProcessProgramSPC::on_actionRedo_triggered);
  actionCut = onTrigger(make("actionCut", tr("Cut"), "Ctrl+X"), &ProcessProgramSPC::on_cut);
  actionCopy = onTrigger(make("actionCopy", tr("Copy"), "Ctrl+C"), &ProcessProgramSPC::on_copy);
  QAction* actionPaste = onTrigger(make("actionPaste", tr("Paste"), "Ctrl+V"), &ProcessProgramSPC::on_paste);
  QAction* actionFind =
      onTrigger(make("actionFind", tr("Find..."), "Ctrl+F"), &ProcessProgramSPC::on_actionFind_triggered);
  // Shares Find's slot, which switches the console tab, so Ctrl+H and Ctrl+F have the same effect.
  onTrigger(make("actionReplace", tr("Replace..."), "Ctrl+H"), &ProcessProgramSPC::on_actionFind_triggered);
  // Ctrl+G and F5 stay with the tool bar's GoTo and Compile: a key given to two actions fires
  // neither.
  onTrigger(make("actionGo_To", tr("Go To..."), ""), &ProcessProgramSPC::on_actionGo_To_triggered);
  onTrigger(make("actionSelect_All", tr("Select All"), "Ctrl+A"), &ProcessProgramSPC::on_selectAll);
  onTrigger(make("actionTime_Date", tr("Time/Date"), ""), &ProcessProgramSPC::on_actionTime_Date_triggered);
  onTrigger(make("actionFont", tr("Font..."), ""), &ProcessProgramSPC::on_actionFont_triggered);
  actionStatusBar =
      onTrigger(make("actionStatus_Bar", tr("Status Bar"), ""), &ProcessProgramSPC::on_actionStatus_Bar);
  actionToolBar =
      onTrigger(make("actionTool_Bar", tr("Tool Bar"), ""), &ProcessProgramSPC::on_actionTool_Bar_triggered);
  actionAutoIndent = onTrigger(make("actionAuto_Indent", tr("Auto Indent"), ""),
                               &ProcessProgramSPC::on_actionAuto_Indent_triggered);
  actionWordWrap =
      onTrigger(make("actionWord_Wrap", tr("Word Wrap"), ""), &ProcessProgramSPC::on_actionWord_Wrap_triggered);
  // Qt flips the mark of a checkable action before it emits triggered, so
  // on_actionAuto_Indent_triggered and on_actionWord_Wrap_triggered already read the new state.
  for (QAction* checkable : {actionStatusBar, actionToolBar, actionAutoIndent, actionWordWrap})
    checkable->setCheckable(true);
  // The slots of these two invert the real visibility of the bars and do not read the mark, so
  // mark and bar stay in step only if they start equal. setChecked does not emit triggered, so
  // neither slot runs here.
  actionStatusBar->setChecked(true);
  actionToolBar->setChecked(true);
  QAction* actionSyntaxClue = onTrigger(
      make("actionSyntaxClue", tr("SyntaxClue"), "F8", tr("Show the available commands syntax")),
      &ProcessProgramSPC::on_syntaxClue);
  QAction* actionGoTo = onTrigger(make("actionGoTo", tr("GoTo"), "Ctrl+G", tr("Go to line")),
                                  &ProcessProgramSPC::on_actionGo_To_triggered);
  actionCompile = onTrigger(make("actionCompile", tr("Compile"), "F5", tr("Compile the program")),
                            &ProcessProgramSPC::on_actionCompile_triggered);
  actionRun =
      onTrigger(make("actionRun", tr("Run"), "F9", tr("Run Program")), &ProcessProgramSPC::on_actionRun_triggered);

  mainToolBar->addActions({actionNew, actionOpen, actionSave, actionSaveAs, actionPrint});
  mainToolBar->addSeparator();
  mainToolBar->addActions({actionUndo, actionRedo, actionCopy, actionCut, actionPaste, actionFind});
  mainToolBar->addSeparator();
  mainToolBar->addActions({actionCompile, actionRun});
  mainToolBar->addSeparator();
  mainToolBar->addActions({actionGoTo, actionSyntaxClue});

  // Off state first, on state second.
  auto withIcon = [](QAction* action, const char* off, const char* on = nullptr) {
    // The null QSize leaves the size to the image file. The On image is for a checked action and
    // is optional.
    QIcon icon;
    icon.addFile(kIconFolder + QLatin1String(off), QSize(), QIcon::Normal, QIcon::Off);
    if (on != nullptr) icon.addFile(kIconFolder + QLatin1String(on), QSize(), QIcon::Normal, QIcon::On);
    action->setIcon(icon);
  };
  withIcon(actionNew, "new.png", "new.bmp");
  withIcon(actionOpen, "folder.png", "folder.bmp");
  withIcon(actionSave, "48px-Project-save.png", "save.bmp");
  withIcon(actionSaveAs, "48px-Project-save_as.png", "save-as.bmp");
  withIcon(actionPrint, "printer.png", "printer.bmp");
  withIcon(actionUndo, "48px-Undo.png", "undo.bmp");
  withIcon(actionCut, "48px-Cut.png", "cut.bmp");
  withIcon(actionCopy, "48px-Copy.png", "copy.bmp");
  withIcon(actionPaste, "48px-Paste.png", "paste.bmp");
  withIcon(actionFind, "48px-Node-Information.png", "search.bmp");
  withIcon(actionRedo, "48px-Redo.png", "redo.bmp");
  withIcon(actionSyntaxClue, "48px-ShowCmds.png");
  withIcon(actionGoTo, "48px-InclinedArrow.png");
  withIcon(actionCompile, "compile.png");
  withIcon(actionRun, "run.png");

  // Has to follow the creation of the actions, because buildMenus looks them up among the window's
  // children.
  buildMenus();
}

// Puts the actions that buildActions made into menus. Fields are used where they exist, and the
// others are found by object name, so an action renamed there must be renamed here too.
void ProcessProgramSPC::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("menuBar"));
  auto menu = [bar](const char* name, const QString& title) {
    QMenu* added = bar->addMenu(title);
    added->setObjectName(QLatin1String(name));
    return added;
  };
  // Gives null for a name that no child action bears; the names are plain strings, so a misspelt
  // one still compiles.
  auto action = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
  QMenu* file = menu("menuFile", tr("File"));
  file->addActions({action("actionNew"), action("actionOpen"), action("actionSave"), action("actionSave_As")});
  file->addSeparator();
  file->addAction(action("actionPrint"));
  file->addSeparator();
  file->addAction(action("actionExit"));
  QMenu* edit = menu("menuEdit", tr("Edit"));
  edit->addActions({actionUndo, actionRedo});
  edit->addSeparator();
  edit->addActions({actionCut, actionCopy, action("actionPaste")});
  edit->addSeparator();
  edit->addActions({action("actionFind"), action("actionReplace"), action("actionGo_To")});
  edit->addSeparator();
  edit->addActions({action("actionSelect_All"), action("actionTime_Date")});
  QMenu* format = menu("menuFormat", tr("Format"));
  format->addAction(action("actionFont"));
  QMenu* language = format->addMenu(tr("Language"));
  language->setObjectName(QStringLiteral("menuLanguage"));
  format->addActions({actionAutoIndent, actionWordWrap});
  QMenu* view = menu("menuView", tr("View"));
  view->addActions({actionStatusBar, actionToolBar});
  // The tool bar, the shortcuts and the editor's own menu are the ways in.
  bar->hide();
}

void ProcessProgramSPC::informUser(const QString& title, const QString& message) {
  // The braces fill the message request by position, so the values must stay in the order in which
  // the request declares its fields.
  uiPrompter().message({QMessageBox::Information, title, message, {}, Qt::AutoText, QMessageBox::Ok,
                        QMessageBox::NoButton, findDialog, {}});
}

// The enabled state set here is also what on_actionUndo_triggered tests; toggleRedo and
// on_actionRedo_triggered work as the same kind of pair.
void ProcessProgramSPC::toggleUndo(bool undoAvailable) { actionUndo->setEnabled(undoAvailable); }
void ProcessProgramSPC::toggleRedo(bool redoAvailable) { actionRedo->setEnabled(redoAvailable); }
// Both depend on one condition, so a single flag drives the two actions.
void ProcessProgramSPC::toggleCopyAndCut(bool copyCutAvailable) {
  actionCopy->setEnabled(copyCutAvailable);
  actionCut->setEnabled(copyCutAvailable);
}

void ProcessProgramSPC::on_actionUndo_triggered() {
  // A disabled action does not fire from the user's side; the test covers direct calls of the
  // slot.
  if (actionUndo->isEnabled()) currentEditor->undo();
}
void ProcessProgramSPC::on_actionRedo_triggered() {
  if (actionRedo->isEnabled()) currentEditor->redo();
}

void ProcessProgramSPC::on_actionTime_Date_triggered() {
  // Replaces the selection if there is one, else inserts at the cursor. As an ordinary edit it can
  // be undone.
  currentEditor->insertPlainText(QDateTime::currentDateTime().toString(Qt::TextDate));
}

void ProcessProgramSPC::on_actionFont_triggered() { editorTabs->changeFont(); }

void ProcessProgramSPC::on_actionAuto_Indent_triggered() {
  // The mark has already flipped when this runs. When setAutoIndentAll returns false the mark is
  // flipped back, and since setChecked does not emit triggered, the slot is not entered again.
  if (!editorTabs->setAutoIndentAll(actionAutoIndent->isChecked()))
    actionAutoIndent->setChecked(!actionAutoIndent->isChecked());
}

void ProcessProgramSPC::on_actionWord_Wrap_triggered() { editorTabs->setWordWrapAll(actionWordWrap->isChecked()); }

// Inverts the visibility the bar has now, whatever the action's mark says; loadSettings therefore
// sets bar and mark together.
void ProcessProgramSPC::on_actionStatus_Bar() { setStatusBarVisible(!isStatusBarVisible()); }
void ProcessProgramSPC::on_actionTool_Bar_triggered() { setToolBarVisible(!isToolBarVisible()); }

void ProcessProgramSPC::on_actionFind_triggered() {
  // Tab 1 goes to tab 0, and any other index goes to tab 1: from 0 to 1, from 1 back to 0, from 2
  // to 1.
  tabConsole->setCurrentIndex(tabConsole->currentIndex() == 1 ? 0 : 1);
}

// The dialog is not modal: show() returns at once and the editors stay usable. While it is visible
// a further request returns early and does not bring it to the front.
void ProcessProgramSPC::on_actionGo_To_triggered() {
  if (gotoDialog->isVisible()) return;
  gotoDialog->show();
  gotoDialog->activateWindow();
  gotoDialog->raise();
  gotoDialog->setFocus();
}

// The message leaves the status bar after 3000 ms, that is three seconds.
void ProcessProgramSPC::onFindAllResult(const QString& message) { statusBar()->showMessage(message, 3000); }

void ProcessProgramSPC::on_actionPrint_triggered() {
  // Declared before the dialog, which keeps a pointer to it and writes the user's choices into it;
  // the printer therefore outlives the dialog and carries those choices into print().
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setDocName(tr("Document printer"));
  QPrintDialog dialog(&printer, this);
  // A cancelled dialog ends here, with nothing printed and no status message.
  if (uiPrompter().exec(&dialog) != QDialog::Accepted) return;
  currentEditor->print(&printer);
  statusBar()->showMessage(tr("Printing"), 2000);
}

// Size and position are restored before keepOnScreen, which has to see the final geometry. Without
// stored values the window is 400 by 400 at (200, 200).
void ProcessProgramSPC::loadSettings() {
  AppSettings& settings = appSettings();
  resize(settings.getSetting(kWindowSize, QSize(400, 400)).toSize());
  move(settings.getSetting(kWindowPosition, QPoint(200, 200)).toPoint());
  // Settings written on a larger monitor: the window comes back inside this screen's work area.
  vorxgui::keepOnScreen(this);
  AppSettings::applySetting(settings.getSetting(kWindowStatusBar), [this](const QVariant& shown) {
    setStatusBarVisible(shown.toBool());
    actionStatusBar->setChecked(shown.toBool());
  });
  AppSettings::applySetting(settings.getSetting(kWindowToolBar), [this](const QVariant& shown) {
    setToolBarVisible(shown.toBool());
    actionToolBar->setChecked(shown.toBool());
  });
}

// Writes the same window state to the application settings, to Preferences and, for the two bars,
// to the JSON store. A bar state added to one of them usually belongs in the others as well.
void ProcessProgramSPC::saveSettings() {
  AppSettings& settings = appSettings();
  settings.setSetting(kWindowSize, size());
  settings.setSetting(kWindowPosition, pos());
  settings.setSetting(kWindowStatusBar, isStatusBarVisible());
  settings.setSetting(kWindowToolBar, isToolBarVisible());
  Preferences* preferences = Preferences::instance();
  preferences->setEditorSize({height(), width()});
  preferences->setEditorPosition(pos());
  preferences->setEditorStatusbar(isStatusBarVisible());
  preferences->setEditorToolbar(isToolBarVisible());
  // The JSON values are read back from Preferences, so this must come after the setters above.
  JsonSettingsStore json;
  json.setValue(QStringLiteral("toolbar"), QVariant(preferences->editorToolbar()), QStringLiteral("cmdEditor"));
  json.setValue(QStringLiteral("statusbar"), QVariant(preferences->editorStatusbar()), QStringLiteral("cmdEditor"));
}

void ProcessProgramSPC::showEvent(QShowEvent* event) {
  ProgramWindowFrame::showEvent(event);
  // Read again at each show, so a scheme chosen while the window was hidden takes effect. A
  // missing value converts to 0, the first scheme.
  schemeIndex = appSettings().getSetting(QStringLiteral("editorColorScheme")).toInt();
  // A stored index outside the list (a scheme file gone) falls back to the first scheme.
  if (schemeIndex < 0 || schemeIndex >= styleSchemes.size()) schemeIndex = 0;
  currentEditor->applyColorScheme(styleSchemes.at(schemeIndex).second);
  currentEditor->updateLineNumberAreaWidth();
  // Copies the palette that applyColorScheme has just set on the editor, so it must come after
  // that call for the error list to match.
  errorListWidget->setPalette(currentEditor->palette());
  currentEditor->viewport()->update();
}

void ProcessProgramSPC::divideSplitter() {
  const int h = height();
  // Gives the editors seven tenths and the console three. Integer division may lose a pixel: a
  // height of 405 gives 283 and 121. That does no harm, because QSplitter fits the sizes to its
  // own height and only their ratio counts.
  splitter->setSizes({h * 7 / 10, h * 3 / 10});
}

void ProcessProgramSPC::resizeEvent(QResizeEvent* event) {
  ProgramWindowFrame::resizeEvent(event);
  // Each resize restores the 7 to 3 division, so a splitter position dragged by the user lasts
  // until the next resize.
  divideSplitter();
  updateTabAndWindowTitle();
}
