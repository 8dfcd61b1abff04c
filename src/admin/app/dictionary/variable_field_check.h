#pragma once

// The checks of a variable's alias and group entered in the variable properties dialog, against
// the names and aliases of the dictionary's entities and the variables of the selected entity.
#include <QCoreApplication>
#include <QString>

class TVpEntity;
class TVpVariable;

class VariableFieldCheck {
  Q_DECLARE_TR_FUNCTIONS(VariableFieldCheck)

 public:
  // Empty when accepted; "-" when the name check refused it with its own warning. The variable
  // messages apply when the alias differs from `aliasAtOpening`.
  static QString aliasRefusal(TVpEntity* root, TVpEntity* selected, const TVpVariable* variable,
                              const QString& text, const QString& aliasAtOpening);
  static QString groupRefusal(TVpEntity* root, TVpEntity* selected, const QString& text);
};
