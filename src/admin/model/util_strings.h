#pragma once

// Text helpers of the administration tool: cutting a CSV line into fields and shortening a path
// for display.

#include <QString>

#include "model/model_export.h"

class MODEL_VORADMIN_API UtilStrings {
 public:
  UtilStrings() = delete;

  // The word of `line` from `position` up to the next `separator` (compared as a whole with one
  // character at a time, so a longer separator never matches). `position` moves past the separator,
  // or becomes -1 after the last word. A word that starts with `quote` loses its first and last
  // characters.
  static QString GetWordSeparator(QString line, int& position, QString separator, QString quote);

  // `path` with native separators, its middle folders given way to "..." until it fits `width`
  // pixels in the programs' "Arial" at `pointSize`. Splits at "/" and at "\" of paths kept from
  // Windows-made files.
  static QString getBetterPathString(QString path, int width, int pointSize);
};
