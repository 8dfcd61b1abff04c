#pragma once

// The filter and sorting of the variable lists of the download and extend
// wizards.

#include <QCoreApplication>

#include "business/variable_table_proxy.h"

class BUSINESS_VORADMIN_API VariablesProxyModelDownStep4 : public VariableTableProxy {
  // A translation context of its own; the library runs no meta-object compiler.
  Q_DECLARE_TR_FUNCTIONS(VariablesProxyModelDownStep4)

 public:
  explicit VariablesProxyModelDownStep4(QObject* parent = nullptr);
};
