#pragma once

// The eight panels of a project window, made in window order, and the model over them.

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

#include "general_tab.h"
#include "project_feature_tabs.h"
#include "vor_project_model.h"

struct ProjectPanels {
  explicit ProjectPanels(QWidget* parent);

  // The panels in window order, with their translated names.
  std::array<QWidget*, 8> all() const;
  static QString name(int index);

  GeneralTab* general;
  ProgramsTab* programs;
  SelectionsTab* selections;
  MapsTab* maps;
  TableStyleTab* tableStyles;
  GraphStyleTab* graphStyles;
  FiltersTab* filters;
  DocumentationProTab* documentation;
  std::unique_ptr<VorProjectModel> model;
};
