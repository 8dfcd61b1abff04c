#pragma once

// A project's dictionary: the root entity of its tree and its metadata, both shared by copies, and
// the engine dictionary's "general" block (name, label, author, dates), kept as the file gave it.

#include <QVariantMap>

#include "model/metadata_dictionary.h"
#include "model/model_export.h"
#include "model/tvp_entity.h"

class MODEL_VORADMIN_API Dictionary {
 public:
  Dictionary();

  TVpEntity* getRoot() const { return root_; }
  void setRoot(TVpEntity* root) { root_ = root; }
  MetadataDictionary* getMetadataDictionary() const { return metadataDictionary_; }
  void setMetadataDictionary(MetadataDictionary* metadata) { metadataDictionary_ = metadata; }
  const QVariantMap& getGeneral() const { return general_; }
  void setGeneral(const QVariantMap& general) { general_ = general; }

 private:
  TVpEntity* root_;
  MetadataDictionary* metadataDictionary_;
  QVariantMap general_;
};
