/*
 * Turns a raw request body into an execute request: line ends inside strings are escaped first,
 * then the JSON is parsed and its fields are read. Decoding a Base64 program is a separate step
 * for the caller, which recognises the prefix.
 */
#include "execute_request.h"

#include <nlohmann/json.hpp>

#include "vorengine/base64.h"
#include "vorengine/exception.h"

std::string escapeRawLineEnds(const std::string& body) {
  std::string out;
  out.reserve(body.size());
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (!inString) {
      if (c == '"') inString = true;
      out += c;
      continue;
    }
    // The character after a backslash is copied unseen, so an escaped quote does not end the
    // string.
    if (escaped) {
      escaped = false;
      out += c;
    } else if (c == '\\') {
      escaped = true;
      out += c;
    } else if (c == '"') {
      inString = false;
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') {
      // CR LF collapses into one escape; two would shift every later line number of the program.
      out += "\\n";
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

TRestExecuteRequest parseExecuteRequest(const std::string& body) {
  const auto json = nlohmann::json::parse(escapeRawLineEnds(body), nullptr, true, false);
  TRestExecuteRequest request;
  // A missing alias or spc raises, while the other fields fall back to defaults.
  request.alias = json.at("alias").get<std::string>();
  request.spc = json.at("spc").get<std::string>();
  request.display = json.value("display", false);
  request.folder = json.value("folder", std::string());
  request.cache = json.value("cache", true);
  return request;
}

std::string decodeBase64Program(const std::string& text) {
  const std::size_t data = text.find_last_not_of('=') == std::string::npos ? 0 : text.find_last_not_of('=') + 1;
  const std::size_t padding = text.size() - data;
  // Padding may be left out, but if present it must complete a group of four: "QQ" and "QQ=="
  // pass, "QQ=" does not.
  bool valid = padding <= 2 && data % 4 != 1 && (padding == 0 || text.size() % 4 == 0);
  for (std::size_t i = 0; valid && i < data; ++i) {
    const char c = text[i];
    valid = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
  }
  if (!valid) throw vor::exception("the program after BASE64_ is not valid Base64");
  return vor::base64Decode(text);
}
