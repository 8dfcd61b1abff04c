#include "data_files.h"

#include <stdexcept>

namespace censusgen {
namespace {

// RFC 4180: quoted only when the field holds the separator, a quote or a line break.
void appendQuoted(std::string& out, const std::string& value, char separator) {
  bool plain = true;
  for (const char c : value) plain = plain && c != separator && c != '"' && c != '\n' && c != '\r';
  if (plain) {
    out += value;
    return;
  }
  out += '"';
  for (const char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string lookupLine(const std::string& code, const std::string& name) {
  std::string line = code + ";";
  appendQuoted(line, name, ';');
  return line + "\n";
}

}  // namespace

int utf16Length(const std::string& text) {
  int units = 0;
  for (const unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++units;  // a lead byte starts a character
    if (c >= 0xF0) ++units;           // outside the BMP: a surrogate pair
  }
  return units;
}

std::string csvHeader(const Layout& layout) {
  std::string line;
  for (const auto& item : layout.ids) line += item.name + ",";
  for (const auto& item : layout.household.items) line += item.name + ",";
  for (const auto& item : layout.member.items) line += item.name + ",";
  line.back() = '\n';
  return line;
}

DataFiles::DataFiles(const std::filesystem::path& folder, const Layout& layout)
    : layout_(layout),
      dat_(folder / "census.dat"),
      csv_(folder / (layout.memberStem() + ".csv")),
      provinces_(folder / "provinces.txt"),
      municipalities_(folder / "municipalities.txt") {
  csv_.write(csvHeader(layout));
}

void DataFiles::province(const std::string& code, const std::string& name) { provinces_.write(lookupLine(code, name)); }

void DataFiles::municipality(const std::string& code, const std::string& name) {
  municipalities_.write(lookupLine(code, name));
}

void DataFiles::fixedItem(const Item& item, const std::string& value) {
  // Only free text goes beyond ASCII.
  const int units = item.kind == ItemKind::Text ? utf16Length(value) : static_cast<int>(value.size());
  if (units > item.length) throw std::logic_error("value [" + value + "] does not fit item " + item.name);
  const auto pad = static_cast<std::size_t>(item.length - units);
  const bool leftAligned = item.kind == ItemKind::Code || item.kind == ItemKind::Text;
  if (!leftAligned) line_.append(pad, ' ');
  line_ += value;
  if (leftAligned) line_.append(pad, ' ');
}

// Trailing blanks are left out, as fixed-width writers commonly do: the engine's source reads a
// short line's last item as the part that is there (the name without padding) and an item past
// the end as blank.
void DataFiles::endDataLine() {
  line_.erase(line_.find_last_not_of(' ') + 1);
  line_ += '\n';
}

void DataFiles::household(const std::vector<std::string>& ids, const std::vector<std::string>& values) {
  line_ = layout_.household.typeValue;
  for (std::size_t i = 0; i < ids.size(); ++i) fixedItem(layout_.ids[i], ids[i]);
  for (std::size_t i = 0; i < values.size(); ++i) fixedItem(layout_.household.items[i], values[i]);
  endDataLine();
  dat_.write(line_);
}

void DataFiles::member(const std::vector<std::string>& ids, const std::vector<std::string>& household,
                       const std::vector<std::string>& values) {
  line_ = layout_.member.typeValue;
  for (std::size_t i = 0; i < ids.size(); ++i) fixedItem(layout_.ids[i], ids[i]);
  for (std::size_t i = 0; i < values.size(); ++i) fixedItem(layout_.member.items[i], values[i]);
  endDataLine();
  dat_.write(line_);

  line_.clear();
  csvFields(layout_.ids, ids);
  csvFields(layout_.household.items, household);
  csvFields(layout_.member.items, values);
  line_.back() = '\n';
  csv_.write(line_);
}

void DataFiles::csvFields(const std::vector<Item>& items, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Codes and numbers never need quotes.
    if (items[i].kind == ItemKind::Text) {
      appendQuoted(line_, values[i], ',');
    } else {
      line_ += values[i];
    }
    line_ += ',';
  }
}

void DataFiles::close() {
  dat_.close();
  csv_.close();
  provinces_.close();
  municipalities_.close();
}

}  // namespace censusgen
