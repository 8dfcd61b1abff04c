/*
 * Shows a data set's fields as name, label and padded number, and packs dragged ones as JSON
 * objects. The constructor numbers the whole list before filtering, so a field keeps its number
 * whichever record is shown; display and dragging then work on the filtered rows. The rows are
 * pointers to the caller's fields, which must live as long as the model uses them.
 */
#include "business/dataset_properties_fields_model.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QJsonObject>
#include <QMimeData>

#include "business/business_logging.h"
#include "business/variable_payload.h"
#include "model/tvp_source_field.h"

DatasetPropertiesFieldsModel::DatasetPropertiesFieldsModel(QObject* parent, QList<TVpSourceField*>* fields,
                                                           const QString& record)
    : FlatListModel(parent) {
  if (fields == nullptr) return;
  int position = 0;
  for (TVpSourceField* field : *fields) {
    // Counted from 1 and ahead of the filter: for fields of records A, B, A, a model of record A
    // shows the tags 1 and 3.
    field->tag = ++position;
    if (record == QLatin1String("*") || field->recordName == record) rows_.append(field);
  }
  // The width comes from the full list, not from the filtered rows: with 120 fields it is 3, and
  // tag 7 is shown as "007".
  tagWidth_ = static_cast<int>(QString::number(fields->size()).size());
}

int DatasetPropertiesFieldsModel::columnCount(const QModelIndex&) const { return 3; }

QVariant DatasetPropertiesFieldsModel::getItemData(TVpSourceField* field, int column) const {
  if (field == nullptr) return {};
  switch (column) {
    case 0:
      return field->name;
    case 1:
      return field->label;
    case 2:
      // Padding to one width makes text order agree with number order: "009" sorts before "010",
      // while "9" would sort after "10".
      return QStringLiteral("%1").arg(field->tag, tagWidth_, 10, QLatin1Char('0'));
    default:
      return {};
  }
}

QVariant DatasetPropertiesFieldsModel::data(const QModelIndex& index, int role) const {
  TVpSourceField* field = itemOf(index);
  if (field == nullptr) return {};
  if (role == Qt::DisplayRole) return getItemData(field, index.column());
  if (role != Qt::DecorationRole || index.column() != 0) return {};
  const QString type = field->getFieldType();
  if (type == QLatin1String("STRING")) return QIcon(QStringLiteral(":/icons/res/icons/48px-string.png"));
  if (type == QLatin1String("REAL")) return QIcon(QStringLiteral(":/icons/res/icons/48px-realnumber.png"));
  if (type == QLatin1String("INTEGER")) return QIcon(QStringLiteral(":/icons/res/icons/48px-integernumber.png"));
  // Any type text but the three above, including one in another case, ends here.
  return QIcon(QStringLiteral(":/icons/res/icons/48px-numberplaceholder.png"));
}

// Nothing is written to the field; the value is dropped and only a refresh of the cell is
// signalled.
bool DatasetPropertiesFieldsModel::setData(const QModelIndex& index, const QVariant&, int) {
  if (itemOf(index) == nullptr) return false;
  emit dataChanged(index, index);
  return true;
}

QVariant DatasetPropertiesFieldsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  switch (section) {
    case 0:
      // The headings are looked up under the context "QAbstractItemModel", not this class's name,
      // so translations must be filed there to be found.
      return QCoreApplication::translate("QAbstractItemModel", "Field");
    case 1:
      return QCoreApplication::translate("QAbstractItemModel", "Label");
    case 2:
      return QCoreApplication::translate("QAbstractItemModel", "Tag");
    default:
      return {};
  }
}

QStringList DatasetPropertiesFieldsModel::mimeTypes() const { return {VariablePayload::mimeType()}; }

QMimeData* DatasetPropertiesFieldsModel::mimeData(const QModelIndexList& indexes) const {
  QList<QJsonObject> objects;
  for (const QModelIndex& index : indexes) {
    TVpSourceField* field = itemOf(index);
    if (field == nullptr) continue;
    QJsonObject object;
    // The keys are a contract with whatever reads the payload, so spellings such as "categoria"
    // and "getFieldType" can change only together with the reader.
    object.insert(QStringLiteral("name"), field->name);
    object.insert(QStringLiteral("label"), field->label);
    // The plain number goes out, without the zeros of the Tag column.
    object.insert(QStringLiteral("tag"), field->tag);
    object.insert(QStringLiteral("type"), field->getDataProviderType());
    object.insert(QStringLiteral("categoria"), laodDataCategories(field));
    object.insert(QStringLiteral("fieldRangeMin"), field->minimum);
    object.insert(QStringLiteral("fieldRangeMax"), field->maximum);
    object.insert(QStringLiteral("getFieldType"), field->getFieldType());
    object.insert(QStringLiteral("fieldRelativePosition"), field->start);
    object.insert(QStringLiteral("fieldDecs"), field->decimals);
    object.insert(QStringLiteral("fieldSize"), field->length);
    object.insert(QStringLiteral("fieldMissing"), field->missing);
    object.insert(QStringLiteral("fieldNotApp"), field->notApplicable);
    // Where the engine finds the field: its record, and whether its bounds are a range it checks.
    if (!field->recordName.isEmpty()) object.insert(QStringLiteral("record"), field->recordName);
    // Present in each object, unlike "record", which is left out when the name is empty.
    object.insert(QStringLiteral("fieldRange"), field->declaredRange);
    objects.append(object);
  }
  return VariablePayload::write(objects);
}

// The text "1 Yes", a tab and "2 Not known" gives two objects: code "1" with label "Yes", and code
// "2" with label "Not known".
QJsonArray DatasetPropertiesFieldsModel::laodDataCategories(TVpSourceField* field) const {
  QJsonArray categories;
  if (field == nullptr) return categories;
  const QStringList entries = field->valueLabels.split(QLatin1Char('\t'));
  for (const QString& entry : entries) {
    // Doubled or trailing tabs leave empty entries. An empty text splits into one empty entry, so
    // it gives an empty array.
    if (entry.isEmpty()) continue;
    // Only the first blank divides code from label; joining the rest restores the blanks inside
    // the label. An entry without a blank gets an empty label, and one that starts with a blank
    // gets an empty code.
    const QStringList pieces = entry.split(QLatin1Char(' '));
    const QString code = pieces.first().trimmed();
    const QString label = pieces.mid(1).join(QLatin1Char(' ')).trimmed();
    QJsonObject category;
    category.insert(QStringLiteral("codigoCategoria"), code);
    category.insert(QStringLiteral("nombreCategoria"), label);
    categories.append(category);
    qCDebug(lcAdminBusiness).noquote() << "category" << code << label;
  }
  return categories;
}

Qt::DropActions DatasetPropertiesFieldsModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

Qt::ItemFlags DatasetPropertiesFieldsModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
