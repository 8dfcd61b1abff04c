#pragma once

// What a result writer reports: whether the whole file was written, and if not, why.

#include <QString>

struct ExportOutcome {
  bool success = true;
  QString error;

  static ExportOutcome failure(const QString& text) { return {false, text}; }
};
