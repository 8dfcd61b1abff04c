/*
 * Colours text one block at a time. The constructor compiles one rule per reserved word plus fixed
 * rules for numbers, strings and line comments, and highlightBlock applies them in list order with
 * formats from the current scheme. Block comments come last and span blocks through the block
 * state, where 1 means that the block ends inside a comment and 0 that it does not.
 */
#include "qvorx_highlighter.h"

#include "qsyntax_style.h"
#include "qutils.h"

namespace {

// Decimal, octal, hexadecimal and binary literals with digit groups and suffixes, standing alone.
const char* const kNumberPattern =
    R"((?<=\b|\s|^)(?i)(?:(?:(?:(?:(?:\d+(?:'\d+)*)?\.(?:\d+(?:'\d+)*)(?:e[+-]?(?:\d+(?:'\d+)*))?)|)"
    R"((?:(?:\d+(?:'\d+)*)\.(?:e[+-]?(?:\d+(?:'\d+)*))?)|(?:(?:\d+(?:'\d+)*)(?:e[+-]?(?:\d+(?:'\d+)*)))|)"
    R"((?:0x(?:[0-9a-f]+(?:'[0-9a-f]+)*)?\.(?:[0-9a-f]+(?:'[0-9a-f]+)*)(?:p[+-]?(?:\d+(?:'\d+)*)))|)"
    R"((?:0x(?:[0-9a-f]+(?:'[0-9a-f]+)*)\.?(?:p[+-]?(?:\d+(?:'\d+)*))))[lf]?)|(?:(?:(?:[1-9]\d*(?:'\d+)*)|)"
    R"((?:0[0-7]*(?:'[0-7]+)*)|(?:0x[0-9a-f]+(?:'[0-9a-f]+)*)|(?:0b[01]+(?:'[01]+)*))(?:u?l{0,2}|l{0,2}u?)))(?=\b|\s|$))";

}  // namespace

QVorxHighlighter::QVorxHighlighter(QTextDocument* document)
    : QVorxHighlighter(QUtils::reservedWordList(), document) {}

QVorxHighlighter::QVorxHighlighter(const QStringList& reservedWords, QTextDocument* document)
    : QStyleSyntaxHighlighter(document),
      commentStart(QStringLiteral(R"(/\*)")),
      commentEnd(QStringLiteral(R"(\*/)")) {
  // The word boundaries keep a reserved word from matching inside a longer identifier, and
  // escaping makes the word match literally.
  for (const QString& word : reservedWords)
    rules.append({QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
                                     QRegularExpression::CaseInsensitiveOption),
                  QStringLiteral("Keyword")});
  rules.append({QRegularExpression(QString::fromLatin1(kNumberPattern)), QStringLiteral("Number")});
  rules.append({QRegularExpression(QStringLiteral(R"("[^\n"]*")")), QStringLiteral("String")});
  rules.append({QRegularExpression(QStringLiteral(R"(//[^\n]*)")), QStringLiteral("Comment")});
}

void QVorxHighlighter::highlightBlock(const QString& text) {
  const QSyntaxStyle* scheme = styleScheme();
  // Without a scheme each match gets an empty format, so the text stays plain.
  const auto formatOf = [scheme](const QString& name) {
    return scheme != nullptr ? scheme->formatFor(name) : QTextCharFormat();
  };
  for (const Rule& rule : rules) {
    auto matches = rule.pattern.globalMatch(text);
    while (matches.hasNext()) {
      const QRegularExpressionMatch match = matches.next();
      setFormat(match.capturedStart(), match.capturedLength(), formatOf(rule.formatName));
    }
  }

  // The state is set before the early return, so a block without a comment does not keep an old 1.
  setCurrentBlockState(0);
  int start = 0;
  // After a block that ended inside a comment, the search begins at column 0 without needing an
  // opening mark.
  if (previousBlockState() != 1) {
    const QRegularExpressionMatch opening = commentStart.match(text);
    if (!opening.hasMatch()) return;
    start = opening.capturedStart();
  }
  const QTextCharFormat comment = formatOf(QStringLiteral("Comment"));
  while (true) {
    // The closing mark is sought from the opening mark itself, so "/*/" opens and closes at once.
    const QRegularExpressionMatch closing = commentEnd.match(text, start);
    int length = 0;
    if (!closing.hasMatch()) {
      setCurrentBlockState(1);
      length = text.length() - start;
    } else {
      length = closing.capturedEnd() - start;
    }
    setFormat(start, length, comment);
    const QRegularExpressionMatch next = commentStart.match(text, start + length);
    if (!next.hasMatch()) return;
    start = next.capturedStart();
  }
}
