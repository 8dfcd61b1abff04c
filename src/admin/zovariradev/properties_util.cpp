/*
 * Reduces a provider's source fields to one metadata entry per distinct record name, searching the
 * entries built so far for each field.
 */
#include "properties_util.h"

#include "model/metadata_variables.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"

QList<MetadataVariables*>* PropertiesUtil::loadDataExportaCommon(TVpDataProvider* provider) {
  auto* records = new QList<MetadataVariables*>;
  if (!provider || !provider->fields) return records;
  for (const TVpSourceField* field : *provider->fields) {
    const QString record = field->recordName.trimmed();
    if (record == QLatin1String("Common")) continue;
    bool known = false;
    // Names are compared after trimming, so "A " and "A" share the entry of whichever field came
    // first.
    for (const MetadataVariables* entry : *records) known = known || entry->getRecord() == record;
    if (known) continue;
    auto* entry = new MetadataVariables;
    entry->setField(field->name);
    entry->setRecord(record);
    entry->setStart(field->start);
    records->append(entry);
  }
  return records;
}
