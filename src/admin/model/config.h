#pragma once

// A database-creation or download configuration. Copies share the database, the options and the
// entity list; whoever built the configuration frees them.

#include <QList>

#include "model/config_db.h"
#include "model/config_entities.h"
#include "model/config_options.h"
#include "model/model_export.h"

class MODEL_VORADMIN_API Config {
 public:
  Config();

  ConfigDb* getDataBase() const { return dataBase_; }
  void setDataBase(ConfigDb* dataBase) { dataBase_ = dataBase; }
  ConfigOptions* getOptions() const { return options_; }
  void setOptions(ConfigOptions* options) { options_ = options; }
  QList<ConfigEntities*>* getEntities() const { return entities_; }
  void setEntities(QList<ConfigEntities*>* entities) { entities_ = entities; }
  void addEntities(ConfigEntities* entity) { entities_->append(entity); }

 private:
  ConfigDb* dataBase_;
  ConfigOptions* options_;
  QList<ConfigEntities*>* entities_;
};
