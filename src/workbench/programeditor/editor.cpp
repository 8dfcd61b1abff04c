/*
 * A plain text editor for programs, with word completion, syntax colours, a line number gutter and
 * live counts. The editor is its own event filter: eventFilter sees a key first and takes Enter
 * and Tab on a selection, and what it leaves goes to keyPressEvent, which edits and then calls
 * completeAfterEdit. Cursor and text signals refresh `counters`, from which the count signals are
 * sent. insertNewlineWithIndent also reads the column there, so it needs those connections in
 * place. The gutter paints through paintLineNumbers with the scheme that applyColorScheme stored.
 */
#include "editor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include "app_settings.h"
#include "editor_owner.h"
#include "line_number_area.h"
#include "qcode_editor.h"
#include "qsyntax_style.h"
#include "qvorx_highlighter.h"
#include "text/gui_fonts.h"
#include "vortab_completer.h"

Editor::Editor(QWidget* parent)
    : QPlainTextEdit(parent), settings(&appSettings()), schemeSource(std::make_unique<QCodeEditor>()) {
  AppSettings::applySetting(settings->getSetting(autoIndentKey), [this](const QVariant& v) { autoIndent = v.toBool(); });
  document()->setModified(false);

  const QList<QPair<QString, QSyntaxStyle*>> schemes = schemeSource->schemeList();
  // A stored index outside the list (a scheme file gone) falls back to the first scheme.
  int index = settings->getSetting(QStringLiteral("editorColorScheme")).toInt();
  // At least one scheme must exist, since the fallback index 0 is itself read with at() further
  // down.
  if (index < 0 || index >= schemes.size()) index = 0;
  // Must exist before applyColorScheme, which uses it without a null check.
  highlighter = new QVorxHighlighter(document());

  auto* vortab = new VortabCompleter(this);
  setCompleter(vortab);
  // Kept so that Enter can put the standard words back into the completer after another list was
  // shown.
  defaultWords = vortab->words();

  applyColorScheme(schemes.at(index).second);
  emit wordCountChanged(0);
  emit charCountChanged(0);
  emit lineCountChanged(1, 1);
  emit columnCountChanged(1);

  // Must exist before updateRequest is connected and before the first resize, because
  // redrawLineNumberArea and resizeEvent use it unchecked.
  lineNumberArea = new LineNumberArea(this);

  // The fixed system font is the one the workbench names for fixed text.
  editorFont = GuiFonts::fixed(10);
  editorFont.setStyleHint(QFont::Monospace, QFont::PreferDefault);
  editorFont.setFixedPitch(true);
  setFont(editorFont);
  // A tab is as wide as five blanks of editorFont, so the font has to be complete before it is
  // measured.
  setTabStopDistance(5 * QFontMetricsF(editorFont).horizontalAdvance(QLatin1Char(' ')));

  setLineWrapMode(QPlainTextEdit::NoWrap);
  lineWrapMode = 0;

  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, &Editor::slotCustomMenuRequested);
  connect(this, &QPlainTextEdit::blockCountChanged, this, &Editor::updateLineNumberAreaWidth);
  connect(this, &QPlainTextEdit::updateRequest, this, &Editor::redrawLineNumberArea);
  connectCounters();
  connect(this, &QPlainTextEdit::undoAvailable, this, &Editor::setUndoAvailable);
  connect(this, &QPlainTextEdit::redoAvailable, this, &Editor::setRedoAvailable);

  // Lets eventFilter handle Enter and Tab before keyPressEvent gets them.
  installEventFilter(this);
  setViewportMargins(gutterWidth(), 0, 0, 0);
  // Fills the counters once by hand, because no cursor signal has arrived yet.
  on_cursorPositionChanged();
  setAcceptDrops(true);
  // Null when the parent is missing or is no EditorOwner; setOwnerWindow can supply one later.
  ownerWindow = dynamic_cast<EditorOwner*>(parent);
}

Editor::~Editor() = default;

void Editor::connectCounters() {
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &Editor::on_cursorPositionChanged);
  connect(this, &QPlainTextEdit::textChanged, this, &Editor::on_textChanged);
}

