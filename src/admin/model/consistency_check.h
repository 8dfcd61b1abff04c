#pragma once

// What a check of a lookup file reads the file for.

#include <cstdint>

enum econsistencyCheck : std::int32_t {
  CONSISTENCY_NONE = 0,   // neither messages nor counts; the entries are still read
  FREQUENCY_FIELD = 1,    // value frequencies only
  CONSISTENCY_CHECK = 2,  // messages only: key length, duplicate keys, missing separator
  CONSISTENCY_ALL = 3     // both
};
