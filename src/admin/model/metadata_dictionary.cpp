/*
 * Gives a new dictionary a default data source and an empty lookup list, so addLookUp can append
 * at once.
 */
#include "model/metadata_dictionary.h"

MetadataDictionary::MetadataDictionary() : datasource_(new Datasource()), lookUp_(new QList<LookupDictionary*>()) {}
