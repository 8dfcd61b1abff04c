// Find, find all, replace, go-to, the compile-message line helpers and the error line.

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include "editor.h"
#include "forms/util_forms.h"

namespace {

// With neither option set, the search runs forward, ignores case and also matches inside words.
QTextDocument::FindFlags searchFlags(bool caseSensitive, bool wholeWords) {
  QTextDocument::FindFlags flags;
  if (caseSensitive) flags |= QTextDocument::FindCaseSensitively;
  if (wholeWords) flags |= QTextDocument::FindWholeWords;
  return flags;
}

// The last blank-separated part of `text`, read as a base-10 integer.
bool lastPartNumber(const QString& text, int& value) {
  const QStringList parts = text.split(QLatin1Char(' '));
  bool ok = false;
  value = parts.isEmpty() ? 0 : parts.last().toInt(&ok, 10);
  return ok;
}

// The text between `c` + 1 and the first colon (the rest of the text without a colon).
QString lineField(const QString& message, int c) {
  const int e = message.indexOf(QLatin1Char(':'));
  return message.mid(c + 1, e - c - 1);
}

}  // namespace

// Finds the next match and wraps to the start once. searchCycles keeps, for each query, where its
// first search began and where that match ended; meeting the same end again means the round is
// complete. From position 0 with matches ending at 5 and 9, the first call stores {0, 5}, the
// second stops at 9, and the third wraps to 5, returns to 0 and reports no more results.
bool Editor::find(QString query, bool caseSensitive, bool wholeWords, bool replace) {
  // A plain search drops the marks of the last Find All; a search made for a replacement keeps
  // them.
  if (!replace && !searchMarks.isEmpty()) {
    searchMarks.clear();
    showMarks();
  }
  const int start = textCursor().position();
  const QTextDocument::FindFlags flags = searchFlags(caseSensitive, wholeWords);
  if (!QPlainTextEdit::find(query, flags)) {
    moveCursor(QTextCursor::Start);
    if (!QPlainTextEdit::find(query, flags)) {
      setCursorPosition(start);
      emit findResultReady(QStringLiteral("No results found."));
      return false;
    }
  }
  const int end = textCursor().position();
  const auto cycle = searchCycles.constFind(query);
  if (cycle == searchCycles.constEnd()) {
    searchCycles.insert(query, {start, end});
    return true;
  }
  if (end != cycle->second) return true;
  setCursorPosition(cycle->first);
  searchCycles.clear();
  emit findResultReady(QStringLiteral("No more results found."));
  return false;
}

bool Editor::find(QString query, bool caseSensitive, bool wholeWords) {
  return find(query, caseSensitive, wholeWords, false);
}

// Searches through the document and not the editor, so cursor and scroll position stay put. The
// result is true even without a match; in that case no findAllResult is sent.
bool Editor::findAll(QString query, bool caseSensitive, bool wholeWords) {
  const QTextDocument::FindFlags flags = searchFlags(caseSensitive, wholeWords);
  QTextCharFormat highlight;
  highlight.setBackground(QColor::fromRgb(61, 174, 233, 255).lighter(130));
  searchMarks.clear();
  for (QTextCursor match = document()->find(query, 0, flags); !match.isNull();
       match = document()->find(query, match, flags))
    searchMarks.append({match, highlight});
  showMarks();
  if (!searchMarks.isEmpty()) emit findAllResult(tr("Found %1 coincidences").arg(searchMarks.size()));
  return true;
}

void Editor::replace(QString what, QString with, bool caseSensitive, bool wholeWords) {
  // The counters stay disconnected while the search and the insertion move the cursor. There is no
  // early return, so they are connected again even when nothing is found.
  disconnectCounters();
  if (find(what, caseSensitive, wholeWords, true)) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(with);
    cursor.endEditBlock();
    setTextCursor(cursor);
  }
  connectCounters();
}

