/*
 * Gives an entity's name as its text, encoded in UTF-8.
 */
#include "tvp_entity.h"

std::string TVpEntity::toString() const { return name_.toStdString(); }
