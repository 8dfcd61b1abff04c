/*
 * Allocates the three entities, so their getters start non-null.
 */
#include "model/config_tools_split.h"

ConfigToolsSplit::ConfigToolsSplit()
    : entitySelect_(new TVpEntity()), entitySampling_(new TVpEntity()), entityRestartSampling_(new TVpEntity()) {}
