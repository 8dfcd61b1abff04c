/*
 * Builds the editor's right-click menu afresh for one selection and one set of panel states. The
 * constructor runs the selected text through assistantFlags, fills the menu and its three submenus
 * from top to bottom, and uses the flags to enable or grey the assistant entries. A chosen entry
 * calls its slot, and the slot emits one signal without arguments, so the receiver must still hold
 * whatever the command works on. Nothing here is updated after construction: a changed selection
 * or panel needs a new menu.
 */
#include "editor_context_menu.h"
#include "forms/util_forms.h"

#include <QAction>
#include <QKeySequence>

EditorContextMenu::AssistantFlags EditorContextMenu::assistantFlags(const QString& selectedText) {
  AssistantFlags f;
  // The search and the look at the character before a match both use this copy, so the positions
  // agree even where upper-casing changes the length, as with "ß" becoming "SS".
  const QString upper = selectedText.toUpper();
  // Only the first DEFINE counts, and only as a word start: XDEFINE is no command.
  const int define = upper.indexOf(QLatin1String("DEFINE"));
  // The test for position 0 comes first because at(-1) would be out of range. In "a DEFINE" the
  // match is at 2 and the character at 1 is a space, so the flag is set.
  if (define >= 0) f.define = define == 0 || upper.at(define - 1).isSpace();
  // At most one of these three is set, in this order of precedence, while define is independent of
  // them. "DEFINE a TABLE b" enables define and table; "RUNDEF a TABLE b" enables rundef alone.
  // They match inside longer words too, so "tables" counts as TABLE.
  if (upper.contains(QLatin1String("RUNDEF")))
    f.rundef = true;
  else if (upper.contains(QLatin1String("TABLE")))
    f.table = true;
  else if (upper.contains(QLatin1String("EXECUTE")))
    f.execute = true;
  // The four values follow the field order of AssistantFlags. Text such as "x = 1" sets no flag
  // and so ends with all four enabled, the same as an empty selection.
  if (selectedText.isEmpty() || !(f.rundef || f.define || f.table || f.execute)) f = {true, true, true, true};
  return f;
}

