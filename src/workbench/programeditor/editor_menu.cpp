// The right-click menu and the actions it and the window drive: run and compile of a block, the
// assistants, the panel toggles and the placeholders of the features not built yet.

#include "editor.h"
#include "editor_context_menu.h"
#include "editor_owner.h"

// Builds a new menu for each request and wires its signals. The editor is the context of every
// connection, so they end with it.
void Editor::slotCustomMenuRequested(QPoint pos) {
  EditorOwner* owner = ownerWindow;
  // The panel states are read once, as the menu opens. Without an owner window all three count as
  // hidden.
  auto* menu = new EditorContextMenu(selectedText(), owner != nullptr && owner->isToolBarVisible(),
                                     owner != nullptr && owner->isStatusBarVisible(),
                                     owner != nullptr && owner->isConsoleVisible(), nullptr);
  // File and clipboard entries belong to the window, so without an owner they stay unconnected and
  // do nothing here. The lambdas keep the owner pointer taken above, so a later setOwnerWindow
  // does not redirect an open menu, and that window must outlive it.
  if (owner != nullptr) {
    connect(menu, &EditorContextMenu::newProgram, this, [owner] { owner->on_newCommandSet(); });
    connect(menu, &EditorContextMenu::openProgram, this, [owner] { owner->on_openCommandSet(); });
    connect(menu, &EditorContextMenu::saveProgram, this, [owner] { owner->on_save(); });
    connect(menu, &EditorContextMenu::saveAsProgram, this, [owner] { owner->on_saveAs(); });
    connect(menu, &EditorContextMenu::cut, this, [owner] { owner->on_cut(); });
    connect(menu, &EditorContextMenu::copy, this, [owner] { owner->on_copy(); });
    connect(menu, &EditorContextMenu::paste, this, [owner] { owner->on_paste(); });
    connect(menu, &EditorContextMenu::selectAll, this, [owner] { owner->on_selectAll(); });
  }
  // From here on the slots are the editor's own, so they are connected with or without an owner;
  // those that need the window check for it themselves.
  connect(menu, &EditorContextMenu::erase, this, &Editor::on_delete);
  connect(menu, &EditorContextMenu::toggleComment, this, &Editor::on_toggleComment);
  connect(menu, &EditorContextMenu::runBlock, this, &Editor::runByBlock);
  connect(menu, &EditorContextMenu::compileBlock, this, &Editor::compileByBlock);
  connect(menu, &EditorContextMenu::rundefAssistant, this, &Editor::onRundefAssistantClick);
  connect(menu, &EditorContextMenu::defineAssistant, this, &Editor::onDefineAssistantClick);
  connect(menu, &EditorContextMenu::tableAssistant, this, &Editor::onTableAssistantClick);
  connect(menu, &EditorContextMenu::executeAssistant, this, &Editor::onExecuteAssistantClick);
  connect(menu, &EditorContextMenu::wizardDefine, this, &Editor::on_wizardDefine);
  connect(menu, &EditorContextMenu::wizardTable, this, &Editor::on_wizardTable);
  connect(menu, &EditorContextMenu::executeBlowUp, this, &Editor::on_executeBlowUp);
  connect(menu, &EditorContextMenu::defineFrequency, this, &Editor::on_defineFrequency);
  connect(menu, &EditorContextMenu::syntaxClue, this, &Editor::on_syntaxClue);
  connect(menu, &EditorContextMenu::editTable, this, &Editor::on_editTable);
  connect(menu, &EditorContextMenu::editGraph, this, &Editor::on_editGraph);
  connect(menu, &EditorContextMenu::toolBar, this, &Editor::on_toolBar);
  connect(menu, &EditorContextMenu::statusBar, this, &Editor::on_statusBar);
  connect(menu, &EditorContextMenu::errorList, this, &Editor::on_errorList);
  // popup() returns at once and the choice arrives later as a signal, which is why the menu cannot
  // be a local object. It opens 30 pixels below the requested point: (10, 20) in the editor
  // becomes (10, 50) before the mapping to the screen.
  menu->popup(mapToGlobal(QPoint(pos.x(), pos.y() + 30)));
}

// Run and compile carry no text, unlike the assistant signals below, so the receiver has to fetch
// the program itself.
void Editor::runByBlock() { emit executeRun(); }
void Editor::compileByBlock() { emit compileRun(); }
// The four assistants differ only in the signal; each hands over the text selected at the moment
// of the click, not the one the menu was built with.
void Editor::onRundefAssistantClick() { emit rundefOpen(selectedText()); }
void Editor::onDefineAssistantClick() { emit defineOpen(selectedText()); }
void Editor::onTableAssistantClick() { emit tableOpen(selectedText()); }
void Editor::onExecuteAssistantClick() { emit executeOpen(selectedText()); }

// textCursor() returns a copy, but an edit through it changes the document, so it need not be set
// back. Without a selection nothing happens, and the clipboard is not touched.
void Editor::on_delete() { textCursor().removeSelectedText(); }

// Asks the window for the state again instead of relying on what the menu showed, since the panel
// may have changed while the menu was open.
void Editor::on_toolBar() {
  if (ownerWindow != nullptr) ownerWindow->setToolBarVisible(!ownerWindow->isToolBarVisible());
}

void Editor::on_statusBar() {
  if (ownerWindow != nullptr) ownerWindow->setStatusBarVisible(!ownerWindow->isStatusBarVisible());
}

// toggleConsole takes the present state, not the wanted one, so there is no negation here as there
// is for the two bars: a visible console passes true.
void Editor::on_errorList() {
  if (ownerWindow != nullptr) ownerWindow->toggleConsole(ownerWindow->isConsoleVisible());
}

// The quotation marks are part of the name, so the message reads: Feature "Toggle Comment" under
// construction. None of these placeholders touches the text.
void Editor::on_toggleComment() { showUnderConstruction(QStringLiteral("\"Toggle Comment\"")); }
void Editor::on_wizardDefine() { showUnderConstruction(QStringLiteral("\"Wizard Define\"")); }
void Editor::on_wizardTable() { showUnderConstruction(QStringLiteral("\"Wizard Table\"")); }
void Editor::on_executeBlowUp() { showUnderConstruction(QStringLiteral("\"Execute Blow Up\"")); }
void Editor::on_defineFrequency() { showUnderConstruction(QStringLiteral("\"Define Frequency\"")); }
void Editor::on_syntaxClue() { showUnderConstruction(QStringLiteral("\"Syntax Clue\"")); }
void Editor::on_editTable() { showUnderConstruction(QStringLiteral("\"Edit Table\"")); }
void Editor::on_editGraph() { showUnderConstruction(QStringLiteral("\"Edit Graph\"")); }
