#pragma once

// AES_GCM_V1 modules of encrypted Parquet files: each module is
//   length (uint32 LE, counts what follows) | nonce (12) | ciphertext | tag (16)
// and is authenticated together with an AAD naming the file, the module type and its position.

#include <cstdint>
#include <string>
#include <vector>

namespace vor::pq::crypto {

enum class ModuleType : uint8_t {
  kFooter = 0,
  kColumnMetaData = 1,
  kDataPage = 2,
  kDictionaryPage = 3,
  kDataPageHeader = 4,
  kDictionaryPageHeader = 5,
};

inline constexpr int64_t kLengthBytes = 4;
inline constexpr int64_t kNonceBytes = 12;
inline constexpr int64_t kTagBytes = 16;
inline constexpr int64_t kModuleOverhead = kLengthBytes + kNonceBytes + kTagBytes;
// Ordinals are written as int16 in the AAD.
inline constexpr int kMaxOrdinal = 32767;

// aad_prefix || aad_file_unique.
std::string FileAad(const std::string& prefix, const std::string& file_unique);

// The AAD of one module: the file AAD, the type, then the row group and column ordinals (all but the
// footer) and the page ordinal (data pages and their headers only), each int16 LE. An ordinal
// outside 0..32767 throws ParquetException.
std::string ModuleAad(const std::string& file_aad, ModuleType type, int row_group = 0, int column = 0,
                      int page = 0);

// Appends the module of `size` plaintext bytes to out, under a fresh random nonce.
void EncryptModule(const std::string& key, const std::string& aad, const uint8_t* data, size_t size,
                   std::string& out);

// Opens the module at the start of [data, data + available): its length must fit there. Puts the
// plaintext into out and answers the module's whole size. A bad length or a tag that does not
// verify (another key, another position, altered bytes) throws ParquetException
// "<where>: <what>: ...".
int64_t DecryptModule(const std::string& key, const std::string& aad, const uint8_t* data, int64_t available,
                      std::vector<uint8_t>& out, const std::string& where, const char* what);

}  // namespace vor::pq::crypto
