#pragma once

#include <QWidget>

class QCodeEditor;
class QSyntaxStyle;

// The code editor's gutter: the line numbers, the cursor's line set apart.
class QLineNumberArea : public QWidget {
  Q_OBJECT

 public:
  explicit QLineNumberArea(QCodeEditor* editor);

  // Width 13 + (digits of the block count) × (advance of "9" in the editor's font).
  QSize sizeHint() const override;

  void setSyntaxStyle(QSyntaxStyle* style);
  QSyntaxStyle* syntaxStyle() const;
  void setNumbersHidden(bool hidden);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSyntaxStyle* style = nullptr;
  QCodeEditor* codeEditor;
  bool numbersHidden = false;
};
