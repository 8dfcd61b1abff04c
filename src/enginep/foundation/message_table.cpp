#include <fmt/format.h>
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <locale>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "foundation/install_paths.h"
#include "foundation/messages.h"

namespace vor {
namespace {

constexpr const char* kDomain = "vorengine";

struct MessageSeed {
  const char* key;
  const char* builtin;
};

constexpr MessageSeed kMessageSeeds[] = {
    {"parser.eof", "<EOF>"},
    {"parser.no.token", "parser no token"},
    {"parser.unknown.input", "parser unknown input"},
    {"parser.missing.eof", "parser missing eof"},
    {"parser.missing.symbol", "parser missing symbol"},
    {"compiler.line", "line"},
    {"compiler.errors", "compiler syntax error"},
    {"datasource.errors", "datasource error"},
    {"dataset.errors", "dataset error"},
    {"vortab.banner", "Produced with VorTab, the statistical microdata system of the VorTab project"},
    {"vortab.footer", ""},
    {"dataset.columns.vorcode", "VOROCODE"},
    // The console runner's headings and the texts of the creation report it prints.
    {"console.error.detected", "Error detected: {}"},
    {"console.internal.error", "Internal error: {}"},
    {"console.runtime.error", "RUNTIME ERROR: {}"},
    {"console.exec.runtime.error", "Runtime error: {}"},
    {"console.compile.errors", "Compile errors"},
    {"console.warnings.detected", "Warnings detected..."},
    {"creation.running", "Creating database..."},
    {"creation.progress", "{}%, time expected: {}ms, time elapsed: {}ms"},
    {"creation.schema.not-found", "ERROR: Schema file '{}' not found."},
    {"creation.config.not-found", "ERROR: Config file '{}' not found."},
    {"report.creation.title", "Creation report"},
    {"report.start", "Start"},
    {"report.end", "End"},
    {"report.duration", "Duration"},
    {"report.seconds", "{} seconds"},
    {"report.input", "Input"},
    {"report.output", "Output"},
    {"report.creation.datasource", "Datasource"},
    {"report.creation.schema", "Database schema"},
    {"report.creation.config", "Database config"},
    {"report.creation.data", "Database data"},
    {"report.creation.folder", "Database folder"},
    {"report.creation.name", "Database name"},
    {"report.creation.virtual", "<virtual>"},
    // Headings of the creation report's columns, which the report names so.
    {"report.column.num", "num"},
    {"report.column.ent_var", "ent_var"},
    {"report.column.total", "total"},
    {"report.column.na", "na"},
    {"report.column.mv", "mv"},
    {"report.column.file", "file"},
    {"report.column.sdc", "sdc"},
    {"report.column.cmpcode", "cmpcode"},
};

// The parts of a locale name "language[_COUNTRY][.encoding][@variant]": the language in lower
// case, the country in capitals, the encoding and variant in lower case. A name that does not
// start with a language (letters only) is the C locale, which has no catalogue.
struct LocaleName {
  std::string language = "C";
  std::string country;
  std::string encoding = "us-ascii";
  std::string variant;
};

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

void readVariant(const std::string& text, LocaleName& name) { name.variant = lowerAscii(text); }

void readEncoding(const std::string& text, LocaleName& name) {
  const std::size_t end = text.find('@');
  const std::string encoding = text.substr(0, end);
  if (encoding.empty()) return;
  name.encoding = lowerAscii(encoding);
  if (end < text.size()) readVariant(text.substr(end + 1), name);
}

void readCountry(const std::string& text, LocaleName& name) {
  const std::size_t end = text.find_first_of("@.");
  const std::string country = text.substr(0, end);
  if (country.empty()) return;
  std::string upper = country;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c < 'A' || c > 'Z') {
      return;
    }
  }
  name.country = upper;
  if (end >= text.size()) return;
  if (text[end] == '.') {
    readEncoding(text.substr(end + 1), name);
  } else {
    readVariant(text.substr(end + 1), name);
  }
}

