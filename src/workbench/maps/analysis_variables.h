#pragma once

#include <QList>
#include <QString>

class TVpVariable;

// An entity name with variables of its record in the workbench's dictionary tree (not owned).
struct AnalysisVariables {
  QString entity;
  QList<TVpVariable*> variables;
};
