#pragma once

#include <string>

namespace vor {

// PBKDF2-HMAC-SHA256 of a password and salt, `length` bytes long.
std::string pbkdf2Sha256(const std::string& password, const std::string& salt, int iterations, std::size_t length);

// The stored form of a database password: "pbkdf2-sha256$<iterations>$<salt b64>$<hash b64>" with
// 600 000 iterations, a fresh 16-byte salt and a 32-byte hash.
std::string makePasswordHash(const std::string& password);

// Whether a stored text is in the form that makePasswordHash gives.
bool isPasswordHash(const std::string& stored);

// Whether a password matches its stored form, compared in constant time. A stored text in any other
// form is taken as the Base64 text of the password, which older containers hold.
bool checkPasswordHash(const std::string& stored, const std::string& password);

}  // namespace vor
