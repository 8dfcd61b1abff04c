#pragma once

// The metadata the main window and the data-source panel keep for a connected data source: one
// record per record type of its source fields.

#include <QList>

#include "zovariradev_export.h"

class MetadataVariables;
class TVpDataProvider;

class ZOVARIRADEV_API PropertiesUtil {
 public:
  // A new list, owned by the caller with its entries: for each record type, in order of first
  // appearance, the name and start of its first field and the record name trimmed. The common
  // record is left out; a provider without fields gives an empty list.
  QList<MetadataVariables*>* loadDataExportaCommon(TVpDataProvider* provider);
};
