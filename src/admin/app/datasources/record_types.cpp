/*
 * Collects record type names, finds their marks and replaces the published list.
 */
#include "record_types.h"

#include "business/admin_globals.h"
#include "model/metadata_variables.h"
#include "model/tvp_source_field.h"

QStringList recordTypeNames(const QList<TVpSourceField*>* fields) {
  QStringList names;
  if (fields == nullptr) return names;
  for (const TVpSourceField* field : *fields) {
    const QString& name = field->recordName;
    // The first spelling wins: "HH", "Person", "hh" give "HH", "Person".
    if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive)) names.append(name);
  }
  return names;
}

QString recordTypeValue(const QStringList& groups, const QString& name, const QString& current) {
  if (name == "Common") return QStringLiteral("0");
  QString value = current;
  for (const QString& group : groups) {
    const int equals = group.indexOf('=');
    // No break, so later groups override: "P=1", "P=2" give "2" for "P". Only the first "="
    // splits, so "P=a=b" gives "a=b".
    if (equals >= 0 && group.left(equals) == name) value = group.mid(equals + 1);
  }
  return value;
}

void publishRecordTypes(QList<MetadataVariables*>* records) {
  QList<MetadataVariables*>* previous = AdminGlobals::getMetadataVariables();
  AdminGlobals::setMetadataVariables(records);
  // The new list is already in place, so the global state never points at freed records;
  // publishing the same list again frees nothing.
  if (previous == nullptr || previous == records) return;
  for (MetadataVariables* record : *previous) {
    qDeleteAll(*record->getRange());
    delete record->getRange();
    delete record;
  }
  delete previous;
}
