#pragma once

#include <optional>

#include "vorengine/types.h"
#include "vorengine/variant.h"

class TVorOutputInternal;

namespace vor {

// TABLIST: fills the list output's dataset with one column per listed table, in the scalar, the
// one-dimension or the two-dimension form chosen by the first table's dimension count. The list
// keeps no pointer to the tables it read: they are usually intermediate and deleted by
// post-processing while the list lives on (their decimals go into the field metadata instead).
void tabList(TVorOutputInternal* output);

// A key in the form of a variable type: a text converted only when all of it is a number of that
// type, a real only when it is whole. Empty when it has no such form.
std::optional<vor::vor_variant> keyAsType(const vor::vor_variant& key, eVarType type);

}  // namespace vor
