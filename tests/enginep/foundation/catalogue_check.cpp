/*
 * Compares the entries of a message catalogue with the engine's keys and describes each mismatch
 * as a line of text. Entries are first indexed by id, then each key is looked up and its
 * translation checked, and at last the entries that no key claimed are listed in id order.
 */
#include "catalogue_check.h"

#include <map>
#include <set>

namespace vortest {

// Doubled braces are literal text and are skipped as a pair: "{{}} {}" gives 1, while "{0}" and
// "{}}" give -1.
int placeholderCount(const std::string& text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      if (i + 1 < text.size() && text[i + 1] == '{') {
        ++i;
      } else if (i + 1 < text.size() && text[i + 1] == '}') {
        ++count;
        ++i;
      } else {
        return -1;
      }
    } else if (text[i] == '}') {
      if (i + 1 < text.size() && text[i + 1] == '}') {
        ++i;
      } else {
        return -1;
      }
    }
  }
  return count;
}

std::vector<std::string> catalogueProblems(const std::vector<PoEntry>& entries,
                                           const std::vector<vor::CatalogueKey>& keys) {
  std::vector<std::string> problems;
  // The map points into entries, which must stay unchanged meanwhile. A repeated id keeps its last
  // entry.
  std::map<std::string, const PoEntry*> byId;
  for (const PoEntry& entry : entries) {
    if (entry.obsolete) {
      problems.push_back("line " + std::to_string(entry.line) + ": obsolete entry \"" + entry.id + "\"");
    } else if (!entry.id.empty()) {
      byId[entry.id] = &entry;
    }
  }
  std::set<std::string> known;
  for (const vor::CatalogueKey& key : keys) {
    known.insert(key.key);
    const auto it = byId.find(key.key);
    if (it == byId.end()) {
      problems.push_back("\"" + key.key + "\": missing");
      continue;
    }
    const PoEntry& entry = *it->second;
    const std::string where = "line " + std::to_string(entry.line) + ": \"" + key.key + "\": ";
    // An empty text is tested before the fuzzy mark, so an entry with both is reported once, as
    // not translated.
    if (entry.text.empty()) {
      problems.push_back(where + "not translated");
    } else if (entry.fuzzy) {
      problems.push_back(where + "fuzzy");
    } else {
      const int count = placeholderCount(entry.text);
      for (const vor::KeyedText& use : key.uses) {
        if (count != placeholderCount(use.english)) {
          problems.push_back(where + "placeholders of \"" + entry.text + "\" differ from " +
                             (use.code.empty() ? std::string() : use.code + " ") + "\"" + use.english + "\"");
        }
      }
    }
  }
  for (const auto& [id, entry] : byId) {
    if (known.count(id) == 0) {
      problems.push_back("line " + std::to_string(entry->line) + ": obsolete entry \"" + id + "\", no key of the code");
    }
  }
  return problems;
}

}  // namespace vortest
