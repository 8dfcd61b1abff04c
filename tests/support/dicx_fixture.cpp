/*
 * Builds a legacy database from a tree of plain structs. writeDicxDatabase turns the tree into the
 * XML dictionary, then walks it again and writes a pointer file for each entity that names one and
 * a column file for each variable, all in the same folder. Dictionary and bytes come from the same
 * fields, so name, layout and size agree between them. censusDicx supplies a ready tree whose
 * stored and expected values are listed side by side.
 */
#include "dicx_fixture.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vortest {
namespace {

// Shifting makes the result independent of the machine's byte order. Bytes beyond the count are
// dropped, so -1 cast to unsigned gives FF FF in 2 bytes.
std::string littleEndian(std::uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

// The input is walked once, so the ampersand of an inserted entity is not escaped again. Quotes
// may stay, as texts only go between tags.
std::string escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out.push_back(c);
  }
  return out;
}

std::string element(const std::string& name, const std::string& text) {
  return "<" + name + ">" + escape(text) + "</" + name + ">";
}

void variableXml(const DicxVariable& v, std::string& out) {
  out += "<variable>" + element("name", v.name) + element("label", v.name + " label");
  if (v.notappl) out += element("notappl", *v.notappl);
  if (v.missing) out += element("missing", *v.missing);
  if (!v.labels.empty()) {
    out += "<valueLabels>";
    for (const auto& [value, label] : v.labels) {
      out += "<valueLabelElement>" + element("value", value) + element("label", label) + "</valueLabelElement>";
    }
    out += "</valueLabels>";
  }
  out += element("filename", v.file);
  out += "<varDicChoice>" + element("datasetType", v.type) + element("datasetSize", std::to_string(v.size)) +
         "</varDicChoice></variable>\n";
}

void entityXml(const DicxEntity& e, const char* tag, std::string& out) {
  out += std::string("<") + tag + ">" + element("name", e.name);
  if (!e.label.empty()) out += element("label", e.label);
  out += element("selectable", e.selectable ? "true" : "false");
  if (!e.refCode.empty()) out += element("refCode", e.refCode);
  if (!e.refLabel.empty()) out += element("refLabel", e.refLabel);
  if (!e.file.empty()) out += element("filename", e.file);
  if (!e.weightVar.empty()) out += element("weightVar", e.weightVar);
  if (e.isVirtual) out += element("isVirtual", "true");
  out += "\n";
  for (const auto& v : e.variables) variableXml(v, out);
  for (const auto& c : e.children) entityXml(c, "entity", out);
  out += std::string("</") + tag + ">\n";
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writeEntity(const std::filesystem::path& folder, const DicxEntity& e) {
  if (!e.file.empty()) writeFile(folder / e.file, encodePointers(e.pointers));
  // A virtual entity has no pointer file, but its columns are written like the others.
  for (const auto& v : e.variables) writeFile(folder / v.file, encodeDicxColumn(v));
  for (const auto& c : e.children) writeEntity(folder, c);
}

std::string lower(std::string text) {
  // tolower is undefined for negative char values, hence the cast.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string encodeBits(const std::vector<std::int64_t>& values, int size, bool bigEndian) {
  std::vector<std::uint32_t> words;
  std::uint64_t bit = 0;
  for (const auto value : values) {
    // The bit position runs on from value to value, so a field may span two words: with size 3,
    // the eleventh value takes bits 30 to 32. The values 1, 2, 3, 1 give 001 010 011 001, the word
    // 0x29900000, stored as 29 90 00 00 for bin and 00 00 90 29 for pck.
    for (int i = size - 1; i >= 0; --i, ++bit) {
      // Words are added only when a bit needs them: no values give no bytes, and the last word is
      // filled up with zeros.
      if (bit / 32 >= words.size()) words.push_back(0);
      // Shifting 64 bits by 64 or more is undefined, so wider fields get zeros in front.
      const bool set = i < 64 && ((static_cast<std::uint64_t>(value) >> i) & 1U) != 0;
      if (set) words[bit / 32] |= 0x80000000u >> (bit % 32);
    }
  }
  std::string out;
  for (const auto word : words) {
    if (bigEndian) {
      for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((word >> (8 * i)) & 0xFF));
    } else {
      out += littleEndian(word, 4);
    }
  }
  return out;
}

