/*
 * Writes a text file through a binary stream, so the CR LF that line() adds reaches the disk
 * unchanged on every platform. A failed write is not reported at once: it stays in the stream's
 * state until finish() closes the file and checks it.
 */
#include "text_export.h"

#include <cerrno>
#include <cstring>
#include <locale>

TextExport::TextExport(const QString& path) : path(path) {
  stream.open(path.toStdString(), std::ios::out | std::ios::binary | std::ios::trunc);
  if (!stream.is_open()) return;
  stream.imbue(std::locale::classic());
}

void TextExport::line(const std::string& text) { stream << text << "\r\n"; }

ExportOutcome TextExport::finish() {
  if (!stream.is_open()) return ExportOutcome::failure(QString("Cannot open %1: %2").arg(path, std::strerror(errno)));
  stream.close();
  if (stream.fail()) return ExportOutcome::failure(QString("Cannot write %1").arg(path));
  return {};
}

// Works in one pass, so the "&" of an inserted entity is not escaped again: "a<b" becomes
// "a&lt;b".
std::string escapeMarkup(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}
