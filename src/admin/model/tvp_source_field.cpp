/*
 * Keeps a source field's type names in step with their numbers and cuts the field's value out of a
 * fixed-width line. Both type setters look the name up by exact spelling, but they treat an
 * unknown name differently: the provider type stays as it was, while the field type takes the new
 * name with VT_NONE.
 */
#include "model/tvp_source_field.h"

namespace {

// One list for the whole process: copies share it and no field frees what another holds.
const QStringList* providerTypeNames() {
  static const QStringList names{QStringLiteral("NONE"), QStringLiteral("CSPRO"), QStringLiteral("CSV"),
                                 QStringLiteral("SPSS"), QStringLiteral("STATA")};
  return &names;
}

}  // namespace

TVpSourceField::TVpSourceField() : dataProviderTypeNames(providerTypeNames()) {}

TVpSourceField::~TVpSourceField() = default;

void TVpSourceField::setDataProviderType(QString name) {
  const int index = dataProviderTypeNames->indexOf(name);
  // indexOf gives -1 for an unknown name and 0 for "NONE", so both end here and an earlier type
  // survives; "CSV" gives 2 and passes.
  if (index < DP_CSPRO || index > DP_STATA) return;
  dataProviderType_ = name;
  dataProviderTypeIndex_ = static_cast<eDataProviderType>(index);
}

QString TVpSourceField::getDataProviderType() const { return dataProviderType_; }

eDataProviderType TVpSourceField::getDataProviderTypeIndex() const { return dataProviderTypeIndex_; }

void TVpSourceField::setFieldType(QString name) {
  fieldType_ = name;
  if (name == QLatin1String("INTEGER"))
    fieldTypeIndex_ = VT_INTEGER;
  else if (name == QLatin1String("REAL"))
    fieldTypeIndex_ = VT_REAL;
  else if (name == QLatin1String("STRING"))
    fieldTypeIndex_ = VT_STRING;
  else
    fieldTypeIndex_ = VT_NONE;
}

QString TVpSourceField::getFieldType() const { return fieldType_; }

eVorVarType TVpSourceField::getFieldTypeIndex() const { return fieldTypeIndex_; }

bool TVpSourceField::isString() const { return fieldTypeIndex_ == VT_STRING; }

QString TVpSourceField::getStringValue(QString line) const {
  // QString counts from 0, hence start - 1 below: "AB123" with start 3 and length 2 gives "12",
  // and with start 5 and length 4 just "3".
  if (start < 1 || length < 1 || start > line.size()) return QString();
  return line.mid(start - 1, length);
}
