#pragma once

// The filter and sorting of the variables table of the dictionary window.

#include <QCoreApplication>

#include "business/variable_table_proxy.h"

class BUSINESS_VORADMIN_API VariablesDictionaryProxyModel : public VariableTableProxy {
  // A translation context of its own; the library runs no meta-object compiler.
  Q_DECLARE_TR_FUNCTIONS(VariablesDictionaryProxyModel)

 public:
  explicit VariablesDictionaryProxyModel(QObject* parent = nullptr);
};
