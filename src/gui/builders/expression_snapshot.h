#pragma once

// What the expression builder shows of a dictionary: its entities in the order the program gives
// them, each with its variables in dictionary order, each with its categories in stored order.
// Each program fills it from its own records; the builder keeps a copy and never changes it.

#include <QList>
#include <QString>

#include "vorengine/types.h"

struct ExpressionCategory {
  // The code as stored: a number in decimal, or the text of a STRING code.
  QString value;
  QString label;
};

struct ExpressionVariable {
  QString name;
  QString label;
  // The number stored with the variable in the dictionary; the builder's default order.
  int tag = 0;
  // The name of the entity the variable belongs to.
  QString entity;
  eVarType type = VAR_TYPE_NONE;
  QList<ExpressionCategory> categories;
};

struct ExpressionEntity {
  QString name;
  QString label;
  QList<ExpressionVariable> variables;
};

using ExpressionEntityList = QList<ExpressionEntity>;
