#pragma once

// The in-memory preference values that the shared preference groups copy when they are built. Each
// program installs its own; without one, the groups see the initial values.

#include <QPair>
#include <QStringList>

class PreferenceValues {
 public:
  PreferenceValues() = default;
  PreferenceValues(const PreferenceValues&) = delete;
  PreferenceValues& operator=(const PreferenceValues&) = delete;
  virtual ~PreferenceValues();

  // Sizes are (height, width).
  virtual QPair<int, int> dictionarySize() const;
  virtual QPair<int, int> datasetPropertiesSize() const;
  virtual QStringList recentDictionaries() const;
};

// The installed values, or the initial ones when none is installed.
const PreferenceValues& preferenceValues();
// Installs `values` (not owned). Null goes back to the initial values.
void installPreferenceValues(const PreferenceValues* values);
