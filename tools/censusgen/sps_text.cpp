// PSPP syntax that reads the flat member CSV and saves it as an SPSS system file with variable
// and value labels and missing values. Blank numbers become the item's not-applicable code, so
// that the SPSS file carries the same values a creation reads from the other sources.
#include "descriptions.h"

#include <vector>

namespace censusgen {
namespace {

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

// Numbers as the dictionaries write them: -1, 8, 0.5.
std::string number(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string format(const Item& item) {
  switch (item.kind) {
    case ItemKind::Code: return "A" + std::to_string(item.length);
    // UTF-8 takes up to three bytes for a character of the fixed-width data.
    case ItemKind::Text: return "A" + std::to_string(item.length * 3);
    case ItemKind::Real: return "F" + std::to_string(item.length) + "." + std::to_string(item.decimals);
    default: return "F" + std::to_string(item.length) + ".0";
  }
}

std::vector<const Item*> columns(const Layout& layout) {
  std::vector<const Item*> all;
  for (const auto* items : {&layout.ids, &layout.household.items, &layout.member.items}) {
    for (const auto& item : *items) all.push_back(&item);
  }
  return all;
}

}  // namespace

std::string spsText(const Layout& layout, const std::filesystem::path& folder) {
  const std::string stem = layout.memberStem();
  const auto items = columns(layout);
  std::string out = "* The flat " + stem + " table of the synthetic census as an SPSS system file.\n"
                    "* Run with: pspp census.sps\n\n"
                    // The system file's text encoding follows PSPP's locale: under a C locale every
                    // non-ASCII letter of a name would be saved as '?'.
                    "SET LOCALE='UTF-8'.\n\n"
                    "GET DATA\n  /TYPE=TXT\n  /FILE=" + quoted((folder / (stem + ".csv")).string()) +
                    "\n  /ENCODING='UTF-8'\n  /ARRANGEMENT=DELIMITED\n  /DELCASE=LINE\n  /FIRSTCASE=2\n"
                    "  /DELIMITERS=','\n  /QUALIFIER='\"'\n  /VARIABLES=";
  for (const auto* item : items) out += "\n    " + item->name + " " + format(*item);
  out += ".\n\n";

  for (const auto* item : items) {
    if (item->notapp && item->kind != ItemKind::Code && item->kind != ItemKind::Text) {
      out += "RECODE " + item->name + " (SYSMIS=" + number(*item->notapp) + ").\n";
    }
  }

  out += "\nVARIABLE LABELS";
  for (const auto* item : items) {
    out += std::string(item == items.front() ? "\n  " : "\n  /") + item->name + " " + quoted(item->label);
  }
  out += ".\n\nVALUE LABELS";
  for (const auto* item : items) {
    if (item->valueLabels.empty()) continue;
    out += "\n  /" + item->name;
    for (const auto& [value, label] : item->valueLabels) out += " " + value + " " + quoted(label);
  }
  out += ".\n\n";

  std::string missing;
  for (const auto* item : items) {
    std::vector<std::string> codes;
    if (item->notapp) codes.push_back(number(*item->notapp));
    if (item->missing) codes.push_back(number(*item->missing));
    if (codes.empty()) continue;
    missing += (missing.empty() ? "MISSING VALUES " : "\n  /") + item->name + " (";
    for (std::size_t i = 0; i < codes.size(); ++i) missing += (i > 0 ? ", " : "") + codes[i];
    missing += ")";
  }
  if (!missing.empty()) out += missing + ".\n\n";

  out += "SAVE OUTFILE=" + quoted((folder / (stem + ".sav")).string()) + ".\n";
  return out;
}

}  // namespace censusgen
