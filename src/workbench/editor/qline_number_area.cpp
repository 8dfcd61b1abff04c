/*
 * Paints line numbers beside the editor's text, reading the document, scroll position, cursor and
 * font from the editor at each paint. The editor places this widget and takes both its width and
 * the text margin from sizeHint, so the two agree.
 */
#include "qline_number_area.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include "qcode_editor.h"
#include "qsyntax_style.h"

QLineNumberArea::QLineNumberArea(QCodeEditor* editor) : QWidget(editor), codeEditor(editor) {}

// For 120 blocks the loop runs at 120 and 12, giving 3 digits; with a digit 8 wide the width is
// 37. The height is 0 because the editor sets it from its own contents.
QSize QLineNumberArea::sizeHint() const {
  int digits = 1;
  for (int count = qMax(1, codeEditor->document()->blockCount()); count >= 10; count /= 10) ++digits;
  return {13 + digits * codeEditor->fontMetrics().horizontalAdvance(QLatin1Char('9')), 0};
}

void QLineNumberArea::setSyntaxStyle(QSyntaxStyle* syntaxStyle) { style = syntaxStyle; }

QSyntaxStyle* QLineNumberArea::syntaxStyle() const { return style; }

void QLineNumberArea::setNumbersHidden(bool hidden) {
  numbersHidden = hidden;
  repaint();
}

void QLineNumberArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (style != nullptr) painter.fillRect(event->rect(), style->formatFor("Text").background().color());
  // Hidden numbers still leave the background painted and the width unchanged.
  if (numbersHidden) return;

  QTextDocument* document = codeEditor->document();
  QAbstractTextDocumentLayout* layout = document->documentLayout();
  const int scroll = codeEditor->verticalScrollBar()->value();
  const QRect viewport = codeEditor->viewport()->geometry();

  QTextBlock block = document->firstBlock();
  for (QTextBlock candidate = block; candidate.isValid(); candidate = candidate.next()) {
    // Moved by the viewport's place in the editor and the scroll value, so that it can be compared
    // with the viewport's geometry.
    const QRectF box = layout->blockBoundingRect(candidate).translated(viewport.topLeft()).translated(0, -scroll);
    if (viewport.intersects(box.toRect())) {
      block = candidate;
      break;
    }
  }

  const int cursorBlock = codeEditor->textCursor().blockNumber();
  const int lineHeight = codeEditor->fontMetrics().height();
  const QColor numberColor = style != nullptr ? style->formatFor("LineNumber").foreground().color() : QColor();
  const QColor currentColor =
      style != nullptr ? style->formatFor("CurrentLineNumber").foreground().color() : QColor();
  painter.setFont(codeEditor->font());
  for (; block.isValid(); block = block.next()) {
    const QRectF box = layout->blockBoundingRect(block).translated(0, -scroll);
    const int top = int(box.top());
    // Blocks run downwards, so none after this one can reach the painted area.
    if (top > event->rect().bottom()) break;
    if (block.isVisible() && int(box.bottom()) >= event->rect().top()) {
      painter.setPen(block.blockNumber() == cursorBlock ? currentColor : numberColor);
      // Starting at -5 with the full width leaves a gap of 5 between the right-aligned numbers and
      // the gutter's edge.
      painter.drawText(-5, top, sizeHint().width(), lineHeight, Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
    }
  }
}
