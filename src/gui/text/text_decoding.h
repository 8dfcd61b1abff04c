#pragma once

// Text files as both programs read them: UTF-8, a leading byte-order mark skipped, or
// Windows-1252 when the bytes are no valid UTF-8 (files written by older desktop tools), so no
// character turns into a replacement mark that a later save would make permanent.

#include <QByteArray>
#include <QString>
#include <QTextCodec>

namespace vorxtext {

inline QString decodeText(QByteArray bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QTextCodec::ConverterState state;
  const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
  if (state.invalidChars == 0 && state.remainingChars == 0) return text;
  return QTextCodec::codecForName("Windows-1252")->toUnicode(bytes);
}

}  // namespace vorxtext
