#pragma once

// What a PDF says, read through poppler's pdftotext, in forms that do not depend on how a font
// breaks text into glyphs: the text with ligatures folded (Unicode NFKC) and runs of blanks
// collapsed, and the words with their boxes, for checks of columns and pages by position.

#include <QString>
#include <QVector>

namespace vortest::gui {

// `pdftotext -layout` of the file, folded and collapsed: "ﬁ" reads "fi", every run of spaces and
// tabs is one space, lines lose their leading and trailing blanks. A failure of pdftotext answers
// "pdftotext failed: " and what it said, which no golden holds.
QString pdfText(const QString& path);

// The same folding of any text, for goldens written before it.
QString foldedText(const QString& text);

struct PdfWord {
  int page = 0;  // from 0
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
  QString text;  // folded as pdfText does
};

struct PdfWords {
  QString error;  // empty when pdftotext read the file
  int pages = 0;
  QVector<PdfWord> words;

  // The first word that equals `text`, at or after the index `from`; -1 when there is none.
  int find(const QString& text, int from = 0) const;
  // The word at `index`, which must exist.
  const PdfWord& at(int index) const { return words.at(index); }
};

// The words of `pdftotext -bbox`, in reading order.
PdfWords pdfWords(const QString& path);

// Two boxes start one column when their left edges are within `tolerance` points.
bool sameColumn(const PdfWord& a, const PdfWord& b, double tolerance = 1.0);
// Two boxes sit on one line when their vertical centres are within half the lower one's height.
bool sameLine(const PdfWord& a, const PdfWord& b);

}  // namespace vortest::gui
