#pragma once

#include <QWidget>

class Editor;

// The program editor's gutter; the editor sizes and paints it.
class LineNumberArea : public QWidget {
  Q_OBJECT

 public:
  explicit LineNumberArea(Editor* editor);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Editor* editor;
};
