#pragma once

// The program editor's right-click menu: file and clipboard commands, run and compile of a block,
// the assistants (enabled by the commands found in the selected text), the wizards and the panel
// toggles. Every entry only emits its signal; the editor and its window act on it.

#include <QMenu>
#include <QString>

class QAction;

class EditorContextMenu : public QMenu {
  Q_OBJECT

 public:
  EditorContextMenu(const QString& selectedText, bool toolBarShown, bool statusBarShown, bool outputShown,
                    QWidget* parent = nullptr);

  // Which assistants the selection enables: nothing selected, or no command found, enables all.
  struct AssistantFlags {
    bool rundef = false;
    bool define = false;
    bool table = false;
    bool execute = false;
  };
  static AssistantFlags assistantFlags(const QString& selectedText);

 signals:
  void newProgram();
  void openProgram();
  void saveProgram();
  void saveAsProgram();
  void cut();
  void copy();
  void paste();
  void erase();
  void selectAll();
  void toggleComment();
  void runBlock();
  void compileBlock();
  void rundefAssistant();
  void defineAssistant();
  void tableAssistant();
  void executeAssistant();
  void wizardDefine();
  void wizardTable();
  void executeBlowUp();
  void defineFrequency();
  void syntaxClue();
  void editTable();
  void editGraph();
  void toolBar();
  void statusBar();
  void errorList();

 private slots:
  void onNewProgram();
  void onOpenProgram();
  void onSaveProgram();
  void onSaveAsProgram();
  void onCut();
  void onCopy();
  void onPaste();
  void onDelete();
  void onSelectAll();
  void onToggleComment();
  void onRunByBlock();
  void onCompileByBlock();
  void onRundefAssistant();
  void onDefineAssistant();
  void onTableAssistant();
  void onExecuteAssistant();
  void onWizardDefine();
  void onWizardTable();
  void onExecuteBlowUp();
  void onDefineFrequency();
  void onSyntaxClue();
  void onEditTable();
  void onEditGraph();
  void onToolBar();
  void onStatusBar();
  void onErrorList();

 private:
  AssistantFlags flags;
  bool toolBarShown;
  bool statusBarShown;
  bool outputShown;
  QMenu* assistMenu;
  QMenu* wizardsMenu;
  QMenu* editStyleMenu;
};
