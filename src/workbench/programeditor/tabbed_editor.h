#pragma once

// The tabs of a program window, one editor each: options applied to one tab or to all, and
// Ctrl+1 to Ctrl+9 and Ctrl+T to move between tabs.

#include <QList>
#include <QMessageBox>
#include <QTabWidget>

class Editor;

class TabbedEditor : public QTabWidget {
  Q_OBJECT

 public:
  // Starts with one editor that has neither file nor default title.
  explicit TabbedEditor(QWidget* parent = nullptr);

  void addEditor(Editor* editor);
  Editor* currentEditor() const;
  // Null outside 0 .. count - 1.
  Editor* editorAt(int index) const;
  QList<Editor*> allEditors() const;
  QList<Editor*> modifiedEditors() const;

  // False when the question was cancelled and nothing changed.
  bool setAutoIndentAll(bool on);
  bool setWordWrapAll(bool on);
  void changeFont();

  // Yes, No and Cancel, Yes the default.
  static QMessageBox::StandardButton askQuestion(QWidget* parent, const QString& title, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Applies `apply` to one editor, or asks whether to apply it to all.
  bool applyOption(const QString& title, const QString& text, void (Editor::*apply)(bool), bool on);
};
