#pragma once

// Names of areas and persons: UTF-8 text with accented letters, all in the Basic Multilingual
// Plane, so a character is one UTF-16 code unit of the fixed-width data.

#include <string>

namespace censusgen {

class Rng;

// Province 1 to 30; one of them holds a ';', the lookup files' separator.
std::string provinceName(int province);
// By the municipality's running number over the whole census (0-based).
std::string municipalityName(int index);
std::string givenName(Rng& rng, bool female);
std::string surname(Rng& rng);

}  // namespace censusgen
