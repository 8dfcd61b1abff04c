#pragma once

// The extend wizard's variable step: every variable of the list.

#include "business/wizard_variable_model.h"

class BUSINESS_VORADMIN_API VariableModelSplitStep3 : public WizardVariableModel {
 public:
  VariableModelSplitStep3(QObject* parent, TVpEntity* entity, QList<TVpVariable*>* variables);
};
