#pragma once

// A highlighter that takes its formats from a colour scheme, which must be set before the first
// block is highlighted.

#include <QSyntaxHighlighter>

class QSyntaxStyle;

class QStyleSyntaxHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  explicit QStyleSyntaxHighlighter(QTextDocument* document = nullptr);

  void setStyleScheme(QSyntaxStyle* scheme);
  QSyntaxStyle* styleScheme() const;

 private:
  QSyntaxStyle* scheme = nullptr;
};
