/*
 * Fixes the last argument of the base model to false.
 */
#include "sts_variable_list_model.h"

StsVariableListModel::StsVariableListModel(QObject* parent, QList<TVpVariable*>* items)
    : VariablesEasySpecModel(parent, items, false) {}
