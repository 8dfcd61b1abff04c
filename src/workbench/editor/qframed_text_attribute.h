#pragma once

// Rounded frames around the occurrences of a word: each frame is an object-replacement character
// placed before the occurrence, drawn as a rounded rectangle around the text that follows it.

#include <QObject>
#include <QTextObjectInterface>

class QSyntaxStyle;
class QTextCursor;
class QTextDocument;

class QFramedTextAttribute : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  static constexpr int objectTypeId = 101;
  static constexpr int framedStringProperty = QTextFormat::UserProperty + 1;

  explicit QFramedTextAttribute(QObject* parent = nullptr);

  QSizeF intrinsicSize(QTextDocument* document, int positionInDocument, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int positionInDocument,
                  const QTextFormat& format) override;

  // Puts a frame marker at the start of the cursor's selection.
  void frameSelection(const QTextCursor& selection);
  // Deletes every frame marker of the document and answers how many there were.
  int removeFrames(QTextDocument* document);

  void setSyntaxStyle(QSyntaxStyle* style);
  QSyntaxStyle* syntaxStyle() const;

 private:
  QSyntaxStyle* style = nullptr;
};
