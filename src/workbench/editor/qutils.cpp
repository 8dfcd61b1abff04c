/*
 * Converts the engine's reserved words from UTF-8 standard strings to Qt strings.
 */
#include "qutils.h"

#include "vorengine/reserved_words.h"

QStringList QUtils::reservedWordList() {
  QStringList words;
  for (const std::string& word : vor::reservedWords()) words << QString::fromStdString(word);
  return words;
}
