#pragma once

// The entities a program may restrict to areas of: every selectable entity below and including
// `root`, depth first, each before its children.

#include <QList>

class TVorEntity;

// Appends to `out` and returns it.
QList<TVorEntity*>* collectSelectableEntities(TVorEntity* root, QList<TVorEntity*>* out);
