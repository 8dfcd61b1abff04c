#pragma once

// Reads a gettext catalogue (.po) into its entries, for the checks of the engine's catalogues.

#include <istream>
#include <string>
#include <vector>

namespace vortest {

struct PoEntry {
  std::string id;
  std::string text;  // msgstr, or msgstr[0] of a plural entry
  bool fuzzy = false;
  bool obsolete = false;
  int line = 0;  // where its msgid stands
};

// Every entry in file order, the header (empty msgid) included. Throws std::runtime_error naming
// the line of a line that is not PO syntax.
std::vector<PoEntry> readPo(std::istream& in);

}  // namespace vortest
