#pragma once

#include <string>

// Console conventions shared by the commands. Everything goes to standard output unless said.

// "Error detected: {text}" and a line end: a command caught an exception and reports it.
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
