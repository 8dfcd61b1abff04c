#pragma once

// Containment of paths that requests and program outputs name: a relative path must stay inside
// its folder both as written and after links are resolved.

#include <filesystem>
#include <string>

// True when root joined with relative lies inside root: relative is not absolute, carries no
// root, does not climb out with "..", and no link on the way leads outside. Paths that do not
// exist yet are resolved as far as they exist.
bool pathInside(const std::filesystem::path& root, const std::string& relative);

// Creates the folder, private to its owner, with any missing parents; an existing one is kept.
void ensurePrivateFolder(const std::filesystem::path& folder);

// Writes the whole text or raises vor::exception naming the file.
void writeTextFile(const std::filesystem::path& file, const std::string& text);