void Editor::disconnectCounters() {
  disconnect(this, &QPlainTextEdit::cursorPositionChanged, this, &Editor::on_cursorPositionChanged);
  disconnect(this, &QPlainTextEdit::textChanged, this, &Editor::on_textChanged);
}

void Editor::setOwnerWindow(EditorOwner* owner) { ownerWindow = owner; }

void Editor::setEntityNames(const QStringList& names) {
  entityNames = names;
  // Sorting is case sensitive and so is the removal of duplicates: names that differ only in case
  // both stay.
  entityNames.sort();
  entityNames.removeDuplicates();
}

void Editor::setVariableNames(const QStringList& names) {
  variableNames = names;
  variableNames.sort();
  variableNames.removeDuplicates();
}

void Editor::setLowerCaseNames(bool lower) { lowerCaseNames = lower; }

void Editor::setFilePath(const QString& path) {
  filePath = path;
  untitled = false;
}

void Editor::setDefaultTitle(const QString& title) { defaultTitle = title; }

// Not a plain getter: without a file path it also marks the editor as untitled, which setFilePath
// takes back. A path such as "/tmp/a.txt" gives "a.txt".
QString Editor::tabTitle() {
  if (!filePath.isEmpty()) return QFileInfo(filePath).fileName();
  untitled = true;
  return defaultTitle;
}

// Qt separates the lines of a selection with U+2029 here, not with a newline, so callers that
// split lines must allow for it.
QString Editor::selectedText() const { return textCursor().selectedText(); }

void Editor::setAutoIndent(bool on) {
  autoIndent = on;
  // Stored at once, so editors created later start with the same choice.
  settings->setSetting(autoIndentKey, on);
}

void Editor::setLineWrap(bool on) {
  setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // Saved as a number, 1 for wrapping at the widget's width and 0 for none.
  lineWrapMode = on ? 1 : 0;
  settings->setSetting(lineWrapKey, lineWrapMode);
}

void Editor::setEditorFont(const QFont& font, QFont::StyleHint hint, bool fixedPitch, int tabWidthInSpaces) {
  editorFont = font;
  editorFont.setStyleHint(hint, QFont::PreferDefault);
  editorFont.setFixedPitch(fixedPitch);
  setFont(editorFont);
  // Measured with the new font, so it follows the font change: four spaces at 8 pixels each give a
  // tab of 32 pixels.
  setTabStopDistance(tabWidthInSpaces * QFontMetricsF(editorFont).horizontalAdvance(QLatin1Char(' ')));
}

// The scheme must not be null and must outlive its use here, because only the pointer is kept and
// paintLineNumbers reads it at each paint.
void Editor::applyColorScheme(QSyntaxStyle* newScheme) {
  scheme = newScheme;
  QPalette colours = palette();
  const QTextCharFormat text = scheme->formatFor(QStringLiteral("Text"));
  const QColor selection = scheme->formatFor(QStringLiteral("Selection")).background().color();
  // All three groups get the same colours, so text and selection look the same when the window
  // loses focus or is disabled.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Text, text.foreground().color());
    colours.setColor(group, QPalette::Base, text.background().color());
    colours.setColor(group, QPalette::Highlight, selection);
  }
  setPalette(colours);
  highlighter->setStyleScheme(scheme);
  highlighter->setDocument(document());
  highlighter->rehighlight();
}

// --- keys -------------------------------------------------------------------------------------

int Editor::leadingWhitespaceLength(const QString& line) const {
  // Counts characters, not columns: a tab followed by two blanks gives 3.
  int n = 0;
  while (n < line.size() && (line.at(n) == QLatin1Char(' ') || line.at(n) == QLatin1Char('\t'))) ++n;
  return n;
}

