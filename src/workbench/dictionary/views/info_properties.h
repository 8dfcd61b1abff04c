#pragma once

// The main window's information panel: what the user last asked to see, an entity of the tree, a
// variable of the table or an area unit of the selection builder. Every caller sets the title,
// then the thing to show, then the kind; only the kind rebuilds the tabs.

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

#include "app_properties.h"

class EntityDetails;
class QGroupBox;
class SelectionTreeUnit;
class TVpEntity;
class TVpVariable;
class VariableDetails;

class InfoProperties : public AppProperties {
  Q_OBJECT

 public:
  explicit InfoProperties(const QString& title);
  ~InfoProperties() override;

  void setEntity(TVpEntity* entity) { entity_ = entity; }
  void setSelectionUnit(SelectionTreeUnit* unit);
  // "Entity", "Variable" or "TreeEntity".
  void setInformationKind(const QString& kind) override;

  void refreshTabs() override;
  void adjustPathWidth() override;
  void buildGeneralTab() override;
  void buildDocumentationTab() override;

  TVpEntity* entity() const { return entity_; }
  EntityDetails* entityDetails() const { return entityDetails_; }
  VariableDetails* variableDetails() const { return variableDetails_; }

 private:
  TVpVariable* shownVariable() const;
  QGroupBox* entityBox();
  QGroupBox* variableBox();
  QGroupBox* categoriesBox();
  QGroupBox* unitBox();
  QGroupBox* countsBox();

  std::unique_ptr<TVpVariable> emptyVariable_;
  TVpEntity* entity_ = nullptr;
  EntityDetails* entityDetails_ = nullptr;
  VariableDetails* variableDetails_ = nullptr;
  SelectionTreeUnit* unit_ = nullptr;
  QList<QPair<QString, int>> unitCounts_;
};

// Makes the main window's information panels of this kind.
void installInformationPanel();
