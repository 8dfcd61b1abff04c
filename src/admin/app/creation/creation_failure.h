#pragma once

// What the user is told when a database creation ends without a database: which database, what
// failed and where (the file read, and the engine's own words, which name the record and the
// variable), and what to do next. The engine writes nothing unless the whole creation succeeded,
// so every one of these says that no database was written.

#include <QCoreApplication>
#include <QString>

class ConfigDb;

// The file the engine writes for a database of this name in this folder: it lower-cases the name.
QString writtenDatabaseFile(const QString& folder, const QString& name);
// The same for the creation configuration's database settings; empty without a name.
QString writtenDatabaseFile(const ConfigDb* database);

class CreationFailure {
  Q_DECLARE_TR_FUNCTIONS(CreationFailure)

 public:
  enum class Stage {
    // Reading the saved project as the engine's dictionary.
    ReadingProject,
    // The engine reading the source data and writing the database.
    Creating,
  };

  // Shows the failure of one stage: `file` is the file that stage read, `engineText` the error.
  static void show(Stage stage, const QString& databaseFile, const QString& file, const QString& engineText);
  // Shows that the user cancelled the creation.
  static void showCancelled(const QString& databaseFile);

  static QString headline(const QString& databaseFile);
  static QString details(Stage stage, const QString& file, const QString& engineText);
  static QString cancelledHeadline(const QString& databaseFile);
  static QString cancelledDetails();
};
