/*
 * Assembles one json object from a list of group objects, each stored under its own name. Two
 * widget groups follow with their sizes taken from the in-memory preferences, then nine more to
 * which no size is given here. Nothing is written to disk; the caller receives the finished
 * object.
 */
#include "snapshot.h"

#include <memory>
#include <vector>

#include "preferences.h"
#include "workbench_groups.h"

QJsonObject buildSnapshot() {
  std::vector<std::unique_ptr<SetBasis>> groups;
  groups.push_back(std::make_unique<VorSystem>());
  groups.push_back(std::make_unique<SetDictionary>());
  groups.push_back(std::make_unique<SetMainForm>());
  groups.push_back(std::make_unique<SetProgressForm>());
  groups.push_back(std::make_unique<SetReportForm>());
  groups.push_back(std::make_unique<SetGraphForm>());
  groups.push_back(std::make_unique<SetMapForm>());
  groups.push_back(std::make_unique<SetProjectForm>());
  groups.push_back(std::make_unique<SetCmdEditor>());
  groups.push_back(std::make_unique<SetSelEditor>());
  groups.push_back(std::make_unique<SetOutputIndex>());
  groups.push_back(std::make_unique<SetExpBuilder>());
  groups.push_back(std::make_unique<SetMapProperties>());
  groups.push_back(std::make_unique<SetDataProperties>());
  groups.push_back(std::make_unique<SetSampleError>());
  groups.push_back(std::make_unique<SetMiniPreferences>());
  groups.push_back(std::make_unique<SetProcessChoice>());
  groups.push_back(std::make_unique<SetTablePresentation>());
  groups.push_back(std::make_unique<SetTableOmission>());

  QJsonObject snapshot;
  // QJsonObject keeps its keys sorted, so the order of the list does not show in the result. A
  // repeated name would replace the earlier group.
  for (const auto& group : groups) snapshot.insert(group->name, group->toJson());

  // The first call constructs the preferences, so a snapshot must not be taken from inside that
  // constructor: re-entering the static's initialisation is undefined behaviour.
  Preferences* preferences = Preferences::instance();
  SetWidgetProperties entity(QStringLiteral("entProperties"));
  entity.setSize(preferences->getEntityPropertiesSize());
  SetWidgetProperties variable(QStringLiteral("varProperties"));
  variable.setSize(preferences->getVariablePropertiesSize());
  snapshot.insert(entity.groupKey(), entity.toJson());
  snapshot.insert(variable.groupKey(), variable.toJson());
  // These keys end up in the json exactly as spelled, including their case.
  for (const char* key : {"lookupProperties", "easyTab", "browser", "quickView", "cmdAssist", "displayText",
                          "easyIndic", "XF1", "chooseFile"}) {
    const SetWidgetProperties widget{QString::fromLatin1(key)};
    snapshot.insert(widget.groupKey(), widget.toJson());
  }
  return snapshot;
}
