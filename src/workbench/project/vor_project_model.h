#pragma once

// The project being edited in the project tabs or the wizard: it refers to the window's eight
// panels, answers whether the project was modified, validates it, fills in directories left empty
// and writes the project file. It owns no panel and lives as long as its window.

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

#include <array>

#include "general_tab.h"
#include "project_feature_tabs.h"

class VorProjectModel {
  Q_DECLARE_TR_FUNCTIONS(VorProjectModel)

 public:
  VorProjectModel(GeneralTab* general, ProgramsTab* programs, SelectionsTab* selections, MapsTab* maps,
                  TableStyleTab* tableStyles, GraphStyleTab* graphStyles, FiltersTab* filters,
                  DocumentationProTab* documentation);

  bool isModified();
  void setModified(bool modified) { modified_ = modified; }
  void resetModified();

  bool validate();
  bool validateWorkDir();
  void prepareDirectories();
  void propagateWorkDir();
  // Asks for the file name and writes the project; true when a file was written.
  bool saveAs();

  // Fill a panel from the project open in the workbench.
  void loadGeneral();
  void loadPrograms();
  void loadSelections();
  void loadMaps();
  // Shows another model's records in this model's panels; the records are shared, not copied.
  void showRecordsOf(const VorProjectModel& other);

  // The project object as written, its "updated" date as the General record holds it.
  QJsonObject projectObject() const;

  QString errorText() const { return errorText_; }
  QString savedPath() const { return savedPath_; }
  GeneralTab* general() const { return general_; }
  // The seven element-directory panels in window order.
  const std::array<VorProjectFeature*, 7>& features() const { return features_; }

 private:
  bool write(const QString& title, const QString& key, const QString& filter);
  // The recent lists belong to the open project, so they are written only when it is the one
  // edited here.
  bool editsOpenProject() const;

  GeneralTab* general_;
  ProgramsTab* programs_;
  SelectionsTab* selections_;
  MapsTab* maps_;
  std::array<VorProjectFeature*, 7> features_;
  QString errorText_;
  QString savedPath_;
  bool modified_ = false;
};
