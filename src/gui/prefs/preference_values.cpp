/*
 * Answers requests for preference values from the object the program installed, or from a default
 * one built at the first request without it.
 */
#include "prefs/preference_values.h"

namespace {

// Only the address is kept, so the object must stay alive while installed.
const PreferenceValues* installed = nullptr;

}  // namespace

PreferenceValues::~PreferenceValues() = default;

QPair<int, int> PreferenceValues::dictionarySize() const { return {800, 250}; }

QPair<int, int> PreferenceValues::datasetPropertiesSize() const { return {385, 390}; }

QStringList PreferenceValues::recentDictionaries() const { return {}; }

const PreferenceValues& preferenceValues() {
  static const PreferenceValues initial;
  return installed ? *installed : initial;
}

void installPreferenceValues(const PreferenceValues* values) { installed = values; }
