/*
 * Works out which database file a creation would have written and words the message for a run that
 * ended without one. The text functions only build strings; show and showCancelled combine them
 * into a request and hand it to the shared prompter. An empty database file name is allowed
 * throughout and selects a headline that names no file.
 */
#include "creation_failure.h"

#include <QDir>
#include <QMessageBox>

#include "model/config.h"
#include "prompt/ui_prompter.h"
#include "vorengine/utils.h"

// With folder "/data" and name "Census" the result is "/data/census.vxdb", in the platform's own
// separators. A blank name gives an empty text, which the headlines understand.
QString writtenDatabaseFile(const QString& folder, const QString& name) {
  if (name.trimmed().isEmpty()) return QString();
  const QString file = QString::fromStdString(vor::toLowerCopy(name.toStdString())) + QStringLiteral(".vxdb");
  return QDir::toNativeSeparators(QDir(QDir::fromNativeSeparators(folder)).filePath(file));
}

QString writtenDatabaseFile(const ConfigDb* database) {
  if (database == nullptr) return QString();
  return writtenDatabaseFile(database->getFolder(), database->getName());
}

QString CreationFailure::headline(const QString& databaseFile) {
  if (databaseFile.isEmpty()) return tr("The database was not created.");
  return tr("The database %1 was not created.").arg(databaseFile);
}

QString CreationFailure::details(Stage stage, const QString& file, const QString& engineText) {
  const QString where = QDir::toNativeSeparators(file);
  if (stage == Stage::ReadingProject) {
    // Both values go into one arg call, so a "%1" or "%2" inside the path or the engine's text is
    // not replaced in turn.
    return tr("The project file %1 could not be read as a dictionary: %2\n\nSave the project again, or correct "
              "the entity or variable named above in the dictionary window, then run the creation again. No "
              "database was written.")
        .arg(where, engineText);
  }
  // Reached for the Creating stage; here `file` is the source data, not the project.
  return tr("Creating it from the source data %1 failed: %2\n\nCorrect the source data, or the record and "
            "variable named above in the project's dictionary, then run the creation again. No database was "
            "written, and an earlier database of that name was left as it was.")
      .arg(where, engineText);
}

QString CreationFailure::cancelledHeadline(const QString& databaseFile) {
  if (databaseFile.isEmpty()) return tr("The creation of the database was cancelled.");
  return tr("The creation of the database %1 was cancelled.").arg(databaseFile);
}

QString CreationFailure::cancelledDetails() {
  return tr("No database was written, and an earlier database of that name was left as it was.");
}

void CreationFailure::show(Stage stage, const QString& databaseFile, const QString& file, const QString& engineText) {
  PromptMessage request;
  request.icon = QMessageBox::Critical;
  request.title = tr("Database creation");
  request.text = headline(databaseFile);
  request.informativeText = details(stage, file, engineText);
  uiPrompter().message(request);
}

void CreationFailure::showCancelled(const QString& databaseFile) {
  PromptMessage request;
  // A cancel is reported as information, a failure as critical.
  request.icon = QMessageBox::Information;
  request.title = tr("Database creation");
  request.text = cancelledHeadline(databaseFile);
  request.informativeText = cancelledDetails();
  uiPrompter().message(request);
}
