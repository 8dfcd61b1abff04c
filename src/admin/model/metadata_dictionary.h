#pragma once

// What a project keeps beside its entity tree: the data source and the lookup files, both shared
// by copies.

#include <QList>

#include "model/datasource.h"
#include "model/lookup_dictionary.h"
#include "model/model_export.h"

class MODEL_VORADMIN_API MetadataDictionary {
 public:
  MetadataDictionary();

  Datasource* getDatasource() const { return datasource_; }
  void setDatasource(Datasource* datasource) { datasource_ = datasource; }
  QList<LookupDictionary*>* getLookUp() const { return lookUp_; }
  void setLookUp(QList<LookupDictionary*>* lookUp) { lookUp_ = lookUp; }
  void addLookUp(LookupDictionary* lookUp) { lookUp_->append(lookUp); }

 private:
  Datasource* datasource_;
  QList<LookupDictionary*>* lookUp_;
};
