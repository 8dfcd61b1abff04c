#pragma once

#include <string>

#include "vorengine/export.h"

namespace vor {

// True when the text starts with the UTF-8 byte order mark EF BB BF. Nothing here removes it.
VOR_API bool starts_with_bom(const std::string& text);

// The encoding the detector finds for a text, spelled as the detector does ("" when it finds none).
VOR_API std::string uchardet_textEncoding(const std::string& text);

// The encoding the detector finds for a file's bytes, upper-cased. An unreadable file throws
// vor::exception with the "file not found" error text.
VOR_API std::string uchardet_fileEncoding(const std::string& path);

// The text in UTF-8. Text already in UTF-8 or ASCII comes back as it is, with `converted` false;
// otherwise it is converted from the detected encoding and `converted` is true. An empty text comes
// back at once and leaves `converted` alone. A failed conversion throws std::system_error.
VOR_API std::string convertTextToUtf8(const std::string& text, bool& converted);
VOR_API std::string convertTextToUtf8(const std::string& text);

// The whole file in UTF-8, as convertTextToUtf8 gives it; failures throw vor::exception, an
// unreadable file with the "file not found" error text.
VOR_API std::string convertFileToUtf8(const std::string& path, bool& converted);

// Strict conversions between UTF-16 and UTF-8: malformed input throws the utf8:: exceptions of
// utfcpp (invalid_utf16, invalid_utf8, not_enough_room, invalid_code_point).
VOR_API std::string utf16to8(const std::u16string& text);
VOR_API std::u16string utf8to16(const std::string& text);

}  // namespace vor
