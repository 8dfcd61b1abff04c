#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

// Console conventions shared by the commands. Everything goes to standard output unless said.

// The text of a key of the engine's message table in the language vxapp runs in: the catalogue's
// translation, else the table's English text; "" for a key the table does not hold.
std::string consoleTemplate(const std::string& key);

// That text with its placeholders filled.
template <typename... Args>
std::string consoleText(const std::string& key, const Args&... args) {
  return fmt::format(fmt::runtime(consoleTemplate(key)), args...);
}

// The labels of a column of "label: value" lines, each padded with blanks to the widest of them
// (counted in characters, not bytes).
std::vector<std::string> alignedLabels(std::vector<std::string> labels);

// "Error detected: {text}" in the language of the run and a line end: a command caught an
// exception and reports it.
void printErrorDetected(const std::string& text);

// Whether the path exists. A missing path prints the command's line (a format with one
// placeholder for the path, line end included); any other failure of the check prints
// "ERROR: cannot access '{path}': {system text}". Both answer false.
bool checkExists(const std::string& path, const std::string& missingLine);

// "ERROR: dictionary '{}' not found.\n" and "ERROR: program file '{}' not found.\n".
extern const char* const kDictionaryNotFound;
extern const char* const kProgramNotFound;

// Writes text to path completely or not at all: a temporary file beside it is written, checked,
// closed and renamed over the path. Throws std::runtime_error naming the file on any failure.
void writeFileReplacing(const std::string& path, const std::string& text);
