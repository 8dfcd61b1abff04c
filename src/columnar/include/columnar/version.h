#pragma once

// Version of the columnar library; the engine reports it in its information text.
#define VOR_COLUMNAR_VERSION_STRING "1.0.0"

namespace vor::col {
inline constexpr const char* kVersion = VOR_COLUMNAR_VERSION_STRING;
}
