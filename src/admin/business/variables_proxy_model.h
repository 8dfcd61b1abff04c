#pragma once

// The filter and sorting of the variable list of the create-database wizard.

#include <QCoreApplication>

#include "business/variable_table_proxy.h"

class BUSINESS_VORADMIN_API VariablesProxyModel : public VariableTableProxy {
  // A translation context of its own; the library runs no meta-object compiler.
  Q_DECLARE_TR_FUNCTIONS(VariablesProxyModel)

 public:
  explicit VariablesProxyModel(QObject* parent = nullptr);
};
