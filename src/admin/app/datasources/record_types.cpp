#include "record_types.h"

#include "model/tvp_source_field.h"

QStringList recordTypeNames(const QList<TVpSourceField*>* fields) {
  QStringList names;
  if (fields == nullptr) return names;
  for (const TVpSourceField* field : *fields) {
    const QString& name = field->recordName;
    if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive)) names.append(name);
  }
  return names;
}

QString recordTypeValue(const QStringList& groups, const QString& name, const QString& current) {
  if (name == "Common") return QStringLiteral("0");
  QString value = current;
  for (const QString& group : groups) {
    const int equals = group.indexOf('=');
    if (equals >= 0 && group.left(equals) == name) value = group.mid(equals + 1);
  }
  return value;
}
