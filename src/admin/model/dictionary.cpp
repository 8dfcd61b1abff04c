/*
 * Starts with a fresh root entity and metadata, so neither getter returns null before a setter
 * runs.
 */
#include "model/dictionary.h"

Dictionary::Dictionary() : root_(new TVpEntity()), metadataDictionary_(new MetadataDictionary()) {}
