/*
 * Computes a page body's CRC-32 with zlib, starting from seed 0.
 */
#include "parquet/page_checksum.h"

#include <zlib.h>

namespace vor::pq {

int32_t PageChecksum(const uint8_t* body, size_t size) {
  return static_cast<int32_t>(static_cast<uint32_t>(crc32_z(0, body, size)));
}

}  // namespace vor::pq
