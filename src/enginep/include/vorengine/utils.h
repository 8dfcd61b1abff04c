#pragma once

// Small text, path, file and timing helpers shared by the engine and the programs that link it.
// Texts are byte strings; case folding and white space follow classic ASCII rules whatever the
// process locale is.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "vorengine/export.h"
#include "vorengine/reserved_words.h"

namespace vor {

VOR_API std::string& toLower(std::string& text);
VOR_API std::string toLowerCopy(std::string text);
// Equality without regard to ASCII case (not a three-way comparison).
VOR_API bool stricmp(const std::string& a, const std::string& b);

VOR_API std::string& trim(std::string& text);
VOR_API std::string& trimLeft(std::string& text);
VOR_API std::string& trimRight(std::string& text);
// Removes the runs of c at both ends of the text.
VOR_API void remove(std::string& text, char c);
// Replaces every occurrence of from by to, never searching inside inserted text.
VOR_API void replaceAll(std::string& text, const std::string& from, const std::string& to);
// Splits at the last c: (before, after); without c, (text, "").
VOR_API std::pair<std::string, std::string> separate(const std::string& text, char c);
// The text without its first and last character; the int is accepted for callers' sake.
VOR_API std::string eraseBounds(std::string text, int);

// The parent path as std::filesystem computes it, keeping the input's separators.
VOR_API std::string dirnameOf(const std::string& path);
// The absolute, normalised form of path against base, with "/" separators.
VOR_API std::string realPath(const std::string& base, const std::string& path);
// True for a name that stays in the folder it is joined to: not empty, no "/", "\\", NUL or
// other control character, not "." or "..", no leading dot (which would hide the file).
VOR_API bool isPlainFileName(const std::string& name);
// Throws std::filesystem::filesystem_error for a missing path.
VOR_API std::int64_t fileSize(std::string path);
// The whole file; an unreadable file gives an empty text.
VOR_API std::string readWholeBinFile(const std::string& path);
VOR_API std::string readWholeTextFile(const std::string& path);
// Entries of dir whose extension (dot included) equals ext exactly; an empty ext lists regular
// files and entries without extension. A missing dir gives an empty list.
VOR_API std::vector<std::string> getFilesInDir(const std::string& dir, const std::string& ext,
                                               const bool& recursive);
VOR_API std::vector<std::string> getFilesInDir(const std::string& dir,
                                               const std::vector<std::string>& exts,
                                               const bool& recursive);

// Seconds that work took on the steady clock.
VOR_API double measureTime(std::function<void()> work);
VOR_API double chronoDuration(const std::chrono::steady_clock::time_point& start);

}  // namespace vor
