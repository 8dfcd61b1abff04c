#include <map>
#include <string>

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

template <std::size_t N>
void fill(std::map<int, TableEntry>& table, const TableSeed (&seeds)[N]) {
  table.clear();
  for (const auto& s : seeds) {
    std::string message = s.key ? translateKey(s.key) : std::string("{}");
    table[s.value] = TableEntry{s.code, std::move(message), s.tmpl};
  }
}

TableEntry lookup(const std::map<int, TableEntry>& table, int code) {
  auto it = table.find(code);
  return it == table.end() ? TableEntry{} : it->second;
}

std::string codeName(const std::map<int, TableEntry>& table, int code) {
  auto it = table.find(code);
  return it == table.end() ? std::to_string(code) : std::get<0>(it->second);
}

}  // namespace

void init_error_table() {
  fill(errorTable, kErrorSeeds);
  fill(warningTable, kWarningSeeds);
}

const std::string errorCodeName(eSpcErrors code) { return codeName(errorTable, code); }
const std::string warningCodeName(eSpcWarnings code) { return codeName(warningTable, code); }

TableEntry errorTableEntry(int code) { return lookup(errorTable, code); }
TableEntry warningTableEntry(int code) { return lookup(warningTable, code); }

}  // namespace vor
