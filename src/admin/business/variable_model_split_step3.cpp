/*
 * Only picks the shape WizardVariableModel works with; the behaviour stays there.
 */
#include "business/variable_model_split_step3.h"

VariableModelSplitStep3::VariableModelSplitStep3(QObject* parent, TVpEntity* entity, QList<TVpVariable*>* variables)
    : WizardVariableModel(parent, entity, variables, Shape{false, 3, false}) {}
