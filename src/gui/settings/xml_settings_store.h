#pragma once

// Single keys of the "xml" settings file; every access syncs, so a write reaches the file at once.

#include <QString>
#include <QVariant>

class XmlSettingsStore {
 public:
  QVariant value(const QString& key, const QString& group, const QVariant& defaultValue);
  void setValue(const QString& key, const QString& text, const QString& group);
};
