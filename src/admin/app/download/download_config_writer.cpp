/*
 * Turns the edited entity tree into configuration entries and the configuration into a JSON
 * document. rebuildDownloadEntities must run first if the document is to show the tree's current
 * state, since downloadConfigDocument reads the configuration alone. Entries follow the tree with
 * each parent before its children, in one flat list.
 */
#include "download_config_writer.h"

#include <QJsonArray>
#include <QJsonObject>

#include "creation_entities.h"
#include "model/config.h"
#include "model/tvp_entity.h"
#include "model/tvp_variable.h"

namespace {

ConfigEntities* entryFor(TVpEntity* entity) {
  auto* entry = new ConfigEntities();
  entry->setName(entity->getName());
  entry->setCheckDelete(entity->getCheckDelete());
  entry->setCheckSelectable(entity->getSelectable());
  entry->setAllVariables(false);
  const QList<TVpVariable*>* variables = entity->getVariables();
  // Without this return an entity with no variables would compare 0 with 0 below and be saved as
  // having all of them.
  if (variables == nullptr || variables->isEmpty()) return entry;
  const QString code = entity->getRefCode().trimmed();
  const QString label = entity->getRefLabel().trimmed();
  const QString weight = entity->getWeightVariable().trimmed();
  QStringList names;
  for (const TVpVariable* variable : *variables) {
    // Code, label and weight variables are left out of the list even when checked. Names are
    // compared trimmed but stored as they are.
    const QString trimmed = variable->getName().trimmed();
    if (variable->getChecked() != 0 && trimmed != code && trimmed != label && trimmed != weight)
      names << variable->getName();
  }
  // With 3 variables, all checked and none of them a key, the flag replaces the list. If one is
  // the code variable, 2 is not 3 and the two names are listed.
  if (names.size() == variables->size()) {
    entry->setAllVariables(true);
    names.clear();
  }
  *entry->getVariables() = names;
  return entry;
}

void addEntries(Config* config, TVpEntity* entity) {
  config->addEntities(entryFor(entity));
  for (TVpEntity* child : *entity->getChildren()) addEntries(config, child);
}

void insertText(QJsonObject& object, const char* key, const QString& text) {
  if (!text.isEmpty()) object.insert(QLatin1String(key), text);
}

}  // namespace

void rebuildDownloadEntities(Config* config, TVpEntity* root) {
  resetConfigEntities(config);
  if (root == nullptr) return;
  addEntries(config, root);
  // Runs last, when the whole tree has its entries.
  addKeyVariables(root, config);
}

QJsonDocument downloadConfigDocument(const Config& config) {
  const ConfigDb* db = config.getDataBase();
  QJsonObject database;
  insertText(database, "name", db->getName());
  insertText(database, "filter", db->getFilter());
  insertText(database, "folder", db->getFolder());
  insertText(database, "selectFilter", db->getSelectFilter());
  insertText(database, "fileFilter", db->getFileFilter());
  QJsonArray entities;
  for (const ConfigEntities* entry : *config.getEntities()) {
    QJsonObject object;
    insertText(object, "name", entry->getName());
    if (entry->getCheckDelete()) object.insert("delete", true);
    if (entry->getCheckSelectable()) object.insert("selectable", true);
    // Written even when false, whereas "delete" and "selectable" appear only when true, so a
    // missing key there means false.
    object.insert("allVariables", entry->getAllVariables());
    if (entry->getVariables() != nullptr && !entry->getVariables()->isEmpty())
      object.insert("variables", QJsonArray::fromStringList(*entry->getVariables()));
    entities.append(object);
  }
  return QJsonDocument(QJsonObject{{"type", "configDownload"}, {"database", database}, {"entities", entities}});
}