std::string encodePointers(const std::vector<std::int32_t>& entries) {
  std::string out;
  for (const auto entry : entries) out += littleEndian(static_cast<std::uint32_t>(entry), 4);
  return out;
}

std::string encodeDicxColumn(const DicxVariable& v) {
  // Only the comparison ignores case; the dictionary keeps the type as spelled, such as PCK.
  const std::string type = lower(v.type);
  std::string out;
  if (type == "pck" || type == "bin") return encodeBits(v.integers, v.size, type == "bin");
  if (type == "chr") {
    for (auto text : v.texts) {
      text.resize(static_cast<std::size_t>(v.size), ' ');
      out += text;
    }
  } else if (type == "int" || type == "lng") {
    for (const auto i : v.integers) out += littleEndian(static_cast<std::uint64_t>(i), type == "int" ? 2 : 4);
  } else if (type == "sng") {
    for (const auto r : v.reals) {
      const float f = static_cast<float>(r);
      std::uint32_t bits = 0;
      // Copying the bytes keeps the float's exact pattern: 1.5 is 0x3FC00000 and is stored as 00
      // 00 C0 3F.
      std::memcpy(&bits, &f, 4);
      out += littleEndian(bits, 4);
    }
  } else if (type == "dbl") {
    for (const auto r : v.reals) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &r, 8);
      out += littleEndian(bits, 8);
    }
  } else {
    throw std::runtime_error("unknown layout " + v.type);
  }
  return out;
}

std::string dicxXml(const DicxDatabase& database) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vorDictionary_XML>\n<general>";
  out += element("typeType", "DICX") + element("name", database.name) + element("label", database.label) +
         element("author", "tests") + element("created", "20240101") + element("updated", "20240102");
  out += "<version><major>7</major><minor>0</minor><revision>0</revision><construction>1</construction></version>";
  out += "</general>\n";
  entityXml(database.root, "root", out);
  out += "</vorDictionary_XML>\n";
  return out;
}

std::string writeDicxDatabase(const std::string& folder, const std::string& stem, const DicxDatabase& database) {
  const std::filesystem::path dir(folder);
  std::filesystem::create_directories(dir);
  writeFile(dir / (stem + ".dicx"), dicxXml(database));
  writeEntity(dir, database.root);
  return (dir / (stem + ".dicx")).string();
}

namespace {

DicxVariable ints(const std::string& name, const std::string& type, int size, std::vector<std::int64_t> stored,
                  std::vector<std::int64_t> expected) {
  // Filled by position, so the order must follow DicxVariable's fields. The file is named after
  // name and type, such as hhno.pck, and all share one folder, so no two variables may have both
  // alike.
  DicxVariable v{name, type, size, lower(name) + "." + lower(type), std::move(stored), {}, {}, {}, {}, {}, {}};
  for (const auto e : expected) v.expected.emplace_back(e);
  return v;
}

DicxVariable reals(const std::string& name, const std::string& type, std::vector<double> stored) {
  DicxVariable v{name, type, 0, lower(name) + "." + lower(type), {}, stored, {}, {}, {}, {}, {}};
  // The stored values are also the expected ones, so those of type sng must be exact in a float,
  // as 0.25 is.
  for (const auto e : stored) v.expected.emplace_back(e);
  return v;
}

DicxVariable texts(const std::string& name, int size, std::vector<std::string> stored, std::vector<std::string> expected) {
  DicxVariable v{name, "chr", size, lower(name) + ".chr", {}, {}, std::move(stored), {}, {}, {}, {}};
  for (auto& e : expected) v.expected.emplace_back(e);
  return v;
}

}  // namespace

