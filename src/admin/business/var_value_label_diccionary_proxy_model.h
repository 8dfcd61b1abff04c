#pragma once

// The filter and sorting of the value labels of a variable.

#include <QCoreApplication>

#include "business/variable_table_proxy.h"

class BUSINESS_VORADMIN_API VarValueLabelDiccionaryProxyModel : public VariableTableProxy {
  // A translation context of its own; the library runs no meta-object compiler.
  Q_DECLARE_TR_FUNCTIONS(VarValueLabelDiccionaryProxyModel)

 public:
  explicit VarValueLabelDiccionaryProxyModel(QObject* parent = nullptr);
};
