/*
 * Only picks the shape WizardVariableModel works with; the behaviour stays there.
 */
#include "business/variable_model_down_step4.h"

VariableModelDownStep4::VariableModelDownStep4(QObject* parent, TVpEntity* entity, QList<TVpVariable*>* variables)
    : WizardVariableModel(parent, entity, variables, Shape{true, 3, false}) {}
