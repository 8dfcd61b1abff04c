#pragma once

// The create-database wizard's variable page: every variable but the entity's
// code, label and weight variables, with group; only variables of level 1 carry
// a mark.

#include "business/wizard_variable_model.h"

class BUSINESS_VORADMIN_API VariableModel : public WizardVariableModel {
 public:
  VariableModel(QObject* parent, TVpEntity* entity, QList<TVpVariable*>* variables);
};
