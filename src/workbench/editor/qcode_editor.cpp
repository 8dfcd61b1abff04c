/*
 * Edits program text in a QTextEdit and drives the gutter, colours, completion and counters from
 * Qt's signals and events. Cursor moves rebuild the highlights and counters, while selecting a
 * word puts frame markers into the document itself, and keys and pastes take them out before they
 * edit. framedText and framedSteps record the state just after framing, so that the removal can
 * tell whether a plain undo will do. applySyntaxStyle hands one scheme to the gutter, the frames
 * and the highlighter, then refreshes the colours.
 */
#include "qcode_editor.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QCompleter>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>

#include "editor_bracket_pairs.h"
#include "qframed_text_attribute.h"
#include "qline_number_area.h"
#include "qstyle_syntax_highlighter.h"
#include "qsyntax_style.h"
#include "qvorx_completer.h"
#include "qvorx_highlighter.h"
#include "text/gui_fonts.h"

QCodeEditor::QCodeEditor(QWidget* parent)
    : QTextEdit(parent),
      lineNumberArea(new QLineNumberArea(this)),
      framedAttribute(new QFramedTextAttribute(this)),
      tabText(4, QLatin1Char(' ')),
      schemeFiles({":/resources/styles/drakula.xml", ":/resources/styles/visualstudio.xml",
                   ":/resources/styles/VSCodeDarkPlus_BlueKw.xml", ":/resources/styles/VSCodeDarkPlus_PurpleKw.xml",
                   ":/resources/styles/qdarksky.xml", ":/resources/styles/SublimeMaterialLight.xml",
                   ":/resources/styles/SublimeMaterial.xml"}) {
  // From here on the layout asks framedAttribute to size and draw the characters that carry this
  // object type.
  document()->documentLayout()->registerHandler(QFramedTextAttribute::objectTypeId, framedAttribute);

  QFont editorFont = GuiFonts::fixed(10);
  editorFont.setFixedPitch(true);
  setFont(editorFont);

  connectSignals();

  sample = QStringLiteral(":/resources/code_samples/vortab.spc");
  installCompleter(new QVorxCompleter(this));
  auto* vorxHighlighter = new QVorxHighlighter;
  vorxHighlighter->setParent(this);
  // The highlighter gets a null scheme here, as none is applied yet; applySyntaxStyle on the next
  // line supplies it and rehighlights.
  installHighlighter(vorxHighlighter);
  applySyntaxStyle(QSyntaxStyle::builtinDefault());

  setLineWrapMode(QTextEdit::NoWrap);

  schemes.append({QStringLiteral("Default"), QSyntaxStyle::builtinDefault()});
  for (const QString& file : schemeFiles) loadScheme(file);

  on_cursorPositionChanged();
}

void QCodeEditor::connectSignals() {
  connect(document(), &QTextDocument::blockCountChanged, this, &QCodeEditor::updateLineNumberAreaWidth);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, lineNumberArea, [this](int) { lineNumberArea->update(); });
  connect(this, &QTextEdit::cursorPositionChanged, this, &QCodeEditor::updateExtraSelection);
  connect(this, &QTextEdit::selectionChanged, this, &QCodeEditor::onSelectionChanged);
  connect(this, &QTextEdit::cursorPositionChanged, this, &QCodeEditor::on_cursorPositionChanged);
  connect(this, &QTextEdit::textChanged, this, &QCodeEditor::on_textChanged);
}

// Adds the scheme under the name given in its own XML. A file that can't be opened or parsed is
// left out of the list, so later entries move up.
void QCodeEditor::loadScheme(const QString& file) {
  QFile scheme(file);
  if (!scheme.open(QIODevice::ReadOnly)) return;
  auto* style = new QSyntaxStyle(this);
  if (!style->loadXml(QString::fromUtf8(scheme.readAll()))) {
    delete style;
    return;
  }
  schemes.append({style->schemeName(), style});
}

// Detaches the former highlighter without deleting it. The new one gets its scheme before its
// document, because attaching the document leads to highlighting, which reads the scheme. Null
// leaves the text without a highlighter.
void QCodeEditor::installHighlighter(QStyleSyntaxHighlighter* newHighlighter) {
  if (highlighter != nullptr) highlighter->setDocument(nullptr);
  highlighter = newHighlighter;
  if (highlighter == nullptr) return;
  highlighter->setStyleScheme(syntaxStyle);
  highlighter->setDocument(document());
}

