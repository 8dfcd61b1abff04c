#pragma once

// Internal side of the error, warning and message tables: entries and the formatters that turn an
// entry and its arguments into the final text.

#include <fmt/format.h>

#include <string>
#include <tuple>
#include <vector>

#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace vor {

using TableEntry = std::tuple<std::string, std::string, std::string>;  // code name, message, template

// Copies of table entries; an unknown value gives three empty strings and is not inserted.
TableEntry errorTableEntry(int code);
TableEntry warningTableEntry(int code);

// The text of a message key without arguments; an unknown key gives "".
std::string messageText(const std::string& key);

// Whether the catalogue had no translation for the entry, whose message is then its key.
bool errorTableUntranslated(int code);
bool warningTableUntranslated(int code);

// Formats the message of an entry with the arguments, or its English template when the message
// is an untranslated key; a translation shows even where its text takes no argument. A format
// failure becomes "Invalid format key [code=..., msg=...]".
std::string formatEntry(const TableEntry& entry, bool untranslated, fmt::format_args args);

template <typename... Args>
std::string formatErrorMessage(int code, const Args&... args) {
  return formatEntry(errorTableEntry(code), errorTableUntranslated(code), fmt::make_format_args(args...));
}

template <typename... Args>
std::string formatWarningMessage(int code, const Args&... args) {
  return formatEntry(warningTableEntry(code), warningTableUntranslated(code), fmt::make_format_args(args...));
}

// Builds the engine exception of an error entry (error code 0).
template <typename... Args>
vor::exception errorException(int code, const Args&... args) {
  return vor::exception(formatErrorMessage(code, args...));
}

// Translates a catalogue key through the current global locale; the key itself when untranslated.
std::string translateKey(const std::string& key);
// Whether setupLocale has filled the error, warning and message tables in the current language,
// so that vor::init need not translate them again.
bool messageTablesInLanguage();

// A keyed text as the tables carry it built in: what the message catalogues translate.
struct KeyedText {
  std::string code;  // the code name of an error or warning; empty for the message table
  std::string key;
  std::string english;
};

// The keyed entries of the error and warning tables (errors first), and of the message table, in
// table order.
std::vector<KeyedText> errorTableTexts();
std::vector<KeyedText> messageTableTexts();

// One key of the catalogues with the English texts it stands for: a key can serve several codes.
struct CatalogueKey {
  std::string key;
  std::vector<KeyedText> uses;
};

// The keys the catalogues must translate, in table order; keys whose English text is empty have
// nothing to translate and are left out.
std::vector<CatalogueKey> catalogueKeys();

}  // namespace vor
