#pragma once

#include <exception>
#include <string>
#include <tuple>

#include "vorengine/export.h"

namespace vor {

// Numbers of the compiler's errors and warnings. The values are running numbers (see the error
// table); callers pass values, the enumerators are named only by the table.
enum eSpcErrors : int {};
enum eSpcWarnings : int {};

// Empties the error and warning tables and fills them again in the current language.
VOR_API void init_error_table();
// The code name ("SE_0107"); a value without entry gives its decimal form.
VOR_API const std::string errorCodeName(eSpcErrors code);
VOR_API const std::string warningCodeName(eSpcWarnings code);
// The text of an error-table entry in the current language, its one placeholder filled with the
// detail; for plug-ins, which raise the engine's errors without reaching its tables.
VOR_API std::string errorText(int code, const std::string& detail);
// The text a host shows for an exception: its own, or the system's words where the standard
// library's would tell a user nothing (memory exhausted).
VOR_API std::string exceptionText(const std::exception& e);

// Empties the message table and fills it again in the current language.
VOR_API void init_msgs_table();
// (0, message, built-in text) of a message key; an unknown key gives (0, "", "").
VOR_API std::tuple<int, std::string, std::string> messageInfo(const std::string& key);
// Switches the engine's message catalogues to a language ("en", "es", ...). Case folding and
// number formatting stay those of the classic locale.
VOR_API void setupLocale(std::string language);

}  // namespace vor
