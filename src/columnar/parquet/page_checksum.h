#pragma once

#include <cstddef>
#include <cstdint>

namespace vor::pq {

// The page header's `crc`: CRC-32 (the gzip polynomial) of the page body as stored, after
// compression and encryption, as a signed 32-bit field holds it.
int32_t PageChecksum(const uint8_t* body, size_t size);

}  // namespace vor::pq
