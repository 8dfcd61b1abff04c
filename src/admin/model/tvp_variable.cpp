/*
 * Gives each newly built variable its own empty label list and metadata object.
 */
#include "model/tvp_variable.h"

TVpVariable::TVpVariable()
    : valueLabelElementList_(new QList<ValueLabelElement*>()), metadataVariables_(new MetadataVariables()) {}
