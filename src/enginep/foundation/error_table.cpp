/*
 * Holds the error and warning messages by number, in one map each. init_error_table() fills both
 * from the seed arrays, translating on the way; the lookups read what the last fill left and find
 * nothing before the first. The maps have no lock, so a fill must not overlap with lookups.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/messages.h"

namespace vor {
namespace {

struct TableSeed {
  int value;
  const char* code;
  const char* key;  // null: the message is "{}", untranslated
  const char* tmpl;
};

#include "foundation/error_table_data.inc"

std::map<int, TableEntry> errorTable;
std::map<int, TableEntry> warningTable;
// Values whose message is still their key: the catalogue has no translation for them.
std::set<int> untranslatedErrors;
std::set<int> untranslatedWarnings;

// Clears first, so that a repeated fill replaces the messages and the untranslated marks together.
// If two seeds share a number, the later one wins.
template <std::size_t N>
void fill(std::map<int, TableEntry>& table, std::set<int>& untranslated, const TableSeed (&seeds)[N]) {
  table.clear();
  untranslated.clear();
  for (const auto& s : seeds) {
    std::string message = s.key ? translateKey(s.key) : std::string("{}");
    if (s.key && message == s.key) untranslated.insert(s.value);
    table[s.value] = TableEntry{s.code, std::move(message), s.tmpl};
  }
}

// Returns a copy, which stays valid after a refill; an unknown number gives an empty entry.
TableEntry lookup(const std::map<int, TableEntry>& table, int code) {
  auto it = table.find(code);
  return it == table.end() ? TableEntry{} : it->second;
}

std::string codeName(const std::map<int, TableEntry>& table, int code) {
  auto it = table.find(code);
  // An unknown number stands in for its own name: 9999 gives "9999".
  return it == table.end() ? std::to_string(code) : std::get<0>(it->second);
}

}  // namespace

void init_error_table() {
  fill(errorTable, untranslatedErrors, kErrorSeeds);
  fill(warningTable, untranslatedWarnings, kWarningSeeds);
}

const std::string errorCodeName(eSpcErrors code) { return codeName(errorTable, code); }
const std::string warningCodeName(eSpcWarnings code) { return codeName(warningTable, code); }

TableEntry errorTableEntry(int code) { return lookup(errorTable, code); }
TableEntry warningTableEntry(int code) { return lookup(warningTable, code); }

bool errorTableUntranslated(int code) { return untranslatedErrors.count(code) != 0; }
bool warningTableUntranslated(int code) { return untranslatedWarnings.count(code) != 0; }

// Reads the seeds, not the filled maps, so the result depends neither on init_error_table() nor on
// the language.
std::vector<KeyedText> errorTableTexts() {
  std::vector<KeyedText> texts;
  for (const auto& s : kErrorSeeds) texts.push_back({s.code, s.key, s.tmpl});
  for (const auto& s : kWarningSeeds) {
    if (s.key) texts.push_back({s.code, s.key, s.tmpl});
  }
  return texts;
}

}  // namespace vor
