#pragma once

// The rich text of a report label cell: a wrapper markup with one "%1" where the cell's text goes,
// escaped. A search highlights the occurrences of a literal text in the shown text only, so the
// markup and the text themselves never change.

#include <QString>

struct ReportLabelMarkup {
  QString wrapper;
  QString text;

  // The title wrapper: 16 px for a 12-point font, else the point size plus 2.
  static QString titleWrapper(int pointSize);
  static QString paragraphWrapper(bool bold);

  // The wrapper around the escaped text.
  QString html() const;
  // The html with every occurrence of `search` wrapped in a blue span; `count` gets the number of
  // occurrences highlighted (they do not overlap). An empty search highlights nothing.
  QString highlighted(const QString& search, Qt::CaseSensitivity sensitivity, int* count) const;
};
