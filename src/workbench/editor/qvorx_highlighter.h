#pragma once

// The command language's highlighter: reserved words, numbers, strings, line comments and block
// comments, in that order, each later rule painting over the earlier ones.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include "qstyle_syntax_highlighter.h"

class QVorxHighlighter : public QStyleSyntaxHighlighter {
  Q_OBJECT

 public:
  // On the engine's reserved words.
  explicit QVorxHighlighter(QTextDocument* document = nullptr);
  // On the given reserved words.
  QVorxHighlighter(const QStringList& reservedWords, QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  struct Rule {
    QRegularExpression pattern;
    QString formatName;
  };
  QVector<Rule> rules;
  QRegularExpression commentStart;
  QRegularExpression commentEnd;
};
