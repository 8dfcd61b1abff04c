#pragma once

// The format in which entities and variables travel between the dictionary views and the drop
// lists: under "application/vnd.text.list", a data stream of strings, one indented JSON object per
// dragged item, no count in front. Every model that offers drags writes through DragPayloadWriter
// and every drop list reads through DragPayloadReader, so the bytes stay the same wherever an item
// is dragged from. The stream version is pinned, so the bytes do not change with the Qt release.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;
class TVpEntity;
class TVpVariable;

namespace DragPayload {

// "application/vnd.text.list".
QString mimeType();
// The entity-name marker of an item that stands for a whole entity.
QString entityMarker();

// The stream of the items' JSON texts (indented), in order.
QByteArray encode(const QList<QJsonObject>& items);
// The strings of a stream, until its end or the first string that cannot be read.
QStringList decode(const QByteArray& bytes);

}  // namespace DragPayload

// The JSON objects of the items. A writer differs from another only in the entity name and the
// level it puts in a variable item.
class DragPayloadWriter {
 public:
  // "name", "fullName" (the name again), "level", "label" and the marker under "entity".
  static QJsonObject entityItem(const TVpEntity& entity);
  // Every field of the record; "range" and "categoria" only when the record has entries. Bounds
  // are texts ('g', 6 digits); a category code is a number for the types INTEGER and REAL.
  static QJsonObject variableItem(const TVpVariable& variable, const QString& entityName, int level);
  // A new data object holding `items` under the payload type.
  static QMimeData* mimeData(const QList<QJsonObject>& items);
};

// Turns one item's JSON text back into a new record. The five drop lists read different keys and
// log different lines; everything else is common.
class DragPayloadReader {
 public:
  enum class Keys {
    All,         // every key, "level" included
    AllButLevel, // every key but "level" (the record keeps level 1)
    Entities,    // "entity", "fullName", "level" and "label"
  };
  enum class Debug {
    None,
    FirstTen,  // a line for each of "entity" ... "path" read
    Entities,  // a line for each of the entity keys read
  };

  DragPayloadReader(Keys keys, Debug debug) : keys_(keys), debug_(debug) {}

  // A new record with the defaults of a new TVpVariable, filled from the keys this reader reads
  // (exact spelling); the caller owns it. A text that is no JSON object gives the defaults alone.
  TVpVariable* read(const QString& text) const;

  // True for a record read from an entity item.
  static bool isEntityRecord(const TVpVariable& record);

 private:
  Keys keys_;
  Debug debug_;
};
