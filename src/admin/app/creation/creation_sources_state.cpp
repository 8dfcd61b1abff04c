/*
 * Collects the sources from the application's global state into one value. Each link on the way
 * may be null, and the fields behind it then keep their defaults. The result is a snapshot, so it
 * must be fetched again after the project or configuration changes.
 */
#include "creation_sources_state.h"

#include "business/admin_globals.h"
#include "creation_failure.h"
#include "model/config.h"
#include "model/dictionary.h"
#include "model/metadata_dictionary.h"

CreationSources currentCreationSources() {
  CreationSources sources;
  if (const Dictionary* dictionary = AdminGlobals::getDictionary()) {
    const MetadataDictionary* metadata = dictionary->getMetadataDictionary();
    if (metadata != nullptr && metadata->getDatasource() != nullptr)
      sources.dictionarySource = metadata->getDatasource()->getFile();
  }
  sources.projectFile = AdminGlobals::getProjectFileName();
  if (const Config* config = AdminGlobals::getConfigCreation(); config != nullptr && config->getDataBase()) {
    const ConfigDb* database = config->getDataBase();
    sources.dataSource = database->getSourceFile();
    sources.databaseFolder = database->getFolder();
    sources.project = database->getProject();
    sources.dictionaryName = database->getName();
    // Derived from folder and name rather than stored; it stays empty while the name is blank.
    sources.databaseFile = writtenDatabaseFile(database);
  }
  return sources;
}
