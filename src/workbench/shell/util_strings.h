#pragma once

// Stateless text helpers of the workbench: path shortening, reserved words, stored escapes, word
// capitals, the kind of a data value and columns of texts as numbers.

#include <QList>
#include <QString>
#include <QStringList>

#include <string>

class UtilStrings {
 public:
  // Value kinds of `valueType`.
  enum ValueKind { Integer = 1, Real = 2, Text = 3, Boolean = 4 };

  // `path` shortened with "..." to fit `width` pixels at `fontSize` points.
  static QString getBetterPathString(const QString& path, int width, int fontSize);
  // The command language's reserved words, upper-cased, in the engine's order.
  static QStringList reservedWords();
  // "#\#n" as a line break, "#\#t" as a tab.
  // Line breaks and tabs as stored: "#\#n" and "#\#t" ("\r\n" counts as one break).
  static QString escapeNewlinesAndTabs(const QString& text);
  static QString unescapeNewlinesAndTabs(const QString& text);
  // The first letter of every blank-separated word upper-cased; blanks kept as they are.
  static QString capitalizeWords(const QString& text);
  static int valueType(const std::string& value);
  // -1 where the flag is false or the text does not read; 0 for an empty text.
  static QList<double> toDoubleList(const QStringList& values, const QList<bool>& flags);
  static QList<int> toIntList(const QStringList& values, const QList<bool>& flags);
};
