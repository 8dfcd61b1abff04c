/*
 * Gives importers their common field list, name lookup and source paths, with neutral answers for
 * sources that have no groups or record types. An importer's openFile first calls openDataImport,
 * which retires the old fields, then adds new ones through addField; getDictionary afterwards
 * turns the current list into source fields. Copies share the lists of fields but each has its own
 * paths, name index and read error, so an opening through one copy also changes the list the
 * others see.
 */
#include "model/data_import.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "model/generic_field.h"
#include "model/model_logging.h"
#include "model/tvp_source_field.h"

// Deletes both lists when the last importer sharing them goes, so no field may be deleted
// elsewhere.
struct TDataImport::Fields {
  ~Fields() {
    qDeleteAll(current);
    qDeleteAll(retired);
  }
  QList<TGenericField*> current;
  // Fields of earlier openings: callers may still hold them.
  QList<TGenericField*> retired;
};

TDataImport::TDataImport() : fields_(std::make_shared<Fields>()) {}

TDataImport::TDataImport(QString sourceName) : sourceName_(sourceName), fields_(std::make_shared<Fields>()) {}

TDataImport::TDataImport(const TDataImport& other) = default;

TDataImport& TDataImport::operator=(const TDataImport& other) = default;

TDataImport::~TDataImport() = default;

bool TDataImport::openFile() { return false; }

void TDataImport::getDictionary(QList<TVpSourceField*>*, QStringList*) {}

QStringList* TDataImport::selectLayoutSource() {
  qCDebug(lcAdminModel) << "DataImport - selectLayoutSource";
  // Opened first: an importer's error leaves nothing behind.
  openFile();
  auto* names = new QStringList;
  // Keeps the fields' order and any duplicate names, so positions match getField.
  for (const TGenericField* field : fields_->current) names->append(field->name);
  return names;
}

bool TDataImport::isMultiple() { return false; }
int TDataImport::getGroupCount() { return 0; }
QString TDataImport::getGroupName(int) { return QString(); }
QString TDataImport::getGroupValue(int) { return QString(); }
int TDataImport::getRecordTypeIndex(QString) { return -1; }
QString TDataImport::getRecordTypeCurrent() { return QString(); }
QStringList* TDataImport::getLayoutSource() { return new QStringList; }
int TDataImport::getRecordTypeStart() { return 0; }
int TDataImport::getRecordTypeSize() { return 0; }

void TDataImport::setSourceName(QString name) {
  const QFileInfo info(name);
  // A relative name is resolved against the current directory; a name that does not exist clears
  // the old source.
  sourceName_ = !name.isEmpty() && info.exists() ? info.absoluteFilePath() : QString();
}

// The name itself when it exists; else the file of that name beside the source (the source's
// folder for an empty name); else the name's absolute path.
void TDataImport::setDataSourceName(QString name) {
  const QString absolute = name.isEmpty() ? QString() : QFileInfo(name).absoluteFilePath();
  if (!absolute.isEmpty() && QFileInfo::exists(absolute)) {
    dataSourceName_ = absolute;
    return;
  }
  // With source "/a/s.dcf" and a missing "/x/d.dat", this tries "/a/d.dat"; the source name must
  // therefore be set first.
  const QString folder = QFileInfo(sourceName_).absolutePath();
  const QString fileName = QFileInfo(name).fileName();
  const QString beside = fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
  // When neither file exists the absolute path is kept, so a non-empty result does not prove that
  // the file is there.
  dataSourceName_ = QFileInfo::exists(beside) ? beside : absolute;
}

TGenericField* TDataImport::fieldByName(QString name) const { return nameIndex_.value(name, nullptr); }

void TDataImport::getDictionary(QList<TVpSourceField*>* fields) {
  for (TGenericField* field : fields_->current) {
    auto* source = new TVpSourceField;
    source->name = field->name;
    source->label = field->label;
    bool ok = false;
    const int decimals = field->decimals.toInt(&ok, 10);
    // Empty or non-numeric text means no decimals.
    source->decimals = ok ? decimals : 0;
    source->start = field->start;
    // A field of no type gets no type name.
    switch (field->type) {
      case TGenericField::Integer: source->setFieldType(QStringLiteral("INTEGER")); break;
      case TGenericField::Real: source->setFieldType(QStringLiteral("REAL")); break;
      case TGenericField::String: source->setFieldType(QStringLiteral("STRING")); break;
      default: source->setFieldType(QString()); break;
    }
    source->length = field->length;
    source->dataProviderId = getDataProviderId();
    source->setDataProviderType(getDataProviderType());
    source->recordName = field->getGroup();
    source->valueLabels = field->valueLabels;
    source->minimum = field->minimum;
    source->maximum = field->maximum;
    source->declaredRange = field->declaredRange;
    source->notApplicable = field->notApplicableValue;
    source->missing = field->missingValue;
    qCDebug(lcAdminModel) << "getDictionary FIELDS";
    qCDebug(lcAdminModel) << "mySF->fieldName" << source->name;
    qCDebug(lcAdminModel) << "mySF->FieldType" << source->getFieldType();
    qCDebug(lcAdminModel) << "mySF->DataProviderType" << source->getDataProviderType();
    qCDebug(lcAdminModel) << "\n\n\n";
    fields->append(source);
  }
}

void TDataImport::registerIOFormat() {}

void TDataImport::addField(TGenericField* field) {
  // Indexed under the name it has now, so name the field before adding it. A duplicate name takes
  // over the lookup while both fields stay in the list.
  fields_->current.append(field);
  nameIndex_.insert(field->name, field);
}

TGenericField* TDataImport::getField(int index) const {
  if (index < 0 || index >= fields_->current.size()) return nullptr;
  return fields_->current.at(index);
}

int TDataImport::fieldCount() const { return fields_->current.size(); }

void TDataImport::initDataImport() { getDataProviderType(); }

void TDataImport::openDataImport() {
  // Must precede the clear: the lists own the fields, and a pointer in neither would never be
  // deleted.
  fields_->retired.append(fields_->current);
  fields_->current.clear();
  // The index would otherwise still find retired fields by name.
  nameIndex_.clear();
  readError_.clear();
}

bool TDataImport::closeDataImport() { return true; }
