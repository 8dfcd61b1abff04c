/*
 * Holds the dictionary pointer a selection was built with, without deleting it.
 */
#include "vorengine/rundef.h"

TVorSelection::TVorSelection(TVorDictionary* dictionary) : dictionary_(dictionary) {}
TVorSelection::~TVorSelection() = default;
TVorDictionary* TVorSelection::dictionary() { return dictionary_; }

TVorRunDef::~TVorRunDef() = default;