void Editor::replaceAll(QString what, QString with, bool caseSensitive, bool wholeWords) {
  disconnectCounters();
  // Starts at the top and calls the base class's find, which does not wrap; Editor::find would go
  // round the document and keep its cycle record.
  setCursorPosition(0);
  const QTextDocument::FindFlags flags = searchFlags(caseSensitive, wholeWords);
  int count = 0;
  QTextCursor edit = textCursor();
  // An edit block covers the whole document, so the insertions made through other cursors fall
  // into it and one undo takes back all replacements.
  edit.beginEditBlock();
  // Each search starts after the text just put in, so a replacement holding `what` is not met again.
  while (QPlainTextEdit::find(what, flags)) {
    QTextCursor match = textCursor();
    match.insertText(with);
    setTextCursor(match);
    ++count;
  }
  edit.endEditBlock();
  emit findResultReady(count > 0 ? QStringLiteral("Document searched. Replaced %1 instances.").arg(count)
                                 : QStringLiteral("No results found."));
  connectCounters();
  // The changes above went by while the counters were disconnected, so both handlers are called by
  // hand to catch up.
  on_cursorPositionChanged();
  on_textChanged();
}

void Editor::goTo(int line) {
  // Lines count from 1 here and from 0 in the document. With 10 lines, 1 to 10 are accepted, while
  // 0 and 11 only send the message.
  if (line > 0 && line <= blockCount()) {
    setCursorPosition(document()->findBlockByLineNumber(line - 1).position());
    emit gotoClose(line);
  } else {
    emit gotoResultReady(QStringLiteral("Invalid line number."));
  }
}

void Editor::setCursorPosition(int position) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(position);
  setTextCursor(cursor);
}

int Editor::errorLineFromMessage(const QString& message) {
  const int c = message.contains(QLatin1String("compiler")) ? message.indexOf(QLatin1Char('.'))
                                                             : message.indexOf(QLatin1Char(' '));
  int value = 0;
  return lastPartNumber(lineField(message, c), value) ? value : -1;
}

int Editor::offsetLineFromMessage(const QString& message, int offset) {
  int value = 0;
  return lastPartNumber(lineField(message, message.indexOf(QLatin1Char(' '))), value) ? offset + value : offset - 1;
}

QString Editor::replaceLineInMessage(const QString& message, const QString& newLine) {
  QStringList parts = message.split(QLatin1Char(' '));
  static const QRegularExpression lineThenColon(QStringLiteral("[0-9]+:"));
  // The position is the second word, or the third after the word "line".
  const int at = parts.size() > 2 && parts.at(1) == QLatin1String("line") ? 2 : 1;
  if (parts.size() > at) parts[at].replace(lineThenColon, newLine + QLatin1Char(':'));
  QString result;
  for (const QString& part : parts) result += part + QLatin1Char(' ');
  return result;
}

int Editor::errorColumnFromMessage(const QString& message) {
  static const QRegularExpression position(QStringLiteral("\\b[0-9]+:([0-9]+)"));
  const QRegularExpressionMatch match = position.match(message);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// A line outside the document returns early and leaves the earlier mark and cursor in place.
void Editor::highlightErrorLine(int line, int column) {
  const QTextBlock block = document()->findBlockByLineNumber(line - 1);
  if (!block.isValid()) return;
  errorLine = line;
  errorMark.cursor = QTextCursor(block);
  errorMark.format = QTextCharFormat();
  errorMark.format.setBackground(QColor(255, 128, 128, 128));
  errorMark.format.setProperty(QTextFormat::FullWidthSelection, true);
  showMarks();
  // Scrolls from the end so that the line comes into view at the top.
  moveCursor(QTextCursor::End);
  // The block's length counts its line end, so a line of 5 characters has length 6 and the column
  // is held between 0 and 5.
  setCursorPosition(block.position() + qBound(0, column, block.length() - 1));
}

void Editor::clearErrorMark() {
  if (errorLine == 0) return;
  errorLine = 0;
  errorMark = QTextEdit::ExtraSelection();
  showMarks();
}

// setExtraSelections replaces the whole list, so the error mark and the search marks must be set
// together; setting either alone would wipe out the other.
void Editor::showMarks() {
  QList<QTextEdit::ExtraSelection> marks;
  if (errorLine > 0) marks.append(errorMark);
  marks.append(searchMarks);
  setExtraSelections(marks);
}

void Editor::showUnderConstruction(const QString& name) {
  UtilForms::showInfoMessage(tr("Feature %1 under construction").arg(name));
}
