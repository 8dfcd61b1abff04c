#pragma once

// The row and column lists of the frequency, cross-tabulation and function windows: variables
// only. The engine tabulates variables, so a drop that brings an entity is refused, with a
// message, instead of writing a table command the engine would refuse.

#include "variables_easy_spec_model.h"

class StsVariableListModel : public VariablesEasySpecModel {
  Q_OBJECT

 public:
  StsVariableListModel(QObject* parent, QList<TVpVariable*>* items);
};
