#pragma once

// Reads a project file into the application state: the dictionary with its data source, the
// lookups, the root entity and the project file name. It takes every file the writer produces and
// the files written before (without the plug-in's CSV keys, with one lookup object instead of an
// array). Refusals and the data-source question go through the installed prompter; showing the
// dictionary is the caller's.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

#include "business/business_export.h"

class LookupDictionary;
class MetadataDataSource;

class BUSINESS_VORADMIN_API ProjectFileReader {
  Q_DECLARE_TR_FUNCTIONS(ProjectFileReader)

 public:
  // Called when the user chooses to connect a new CSPro dictionary for a missing ".dcf" source;
  // it may set the data source's file.
  void setCsproConnector(std::function<void()> connector) { connectCspro_ = std::move(connector); }

  // True when the project was read; false, with a message shown and the state untouched, when
  // the file is no project.
  bool readProject(const QString& path);
  // Reads the "metadata" of the project's top-level object into the state.
  void readProjectMetadata(const QVariantMap& map);
  // The CSV settings of a data source; the plug-in's "header" and "separator" come first.
  MetadataDataSource* readCsvMetadata(const QVariant& value);
  // The lookups of an array, or of one object in its place.
  QList<LookupDictionary*>* readLookups(const QVariant& value);
  static QStringList variantToStringList(const QVariant& value);

 private:
  // Asks about a data-source file that does not exist.
  void checkDatasourceFile();

  std::function<void()> connectCspro_;
};
