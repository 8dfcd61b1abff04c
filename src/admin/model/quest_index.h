#pragma once

// The lines of one questionnaire and where the key sits in each of them (position from 0).

#include <QString>
#include <QStringList>

#include "model/model_export.h"

class MODEL_VORADMIN_API TQuestIndex {
 public:
  // The lines whose key equals `key` (letter case included).
  int countKey(const QString& key) const;
  // The `n`-th (from 0) line of that key, or an empty text.
  QString findKey(const QString& key, int n) const;

  QStringList* lines = nullptr;
  int keyPosition = 0;
  int keyLength = 0;
  int status = 0;
  QString text;
};
