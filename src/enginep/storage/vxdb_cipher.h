#pragma once

#include <openssl/evp.h>

#include <string>

namespace vor {

// The AES-GCM cipher for a raw key: 16, 24 or 32 bytes; otherwise vor::exception
// "Invalid key length: {}".
const EVP_CIPHER* selectGcmCipher(const std::string& keyBytes);

// The sealed block of a plaintext under the container key: a 16-byte IV field whose first 12 bytes
// are the nonce, the ciphertext, and the 16-byte tag. Creates the key when there is none yet.
std::string vxdbEncrypt(const std::string& plaintext);
// The plaintext of a sealed block; fails unless its tag verifies under the container key.
std::string vxdbDecrypt(const std::string& sealed);

// The same two operations under a raw key given by the caller.
std::string vxdbSealWithKey(const std::string& keyBytes, const std::string& plaintext);
std::string vxdbOpenWithKey(const std::string& keyBytes, const std::string& sealed);

}  // namespace vor
