#pragma once

// The download wizard's variable step: every variable but the entity's code,
// label and weight variables.

#include "business/wizard_variable_model.h"

class BUSINESS_VORADMIN_API VariableModelDownStep4 : public WizardVariableModel {
 public:
  VariableModelDownStep4(QObject* parent, TVpEntity* entity, QList<TVpVariable*>* variables);
};
