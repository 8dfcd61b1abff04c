/*
 * Converts between Config objects and JSON in both directions. The export builds a document from
 * the database, the options and the list of entities. The import starts from a new Config and
 * replaces each of these parts only when the map holds its key, so a part that is absent keeps its
 * defaults. The two are not mirror images: the import accepts filters, a project and entity flags
 * that the export does not write.
 */
#include "business/run_creation_business.h"

#include <QJsonArray>
#include <QJsonObject>

#include "model/config.h"

// The configuration, its database, its options and its entity list are used without a test, so all
// four must exist.
QJsonDocument RunCreationBusiness::exportConfigToJson(Config* config) {
  const ConfigDb* database = config->getDataBase();
  const QJsonObject databaseJson{{"name", database->getName()},
                                 {"folder", database->getFolder()},
                                 {"sourceFile", database->getSourceFile()}};
  const ConfigOptions* options = config->getOptions();
  const QJsonObject optionsJson{{"createNoRanges", options->getCreateNoRanges()},
                                {"createNotAppMissingInRange", options->getCreateNotAppMissingInRange()}};
  QJsonArray entities;
  for (const ConfigEntities* entity : *config->getEntities()) {
    QJsonObject json{{"name", entity->getName()},
                     {"allVariables", entity->getAllVariables()},
                     {"checkSequence", entity->getCheckSequence()},
                     {"createCompound", entity->getCreateCompound()},
                     {"createSDC", entity->getCreateSDC()}};
    // The record type and the variable list are written only when they hold something, unlike the
    // flags above, which are written also when false.
    if (!entity->getRecType().isEmpty()) json.insert("recType", entity->getRecType());
    if (entity->getVariables() && !entity->getVariables()->isEmpty()) {
      json.insert("variables", QJsonArray::fromStringList(*entity->getVariables()));
    }
    entities.append(json);
  }
  return QJsonDocument(QJsonObject{
      {"type", "config"}, {"database", databaseJson}, {"options", optionsJson}, {"entities", entities}});
}

// The caller owns the result. Unknown top-level keys are passed over.
Config* RunCreationBusiness::recorrerNodosEntitiesJsonYCargaEstructuraConfig(const QVariantMap& map) {
  auto* config = new Config();
  for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
    if (it.key() == "database") {
      auto* database = new ConfigDb();
      const QVariantMap object = it.value().toMap();
      // A QVariantMap runs in key order and capitals sort before small letters, so when both
      // "XXXproject" and "project" are present, "project" comes later and wins.
      for (auto item = object.constBegin(); item != object.constEnd(); ++item) {
        const QString& key = item.key();
        const QString text = item.value().toString();
        if (key == "name") database->setName(text);
        else if (key == "filter") database->setFilter(text);
        else if (key == "selectFilter") database->setSelectFilter(text);
        else if (key == "fileFilter") database->setFileFilter(text);
        else if (key == "folder") database->setFolder(text);
        else if (key == "sourceFile") database->setSourceFile(text);
        // The engine's key and the one older schemes carry.
        else if (key == "XXXproject" || key == "project") database->setProject(text);
      }
      // The old part is deleted while the getter still returns it; after the set, the same delete
      // would destroy the new one. The entities and the options follow the same order.
      delete config->getDataBase();
      config->setDataBase(database);
    } else if (it.key() == "entities") {
      // An empty array, or a value that is no array, leaves the new configuration's own entity
      // list in place.
      if (it.value().userType() != QMetaType::QVariantList || it.value().toList().isEmpty()) continue;
      auto* entities = new QList<ConfigEntities*>();
      for (const QVariant& element : it.value().toList()) {
        // Every array element gives one entity. One that is not an object becomes an empty map and
        // so an entity with its defaults, which keeps the list as long as the array.
        auto* entity = new ConfigEntities();
        const QVariantMap object = element.toMap();
        for (auto item = object.constBegin(); item != object.constEnd(); ++item) {
          const QString& key = item.key();
          const QVariant& value = item.value();
          if (key == "name") entity->setName(value.toString());
          else if (key == "recType") entity->setRecType(value.toString());
          else if (key == "delete") entity->setCheckDelete(value.toBool());
          else if (key == "selectable") entity->setCheckSelectable(value.toBool());
          else if (key == "createCompound") entity->setCreateCompound(value.toBool());
          else if (key == "createSDC") entity->setCreateSDC(value.toBool());
          else if (key == "allVariables") entity->setAllVariables(value.toBool());
          else if (key == "checkSequence") entity->setCheckSequence(value.toBool());
          else if (key == "variables") {
            // Any value but an array gives no names, so the loop then adds nothing.
            for (const QString& name : recorrerVariablesNodosJson(value)) entity->addVariables(name);
          }
        }
        entities->append(entity);
      }
      // The new configuration's own list is empty.
      delete config->getEntities();
      config->setEntities(entities);
    } else if (it.key() == "options") {
      auto* options = new ConfigOptions();
      const QVariantMap object = it.value().toMap();
      // Without the test for the key, an absent flag would read as false and overwrite the default
      // of ConfigOptions.
      if (object.contains("createNotAppMissingInRange")) {
        options->setCreateNotAppMissingInRange(object.value("createNotAppMissingInRange").toBool());
      }
      if (object.contains("createNoRanges")) options->setCreateNoRanges(object.value("createNoRanges").toBool());
      delete config->getOptions();
      config->setOptions(options);
    }
  }
  return config;
}

QList<QString> RunCreationBusiness::recorrerVariablesNodosJson(const QVariant& value) {
  QList<QString> names;
  // A single text is not read as a list of one name.
  if (value.userType() != QMetaType::QVariantList) return names;
  for (const QVariant& element : value.toList()) names.append(element.toString());
  return names;
}
