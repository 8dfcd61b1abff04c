#pragma once

// The workbench's application settings: the native settings of "Ostrel"/"VorXProcess", the two
// stores and the preferences, with the conventions of recent-file lists ("p*q*") and sizes ("h*w").

#include <QPair>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "preferences.h"

class AppSettings {
 public:
  AppSettings();
  AppSettings(const AppSettings&) = delete;
  AppSettings& operator=(const AppSettings&) = delete;

  QVariant getSetting(const QString& key, const QVariant& defaultValue = QVariant());
  // The text form to the json store (group "Preferences"), then the value to the native settings.
  void setSetting(const QString& key, const QVariant& value);
  // True when the native settings hold a non-empty text under the key.
  bool hasSetting(const QString& key);
  // The xml store's value (the json store's is logged).
  QVariant getStoredValue(const QString& key, const QString& group, const QVariant& defaultValue);
  // A stored "a*b" as (b, a); anything else as (0, 0).
  QPair<int, int> getSizeSetting(const QString& key, const QString& group);
  // Calls `apply` unless the value is null.
  static void applySetting(const QVariant& value, const std::function<void(const QVariant&)>& apply);
  // "default_map_directory", else the Documents folder.
  QString defaultMapDirectory();
  // Puts `path` first in the list stored under key and group, within "maxLastFiles".
  void addRecentFile(const QString& path, const QString& key, const QString& group);
  // Stores the list text in both stores; the first path of a project or dictionary list also
  // becomes the preferences' most recent one.
  void storeRecentFiles(const QString& key, const QString& text, const QString& group);

  QString documentsLocation() const { return documents_; }
  // The nine settings that hold default folders.
  const QStringList& directoryKeys() const { return directoryKeys_; }

 private:
  QString documents_;
  QStringList directoryKeys_;
  QSettings native_;
  XmlSettingsStore xml_;
  JsonSettingsStore json_;
  Preferences* preferences_;
};

// Created on the first call, after main set the application's names.
AppSettings& appSettings();
