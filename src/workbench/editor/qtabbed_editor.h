#pragma once

#include <QTabWidget>

class QCodeEditor;

// Tabs of code editors; Ctrl+1 to Ctrl+9 pick a tab, Ctrl+T the next one, round from the last.
class QTabbedEditor : public QTabWidget {
  Q_OBJECT

 public:
  // Starts with one untitled editor.
  explicit QTabbedEditor(QWidget* parent = nullptr);

  QCodeEditor* currentEditor() const;
  // Null when there is no tab i or it holds no code editor.
  QCodeEditor* editorAt(int i) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
