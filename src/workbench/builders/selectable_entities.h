#pragma once

// The entities a program may restrict to areas of: every selectable entity below and including
// `root`, depth first, each before its children.

#include <QList>

class TVorEntity;

// Appends to `out` and returns it.
QList<TVorEntity*>* collectSelectableEntities(TVorEntity* root, QList<TVorEntity*>* out);

// The entities an inline SELECTION may name, in the same order: the selectable entities with a
// code variable, since the engine selects areas by their codes (the root has none).
QList<TVorEntity*>* collectSelectionEntities(TVorEntity* root, QList<TVorEntity*>* out);
