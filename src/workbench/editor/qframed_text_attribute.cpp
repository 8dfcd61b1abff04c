/*
 * Draws frames around words by means of marker characters in the document. frameSelection inserts
 * a marker that carries the framed text, the layout then calls intrinsicSize and drawObject for
 * it, and removeFrames deletes the markers again. The layout finds this object only if it is
 * registered for objectTypeId.
 */
#include "qframed_text_attribute.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "qsyntax_style.h"

QFramedTextAttribute::QFramedTextAttribute(QObject* parent) : QObject(parent) {}

// A marker takes no room, so framing a word doesn't shift the text.
QSizeF QFramedTextAttribute::intrinsicSize(QTextDocument*, int, const QTextFormat&) { return {0, 0}; }

void QFramedTextAttribute::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                                      const QTextFormat& format) {
  const QTextCharFormat charFormat = format.toCharFormat();
  const QFont font = charFormat.font().resolve(document->defaultFont());
  const QSizeF size = QFontMetricsF(font).boundingRect(format.property(framedStringProperty).toString()).size();
  QRectF frame(rect.topLeft(), size);
  // The marker has no height, so the frame is raised by the text's height and lowered by 4: a
  // marker at 100 with text 12 high gives 92 to 104.
  frame.moveTop(rect.top() - size.height());
  frame.translate(0, 4);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  if (style != nullptr) painter->setPen(style->formatFor("Occurrences").background().color());
  painter->drawRoundedRect(frame, 4, 4);
  painter->restore();
}

void QFramedTextAttribute::frameSelection(const QTextCursor& selection) {
  QTextCharFormat marker;
  marker.setObjectType(objectTypeId);
  // Stored so that drawObject can measure the word without searching the document.
  marker.setProperty(framedStringProperty, selection.selectedText());
  QTextCursor cursor(selection.document());
  cursor.setPosition(selection.selectionStart());
  cursor.insertText(QString(QChar::ObjectReplacementCharacter), marker);
}

int QFramedTextAttribute::removeFrames(QTextDocument* document) {
  int removed = 0;
  QTextCursor cursor(document);
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    int removedInBlock = 0;
    const int blockStart = block.position();
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
      if (range.format.objectType() != objectTypeId) continue;
      // Text typed next to a marker may carry its format: only the markers themselves go.
      for (int i = 0; i < range.length; ++i) {
        // The ranges were read before any deletion in this block, so their offsets are corrected.
        // With the block at 10 and markers at offsets 0 and 5, the first goes at 10 and the second
        // at 14.
        const int position = blockStart + range.start + i - removedInBlock;
        if (document->characterAt(position) != QChar::ObjectReplacementCharacter) continue;
        cursor.setPosition(position);
        cursor.deleteChar();
        ++removedInBlock;
      }
    }
    removed += removedInBlock;
  }
  return removed;
}

void QFramedTextAttribute::setSyntaxStyle(QSyntaxStyle* syntaxStyle) { style = syntaxStyle; }

QSyntaxStyle* QFramedTextAttribute::syntaxStyle() const { return style; }
