#pragma once

// Internal side of the error, warning and message tables: entries and the formatters that turn an
// entry and its arguments into the final text.

#include <fmt/format.h>

#include <string>
#include <tuple>

#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace vor {

using TableEntry = std::tuple<std::string, std::string, std::string>;  // code name, message, template

// Copies of table entries; an unknown value gives three empty strings and is not inserted.
TableEntry errorTableEntry(int code);
TableEntry warningTableEntry(int code);

// The text of a message key without arguments; an unknown key gives "".
std::string messageText(const std::string& key);

// Formats the message of an entry with the arguments, falling back to the template when the
// message holds no placeholder (it is untranslated, or its text takes no argument). A format
// failure becomes "Invalid format key [code=..., msg=...]".
std::string formatEntry(const TableEntry& entry, fmt::format_args args);

template <typename... Args>
std::string formatErrorMessage(int code, const Args&... args) {
  return formatEntry(errorTableEntry(code), fmt::make_format_args(args...));
}

template <typename... Args>
std::string formatWarningMessage(int code, const Args&... args) {
  return formatEntry(warningTableEntry(code), fmt::make_format_args(args...));
}

// Builds the engine exception of an error entry (error code 0).
template <typename... Args>
vor::exception errorException(int code, const Args&... args) {
  return vor::exception(formatErrorMessage(code, args...));
}

// Translates a catalogue key through the current global locale; the key itself when untranslated.
std::string translateKey(const std::string& key);

}  // namespace vor
