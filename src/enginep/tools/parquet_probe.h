#pragma once

// Opening an entity file for the tools: the file itself says whether it is encrypted (its last four
// bytes are "PARE" for an encrypted footer, "PAR1" for a plain one), so a plain file is never
// handed decryption settings the reader would refuse.

#include <memory>
#include <string>

#include "columnar/parquet/reader.h"

namespace vor {

// True when the file ends in the encrypted-footer magic. A missing file fails with the
// file.not-found error; a file too short to tell is not encrypted (the reader then refuses it).
bool parquetFileEncrypted(const std::string& path);

// The file opened with the container key when it is encrypted, as it is otherwise. Library failures
// become vor::exception with the library's text.
std::unique_ptr<pq::FileReader> openProbedWithContainerKey(const std::string& path);

// The file opened with the given Base64 key when it is encrypted (an empty key refuses it), as it is
// otherwise. The key never appears in an error text.
std::unique_ptr<pq::FileReader> openProbedWithKey(const std::string& path, const std::string& base64Key);

}  // namespace vor
