#pragma once

// Writes the open project (application state: dictionary metadata, lookups, root entity) as the
// project file, which is also the engine's dictionary input, with the "general" block the project
// was read with. The metadata always holds a data
// source with "file" and "type", and every lookup its four keys, as the engine requires; a CSV
// source also carries the plug-in's own "header" and "separator".

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "business/business_export.h"

class BUSINESS_VORADMIN_API ProjectFileWriter {
 public:
  // The root entity's object; empty when the state has no root entity.
  QJsonObject rootEntityJson() const;
  // The whole document.
  QJsonObject projectJson() const;
  // The file's bytes: the document in Qt's indented form.
  QByteArray projectBytes() const;

  // Writes the file whole or not at all (a temporary file beside it, renamed over the old one):
  // false when anything failed, the old file then untouched.
  bool writeProjectFile(const QString& path) const;
  // Writes the file and, after a successful write, shows one warning box listing what database
  // creation will refuse or ignore in it. The answer is writeProjectFile's.
  bool saveProjectFile(const QString& path) const;
  // The lines of that box.
  QStringList saveReport() const;
};
