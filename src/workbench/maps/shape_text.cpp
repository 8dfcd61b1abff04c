/*
 * Tries UTF-8 first and falls back to Latin-1, which has a character for each byte, so decoding
 * does not fail.
 */
#include "shape_text.h"

#include <QTextCodec>

QString decodeShapeText(const std::string& bytes) {
  QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
  const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.data(), static_cast<int>(bytes.size()), &state);
  // A sequence cut off at the end shows up in remainingChars rather than as an invalid character.
  if (state.invalidChars == 0 && state.remainingChars == 0) return text;
  return QString::fromLatin1(bytes.data(), static_cast<int>(bytes.size()));
}