void QCodeEditor::installCompleter(QCompleter* newCompleter) {
  // Without this the former completer could still insert its choices here.
  if (completer != nullptr) disconnect(completer, nullptr, this, nullptr);
  completer = newCompleter;
  if (completer == nullptr) return;
  completer->setWidget(this);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  connect(completer, QOverload<const QString&>::of(&QCompleter::activated), this, &QCodeEditor::insertCompletion);
}

// Keeps the pointer without taking ownership, so the style must outlive its use here. updateStyle
// comes last because it rehighlights and reads the scheme just set.
void QCodeEditor::applySyntaxStyle(QSyntaxStyle* style) {
  syntaxStyle = style;
  framedAttribute->setSyntaxStyle(style);
  lineNumberArea->setSyntaxStyle(style);
  if (highlighter != nullptr) highlighter->setStyleScheme(style);
  updateStyle();
}

QStyleSyntaxHighlighter* QCodeEditor::highlighterObject() const { return highlighter; }

QCompleter* QCodeEditor::completerObject() const { return completer; }

QSyntaxStyle* QCodeEditor::syntaxStyleObject() const { return syntaxStyle; }

QList<QPair<QString, QSyntaxStyle*>> QCodeEditor::schemeList() const { return schemes; }

// The index must lie within schemeList(), since QList::at does no recovery for one out of range.
QSyntaxStyle* QCodeEditor::schemeAt(int i) const { return schemes.at(i).second; }

QString QCodeEditor::sampleResource() const { return sample; }

void QCodeEditor::setFilePath(const QString& filePath) { path = filePath; }

QString QCodeEditor::filePath() const { return path; }

QString QCodeEditor::tabTitle() const {
  if (path.isEmpty()) return tr("Untitled document");
  return QFileInfo(path).fileName();
}

void QCodeEditor::setGutterHidden(bool hidden) { lineNumberArea->setHidden(hidden); }

void QCodeEditor::setLineNumbersHidden(bool hidden) { lineNumberArea->setNumbersHidden(hidden); }

// Rehighlights the text, recolours the palette and rebuilds the extra selections, which hold
// copies of the scheme's formats and would otherwise keep the old colours.
void QCodeEditor::updateStyle() {
  if (highlighter != nullptr) highlighter->rehighlight();
  if (syntaxStyle != nullptr) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, syntaxStyle->formatFor("Text").foreground().color());
    colours.setColor(QPalette::Base, syntaxStyle->formatFor("Text").background().color());
    colours.setColor(QPalette::Highlight, syntaxStyle->formatFor("Selection").background().color());
    setPalette(colours);
  }
  updateExtraSelection();
}

// The block count passed by the signal is ignored; the gutter works out its width from the
// document.
void QCodeEditor::updateLineNumberAreaWidth(int) {
  setViewportMargins(lineNumberArea->sizeHint().width(), 0, 0, 0);
}

// Repaints the gutter band beside the repainted part of the text. The margin is set again only
// when the whole viewport is painted, which also gives a new editor its first margin.
void QCodeEditor::updateLineNumberArea(QRect rect) {
  lineNumberArea->update(0, rect.y(), lineNumberArea->sizeHint().width(), rect.height());
  placeGutter();
  if (rect.contains(viewport()->rect())) updateLineNumberAreaWidth(0);
}

void QCodeEditor::placeGutter() {
  const QRect contents = contentsRect();
  lineNumberArea->setGeometry(contents.left(), contents.top(), lineNumberArea->sizeHint().width(), contents.height());
}

void QCodeEditor::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  placeGutter();
}

void QCodeEditor::paintEvent(QPaintEvent* event) {
  updateLineNumberArea(event->rect());
  QTextEdit::paintEvent(event);
}

// Inserts the plain text alone, so pasted fonts and colours are dropped. The frames go first,
// while undoing them is still the last step.
void QCodeEditor::insertFromMimeData(const QMimeData* source) {
  if (framedSteps >= 0) removeFrames();
  insertPlainText(source->text());
}

void QCodeEditor::focusInEvent(QFocusEvent* event) {
  // A completer serves one widget at a time, so the editor that gains focus claims it;
  // insertCompletion checks this claim.
  if (completer != nullptr) completer->setWidget(this);
  QTextEdit::focusInEvent(event);
}

// setExtraSelections replaces the whole list, so the current line and the brackets are collected
// together each time.
void QCodeEditor::updateExtraSelection() {
  QList<QTextEdit::ExtraSelection> selections;
  highlightCurrentLine(selections);
  addBracketMatch(selections);
  setExtraSelections(selections);
}

