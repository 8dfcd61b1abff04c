/*
 * Carries records through a drag as bytes and back. On the way out DragPayloadWriter builds one
 * JSON object per item and encode streams their texts; on the way in decode splits the stream into
 * texts again and DragPayloadReader::read fills a new record from each. The two halves meet only
 * in the spelling of the JSON keys and in the stream version, so a key renamed on one side must be
 * renamed on the other.
 */
#include "drag_payload.h"

#include <QDataStream>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMimeData>
#include <QVariant>

#include <memory>

#include "dictionary_logging.h"
#include "tvp_entity.h"
#include "tvp_variable.h"

namespace {

// Pinned so that payloads written by one build read the same in another.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

// Six significant digits: 12.5 goes out as "12.5" and 1234567 as "1.23457e+06", both of which
// number() can parse.
QString boundText(double value) { return QString::number(value, 'g', 6); }

// The type is compared trimmed and in exact case. Under INTEGER the code "01" goes out as the
// number 1, under a type other than INTEGER and REAL as the text "01"; a code that does not parse
// as a number becomes 0.
QJsonValue categoryCode(const QString& code, const QString& type) {
  const QString kind = type.trimmed();
  if (kind == QLatin1String("INTEGER")) return code.toInt();
  if (kind == QLatin1String("REAL")) return code.toDouble();
  return code;
}

// These three go through QVariant so that a number and its text read alike: QJsonValue::toString()
// would give an empty string for the category code 1, which the writer stores as a number for
// numeric types. A missing key gives an empty text or 0.
QString text(const QJsonValue& value) { return value.toVariant().toString(); }
int integer(const QJsonValue& value) { return value.toVariant().toInt(); }
double number(const QJsonValue& value) { return value.toVariant().toDouble(); }

// Takes an array of ranges, the form variableItem writes, or a lone object as a single range. An
// empty object adds no range.
void readRanges(const QJsonValue& value, TVpVariable& record) {
  if (value.isArray()) {
    for (const QJsonValue element : value.toArray()) {
      const QJsonObject bounds = element.toObject();
      record.addRange(new VariableRange(number(bounds.value("min")), number(bounds.value("max"))));
    }
  } else if (value.isObject() && !value.toObject().isEmpty()) {
    const QJsonObject bounds = value.toObject();
    // The bounds of a lone object are read as whole numbers, those of array elements as doubles.
    record.addRange(new VariableRange(integer(bounds.value("min")), integer(bounds.value("max"))));
  }
}

// A key the writer left out because its text was empty reads back here as an empty text, so both
// sides agree without a special case.
ValueLabelElement* category(const QJsonObject& element) {
  return new ValueLabelElement(text(element.value("codeCategoria")), text(element.value("labelCategoria")));
}

// Accepts the same two forms as readRanges: an array with one entry per category, or a lone
// non-empty object as one category.
void readCategories(const QJsonValue& value, TVpVariable& record) {
  if (value.isArray()) {
    for (const QJsonValue element : value.toArray()) record.addValueLabelElement(category(element.toObject()));
  } else if (value.isObject() && !value.toObject().isEmpty()) {
    record.addValueLabelElement(category(value.toObject()));
  }
}

// The label of the debug line written after `key` is read; empty for a key not logged.
QString debugLabel(DragPayloadReader::Debug debug, const QString& key) {
  static const QList<QPair<QString, QString>> firstTen{
      {"entity", "ENTITY"}, {"name", "NAME"}, {"label", "LABEL"},       {"group", "GROUP"}, {"alias", "ALIAS"},
      {"tag", "TAG"},       {"fullName", "FullName"}, {"type", "Type"}, {"size", "Size"},   {"path", "Path"}};
  static const QList<QPair<QString, QString>> entityKeys{
      {"entity", "ENTITY"}, {"fullName", "FullName"}, {"level", "Level"}, {"label", "Label"}};
  // Returns before the lists are searched. The empty text it gives is also the answer for an
  // unlisted key, and read() takes it to mean that no line is written.
  if (debug == DragPayloadReader::Debug::None) return {};
  for (const auto& [name, label] : debug == DragPayloadReader::Debug::FirstTen ? firstTen : entityKeys)
    if (name == key) return label;
  return {};
}

}  // namespace

namespace DragPayload {

QString mimeType() { return QStringLiteral("application/vnd.text.list"); }

QString entityMarker() { return QStringLiteral("*Tree*"); }

QByteArray encode(const QList<QJsonObject>& items) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  // Must be set before the first string is written, and decode must set the same version, or the
  // two could disagree on the layout of the bytes.
  stream.setVersion(kStreamVersion);
  for (const QJsonObject& item : items)
    stream << QString::fromUtf8(QJsonDocument(item).toJson(QJsonDocument::Indented));
  // No separator is needed between items: QDataStream writes each string with its length in front,
  // and decode finds the next string from that.
  return bytes;
}

QStringList decode(const QByteArray& bytes) {
  QStringList texts;
  QDataStream stream(bytes);
  stream.setVersion(kStreamVersion);
  while (!stream.atEnd()) {
    QString item;
    stream >> item;
    // A string cut short sets the status, and its partial text is dropped. Without this test a
    // damaged payload would add an unreadable item to the list; the strings read before it are
    // kept.
    if (stream.status() != QDataStream::Ok) break;
    texts << item;
  }
  return texts;
}

}  // namespace DragPayload

