/*
 * Offers the items of a CSPro dictionary as import fields. openFile has a new TCSPro parse the
 * source and then turns each item, in dictionary order, into a field with its type, position,
 * bounds and value labels. The fields point at the reader's items, so readers are kept in a list
 * that copies of the importer share. openRead must come before copyDataFromDictionary, which uses
 * dictionary_ without a null check.
 */
#include "model/cspro_data_import.h"

#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/cspro.h"
#include "model/cspro_item.h"
#include "model/cspro_value_set.h"
#include "model/cspro_variable.h"
#include "model/model_logging.h"
#include "model/value_set_item.h"

namespace {

// The C locale makes the point the decimal sign whatever the user's settings; a text that is not a
// finite number counts as 0.
double numberOf(const QString& value) {
  bool ok = false;
  const double number = QLocale::c().toDouble(value.trimmed(), &ok);
  return ok && std::isfinite(number) ? number : 0.0;
}

QString general(double number) { return QString::number(number, 'g', 6); }

}  // namespace

// Frees the readers when the last importer sharing this object goes. Opening again adds a reader
// and keeps the earlier ones, whose items older fields may still use.
struct TCSProDataImport::Readers {
  ~Readers() { qDeleteAll(all); }
  QList<TCSPro*> all;
};

TCSProDataImport::TCSProDataImport() : TCSProDataImport(QString()) {}

TCSProDataImport::TCSProDataImport(QString sourceName)
    : TDataImport(sourceName), readers_(std::make_shared<Readers>()), groups_(std::make_shared<QStringList>()) {
  qCDebug(lcAdminModel) << "TCSProDataImport Constructor";
  initDataImport();
}

TCSProDataImport::TCSProDataImport(const TCSProDataImport& other) = default;

TCSProDataImport& TCSProDataImport::operator=(const TCSProDataImport& other) = default;

// The fields go before the readers whose items they point at.
TCSProDataImport::~TCSProDataImport() = default;

QString TCSProDataImport::getDataProviderId() { return QStringLiteral("CSPRO_") + getSourceName(); }

QString TCSProDataImport::getDataProviderType() { return QStringLiteral("CSPRO"); }

bool TCSProDataImport::openFile() {
  opened_ = 1;
  scale_ = 1.0;
  openDataImport();
  openRead(getSourceName());
  copyDataFromDictionary();
  return true;
}

QStringList* TCSProDataImport::selectLayoutSource() {
  qCDebug(lcAdminModel) << "TCSProDataImport - selectLayoutSource";
  return TDataImport::selectLayoutSource();
}

bool TCSProDataImport::isMultiple() { return getRecordTypeSize() > 0; }

int TCSProDataImport::getGroupCount() { return groups_->size(); }

QString TCSProDataImport::getGroupName(int index) { return groups_->value(index); }

QString TCSProDataImport::getGroupValue(int index) {
  const QString wanted = getGroupName(index);
  for (const QString& group : *groups_) {
    if (group.contains(wanted)) return group;
  }
  return QString();
}

// Searches from the back, so of several records with this type value the last one is found, as in
// TCSPro::recordOfType.
int TCSProDataImport::getRecordTypeIndex(QString value) {
  if (!dictionary_) return -1;
  for (int i = dictionary_->getRecordsCount() - 1; i >= 0; --i) {
    if (dictionary_->getRecord(i)->recordTypeValue == value) return i;
  }
  return -1;
}

int TCSProDataImport::getRecordTypeIndex() {
  if (!dictionary_) return -1;
  // Searches from the front, so here the first matching record is found.
  for (int i = 0; i < dictionary_->getRecordsCount(); ++i) {
    if (dictionary_->getRecord(i)->recordTypeValue == currentRecordTypeValue_) return i;
  }
  return -1;
}

int TCSProDataImport::getRecordTypeStart() { return recordTypeStart_; }

int TCSProDataImport::getRecordTypeSize() { return recordTypeLength_; }

void TCSProDataImport::getNotApplicable(TCSProVariable* field) {
  field->notApplicableValue = field->item()->notApplicableValue;
}

void TCSProDataImport::getVarMissingValue(TCSProVariable* field) { field->missingValue = field->item()->missingValue; }

// A count of zero or less, which a width calculation may give, yields an empty text.
QString TCSProDataImport::StringOfChar(QChar c, int n) { return n > 0 ? QString(n, c) : QString(); }