void QCodeEditor::highlightCurrentLine(QList<QTextEdit::ExtraSelection>& selections) const {
  if (isReadOnly() || syntaxStyle == nullptr) return;
  QTextEdit::ExtraSelection line;
  line.format = syntaxStyle->formatFor("CurrentLine");
  // An empty brush lets the line's text keep its syntax colours.
  line.format.setForeground(QBrush());
  line.format.setProperty(QTextFormat::FullWidthSelection, true);
  line.cursor = textCursor();
  // With the full-width property a cursor without selection marks its whole line; a kept selection
  // would spread the mark over the selected text.
  line.cursor.clearSelection();
  selections.append(line);
}

// Looks for an opening bracket after the cursor, to scan forward, or a closing one before it, to
// scan backward. In "(a)" with the cursor at 0 the scan starts at 0 and ends at 2, where depth
// falls to 0. Characters are compared as they stand, so brackets within strings or comments count
// too.
void QCodeEditor::addBracketMatch(QList<QTextEdit::ExtraSelection>& selections) const {
  const QChar current = charUnderCursor();
  const QChar previous = charUnderCursor(-1);
  const int cursorPosition = textCursor().position();
  int direction = 0;
  QChar active;
  QChar counter;
  int position = 0;
  for (const auto& [opening, closing] : editorBracketPairs()) {
    if (opening[0] == current) {
      direction = 1;
      active = opening[0];
      counter = closing[0];
      position = cursorPosition;
      break;
    }
    if (closing[0] == previous) {
      direction = -1;
      active = closing[0];
      counter = opening[0];
      position = cursorPosition - 1;
      break;
    }
  }
  if (direction == 0) return;

  // Both ends of the document bound the scan, so a bracket without partner reads nothing beyond.
  const int last = document()->characterCount() - 1;
  // Depth counts the open brackets of this one kind. In "(()" from position 0 it goes 1, 2, 1 and
  // the text ends, so nothing is marked.
  int depth = 1;
  while (depth > 0) {
    const int next = position + direction;
    if (next < 0 || next >= last) break;
    position = next;
    const QChar character = document()->characterAt(position);
    if (character == active)
      ++depth;
    else if (character == counter)
      --depth;
  }
  if (depth != 0) return;

  const QTextCharFormat format = syntaxStyle != nullptr ? syntaxStyle->formatFor("Parentheses") : QTextCharFormat();
  QTextEdit::ExtraSelection partner;
  partner.format = format;
  partner.cursor = textCursor();
  partner.cursor.clearSelection();
  partner.cursor.setPosition(position);
  partner.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  selections.append(partner);
  // The second selection covers the bracket at the cursor: the next character after a forward
  // scan, the previous one after a backward scan.
  QTextEdit::ExtraSelection bracket;
  bracket.format = format;
  bracket.cursor = textCursor();
  bracket.cursor.clearSelection();
  bracket.cursor.movePosition(direction > 0 ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter,
                              QTextCursor::KeepAnchor);
  selections.append(bracket);
}

// Frames the occurrences of the selected text if it is a whole word of at least two characters.
// The selection and the word are read before removeFrames, because that edits the document. One
// step left brings a cursor standing behind the word back into it.
void QCodeEditor::onSelectionChanged() {
  const QString selected = textCursor().selectedText();
  QTextCursor word = textCursor();
  word.movePosition(QTextCursor::Left);
  word.select(QTextCursor::WordUnderCursor);

  removeFrames();
  if (selected.length() < 2 || word.selectedText() != selected) return;
  // Moving the cursor and inserting markers would otherwise emit this editor's signals, call this
  // method again and count the markers as text.
  const QSignalBlocker blocker(this);
  QTextDocument* text = document();
  const bool modified = text->isModified();
  const QTextCursor users = textCursor();
  QTextCursor edit(text);
  // One edit block makes all the markers a single undo step, which removeFrames can take back with
  // one undo.
  edit.beginEditBlock();
  // The search uses the default flags, so it ignores case and finds parts of words: selecting "ab"
  // also frames "AB" and the end of "tab".
  for (QTextCursor found = text->find(selected, 0); !found.isNull(); found = text->find(selected, found))
    framedAttribute->frameSelection(found);
  edit.endEditBlock();
  setTextCursor(users);
  // Recorded after the edit block has closed, so that both values include the markers;
  // removeFrames compares them with the document's state.
  framedText = text->toPlainText();
  framedSteps = text->availableUndoSteps();
  // Inserting markers sets the modified flag, so the earlier value is put back last.
  text->setModified(modified);
}

