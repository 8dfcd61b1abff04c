#include "editor_context_menu.h"

#include <QAction>
#include <QKeySequence>

EditorContextMenu::AssistantFlags EditorContextMenu::assistantFlags(const QString& selectedText) {
  AssistantFlags f;
  const QString upper = selectedText.toUpper();
  // Only the first DEFINE counts, and only as a word start: XDEFINE is no command.
  const int define = upper.indexOf(QLatin1String("DEFINE"));
  if (define >= 0) f.define = define == 0 || upper.at(define - 1).isSpace();
  if (upper.contains(QLatin1String("RUNDEF")))
    f.rundef = true;
  else if (upper.contains(QLatin1String("TABLE")))
    f.table = true;
  else if (upper.contains(QLatin1String("EXECUTE")))
    f.execute = true;
  if (selectedText.isEmpty() || !(f.rundef || f.define || f.table || f.execute)) f = {true, true, true, true};
  return f;
}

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
  addAction(entry(tr("New"), SLOT(onNewProgram())));
  addAction(entry(tr("Open"), SLOT(onOpenProgram())));
  addAction(entry(tr("Save"), SLOT(onSaveProgram()), QKeySequence::Save));
  addAction(entry(tr("Save as"), SLOT(onSaveAsProgram())));
  addSeparator();
  addAction(entry(tr("Cut"), SLOT(onCut()), QKeySequence::Cut));
  addAction(entry(tr("Copy"), SLOT(onCopy()), QKeySequence::Copy));
  addAction(entry(tr("Paste"), SLOT(onPaste()), QKeySequence::Paste));
  addAction(entry(tr("Delete"), SLOT(onDelete())));
  addAction(entry(tr("Select all"), SLOT(onSelectAll()), QKeySequence::SelectAll));
  addSeparator();
  addAction(entry(tr("Toggle Comment"), SLOT(onToggleComment()), QKeySequence(QStringLiteral("Ctrl+T"))));
  addSeparator();
  addAction(entry(tr("Compile block"), SLOT(onCompileByBlock()), QKeySequence(Qt::Key_F5)));
  addAction(entry(tr("Run block"), SLOT(onRunByBlock()), QKeySequence(Qt::Key_F9)));
  addSeparator();

  QAction* rundef = entry(QStringLiteral("RUNDEF "), SLOT(onRundefAssistant()));
  QAction* define = entry(QStringLiteral("DEFINE "), SLOT(onDefineAssistant()));
  QAction* table = entry(QStringLiteral("TABLE "), SLOT(onTableAssistant()));
  QAction* execute = entry(QStringLiteral("EXECUTE "), SLOT(onExecuteAssistant()));
  rundef->setEnabled(flags.rundef);
  define->setEnabled(flags.define);
  table->setEnabled(flags.table);
  execute->setEnabled(flags.execute);
  assistMenu->addActions({rundef, define, table, execute});
  addMenu(assistMenu);
  addSeparator();

  wizardsMenu->addAction(entry(QStringLiteral("DEFINE "), SLOT(onWizardDefine())));
  wizardsMenu->addAction(entry(QStringLiteral("TABLE "), SLOT(onWizardTable())));
  addMenu(wizardsMenu);
  addSeparator();
  addAction(entry(tr("EXECUTE BlowUp"), SLOT(onExecuteBlowUp())));
  addSeparator();
  addAction(entry(QStringLiteral("DEFINEs ") + tr("Frequency"), SLOT(onDefineFrequency()), QKeySequence(Qt::Key_F6)));
  addSeparator();
  addAction(entry(tr("Syntax clue"), SLOT(onSyntaxClue()), QKeySequence(Qt::Key_F8)));
  addSeparator();
  editStyleMenu->addAction(entry(tr("Table"), SLOT(onEditTable())));
  editStyleMenu->addAction(entry(tr("Graph"), SLOT(onEditGraph())));
  addMenu(editStyleMenu);
  addSeparator();

  const struct {
    QString text;
    const char* slot;
    bool checked;
  } toggles[] = {{tr("Tool bar"), SLOT(onToolBar()), toolBarShown},
                 {tr("Status bar"), SLOT(onStatusBar()), statusBarShown},
                 {tr("Output"), SLOT(onErrorList()), outputShown}};
  for (const auto& toggle : toggles) {
    QAction* action = entry(toggle.text, toggle.slot);
    action->setCheckable(true);
    action->setChecked(toggle.checked);
    addAction(action);
  }
}

QAction* EditorContextMenu::entry(const QString& text, const char* slot, const QKeySequence& shortcut) {
  auto* action = new QAction(text, this);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  connect(action, SIGNAL(triggered()), this, slot);
  return action;
}

void EditorContextMenu::onNewProgram() { emit newProgram(); }
void EditorContextMenu::onOpenProgram() { emit openProgram(); }
void EditorContextMenu::onSaveProgram() { emit saveProgram(); }
void EditorContextMenu::onSaveAsProgram() { emit saveAsProgram(); }
void EditorContextMenu::onCut() { emit cut(); }
void EditorContextMenu::onCopy() { emit copy(); }
void EditorContextMenu::onPaste() { emit paste(); }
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
void EditorContextMenu::onToolBar() { emit toolBar(); }
void EditorContextMenu::onStatusBar() { emit statusBar(); }
void EditorContextMenu::onErrorList() { emit errorList(); }
