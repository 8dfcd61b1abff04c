/*
 * Keeps the scheme pointer for highlighters built on it; setting it starts no rehighlighting.
 */
#include "qstyle_syntax_highlighter.h"

QStyleSyntaxHighlighter::QStyleSyntaxHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void QStyleSyntaxHighlighter::setStyleScheme(QSyntaxStyle* style) { scheme = style; }

QSyntaxStyle* QStyleSyntaxHighlighter::styleScheme() const { return scheme; }
