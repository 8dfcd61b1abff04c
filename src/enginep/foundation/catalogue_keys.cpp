/*
 * Groups the error-table and message-table texts by key, in order of first appearance; the map
 * holds each key's index in the vector, and texts without English are skipped.
 */
#include <map>

#include "foundation/messages.h"

namespace vor {

std::vector<CatalogueKey> catalogueKeys() {
  std::vector<CatalogueKey> keys;
  std::map<std::string, std::size_t> at;
  auto add = [&](const KeyedText& text) {
    if (text.english.empty()) return;
    auto [it, fresh] = at.try_emplace(text.key, keys.size());
    if (fresh) keys.push_back({text.key, {}});
    keys[it->second].uses.push_back(text);
  };
  for (const auto& text : errorTableTexts()) add(text);
  for (const auto& text : messageTableTexts()) add(text);
  return keys;
}

}  // namespace vor
