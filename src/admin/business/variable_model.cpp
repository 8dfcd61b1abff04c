/*
 * Only picks the shape WizardVariableModel works with; behaviour stays there.
 */
#include "business/variable_model.h"

VariableModel::VariableModel(QObject* parent, TVpEntity* entity, QList<TVpVariable*>* variables)
    : WizardVariableModel(parent, entity, variables, Shape{true, 4, true}) {}