void QCodeEditor::removeFrames() {
  QTextDocument* text = document();
  // Without recorded frames the text is still searched, so that markers left in it by other means
  // are handled too.
  if (framedSteps < 0 && !text->toPlainText().contains(QChar::ObjectReplacementCharacter)) return;
  const QSignalBlocker blocker(this);
  const bool modified = text->isModified();
  // Frames are a display device: while they are still the last edit, taking that edit back gives
  // the text and the undo steps exactly as they were (keys and pastes take them out before they
  // edit). Otherwise the markers are deleted within the last edit step, so that undo never meets
  // them alone.
  if (framedSteps >= 0 && text->isUndoRedoEnabled() && text->availableUndoSteps() == framedSteps &&
      !text->isRedoAvailable() && text->toPlainText() == framedText) {
    text->undo();
    // Otherwise a redo could bring the markers back.
    text->clearUndoRedoStacks(QTextDocument::RedoStack);
  } else {
    QTextCursor edit(text);
    // Joining makes the deletion part of the step before it instead of a new undo step.
    edit.joinPreviousEditBlock();
    framedAttribute->removeFrames(text);
    edit.endEditBlock();
  }
  framedSteps = -1;
  framedText.clear();
  text->setModified(modified);
}

void QCodeEditor::on_cursorPositionChanged() {
  counters.followCursor(textCursor());
  emit lineCountChanged(counters.line, counters.lines);
  emit columnCountChanged(counters.column);
}

// Marker edits don't arrive here, as they run with this editor's signals blocked, so the counts
// are those of the user's text.
void QCodeEditor::on_textChanged() {
  counters.followText(toPlainText());
  emit charCountChanged(counters.chars);
  emit wordCountChanged(counters.words);
  emit fileContentsChanged();
}

// Answers a null character outside the cursor's line. In "ab" with the cursor at 2, offset 0 gives
// null and offset -1 gives "b".
QChar QCodeEditor::charUnderCursor(int offset) const {
  const QTextCursor cursor = textCursor();
  const QString line = cursor.block().text();
  const int index = cursor.positionInBlock() + offset;
  return index >= 0 && index < line.length() ? line.at(index) : QChar();
}

QString QCodeEditor::wordUnderCursor() const {
  QTextCursor cursor = textCursor();
  cursor.select(QTextCursor::WordUnderCursor);
  return cursor.selectedText();
}

// Measures the indent in columns, a tab counting as a full tab width wherever it stands. With a
// tab stop of 80 and an average character of 8, a tab and two spaces give 12; a fractional tab
// width is cut down.
int QCodeEditor::leadingIndentWidth(const QString& line) const {
  const int tabWidth = int(tabStopDistance() / QFontMetricsF(font()).averageCharWidth());
  int width = 0;
  for (const QChar character : line) {
    if (character == QLatin1Char(' '))
      width += 1;
    else if (character == QLatin1Char('\t'))
      width += tabWidth;
    else
      break;
  }
  return width;
}

// Counts characters, not columns: a tab and two spaces give 3.
int QCodeEditor::leadingBlankCount(const QString& line) const {
  int count = 0;
  while (count < line.length() && (line.at(count) == QLatin1Char(' ') || line.at(count) == QLatin1Char('\t'))) ++count;
  return count;
}

