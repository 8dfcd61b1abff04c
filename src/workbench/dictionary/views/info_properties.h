#pragma once

// The main window's information panel: what the user last asked to see, an entity of the tree or
// a variable of the table. Every caller sets the title, then the thing to show, then the kind.

#include <QString>

#include "workbench_windows.h"

class TVpEntity;

class InfoProperties : public InformationPanel {
  Q_OBJECT

 public:
  explicit InfoProperties(const QString& title, QWidget* parent = nullptr);

  void setPanelTitle(const QString& title) { setTitleText(title); }
  void setEntity(TVpEntity* entity) { entity_ = entity; }
  // "Entity" or "Variable"; the stored title becomes the dock's title.
  void setInformationKind(const QString& kind) { setKind(kind); }

  TVpEntity* entity() const { return entity_; }

 private:
  TVpEntity* entity_ = nullptr;
};

// Makes the main window's information panels of this kind.
void installInformationPanel();