// Handles F6 and the keys of an open completion popup first, then the editor's own keys, then the
// base class. Branches that return early skip completeAfterEdit, so they offer no completion.
void Editor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F6) {
    on_defineFrequency();
    return;
  }
  const int key = event->key();
  const bool popupKey = key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                        key == Qt::Key_Return || key == Qt::Key_Enter;
  if (completer != nullptr && completer->popup()->isVisible() && popupKey) {
    // The popup takes these keys itself.
    event->ignore();
    completeAfterEdit(event, false);
    return;
  }
  // Ctrl+Space inserts nothing when there is a completer; it passes the base class by and goes
  // straight to completeAfterEdit.
  const bool ctrlSpace = event->modifiers() == Qt::ControlModifier && key == Qt::Key_Space;
  bool armed = false;
  if (completer == nullptr || !ctrlSpace) {
    if (key == Qt::Key_Tab && event->modifiers() == Qt::NoModifier && indentWithSpaces) {
      insertPlainText(indentUnit);
      return;
    }
    if (key == Qt::Key_T && event->modifiers() == Qt::ControlModifier) {
      on_toggleComment();
      return;
    }
    // The word list is chosen before the base class inserts the character, and `armed` carries the
    // result to completeAfterEdit. A period arms it only if prepareMemberCompletion did; a comma
    // does so in any case.
    if (key == Qt::Key_Period) {
      prepareMemberCompletion();
      armed = memberCompletionArmed;
    } else if (key == Qt::Key_Comma) {
      useEntityCompletion();
      armed = true;
    }
    if (key == Qt::Key_Backtab && indentWithSpaces) {
      QTextCursor cursor = textCursor();
      // Takes away one indent unit at most and never touches text: with a unit of four characters,
      // a line with two leading blanks loses two and an unindented line loses none.
      const int remove = qMin(int(indentUnit.size()), leadingWhitespaceLength(cursor.block().text()));
      cursor.movePosition(QTextCursor::StartOfBlock);
      cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, remove);
      cursor.removeSelectedText();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }
  completeAfterEdit(event, armed);
}

bool Editor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == this && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // The completer is made the model's parent because QCompleter deletes a replaced model only
      // when it owns it; without the parent each Enter would leave a list behind.
      completer->setModel(new QStringListModel(defaultWords, completer));
      setCompleter(completer);
      // When this returns false the key goes on to keyPressEvent, whose base class inserts the
      // line break.
      return insertNewlineWithIndent();
    }
    // Indents each selected line by a tab: "a", newline, "b" becomes tab "a", newline, tab "b".
    // The loop stops before the last character, so a newline that ends the selection gets no tab
    // after it. The ++i steps onto the inserted tab, so the scan goes on behind it.
    if (key->key() == Qt::Key_Tab && textCursor().hasSelection()) {
      QString text = textCursor().selection().toPlainText();
      text.insert(0, QLatin1Char('\t'));
      for (int i = 1; i < text.size() - 1; ++i)
        if (text.at(i) == QLatin1Char('\n')) text.insert(++i, QLatin1Char('\t'));
      insertPlainText(text);
      return true;
    }
  }
  return QPlainTextEdit::eventFilter(watched, event);
}

// Breaks the line and repeats the leading tabs of the line it came from; leading blanks are not
// counted. With the cursor behind a tab and "ab", the walk ends at the line's start, one tab is
// counted, and a newline and one tab are inserted. At the very start of the text it returns false
// and leaves the key to the base class.
bool Editor::insertNewlineWithIndent() {
  const int p = textCursor().position() - 1;
  const int length = document()->characterCount() - 1;
  if (document()->isEmpty() || p < 0 || p >= length) return false;
  const QTextCursor remembered = textCursor();
  QTextCursor walker = textCursor();
  // Walks back to the first column; from the first column that is the line above's first column.
  do {
    walker.movePosition(QTextCursor::Left);
    // Setting the cursor on the editor itself emits cursorPositionChanged, which updates
    // counters.column for the loop's test; moving only the walker would leave that value
    // unchanged.
    setTextCursor(walker);
  } while (counters.column != 1);
  const int q = walker.position();
  const QString text = toPlainText();
  int n = 0;
  for (int i = q < text.size() ? q : q - 1; i < text.size() && text.at(i) == QLatin1Char('\t'); ++i) ++n;
  // Restored before the insertion, so the break goes where the user's cursor was and replaces the
  // selection, if any.
  setTextCursor(remembered);
  insertPlainText(QStringLiteral("\n"));
  if (autoIndent && n > 0) insertPlainText(QString(n, QLatin1Char('\t')));
  return true;
}

void Editor::focusInEvent(QFocusEvent* event) {
  if (completer != nullptr) completer->setWidget(this);
  QPlainTextEdit::focusInEvent(event);
}

