/*
 * Checks that the open project and its creation configuration fit together and that the files they
 * name exist. creationConfigProblems gathers every problem instead of stopping at the first, and
 * validateCreationConfig shows them in one message. Both return the list, and an empty list means
 * that no check objected. Nothing is changed in the dictionary or the configuration.
 */
#include "creation_validation.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

#include "business/admin_globals.h"
#include "dictionary_util.h"
#include "model/config.h"
#include "model/dictionary.h"
#include "model/lookup_dictionary.h"
#include "model/metadata_dictionary.h"
#include "model/tvp_entity.h"
#include "prompt/ui_prompter.h"

namespace {

QString absolutePath(const QString& name) { return QFileInfo(name).absoluteFilePath(); }

// An empty name would resolve to the working folder, which always exists: it is reported too.
bool missing(const QString& name) { return name.isEmpty() || !QFileInfo::exists(name); }

// Keeps an empty name empty in the message, where absolutePath would show the working folder.
QString shownPath(const QString& name) { return name.isEmpty() ? QString() : absolutePath(name); }

// Compares the names in both directions and adds at most one message for each. The comparison is
// skipped when the root has no children or the configuration has no entities, so a fresh
// configuration raises no complaint here.
void entityChecks(TVpEntity* root, Config* config, QStringList* messages) {
  if (root == nullptr || root->getChildren()->isEmpty()) return;
  if (config == nullptr || config->getEntities() == nullptr || config->getEntities()->isEmpty()) return;
  DictionaryUtil util;
  // The returned list belongs to this function; the unique_ptr frees the list itself, not the
  // entries it points to.
  std::unique_ptr<QList<ConfigEntities*>> unknown(util.validateConfigDictionary(root, config));
  if (unknown && !unknown->isEmpty()) {
    QString text = QStringLiteral(
        "There are entities in the config file that do not correspond to the entities in the dictionary, and they "
        "are the following: \n");
    for (const ConfigEntities* entry : *unknown)
      if (!entry->getName().isEmpty()) text += entry->getName() + "\n";
    messages->append(text);
  }
  // Here the caller supplies the list to be filled, so it can live on the stack.
  QList<TVpEntity*> absent;
  util.validateDictionaryConfig(root, config, &absent);
  if (!absent.isEmpty()) {
    QString text =
        QStringLiteral("There are dictionary entities that do not exist in the config file, and they are as follows: \n");
    for (const TVpEntity* entity : absent)
      if (!entity->getName().isEmpty()) text += entity->getName() + "\n";
    messages->append(text);
  }
}

// Null when any link is missing; the data-source checks are then left out.
const Datasource* projectDatasource() {
  const Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr) return nullptr;
  return dictionary->getMetadataDictionary()->getDatasource();
}

}  // namespace

// Messages come in a fixed order: entities, data source, project file, database settings, lookups.
QStringList creationConfigProblems() {
  QStringList messages;
  Config* config = AdminGlobals::getConfigCreation();
  entityChecks(AdminGlobals::getRootEntity(), config, &messages);

  if (const Datasource* source = projectDatasource()) {
    // An empty file name is accepted here, while the configuration's own source file is reported
    // when empty.
    const QString file = source->getFile();
    if (!file.isEmpty() && !QFileInfo::exists(file))
      messages.append(QStringLiteral("The path of the DataSetProperties does not exist.\n") + absolutePath(file));
    // The engine would read the first line as data and find no field names.
    const MetadataDataSource* csv = source->getMetadataDataSource();
    // The type is compared in upper case, so "csv" counts as well. Without CSV metadata the header
    // cannot be judged and nothing is reported.
    if (source->getType().toUpper() == "CSV" && csv != nullptr && !csv->getCsvHasHeader())
      messages.append(QCoreApplication::translate("ProjectCreationCheck",
                                                  "The CSV data source has no header line, so its fields have no names"));
  }

  const QString project = AdminGlobals::getProjectFileName();
  // A project without a file name passes; only a named file that is gone is reported.
  if (!project.isEmpty() && !QFileInfo::exists(project))
    messages.append(QCoreApplication::translate("ProjectCreationCheck", "Dictionary path does not exist:\n") +
                    absolutePath(project));

  if (config != nullptr && config->getDataBase() != nullptr) {
    const QString source = config->getDataBase()->getSourceFile();
    if (missing(source))
      messages.append(QCoreApplication::translate("ProjectCreationCheck", "The source file does not exist:\n") +
                      shownPath(source));
    const QString folder = config->getDataBase()->getFolder();
    // Existence is not enough: a path that leads to a regular file is reported too.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
      messages.append(QCoreApplication::translate("ProjectCreationCheck",
                                                  "The folder to save the source database does not exist:\n") +
                      shownPath(folder));
  }

  if (const QList<LookupDictionary*>* lookups = AdminGlobals::getLookups()) {
    // Each lookup is tested on its own, so three missing files give three messages.
    for (const LookupDictionary* lookup : *lookups) {
      if (missing(lookup->getFile()))
        messages.append(QCoreApplication::translate("ProjectCreationCheck", "The lockup file does not exist:\n") +
                        shownPath(lookup->getFile()));
    }
  }
  return messages;
}

// `show` only decides whether success is announced; problems are shown in either case. Callers can
// therefore pass false for a check that stays silent unless something is wrong.
QStringList validateCreationConfig(bool show) {
  const QStringList messages = creationConfigProblems();
  PromptMessage box;
  box.buttons = QMessageBox::Ok;
  if (!messages.isEmpty()) {
    box.icon = QMessageBox::Critical;
    box.text = QCoreApplication::translate("ProjectCreationCheck", "Validation errors");
    box.informativeText = messages.join("\n");
    uiPrompter().message(box);
  } else if (show) {
    box.icon = QMessageBox::Information;
    box.text = QCoreApplication::translate("ProjectCreationCheck", "Successful validation");
    uiPrompter().message(box);
  }
  return messages;
}
