#pragma once

// The expression builder's view of the engine's dictionary.

#include "builders/expression_snapshot.h"

class TVorEntity;

// Appends `root` and then each child's subtree in child order (depth first) to `out`, each entity
// with its own variables in dictionary order and their value labels in stored order; answers
// `out`. The engine's entities are only read.
ExpressionEntityList* collectEntityTree(TVorEntity* root, ExpressionEntityList* out);