void Editor::dragEnterEvent(QDragEnterEvent* event) {
  // Drags without text are not accepted.
  if (event->mimeData()->hasText()) event->acceptProposedAction();
}

void Editor::dropEvent(QDropEvent* event) { QPlainTextEdit::dropEvent(event); }

void Editor::setUndoAvailable(bool available) { undoAvailable = available; }

void Editor::setRedoAvailable(bool available) { redoAvailable = available; }

// --- counters ---------------------------------------------------------------------------------

void Editor::on_cursorPositionChanged() {
  counters.followCursor(textCursor());
  emit lineCountChanged(counters.line, counters.lines);
  emit columnCountChanged(counters.column);
}

void Editor::on_textChanged() {
  // Matches go stale with the text; the error mark stays on its line until the next compile.
  if (!searchMarks.isEmpty()) {
    searchMarks.clear();
    showMarks();
  }
  searchCycles.clear();
  counters.followText(toPlainText());
  emit charCountChanged(counters.chars);
  emit wordCountChanged(counters.words);
  emit fileContentsChanged();
}

// --- gutter -----------------------------------------------------------------------------------

int Editor::gutterWidth() const {
  // With the gutter off a margin of 5 pixels remains.
  if (!settings->getSetting(QStringLiteral("gutter"), false).toBool()) return 5;
  int digits = 1;
  for (int count = qMax(1, blockCount()); count >= 10; count /= 10) ++digits;
  return digits * fontMetrics().horizontalAdvance(QLatin1Char('9')) + gutterPadding;
}

void Editor::updateLineNumberAreaWidth() { setViewportMargins(gutterWidth(), 0, 0, 0); }

// Keeps the gutter level with the text: a vertical scroll moves its pixels by the same dy, and any
// other update repaints only the rows concerned.
void Editor::redrawLineNumberArea(QRect rect, int dy) {
  if (dy != 0)
    lineNumberArea->scroll(0, dy);
  else
    lineNumberArea->update(0, rect.y(), lineNumberArea->width(), rect.height());
  // A repaint of the whole viewport may follow a change of font, so the margin is measured again.
  if (rect.contains(viewport()->rect())) updateLineNumberAreaWidth();
}

void Editor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect contents = contentsRect();
  // Uses the same gutterWidth() as the viewport margin, so the area fills exactly the strip that
  // the text leaves free.
  lineNumberArea->setGeometry(QRect(contents.left(), contents.top(), gutterWidth(), contents.height()));
}

void Editor::paintLineNumbers(QPaintEvent* event) {
  QPainter painter(lineNumberArea);
  const QColor background = scheme->formatFor(QStringLiteral("Text")).background().color();
  if (!settings->getSetting(QStringLiteral("gutter"), false).toBool()) {
    painter.eraseRect(lineNumberArea->rect());
    painter.fillRect(event->rect(), background);
    return;
  }
  painter.fillRect(event->rect(), background);
  QTextBlock block = firstVisibleBlock();
  // contentOffset turns document coordinates into viewport ones, which the gutter shares
  // vertically.
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  int bottom = top + qRound(blockBoundingRect(block).height());
  const QColor current = scheme->formatFor(QStringLiteral("CurrentLineNumber")).foreground().color();
  const QColor other = scheme->formatFor(QStringLiteral("LineNumber")).foreground().color();
  const bool numbers = settings->getSetting(QStringLiteral("lineNumbers"), false).toBool();
  const int caretBlock = textCursor().blockNumber();
  painter.setFont(editorFont);
  // One text row high, so a wrapped line shows its number beside its first row only.
  const int height = QFontMetrics(editorFont).height();
  // Starts at the first visible block and stops below the area to repaint, so the cost depends on
  // the visible lines and not on the length of the text.
  while (block.isValid() && top <= event->rect().bottom()) {
    if (block.isVisible() && bottom >= event->rect().top()) {
      painter.setPen(block.blockNumber() == caretBlock ? current : other);
      if (numbers)
        painter.drawText(0, top, lineNumberArea->width(), height, Qt::AlignCenter,
                         QString::number(block.blockNumber() + 1));
    }
    block = block.next();
    // Each block starts where the one before ended: with rows of 16 pixels the tops are 0, 16, 32.
    top = bottom;
    bottom = top + qRound(blockBoundingRect(block).height());
  }
}