DicxDatabase censusDicx() {
  DicxDatabase db;
  db.name = "Census";
  db.label = "Legacy census";
  db.root.name = "CENSUS";

  DicxEntity province;
  province.name = "PROVINCE";
  province.selectable = true;
  province.file = "province.ptr";
  province.refCode = "PROV";
  province.refLabel = "PNAME";
  province.pointers = {0, 3};
  // The text with the zero byte is given its length, 7, because a plain literal would end at that
  // byte.
  province.variables = {
      texts("PROV", 2, {"11", "12", "13"}, {"11", "12", "13"}),
      // Padding, a zero byte with bytes after it, Latin-1.
      texts("PNAME", 12, {"  Norte", std::string("Sur\0xyz", 7), "Mar\xE9 Alta"}, {"Norte", "Sur", "Mar\xC3\xA9 Alta"}),
      reals("AREA", "dbl", {100.5, 50.25, 0.0})};

  DicxEntity household;
  household.name = "HOUSEHOLD";
  household.selectable = true;
  household.file = "household.ptr";
  household.refCode = "HHNO";
  household.weightVar = "WEIGHT";
  // Neighbouring entries bound one parent's records: province 11 has records 0 to 2, province 12
  // has record 3, and province 13, from 4 to 4, has none.
  household.pointers = {0, 3, 4, 4};
  household.variables = {ints("HHNO", "pck", 3, {1, 2, 3, 1}, {1, 2, 3, 1}),
                         ints("ROOMS", "int", 0, {3, -1, 5, 7}, {3, -1, 5, 7}),
                         ints("INCOME", "lng", 0, {1500, -20, 2147483647, 0}, {1500, -20, 2147483647, 0}),
                         reals("WEIGHT", "sng", {1.5, 2.0, 0.25, 3.0})};
  DicxEntity dwelling;
  dwelling.name = "DWELLING";
  dwelling.isVirtual = true;
  // One value per household, as the virtual entity has no pointers of its own.
  dwelling.variables = {texts("WALLS", 6, {"adobe", "brick", "wood", "stone"}, {"adobe", "brick", "wood", "stone"}),
                        ints("FLOORS", "bin", 16, {1, 65535, 2, 0}, {1, 65535, 2, 0})};

  DicxEntity person;
  person.name = "PERSON";
  person.selectable = true;
  person.file = "person.ptr";
  person.refCode = "PNUM";
  person.pointers = {0, 2, 2, 3, 5};
  DicxVariable age = ints("AGE", "pck", 32, {30, -5, 999, 998, 45}, {30, -5, 999, 998, 45});
  age.missing = "999";
  age.notappl = "998";
  DicxVariable sex = ints("SEX", "bin", 16, {1, 2, 2, 1, 2}, {1, 2, 2, 1, 2});
  // Labels are a list of pairs, so both entries for value 1 are written, in this order.
  sex.labels = {{"1", "Male"}, {"2", "Female"}, {"1", "Duplicate"}};
  person.variables = {ints("PNUM", "bin", 3, {1, 2, 1, 1, 2}, {1, 2, 1, 1, 2}), age, sex,
                      ints("ID", "bin", 32, {100, -1, 2147483647, -2147483648LL, 7}, {100, -1, 2147483647, -2147483648LL, 7}),
                      ints("CODE", "PCK", 16, {65535, 0, 1, 32768, 12}, {65535, 0, 1, 32768, 12})};
  // The entities are copied, so each must be complete before its parent takes it; later changes to
  // person would not reach the database.
  household.children = {dwelling, person};

  DicxEntity block;
  block.name = "BLOCK";
  block.file = "block.ptr";
  block.pointers = {0, 2, 3, 3};
  block.variables = {texts("BNAME", 4, {"A", "B", "C"}, {"A", "B", "C"})};
  DicxEntity flat;
  flat.name = "FLAT";
  flat.selectable = true;
  flat.file = "flat.ptr";
  flat.refCode = "FNO";
  // Block A has two flats, B none and C one.
  flat.pointers = {0, 2, 2, 3};
  flat.variables = {texts("FNO", 1, {"1", "2", "1"}, {"1", "2", "1"})};
  block.children = {flat};

  province.children = {household, block};
  db.root.children = {province};
  return db;
}

}  // namespace vortest
