/*
 * Passes values by key and group to an XML and a JSON store, and maps language names to short
 * codes.
 */
#include "settings/languages_dialog.h"

#include <QDebug>

#include "gui_logging.h"

LanguagesDialog::LanguagesDialog() = default;

QVariant LanguagesDialog::getValue(const QString& key, const QString& group, const QVariant& defaultValue) {
  qCDebug(lcGuiSettings) << "xml settings" << group << key << xml_.value(key, group, defaultValue);
  // The JSON value is looked up for the log alone, so a difference between the stores shows there
  // without changing the answer.
  qCDebug(lcGuiSettings) << "json settings" << group << key << json_.value(key, group, defaultValue);
  return xml_.value(key, group, defaultValue);
}

void LanguagesDialog::setValue(const QString& key, const QString& value, const QString& group) {
  xml_.setValue(key, value, group);
  json_.setValue(key, value, group);
}

QString languageShortCode(const QString& language) {
  if (language == "Process_es") return QStringLiteral("es");
  if (language == "Process_pt") return QStringLiteral("pt");
  return QStringLiteral("en");
}
