#include <boost/locale/generator.hpp>
#include <boost/locale/message.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <locale>
#include <map>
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

using MessageEntry = std::tuple<int, std::string, std::string>;
std::map<std::string, MessageEntry> messageTable;
bool tablesInLanguage = false;

}  // namespace

std::string translateKey(const std::string& key) {
  return boost::locale::translate(key).str(std::locale(), kDomain);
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
  boost::locale::generator generator;
  // Only the message and information facets: case folding, number parsing and formatting keep
  // the classic locale's rules everywhere in the process.
  generator.categories(boost::locale::message_facet | boost::locale::information_facet);
  // Only narrow texts are translated: a wide catalogue would cost every start a converted copy of
  // each catalogue.
  generator.characters(boost::locale::char_facet);
  generator.add_messages_path((engineDataDir() / "locale").string());
  generator.add_messages_domain(kDomain);
  // The engine's texts are UTF-8: a name without an encoding would read the catalogues as ASCII
  // and fail on the first accented letter.
  if (language.find('.') == std::string::npos) language.insert(std::min(language.find('@'), language.size()), ".UTF-8");
  std::locale::global(generator.generate(std::locale::classic(), language));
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
