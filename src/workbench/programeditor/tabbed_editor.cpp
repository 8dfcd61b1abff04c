/*
 * Keeps one editor per tab and finds editors through the tab widget itself, with no separate list
 * to hold in step. Option changes go to the current editor or, after a question, to all of them.
 * The widget filters its own events so that tab keys are tried before normal handling.
 */
#include "tabbed_editor.h"

#include "editor.h"
#include "prompt/ui_prompter.h"
#include "tab_keys.h"

TabbedEditor::TabbedEditor(QWidget* parent) : QTabWidget(parent) {
  auto* editor = new Editor;
  setCurrentIndex(addTab(editor, editor->tabTitle()));
  installEventFilter(this);
  // Dragging a tab changes its index, so an index must not be kept as a lasting name for an
  // editor.
  setMovable(true);
}

void TabbedEditor::addEditor(Editor* editor) { setCurrentIndex(addTab(editor, editor->tabTitle())); }

// Null when there is no tab or the current page is not an Editor; callers here test for it.
Editor* TabbedEditor::currentEditor() const { return qobject_cast<Editor*>(currentWidget()); }

Editor* TabbedEditor::editorAt(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return qobject_cast<Editor*>(widget(index));
}

QList<Editor*> TabbedEditor::allEditors() const {
  QList<Editor*> editors;
  for (int i = 0; i < count(); ++i)
    if (Editor* editor = editorAt(i)) editors.append(editor);
  return editors;
}

QList<Editor*> TabbedEditor::modifiedEditors() const {
  QList<Editor*> editors;
  for (Editor* editor : allEditors())
    if (editor->document()->isModified()) editors.append(editor);
  return editors;
}

QMessageBox::StandardButton TabbedEditor::askQuestion(QWidget* parent, const QString& title, const QString& text) {
  PromptMessage request;
  request.icon = QMessageBox::Question;
  request.parent = parent;
  request.title = title;
  request.text = text;
  request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  request.defaultButton = QMessageBox::Yes;
  return uiPrompter().message(request);
}

// A lone tab is changed without asking. With more tabs, Yes reaches all, No just the current one,
// and another answer changes nothing and returns false.
bool TabbedEditor::applyOption(const QString& title, const QString& text, void (Editor::*apply)(bool), bool on) {
  Editor* current = currentEditor();
  if (current == nullptr) return false;
  if (count() == 1) {
    (current->*apply)(on);
    return true;
  }
  switch (askQuestion(this, title, text)) {
    case QMessageBox::Yes:
      for (Editor* editor : allEditors()) (editor->*apply)(on);
      return true;
    case QMessageBox::No:
      (current->*apply)(on);
      return true;
    default:
      return false;
  }
}

bool TabbedEditor::setAutoIndentAll(bool on) {
  return applyOption(tr("Auto indentation"), tr("Apply to all open and future tabs?"), &Editor::setAutoIndent, on);
}

bool TabbedEditor::setWordWrapAll(bool on) {
  return applyOption(tr("Word wrapping"), tr("Apply to all tabs?"), &Editor::setLineWrap, on);
}

void TabbedEditor::changeFont() {
  Editor* current = currentEditor();
  if (current == nullptr) return;
  bool ok = false;
  // The dialog starts from the current editor's font; ok tells a chosen font from a cancelled
  // dialog.
  const QFont font = uiPrompter().font(&ok, current->currentEditorFont(), this, QString());
  if (!ok) return;
  // The targets are settled before a font is set, so cancelling the question leaves all editors as
  // they were.
  QList<Editor*> editors;
  switch (askQuestion(this, tr("Font change"), tr("Apply to all open and future tabs?"))) {
    case QMessageBox::Yes:
      editors = allEditors();
      break;
    case QMessageBox::No:
      editors = {current};
      break;
    default:
      return;
  }
  for (Editor* editor : editors) editor->setEditorFont(font, QFont::Monospace, true, 5);
}

bool TabbedEditor::eventFilter(QObject* watched, QEvent* event) {
  // Returning true stops the event here, so a key that switched tabs is not handled a second time.
  if (watched == this && switchTabByKey(this, event)) return true;
  return QTabWidget::eventFilter(watched, event);
}