// Takes the frames out, then lets the popup, the tab and brace rules and finally QTextEdit deal
// with the key. Completion comes last because it reads the word as the key has left it.
void QCodeEditor::keyPressEvent(QKeyEvent* event) {
  if (framedSteps >= 0) removeFrames();
  // A read-only editor (the schemes' preview) takes no text from keys.
  if (isReadOnly()) {
    QTextEdit::keyPressEvent(event);
    return;
  }
  const int defaultIndent = int(tabStopDistance() / QFontMetricsF(font()).averageCharWidth());
  const int key = event->key();
  const bool lineBreak = key == Qt::Key_Return || key == Qt::Key_Enter;

  if (completer != nullptr && completer->popup()->isVisible() &&
      (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab || lineBreak)) {
    // The completer passes keys to the editor first; leaving these unaccepted lets it act on them
    // itself, such as taking the chosen entry on Return.
    event->ignore();
    continueCompletion(event);
    return;
  }
  // Ctrl+Space skips the editing below and goes straight to completion, so no space is typed.
  const bool shortcut = completer != nullptr && event->modifiers() == Qt::ControlModifier && key == Qt::Key_Space;
  if (!shortcut) {
    if (replaceTab && key == Qt::Key_Tab && event->modifiers() == Qt::NoModifier) {
      insertPlainText(tabText);
      return;
    }
    // Measured before the key is handled, since a line break moves the cursor to another line.
    const QString line = textCursor().block().text();
    const int indent = leadingIndentWidth(line);
    if (autoIndentation && lineBreak && charUnderCursor() == QLatin1Char('}') &&
        charUnderCursor(-1) == QLatin1Char('{')) {
      // Opens a brace pair over three lines. With an indent of 4 and a tab width of 10, the middle
      // line gets 14 spaces and the closing brace 4; then 5 steps left, over 4 spaces and the line
      // break, put the cursor at the end of the middle line.
      insertPlainText("\n" + QString(indent + defaultIndent, QLatin1Char(' ')) + "\n" +
                      QString(indent, QLatin1Char(' ')));
      for (int i = 0; i < indent + 1; ++i) moveCursor(QTextCursor::Left);
      return;
    }
    // Removes at most four leading blanks, wherever the cursor stands in the line. For a line
    // starting with one tab of width 10 the smallest of 10, 4 and 1 is taken, so just the tab
    // goes.
    if (key == Qt::Key_Backtab) {
      // Counted in characters of the leading blanks, so that a tab never takes text with it.
      QTextCursor cursor = textCursor();
      cursor.movePosition(QTextCursor::StartOfBlock);
      cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor,
                          qMin(qMin(indent, int(tabText.length())), leadingBlankCount(line)));
      cursor.removeSelectedText();
      return;
    }
    QTextEdit::keyPressEvent(event);
    // The new line repeats the old indent in spaces, even where the old line used tabs.
    if (autoIndentation && lineBreak) insertPlainText(QString(indent, QLatin1Char(' ')));
    if (autoParentheses) {
      for (const auto& [opening, closing] : editorBracketPairs()) {
        if (event->text() == opening) {
          // Stepping back leaves the cursor between the two brackets.
          insertPlainText(closing);
          moveCursor(QTextCursor::Left);
          break;
        }
        if (event->text() == closing) {
          // Types over a closing bracket that is already there: ")" typed inside "()" first gives
          // "())", then the new one is deleted and the cursor steps past the old one.
          if (charUnderCursor() == closing[0]) {
            textCursor().deletePreviousChar();
            moveCursor(QTextCursor::Right);
          }
          break;
        }
      }
    }
  }
  continueCompletion(event);
}

void QCodeEditor::continueCompletion(QKeyEvent* event) {
  if (completer == nullptr) return;
  const bool controlOrShift = (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != 0;
  // Modifier keys alone and Delete leave the popup as it is.
  if ((controlOrShift && event->text().isEmpty()) || event->key() == Qt::Key_Delete) return;

  static const QString endOfWord = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=");
  const bool shortcut = event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_Space;
  const QString prefix = wordUnderCursor();
  // Typing opens the list from two characters on: "m" hides it, "mo" shows it. The shortcut skips
  // these conditions and works even without a word.
  if (!shortcut && (event->text().isEmpty() || prefix.length() < 2 || endOfWord.contains(event->text().right(1)))) {
    completer->popup()->hide();
    return;
  }
  // An unchanged prefix keeps the user's place in the list; a new one goes back to the first
  // match.
  if (prefix != completer->completionPrefix()) {
    completer->setCompletionPrefix(prefix);
    completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
  }
  QRect rectangle = cursorRect();
  // Wide enough for the entries and the scroll bar, as complete() takes the popup's width from
  // this rectangle.
  rectangle.setWidth(completer->popup()->sizeHintForColumn(0) +
                     completer->popup()->verticalScrollBar()->sizeHint().width());
  completer->complete(rectangle);
}

// Replaces the whole word under the cursor, including any part behind it. A completer now serving
// another widget is ignored, so that its choice doesn't land here too.
void QCodeEditor::insertCompletion(QString s) {
  if (completer == nullptr || completer->widget() != this) return;
  QTextCursor cursor = textCursor();
  cursor.select(QTextCursor::WordUnderCursor);
  cursor.insertText(s);
  setTextCursor(cursor);
}
