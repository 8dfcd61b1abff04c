/*
 * Turns texts of the administration tree into the values that the JSON dictionary takes, without
 * keeping any state. jsonCode compares its type with the lower-case names that jsonType returns,
 * so the type text has to pass through jsonType first. Both report a misfit through an optional
 * flag and still return a value.
 */
#include "business/dictionary_json_kinds.h"

#include <cmath>
#include <cstdint>

namespace DictionaryJsonKinds {

namespace {

// The largest whole number a double, and so the JSON writer, carries exactly.
constexpr qint64 kExactLimit = qint64{1} << 53;

void tell(bool* flag, bool value) {
  if (flag) *flag = value;
}

}  // namespace

QString jsonType(const QString& varType, bool* known) {
  const QString upper = varType.trimmed().toUpper();
  tell(known, true);
  if (upper.isEmpty() || upper == "INTEGER") return "integer";
  if (upper == "REAL") return "real";
  if (upper == "STRING") return "string";
  if (upper == "BOOL" || upper == "BOOLEAN") return "boolean";
  tell(known, false);
  return varType.trimmed().toLower();
}

QJsonValue jsonCode(const QString& code, const QString& type, bool* fits) {
  tell(fits, true);
  if (type == "integer" || type == "boolean") {
    bool ok = false;
    // Base 10 is fixed, so "010" gives 10, while "1.5" or an empty code fails and stays text.
    const qint64 number = code.toLongLong(&ok, 10);
    if (ok && number <= kExactLimit && number >= -kExactLimit) return QJsonValue(number);
    tell(fits, false);
    return QJsonValue(code);
  }
  if (type == "real") {
    bool ok = false;
    const double number = code.toDouble(&ok);
    if (ok && std::isfinite(number)) return QJsonValue(number);
    tell(fits, false);
    return QJsonValue(code);
  }
  return QJsonValue(code);
}

QString bareWeight(const QString& weight, const QString& entityName) {
  // The dot belongs to the prefix: for entity "PER", "per.W" gives "W" but "PERW" stays whole.
  const QString prefix = entityName + ".";
  if (!entityName.isEmpty() && weight.startsWith(prefix, Qt::CaseInsensitive)) return weight.mid(prefix.size());
  return weight;
}

}  // namespace DictionaryJsonKinds
