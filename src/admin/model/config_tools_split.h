/*
 * Stores the choices of a split as given: no setter checks a value or adjusts another setting.
 * Turning an option off therefore leaves its factor and entities in place, and a reader has to
 * look at the switch as well as the value.
 */
#pragma once

// The settings of the split tool. The three entities start as distinct default entities; copies
// share them, and whoever built the settings frees them.

#include <QString>

#include "model/model_export.h"
#include "model/tvp_entity.h"

class MODEL_VORADMIN_API ConfigToolsSplit {
 public:
  ConfigToolsSplit();

  // The reference follows later calls of setFileName and is valid only as long as this object.
  const QString& getFileName() const { return fileName_; }
  void setFileName(const QString& fileName) { fileName_ = fileName; }
  const QString& getFolder() const { return folder_; }
  void setFolder(const QString& folder) { folder_ = folder; }
  bool getOptionDownload() const { return optionDownload_; }
  void setOptionDownload(const bool& value) { optionDownload_ = value; }
  TVpEntity* getEntitySelect() const { return entitySelect_; }
  // Replaces the pointer only; the entity held before is not deleted here.
  void setEntitySelect(TVpEntity* entity) { entitySelect_ = entity; }
  bool getOptionSampling() const { return optionSampling_; }
  void setOptionSampling(const bool& value) { optionSampling_ = value; }
  double getFactor() const { return factor_; }
  // Any number is accepted, zero and negative ones included.
  void setFactor(const double& factor) { factor_ = factor; }
  bool getRadioOutEveryX() const { return radioOutEveryX_; }
  void setRadioOutEveryX(const bool& value) { radioOutEveryX_ = value; }
  bool getChkRestartSampling() const { return chkRestartSampling_; }
  void setChkRestartSampling(const bool& value) { chkRestartSampling_ = value; }
  TVpEntity* getEntitySampling() const { return entitySampling_; }
  void setEntitySampling(TVpEntity* entity) { entitySampling_ = entity; }
  TVpEntity* getEntityRestartSampling() const { return entityRestartSampling_; }
  void setEntityRestartSampling(TVpEntity* entity) { entityRestartSampling_ = entity; }
  bool getChkMultidiciplinaryEntities() const { return chkMultidiciplinaryEntities_; }
  void setChkMultidiciplinaryEntities(const bool& value) { chkMultidiciplinaryEntities_ = value; }

 private:
  QString fileName_;
  QString folder_;
  bool optionDownload_ = false;
  TVpEntity* entitySelect_;
  bool optionSampling_ = false;
  double factor_ = 0;
  bool radioOutEveryX_ = false;
  bool chkRestartSampling_ = false;
  // The setters may put one entity in several of the three members, so code that frees them must
  // not delete the same one twice.
  TVpEntity* entitySampling_;
  TVpEntity* entityRestartSampling_;
  bool chkMultidiciplinaryEntities_ = false;
};
