/*
 * Gives each new configuration its own objects, so the getters start non-null.
 */
#include "model/config.h"

Config::Config() : dataBase_(new ConfigDb()), options_(new ConfigOptions()), entities_(new QList<ConfigEntities*>()) {}
