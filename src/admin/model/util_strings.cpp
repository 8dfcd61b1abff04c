/*
 * Cuts a line into words, one per call, with the caller's position as the only state between
 * calls, and shortens paths to a pixel width.
 */
#include "model/util_strings.h"

#include <QDir>
#include <QFontMetrics>

#include "text/gui_fonts.h"
#include "text/path_string.h"

QString UtilStrings::GetWordSeparator(QString line, int& position, QString separator, QString quote) {
  const int n = line.size();
  int end = n + 1;
  for (int i = position; i <= n; ++i) {
    if (line.mid(i, 1) == separator) {
      end = i;
      break;
    }
  }
  QString word = line.mid(position, end - position);
  // For "a," the first call leaves position at 2, the line's end, so a second call still gives the
  // empty last word before -1.
  position = end < n ? end + 1 : -1;
  if (!quote.isEmpty() && word.left(1) == quote) return word.mid(1, word.size() - 2);
  return word;
}

QString UtilStrings::getBetterPathString(QString path, int width, int pointSize) {
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QFontMetrics metrics(GuiFonts::font(QStringLiteral("Arial"), pointSize));
  return QDir::toNativeSeparators(vorxtext::shortenPath(path, width, metrics));
}
