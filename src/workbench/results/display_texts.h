#pragma once

// What a user reads instead of the engine's names in a result: the total, not-applicable and
// missing categories by their translated names, and a category key by its label.

#include <QString>

#include <string>

namespace vor::results {

// "Total", "NA" or "MV" (translated) for the engine's special names; the text itself otherwise.
std::string displayText(const std::string& text);
// A cross table's column key ("code label") as its label, or as its code once when the label
// only repeats the code; special names as displayText gives them.
std::string categoryTitle(const std::string& key);

}  // namespace vor::results
