#pragma once

// Whether a message catalogue is finished for the engine's keys.

#include <string>
#include <vector>

#include "foundation/messages.h"
#include "po_reader.h"

namespace vortest {

// The number of "{}" placeholders of a message, or -1 when it holds another replacement field
// (numbered, named, formatted) or an unpaired brace: the arguments come in the template's order.
int placeholderCount(const std::string& text);

// One line per problem: a key without a finished translation (missing, empty, fuzzy), an entry
// the code has no key for (obsolete), a translation whose placeholders differ from its English.
std::vector<std::string> catalogueProblems(const std::vector<PoEntry>& entries,
                                           const std::vector<vor::CatalogueKey>& keys);

}  // namespace vortest
