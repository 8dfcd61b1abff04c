#include "qtabbed_editor.h"

#include <QKeyEvent>

#include "qcode_editor.h"

QTabbedEditor::QTabbedEditor(QWidget* parent) : QTabWidget(parent) {
  auto* editor = new QCodeEditor;
  setCurrentIndex(addTab(editor, editor->tabTitle()));
  installEventFilter(this);
  setMovable(true);
}

QCodeEditor* QTabbedEditor::currentEditor() const { return qobject_cast<QCodeEditor*>(currentWidget()); }

QCodeEditor* QTabbedEditor::editorAt(int i) const { return qobject_cast<QCodeEditor*>(widget(i)); }

bool QTabbedEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::ControlModifier) {
      if (key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) {
        const int index = key->key() - Qt::Key_1;
        if (index < count()) setCurrentIndex(index);
        return true;
      }
      if (key->key() == Qt::Key_T) {
        if (count() > 0) setCurrentIndex((currentIndex() + 1) % count());
        return true;
      }
    }
  }
  return QTabWidget::eventFilter(watched, event);
}
