/*
 * Gives a new object an empty range list, so addItemRange can append at once.
 */
#include "model/metadata_variables.h"

MetadataVariables::MetadataVariables() : range_(new QList<Range*>()) {}
