#pragma once

#include "vorengine/export.h"

class TVorEntity;
class TVorVariable;

// A new text variable of the container storage for the entity: type string, seek armed.
VOR_API TVorVariable* createVariableVbfxString(TVorEntity* entity);
