#include "execute_request.h"

#include <nlohmann/json.hpp>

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
  request.alias = json.at("alias").get<std::string>();
  request.spc = json.at("spc").get<std::string>();
  request.display = json.value("display", false);
  request.folder = json.value("folder", std::string());
  request.cache = json.value("cache", true);
  return request;
}
