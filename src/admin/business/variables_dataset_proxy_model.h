#pragma once

// The filter and sorting of the fields of a data set.

#include <QCoreApplication>

#include "business/variable_table_proxy.h"

class BUSINESS_VORADMIN_API VariablesDatasetProxyModel : public VariableTableProxy {
  // A translation context of its own; the library runs no meta-object compiler.
  Q_DECLARE_TR_FUNCTIONS(VariablesDatasetProxyModel)

 public:
  explicit VariablesDatasetProxyModel(QObject* parent = nullptr);
};
