#pragma once

// Reads and writes values by key and group in both settings files: writes go to the xml store and
// then to the json store; reads answer the xml store's value. Never shown.

#include <QInputDialog>
#include <QString>
#include <QVariant>

#include "settings/json_settings_store.h"
#include "settings/xml_settings_store.h"

class LanguagesDialog : public QInputDialog {
  Q_OBJECT

 public:
  LanguagesDialog();

  QVariant getValue(const QString& key, const QString& group, const QVariant& defaultValue);
  void setValue(const QString& key, const QString& value, const QString& group);

 private:
  XmlSettingsStore xml_;
  JsonSettingsStore json_;
};

// "es" for "Process_es", "pt" for "Process_pt", "en" for every other code (case-sensitive).
QString languageShortCode(const QString& language);