void TCSProDataImport::openRead(QString path) {
  // If reading throws, the new reader is freed and dictionary_ keeps its former value.
  auto reader = std::make_unique<TCSPro>();
  reader->readFile(path);
  dictionary_ = reader.get();
  readers_->all.append(reader.release());
  recordTypeStart_ = dictionary_->recordTypeStart;
  recordTypeLength_ = dictionary_->recordTypeLength;
  groups_->clear();
  // Groups follow the order of the records, so an index means the same in both; record HOUSE of
  // type 1 becomes HOUSE=1.
  for (int i = 0; i < dictionary_->getRecordsCount(); ++i) {
    const TCSProRecord* record = dictionary_->getRecord(i);
    groups_->append(record->name + QLatin1Char('=') + record->recordTypeValue);
  }
  notYetRead_ = false;
}

void TCSProDataImport::copyDataFromDictionary() {
  for (int i = 0; i < dictionary_->getItemsCount(); ++i) {
    TCSProItem* item = dictionary_->getItem(i);
    auto field = std::make_unique<TCSProVariable>(this, item);
    // The group stays empty when the file has a single record type.
    field->group = isMultiple() && item->record ? item->record->name : QString();
    if (item->alphanumeric) {
      field->type = TGenericField::String;
    } else if (item->decimals != 0) {
      field->type = TGenericField::Real;
      field->decimals = QString::number(item->decimals);
    } else {
      // Ten digits can reach 9999999999, beyond the 2147483647 of a 32-bit integer, so such items
      // become reals with no decimals.
      field->type = item->length >= 10 ? TGenericField::Real : TGenericField::Integer;
      field->decimals = QStringLiteral("0");
    }
    const bool numeric = field->type != TGenericField::String;
    field->name = item->name;
    field->label = item->label;
    field->length = item->length;
    field->start = item->start;
    getVarMissingValue(field.get());
    getNotApplicable(field.get());
    if (numeric) {
      field->minimum = QStringLiteral("0");
      // A starting range from the width alone: length 3 gives 0 to 999. A value set or decimals
      // may replace it below.
      field->maximum = StringOfChar(QLatin1Char('9'), item->length);
    }
    if (item->hasValueSets()) {
      const TCSProValueSet* set = item->getValueSet(0);
      const bool bounded = numeric && set->getCount() > 0;
      // Starting from real entries instead of 0 keeps codes 5 to 9 from getting a minimum of 0.
      double lowest = bounded ? numberOf(set->getItem(0)->value) : 0.0;
      double highest = bounded ? numberOf(set->getItem(set->getCount() - 1)->value) : 0.0;
      for (int e = 0; e < set->getCount(); ++e) {
        const TValueSetItem* entry = set->getItem(e);
        if (entry->special) continue;
        QString code = entry->value;
        if (numeric) {
          const double number = numberOf(entry->value);
          lowest = std::min(lowest, number);
          highest = std::max(highest, number);
          // Going through a number drops leading zeros, so 007 becomes 7.
          if (field->type == TGenericField::Integer) code = general(number);
        }
        // Each pair is code, space, label, tab: 1 Yes, tab, 2 No, tab.
        field->valueLabels += code + QLatin1Char(' ') + entry->name + QLatin1Char('\t');
      }
      // The special codes keep their labels, after the ordinary ones.
      const auto special = [&field, numeric](const QString& value, const QString& label) {
        // A special code is listed only if it has a label. It does not touch the bounds, so 99 for
        // missing leaves a range of 1 to 2 as it is.
        if (value.isEmpty() || label.isEmpty()) return;
        const QString code = numeric && field->type == TGenericField::Integer ? general(numberOf(value)) : value;
        field->valueLabels += code + QLatin1Char(' ') + label + QLatin1Char('\t');
      };
      special(item->notApplicableValue, item->notApplicableLabel);
      special(item->missingValue, item->missingLabel);
      field->minimum = general(lowest);
      // An empty set keeps the maximum taken from the width.
      if (bounded) field->maximum = general(highest);
      field->declaredRange = bounded && set->hasRange;
    } else if (numeric && item->decimals > 0) {
      if (item->decimalChar) {
        field->maximum = StringOfChar(QLatin1Char('9'), item->length - 1);
      } else {
        // Length 5 with 2 decimals leaves 3 places and gives 999; when the decimals fill the whole
        // length, one 9 is still used.
        const int nines = item->length - item->decimals;
        field->maximum = StringOfChar(QLatin1Char('9'), nines == 0 ? 1 : nines);
      }
    }
    addField(field.release());
  }
}
