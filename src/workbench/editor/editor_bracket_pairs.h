#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// The bracket pairs (opening, closing) the code editor closes and matches, in the order they are
// tried; the quotes are their own partners.
inline const QVector<QPair<QString, QString>>& editorBracketPairs() {
  static const QVector<QPair<QString, QString>> pairs = {
      {"(", ")"}, {"{", "}"}, {"[", "]"}, {"\"", "\""}, {"'", "'"}};
  return pairs;
}
