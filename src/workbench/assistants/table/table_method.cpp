/*
 * Derives keywords and most captions from the enumeration keys, so those texts need no list of
 * their own.
 */
#include "table_method.h"

#include <QMetaEnum>

#include "util_strings.h"

QString TableMethod::key(int method) {
  if (!isValid(method)) return {};
  return QString::fromLatin1(QMetaEnum::fromType<eTableFunctionType>().valueToKey(method));
}

QString TableMethod::keyword(int method) {
  if (method == VIEW || method == TABOP) return {};
  return key(method).toLower();
}

QString TableMethod::caption(int method) {
  switch (method) {
    case GINI:
      return QObject::tr("Gini Coefficient");
    case AREALIST:
      return QObject::tr("AreaList");
    case TABLIST:
      return QObject::tr("Tablelist");
    default:
      return UtilStrings::capitalizeWords(key(method).toLower());
  }
}

// Covers 0 to 5 and GINI, which is 7; STATS, at 6, lies between them and is left out.
bool TableMethod::isCommonFunction(int method) { return method >= FREQUENCY && (method <= MAXIMUM || method == GINI); }
