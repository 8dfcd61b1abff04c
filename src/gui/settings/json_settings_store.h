#pragma once

// Reads values straight out of the "json" settings file (parsed anew at each read) and triggers its
// rewriting from the program's snapshot.

#include <QIODevice>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class JsonSettingsStore {
 public:
  // The key of the first object of the group's array that holds it, else the default.
  QVariant value(const QString& key, const QString& group, const QVariant& defaultValue);
  // The key of the group's object (an object member as a map), else the default.
  QVariant objectValue(const QString& key, const QString& group, const QVariant& defaultValue);
  // The key's text in every object of the group's `subgroup` array, in order.
  QStringList values(const QString& key, const QString& subgroup, const QString& group);
  // Rewrites the snapshot; the key and text themselves are not kept.
  void setValue(const QString& key, const QString& text, const QString& group);
  void setValue(const QString& key, const QVariant& value, const QString& group);

  // Writes the object as an indented UTF-8 document; true only when all of it was written.
  static bool writeDocument(QIODevice& device, const QJsonObject& object);

  // The file the json settings object writes.
  static QString fileName();
};