// The name is written under "fullName" as well because a reader with Keys::Entities skips "name"
// and would otherwise get no name. The marker under "entity" is what isEntityRecord later looks
// for.
QJsonObject DragPayloadWriter::entityItem(const TVpEntity& entity) {
  return QJsonObject{{"name", entity.getName()},
                     {"fullName", entity.getName()},
                     {"level", entity.getLevel()},
                     {"label", entity.getLabel()},
                     {"entity", DragPayload::entityMarker()}};
}

// Entity name and level come from the caller rather than from the record, so a model can write
// values that it knows from its own tree.
QJsonObject DragPayloadWriter::variableItem(const TVpVariable& variable, const QString& entityName, int level) {
  QJsonObject item{{"entity", entityName},
                   {"name", variable.getName()},
                   {"label", variable.getLabel()},
                   {"group", variable.getGroup()},
                   {"alias", variable.getAlias()},
                   {"tag", variable.getTag()},
                   {"fullName", variable.getFullName()},
                   {"type", variable.getType()},
                   {"size", variable.getSize()},
                   {"path", variable.getPath()},
                   {"position", variable.getPosition()},
                   {"decimals", variable.getDecimals()},
                   {"missing", variable.getMissing()},
                   {"notapp", variable.getNotappl()},
                   {"level", level},
                   {"documentation", variable.getDocumentation()}};
  // Without ranges the key is left out altogether, and read() then adds none to the new record.
  if (!variable.getRangeList()->isEmpty()) {
    QJsonArray ranges;
    for (const VariableRange* range : *variable.getRangeList())
      ranges.append(QJsonObject{{"max", boundText(range->getMaximum())}, {"min", boundText(range->getMinimum())}});
    item.insert("range", ranges);
  }
  if (!variable.getValueLabelElementList()->isEmpty()) {
    QJsonArray categories;
    for (const ValueLabelElement* element : *variable.getValueLabelElementList()) {
      QJsonObject entry;
      if (!element->getLabel().isEmpty()) entry.insert("labelCategoria", element->getLabel());
      // An empty code is tested before it is converted: under INTEGER it would otherwise go out as
      // 0 and come back as the code "0".
      if (!element->getCode().isEmpty())
        entry.insert("codeCategoria", categoryCode(element->getCode(), variable.getType()));
      categories.append(entry);
    }
    item.insert("categoria", categories);
  }
  return item;
}

QMimeData* DragPayloadWriter::mimeData(const QList<QJsonObject>& items) {
  auto* data = new QMimeData();
  data->setData(DragPayload::mimeType(), DragPayload::encode(items));
  return data;
}

// Goes through the keys present in the object, so a field without a key keeps the default of a new
// record. The key filter comes first, then the setter, then the log line.
TVpVariable* DragPayloadReader::read(const QString& text) const {
  auto record = std::make_unique<TVpVariable>();
  // Text that does not parse gives a null document, whose object is empty, so the loop below does
  // not run.
  const QJsonObject item = QJsonDocument::fromJson(text.toUtf8()).object();
  for (auto it = item.constBegin(); it != item.constEnd(); ++it) {
    const QString& key = it.key();
    const QJsonValue value = it.value();
    if (keys_ == Keys::Entities && key != "entity" && key != "fullName" && key != "level" && key != "label") continue;
    if (keys_ == Keys::AllButLevel && key == "level") continue;
    // The `::` is needed because the parameter `text` hides the helper function of that name.
    if (key == "entity") record->setEntityName(::text(value));
    else if (key == "name") record->setName(::text(value));
    else if (key == "label") record->setLabel(::text(value));
    else if (key == "group") record->setGroup(::text(value));
    else if (key == "alias") record->setAlias(::text(value));
    else if (key == "tag") record->setTag(integer(value));
    else if (key == "fullName") record->setFullName(::text(value));
    else if (key == "type") record->setType(::text(value));
    else if (key == "size") record->setSize(integer(value));
    else if (key == "path") record->setPath(::text(value));
    else if (key == "range") readRanges(value, *record);
    else if (key == "categoria") readCategories(value, *record);
    else if (key == "position") record->setPosition(integer(value));
    else if (key == "decimals") record->setDecimals(integer(value));
    else if (key == "missing") record->setMissing(integer(value));
    else if (key == "notapp") record->setNotappl(integer(value));
    else if (key == "documentation") record->setDocumentation(::text(value).trimmed());
    else if (key == "level") record->setLevel(integer(value));
    else continue;
    // Reached only by a key that has just been stored: filtered and unknown keys have already
    // moved on to the next one, so they are not logged.
    const QString label = debugLabel(debug_, key);
    if (!label.isEmpty()) qCDebug(lcWorkbenchDictionary).noquote() << label << ::text(value).trimmed();
  }
  return record.release();
}

// The comparison is exact, so the marker must not be used as the name of a real entity: its
// variables would be taken for entities.
bool DragPayloadReader::isEntityRecord(const TVpVariable& record) {
  return record.getEntityName() == DragPayload::entityMarker();
}