LocaleName parseLocaleName(const std::string& text) {
  LocaleName name;
  const std::size_t end = text.find_first_of("-_@.");
  const std::string language = lowerAscii(text.substr(0, end));
  if (language.empty()) return name;
  for (const char c : language) {
    if (c < 'a' || c > 'z') return name;
  }
  name.language = language;
  if (end >= text.size()) return name;
  const std::string rest = text.substr(end + 1);
  if (text[end] == '-' || text[end] == '_') {
    readCountry(rest, name);
  } else if (text[end] == '.') {
    readEncoding(rest, name);
  } else {
    readVariant(rest, name);
  }
  return name;
}

// An encoding's name without case and punctuation: "UTF-8", "utf8" and "Utf_8" are one.
std::string normalisedEncoding(const std::string& name) {
  std::string out;
  for (const char c : name) {
    if (c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      out.push_back(c);
    }
  }
  return out;
}

// One compiled message catalogue (the GNU .mo layout) held in the global locale, so that a text is
// translated for the language the host chose last. Keys are looked up by binary search in the
// catalogue's sorted table of keys; a key it lacks is its own text.
class Catalogue : public std::locale::facet {
 public:
  static std::locale::id id;

  Catalogue() = default;
  // `bytes` is the file; the texts are converted from its UTF-8 when the locale's encoding is
  // another one. A file that is not a catalogue adds nothing.
  Catalogue(std::string bytes, const std::string& encoding) : bytes_(std::move(bytes)) {
    if (!index()) {
      keys_.clear();
      texts_.clear();
      return;
    }
    const std::string target = normalisedEncoding(encoding);
    if (!target.empty() && target != "utf8") convert(encoding);
  }

  const char* find(const char* key) const {
    const auto it = std::lower_bound(order_.begin(), order_.end(), key,
                                     [&](std::uint32_t entry, const char* k) { return std::strcmp(keys_[entry], k) < 0; });
    if (it == order_.end() || std::strcmp(keys_[*it], key) != 0) return nullptr;
    return converted_.empty() ? texts_[*it] : converted_[*it].c_str();
  }

 private:
  std::uint32_t word(std::size_t offset) const {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes_.data() + offset, sizeof value);
    return swapped_ ? __builtin_bswap32(value) : value;
  }

  // The string that the table entry at `offset` (length, then position) points to.
  const char* entry(std::size_t offset) const {
    if (offset + 8 > bytes_.size()) return nullptr;
    const std::uint32_t length = word(offset);
    const std::uint32_t position = word(offset + 4);
    if (position > bytes_.size() || length >= bytes_.size() - position || bytes_[position + length] != '\0') return nullptr;
    return bytes_.data() + position;
  }

  bool index() {
    if (bytes_.size() < 28) return false;
    std::uint32_t magic = 0;
    std::memcpy(&magic, bytes_.data(), sizeof magic);
    if (magic == 0xde120495U) {
      swapped_ = true;
    } else if (magic != 0x950412deU) {
      return false;
    }
    const std::uint32_t count = word(8);
    const std::uint32_t keysAt = word(12);
    const std::uint32_t textsAt = word(16);
    if (count > bytes_.size() / 16) return false;
    keys_.reserve(count);
    texts_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      const char* key = entry(std::size_t{keysAt} + 8 * std::size_t{i});
      const char* text = entry(std::size_t{textsAt} + 8 * std::size_t{i});
      if (key == nullptr || text == nullptr) return false;
      // The header (empty key) and untranslated entries never stand for a text.
      if (*key == '\0' || *text == '\0') continue;
      keys_.push_back(key);
      texts_.push_back(text);
    }
    order_.resize(keys_.size());
    std::iota(order_.begin(), order_.end(), 0U);
    // The compiler writes the keys sorted; a catalogue from elsewhere may not be.
    const auto less = [&](std::uint32_t a, std::uint32_t b) { return std::strcmp(keys_[a], keys_[b]) < 0; };
    if (!std::is_sorted(order_.begin(), order_.end(), less)) std::stable_sort(order_.begin(), order_.end(), less);
    return true;
  }

  void convert(const std::string& encoding) {
    iconv_t cd = iconv_open((encoding + "//IGNORE").c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return;
    converted_.reserve(texts_.size());
    for (const char* text : texts_) {
      std::string out(4 * std::strlen(text) + 16, '\0');
      char* in = const_cast<char*>(text);
      std::size_t inLeft = std::strlen(text);
      char* dst = out.data();
      std::size_t outLeft = out.size();
      iconv(cd, &in, &inLeft, &dst, &outLeft);
      iconv(cd, nullptr, nullptr, &dst, &outLeft);
      out.resize(out.size() - outLeft);
      converted_.push_back(std::move(out));
    }
    iconv_close(cd);
  }

  std::string bytes_;
  bool swapped_ = false;
  std::vector<const char*> keys_;
  std::vector<const char*> texts_;
  std::vector<std::uint32_t> order_;
  std::vector<std::string> converted_;
};

