#pragma once

// Display shortening of long paths: folders between the start and the file name give way to
// "..." until the text fits. Splits at "/" and "\"; each separator stays as it was written.

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include "text/gui_fonts.h"

namespace vorxtext {

// `path` shortened so that its width in `metrics`, with a 10 per cent margin, is below `width`
// pixels: the first candidate that fits of "a/b/c/file", "a/b/.../file", "a/.../file",
// ".../file"; the last of them when none fits. A path without separator is returned whole.
inline QString shortenPath(const QString& path, int width, const QFontMetrics& metrics) {
  QStringList parts;
  QList<QChar> separators;  // separators[i] follows parts[i]
  QString part;
  for (const QChar c : path) {
    if (c == '/' || c == '\\') {
      parts << part;
      separators << c;
      part.clear();
    } else {
      part += c;
    }
  }
  parts << part;
  const int last = parts.size() - 1;
  if (last == 0) return path;
  QString candidate;
  for (int k = last; k >= 0; --k) {
    candidate.clear();
    for (int i = 0; i < k; ++i) candidate += parts[i] + separators[i];
    if (k == last)
      candidate += parts[last];
    else
      candidate += QStringLiteral("...") + separators[last - 1] + parts[last];
    const int advance = metrics.horizontalAdvance(candidate);
    if (advance * 11 / 10 < width) return candidate;
  }
  return candidate;
}

// `path` shortened to `width` pixels in the programs' sans font at `pointSize`.
inline QString getBetterPathString(const QString& path, int width, int pointSize) {
  return shortenPath(path, width, QFontMetrics(GuiFonts::sans(pointSize)));
}

}  // namespace vorxtext
