#pragma once

// The registry of data-class loaders: the names of the formats whose importer can be made by name.
// Nothing registers a format, so a look-up ends in an error.

#include <QObject>
#include <QStringList>

#include "model/model_export.h"

class TDataImport;

class MODEL_VORADMIN_API TLoaderManager : public QObject {
  Q_OBJECT

 public:
  TLoaderManager();
  ~TLoaderManager() override;

  // Makes a new registry the current one and answers the importer registered under `name`; raises
  // error 107 (class "DataImport") when the name is not registered.
  static TDataImport* GetDataClassLoader(QString name);
  // Raises error 106 when no registry exists yet.
  static bool isDataClassRegistered(QString name);

 private:
  QStringList names_;
};
