#pragma once

// The fixture census opened as the workbench's dictionary for one test: the engine dictionary and
// the record tree the map dialogs read, released again when the object goes.

#include <QString>

#include <memory>

#include "dictionary_util.h"
#include "gui_engine.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

class OpenCensus {
 public:
  OpenCensus() : OpenCensus(vortest::gui::guiFixtureFolder() + "/census.vxdb") {}
  explicit OpenCensus(const QString& path) : path_(path) {
    vortest::gui::ensureEngine();
    dictionary_ = vor::readDictionary(path.toStdString(), nullptr, true);
    DictionaryUtil util;
    util.loadTreeViewNewStructure(dictionary_->root().get(), &root_, path, 1);
    TfrmProject::setDictionary(dictionary_);
    TfrmProject::setRootEntity(&root_);
  }
  OpenCensus(const OpenCensus&) = delete;
  OpenCensus& operator=(const OpenCensus&) = delete;
  ~OpenCensus() {
    TfrmProject::setRootEntity(nullptr);
    TfrmProject::setDictionary(nullptr);
  }

  const QString& path() const { return path_; }
  TVpEntity& root() { return root_; }

 private:
  QString path_;
  std::shared_ptr<TVorDictionary> dictionary_;
  TVpEntity root_;
};
