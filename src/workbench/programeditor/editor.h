#pragma once

// The plain-text editor of command-language programs in the program windows: indentation keys, a
// gutter, running counters, colour schemes, find and replace, go-to, the compile-message line
// helpers, completion over reserved words, entity and variable names, and the right-click menu.

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPair>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include <memory>

#include "editor_counters.h"

class AppSettings;
class EditorOwner;
class LineNumberArea;
class QCodeEditor;
class QCompleter;
class QSyntaxStyle;
class QVorxHighlighter;
class VortabCompleter;

class Editor : public QPlainTextEdit {
  Q_OBJECT

 public:
  // The owner is the parent when the parent is a program window.
  explicit Editor(QWidget* parent = nullptr);
  ~Editor() override;

  void setOwnerWindow(EditorOwner* owner);
  EditorOwner* ownerWindowObject() const { return ownerWindow; }
  // Sorted, without duplicates.
  void setEntityNames(const QStringList& names);
  void setVariableNames(const QStringList& names);
  void setLowerCaseNames(bool lower);
  void setFilePath(const QString& path);
  QString filePathName() const { return filePath; }
  void setDefaultTitle(const QString& title);
  // The file name, or the default title while there is no file.
  QString tabTitle();
  bool isUntitled() const { return untitled; }
  QString selectedText() const;

  // Both also store their setting.
  void setAutoIndent(bool on);
  bool isAutoIndent() const { return autoIndent; }
  void setLineWrap(bool on);
  int lineWrapNumber() const { return lineWrapMode; }
  void setEditorFont(const QFont& font, QFont::StyleHint hint, bool fixedPitch, int tabWidthInSpaces);
  QFont currentEditorFont() const { return editorFont; }
  void applyColorScheme(QSyntaxStyle* scheme);
  QSyntaxStyle* colorScheme() const { return scheme; }

  int gutterWidth() const;
  void paintLineNumbers(QPaintEvent* event);

  int words() const { return counters.words; }
  int chars() const { return counters.chars; }
  int line() const { return counters.line; }
  int lines() const { return counters.lines; }
  int column() const { return counters.column; }
  bool isUndoAvailable() const { return undoAvailable; }
  bool isRedoAvailable() const { return redoAvailable; }

  // The line number a compile message names, or -1.
  int errorLineFromMessage(const QString& message);
  // The column (from 0) a compile message names after its line, as "line 6:12"; 0 without one.
  static int errorColumnFromMessage(const QString& message);
  static int offsetLineFromMessage(const QString& message, int offset);
  static QString replaceLineInMessage(const QString& message, const QString& newLine);
  // Marks `line` (from 1) as the error line and puts the cursor there at `column` (from 0). The
  // mark is an extra selection: no format of the text, no step to undo, no modification.
  void highlightErrorLine(int line, int column = 0);
  // Takes the error mark away (a new compile or run starts).
  void clearErrorMark();
  int paintedErrorLine() const { return errorLine; }
  void setCursorPosition(int position);
  static void showUnderConstruction(const QString& name);

  void setCompleter(QCompleter* completer);
  QCompleter* completerObject() const { return completer; }
  bool isMemberCompletionArmed() const { return memberCompletionArmed; }
  void useEntityCompletion();
  void prepareMemberCompletion();
  void showCompletionPopup();

 signals:
  void findResultReady(QString message);
  void findAllResult(QString message);
  void gotoResultReady(QString message);
  void wordCountChanged(int words);
  void charCountChanged(int chars);
  void lineCountChanged(int current, int total);
  void columnCountChanged(int col);
  void fileContentsChanged();
  void gotoClose(int);
  void executeRun();
  void compileRun();
  void defineOpen(QString);
  void executeOpen(QString);
  void tableOpen(QString);
  void rundefOpen(QString);

 public slots:
  bool find(QString query, bool caseSensitive, bool wholeWords, bool replace);
  bool find(QString query, bool caseSensitive, bool wholeWords);
  bool findAll(QString query, bool caseSensitive, bool wholeWords);
  void replace(QString what, QString with, bool caseSensitive, bool wholeWords);
  void replaceAll(QString what, QString with, bool caseSensitive, bool wholeWords);
  void goTo(int line);
  void runByBlock();
  void compileByBlock();
  void slotCustomMenuRequested(QPoint pos);
  void onRundefAssistantClick();
  void onDefineAssistantClick();
  void onTableAssistantClick();
  void onExecuteAssistantClick();
  void updateLineNumberAreaWidth();

 private slots:
  void on_delete();
  void on_toggleComment();
  void on_wizardDefine();
  void on_wizardTable();
  void on_executeBlowUp();
  void on_defineFrequency();
  void on_syntaxClue();
  void on_editTable();
  void on_editGraph();
  void on_toolBar();
  void on_statusBar();
  void on_errorList();
  void on_textChanged();
  void on_cursorPositionChanged();
  void redrawLineNumberArea(QRect rectToBeRedrawn, int numPixelsScrolledVertically);
  void setUndoAvailable(bool available);
  void setRedoAvailable(bool available);
  void insertCompletion(QString completion);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool insertNewlineWithIndent();
  int leadingWhitespaceLength(const QString& line) const;
  void connectCounters();
  void disconnectCounters();
  void completeAfterEdit(QKeyEvent* event, bool armed);
  QString wordUnderCursor() const;

  bool autoIndent = true;
  int lineWrapMode = 0;
  EditorOwner* ownerWindow = nullptr;
  bool indentWithSpaces = true;
  QString indentUnit = QStringLiteral("    ");
  QVorxHighlighter* highlighter = nullptr;
  EditorCounters counters;
  QString filePath;
  bool untitled = true;
  QString defaultTitle;
  QFont editorFont;
  QMap<QString, QPair<int, int>> searchCycles;
  LineNumberArea* lineNumberArea = nullptr;
  int gutterPadding = 30;
  bool redoAvailable = false;
  bool undoAvailable = false;
  AppSettings* settings;
  int errorLine = 0;
  QTextEdit::ExtraSelection errorMark;
  // The matches of the last Find All, shown together with the error mark.
  QList<QTextEdit::ExtraSelection> searchMarks;
  void showMarks();
  const QString autoIndentKey = QStringLiteral("auto_indent");
  const QString lineWrapKey = QStringLiteral("line_wrap");
  QCompleter* completer = nullptr;
  bool memberCompletionArmed = false;
  QStringList entityNames;
  QStringList variableNames;
  QStringList defaultWords;
  bool lowerCaseNames = false;
  const QStringList completionKeywords = {QStringLiteral("AREALIST"), QStringLiteral("FREQ"), QStringLiteral("BY"),
                                          QStringLiteral("AREABREAK")};
  // The code editor kit builds its colour schemes per editor; this one is never shown and only
  // holds the schemes.
  std::unique_ptr<QCodeEditor> schemeSource;
  QSyntaxStyle* scheme = nullptr;
};