std::locale::id Catalogue::id;

// The catalogue of `domain` for a locale name, from the most particular folder that has one:
// language_COUNTRY@variant, language@variant, language_COUNTRY, then language.
std::unique_ptr<Catalogue> loadCatalogue(const std::filesystem::path& folder, const std::string& domain,
                                         const std::string& localeName) {
  const LocaleName name = parseLocaleName(localeName);
  std::vector<std::string> languages;
  if (!name.variant.empty() && !name.country.empty()) {
    languages.push_back(name.language + "_" + name.country + "@" + name.variant);
  }
  if (!name.variant.empty()) languages.push_back(name.language + "@" + name.variant);
  if (!name.country.empty()) languages.push_back(name.language + "_" + name.country);
  languages.push_back(name.language);
  for (const auto& language : languages) {
    std::ifstream in(folder / language / "LC_MESSAGES" / (domain + ".mo"), std::ios::binary | std::ios::ate);
    if (!in) continue;
    const std::streamoff size = in.tellg();
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) bytes.clear();
    return std::make_unique<Catalogue>(std::move(bytes), name.encoding);
  }
  return std::make_unique<Catalogue>();
}

using MessageEntry = std::tuple<int, std::string, std::string>;
std::map<std::string, MessageEntry> messageTable;
bool tablesInLanguage = false;

}  // namespace

std::string translateKey(const std::string& key) {
  if (key.empty()) return key;
  const std::locale locale;
  if (!std::has_facet<Catalogue>(locale)) return key;
  const char* text = std::use_facet<Catalogue>(locale).find(key.c_str());
  return text != nullptr ? std::string(text) : key;
}

std::vector<KeyedText> messageTableTexts() {
  std::vector<KeyedText> texts;
  for (const auto& s : kMessageSeeds) texts.push_back({"", s.key, s.builtin});
  return texts;
}

void init_msgs_table() {
  messageTable.clear();
  for (const auto& s : kMessageSeeds) messageTable[s.key] = MessageEntry{0, translateKey(s.key), s.builtin};
}

std::tuple<int, std::string, std::string> messageInfo(const std::string& key) {
  auto it = messageTable.find(key);
  return it == messageTable.end() ? MessageEntry{0, "", ""} : it->second;
}

void setupLocale(std::string language) {
  // The engine's texts are UTF-8: a name without an encoding would read the catalogues as ASCII
  // and fail on the first accented letter.
  if (language.find('.') == std::string::npos) language.insert(std::min(language.find('@'), language.size()), ".UTF-8");
  // Only the catalogue is added: case folding, number parsing and formatting keep the classic
  // locale's rules everywhere in the process (and the C library's locale is left as it is).
  std::locale::global(
      std::locale(std::locale::classic(), loadCatalogue(engineDataDir() / "locale", kDomain, language).release()));
  init_error_table();
  init_msgs_table();
  tablesInLanguage = true;
}

bool messageTablesInLanguage() { return tablesInLanguage; }

std::string messageText(const std::string& key) {
  const auto [number, message, builtin] = messageInfo(key);
  (void)number;
  std::string text = fmt::format(fmt::runtime(message));
  return text == key ? fmt::format(fmt::runtime(builtin)) : text;
}

std::string formatEntry(const TableEntry& entry, bool untranslated, fmt::format_args args) {
  const auto& [code, message, tmpl] = entry;
  try {
    return fmt::vformat(untranslated ? tmpl : message, args);
  } catch (const std::exception&) {
    throw vor::exception(fmt::format("Invalid format key [code={}, msg={}]", code, message));
  }
}

}  // namespace vor
