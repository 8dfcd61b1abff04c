/*
 * Allocates an empty name list, so addVariables works straight after construction.
 */
#include "model/config_entities.h"

ConfigEntities::ConfigEntities() : variables_(new QStringList()) {}
