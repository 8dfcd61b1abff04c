#pragma once

// Text files as both programs read them: a byte-order mark names the encoding (UTF-8, UTF-16 or
// UTF-32, the mark dropped); without one UTF-8, or Windows-1252 when the bytes are no valid UTF-8
// (files written by older desktop tools), so no character turns into a replacement mark that a
// later save would make permanent.

#include <QByteArray>
#include <QString>
#include <QTextCodec>

namespace vorxtext {

inline QString decodeText(QByteArray bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    bytes.remove(0, 3);
  } else if (QTextCodec* marked = QTextCodec::codecForUtfText(bytes, nullptr)) {
    QString text = marked->toUnicode(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
  }
  QTextCodec::ConverterState state;
  const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
  if (state.invalidChars == 0 && state.remainingChars == 0) return text;
  return QTextCodec::codecForName("Windows-1252")->toUnicode(bytes);
}

}  // namespace vorxtext
