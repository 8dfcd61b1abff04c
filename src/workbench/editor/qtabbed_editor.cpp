/*
 * Opens with one code editor in a tab and offers events to switchTabByKey before the base class
 * sees them.
 */
#include "qtabbed_editor.h"

#include "qcode_editor.h"
#include "tab_keys.h"

QTabbedEditor::QTabbedEditor(QWidget* parent) : QTabWidget(parent) {
  auto* editor = new QCodeEditor;
  setCurrentIndex(addTab(editor, editor->tabTitle()));
  // The widget filters its own events, so keys an editor leaves unaccepted reach the filter as
  // they travel up.
  installEventFilter(this);
  setMovable(true);
}

QCodeEditor* QTabbedEditor::currentEditor() const { return qobject_cast<QCodeEditor*>(currentWidget()); }

QCodeEditor* QTabbedEditor::editorAt(int i) const { return qobject_cast<QCodeEditor*>(widget(i)); }

bool QTabbedEditor::eventFilter(QObject* watched, QEvent* event) {
  if (switchTabByKey(this, event)) return true;
  return QTabWidget::eventFilter(watched, event);
}
