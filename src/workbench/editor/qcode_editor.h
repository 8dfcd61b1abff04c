#pragma once

// The editor of command-language program text: a gutter of line numbers, the current line, matched
// brackets, frames around the occurrences of a selected word, automatic indentation, brackets
// closed as they are typed, completion, running counters and the list of built-in colour schemes.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTextEdit>

#include "editor_counters.h"

class QCompleter;
class QFramedTextAttribute;
class QLineNumberArea;
class QStyleSyntaxHighlighter;
class QSyntaxStyle;

class QCodeEditor : public QTextEdit {
  Q_OBJECT

 public:
  explicit QCodeEditor(QWidget* parent = nullptr);

  void installHighlighter(QStyleSyntaxHighlighter* highlighter);
  void installCompleter(QCompleter* completer);
  void applySyntaxStyle(QSyntaxStyle* style);
  QStyleSyntaxHighlighter* highlighterObject() const;
  QCompleter* completerObject() const;
  QSyntaxStyle* syntaxStyleObject() const;

  // Entry 0 is ("Default", the process-wide default scheme); the others are this editor's own.
  QList<QPair<QString, QSyntaxStyle*>> schemeList() const;
  QSyntaxStyle* schemeAt(int i) const;
  QString sampleResource() const;

  void setFilePath(const QString& path);
  QString filePath() const;
  // The file name of the path, or "Untitled document" for a new one.
  QString tabTitle() const;

  void setGutterHidden(bool hidden);
  void setLineNumbersHidden(bool hidden);

 signals:
  void wordCountChanged(int words);
  void charCountChanged(int chars);
  void lineCountChanged(int current, int total);
  void columnCountChanged(int col);
  void fileContentsChanged();

 public slots:
  void insertCompletion(QString s);
  void updateLineNumberAreaWidth(int);
  void updateLineNumberArea(QRect rect);
  void updateExtraSelection();
  void updateStyle();
  void onSelectionChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private slots:
  void on_textChanged();
  void on_cursorPositionChanged();

 private:
  void connectSignals();
  void loadScheme(const QString& path);
  void placeGutter();
  void removeFrames();
  void continueCompletion(QKeyEvent* event);
  void highlightCurrentLine(QList<QTextEdit::ExtraSelection>& selections) const;
  void addBracketMatch(QList<QTextEdit::ExtraSelection>& selections) const;
  int leadingIndentWidth(const QString& line) const;
  int leadingBlankCount(const QString& line) const;
  QChar charUnderCursor(int offset = 0) const;
  QString wordUnderCursor() const;

  QString path;
  QStyleSyntaxHighlighter* highlighter = nullptr;
  QSyntaxStyle* syntaxStyle = nullptr;
  QLineNumberArea* lineNumberArea;
  QCompleter* completer = nullptr;
  QFramedTextAttribute* framedAttribute;
  bool autoIndentation = true;
  bool autoParentheses = true;
  bool replaceTab = true;
  QString tabText;
  QString sample;
  QList<QPair<QString, QSyntaxStyle*>> schemes;
  QStringList schemeFiles;
  EditorCounters counters;
  // The text and the undo steps right after the frames went in; framedSteps is -1 without frames.
  QString framedText;
  int framedSteps = -1;
};