// Must be created with new, since the menu deletes itself on closing. The submenus are its
// children and go with it. SLOT() turns a slot's name into text, so a renamed slot still compiles
// here and has to be changed by hand in these entries.
EditorContextMenu::EditorContextMenu(const QString& selectedText, bool toolBarShown, bool statusBarShown,
                                     bool outputShown, QWidget* parent)
    : QMenu(parent),
      flags(assistantFlags(selectedText)),
      toolBarShown(toolBarShown),
      statusBarShown(statusBarShown),
      outputShown(outputShown),
      assistMenu(new QMenu(tr("Assist"), this)),
      wizardsMenu(new QMenu(tr("Wizards"), this)),
      editStyleMenu(new QMenu(tr("Edit Style"), this)) {
  // One menu per right-click: it goes away when it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  addAction(UtilForms::menuEntry(this, tr("New"), SLOT(onNewProgram())));
  addAction(UtilForms::menuEntry(this, tr("Open"), SLOT(onOpenProgram())));
  addAction(UtilForms::menuEntry(this, tr("Save"), SLOT(onSaveProgram()), QKeySequence::Save));
  addAction(UtilForms::menuEntry(this, tr("Save as"), SLOT(onSaveAsProgram())));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Cut"), SLOT(onCut()), QKeySequence::Cut));
  addAction(UtilForms::menuEntry(this, tr("Copy"), SLOT(onCopy()), QKeySequence::Copy));
  addAction(UtilForms::menuEntry(this, tr("Paste"), SLOT(onPaste()), QKeySequence::Paste));
  addAction(UtilForms::menuEntry(this, tr("Delete"), SLOT(onDelete())));
  addAction(UtilForms::menuEntry(this, tr("Select all"), SLOT(onSelectAll()), QKeySequence::SelectAll));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Toggle Comment"), SLOT(onToggleComment()),
                                 QKeySequence(QStringLiteral("Ctrl+T"))));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Compile block"), SLOT(onCompileByBlock()), QKeySequence(Qt::Key_F5)));
  addAction(UtilForms::menuEntry(this, tr("Run block"), SLOT(onRunByBlock()), QKeySequence(Qt::Key_F9)));
  addSeparator();

  // The command words are literals outside tr(), so they read the same in every interface
  // language. The entries take this menu, not the submenu, as their first argument because the
  // slots are declared here.
  QAction* rundef = UtilForms::menuEntry(this, QStringLiteral("RUNDEF "), SLOT(onRundefAssistant()));
  QAction* define = UtilForms::menuEntry(this, QStringLiteral("DEFINE "), SLOT(onDefineAssistant()));
  QAction* table = UtilForms::menuEntry(this, QStringLiteral("TABLE "), SLOT(onTableAssistant()));
  QAction* execute = UtilForms::menuEntry(this, QStringLiteral("EXECUTE "), SLOT(onExecuteAssistant()));
  // A command that does not apply is greyed, not left out, so the submenu keeps its four entries
  // in the same places.
  rundef->setEnabled(flags.rundef);
  define->setEnabled(flags.define);
  table->setEnabled(flags.table);
  execute->setEnabled(flags.execute);
  assistMenu->addActions({rundef, define, table, execute});
  addMenu(assistMenu);
  addSeparator();

  // The wizard entries ignore the flags and stay enabled whatever is selected, unlike the
  // assistants with the same labels.
  wizardsMenu->addAction(UtilForms::menuEntry(this, QStringLiteral("DEFINE "), SLOT(onWizardDefine())));
  wizardsMenu->addAction(UtilForms::menuEntry(this, QStringLiteral("TABLE "), SLOT(onWizardTable())));
  addMenu(wizardsMenu);
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("EXECUTE BlowUp"), SLOT(onExecuteBlowUp())));
  addSeparator();
  addAction(UtilForms::menuEntry(this, QStringLiteral("DEFINEs ") + tr("Frequency"), SLOT(onDefineFrequency()),
                                 QKeySequence(Qt::Key_F6)));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Syntax clue"), SLOT(onSyntaxClue()), QKeySequence(Qt::Key_F8)));
  addSeparator();
  editStyleMenu->addAction(UtilForms::menuEntry(this, tr("Table"), SLOT(onEditTable())));
  editStyleMenu->addAction(UtilForms::menuEntry(this, tr("Graph"), SLOT(onEditGraph())));
  addMenu(editStyleMenu);
  addSeparator();

  // One row for each panel toggle, in menu order; a further panel needs a row here as well as its
  // own slot and signal.
  const struct {
    QString text;
    const char* slot;
    bool checked;
  } toggles[] = {{tr("Tool bar"), SLOT(onToolBar()), toolBarShown},
                 {tr("Status bar"), SLOT(onStatusBar()), statusBarShown},
                 {tr("Output"), SLOT(onErrorList()), outputShown}};
  for (const auto& toggle : toggles) {
    QAction* action = UtilForms::menuEntry(this, toggle.text, toggle.slot);
    // Only a checkable action can show a check mark, so this comes before setChecked.
    action->setCheckable(true);
    action->setChecked(toggle.checked);
    addAction(action);
  }
}

void EditorContextMenu::onNewProgram() { emit newProgram(); }
void EditorContextMenu::onOpenProgram() { emit openProgram(); }
void EditorContextMenu::onSaveProgram() { emit saveProgram(); }
void EditorContextMenu::onSaveAsProgram() { emit saveAsProgram(); }
void EditorContextMenu::onCut() { emit cut(); }
void EditorContextMenu::onCopy() { emit copy(); }
void EditorContextMenu::onPaste() { emit paste(); }
// The signal is called erase because delete is a reserved word in C++.
void EditorContextMenu::onDelete() { emit erase(); }
void EditorContextMenu::onSelectAll() { emit selectAll(); }
void EditorContextMenu::onToggleComment() { emit toggleComment(); }
void EditorContextMenu::onRunByBlock() { emit runBlock(); }
void EditorContextMenu::onCompileByBlock() { emit compileBlock(); }
void EditorContextMenu::onRundefAssistant() { emit rundefAssistant(); }
void EditorContextMenu::onDefineAssistant() { emit defineAssistant(); }
void EditorContextMenu::onTableAssistant() { emit tableAssistant(); }
void EditorContextMenu::onExecuteAssistant() { emit executeAssistant(); }
void EditorContextMenu::onWizardDefine() { emit wizardDefine(); }
void EditorContextMenu::onWizardTable() { emit wizardTable(); }
void EditorContextMenu::onExecuteBlowUp() { emit executeBlowUp(); }
void EditorContextMenu::onDefineFrequency() { emit defineFrequency(); }
void EditorContextMenu::onSyntaxClue() { emit syntaxClue(); }
void EditorContextMenu::onEditTable() { emit editTable(); }
void EditorContextMenu::onEditGraph() { emit editGraph(); }
// The three panel signals do not carry the new check state; the receiver has to work out whether
// to show or hide.
void EditorContextMenu::onToolBar() { emit toolBar(); }
void EditorContextMenu::onStatusBar() { emit statusBar(); }
// Reached from the entry labelled "Output".
void EditorContextMenu::onErrorList() { emit errorList(); }
