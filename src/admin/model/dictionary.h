#pragma once

// A project's dictionary: the root entity of its tree and its metadata, both shared by copies.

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

 private:
  TVpEntity* root_;
  MetadataDictionary* metadataDictionary_;
};
