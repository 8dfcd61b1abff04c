/*
 * Filters on four columns; sorts date-times by time, the rest as text.
 */
#include "business/variables_proxy_model.h"

VariablesProxyModel::VariablesProxyModel(QObject* parent) : VariableTableProxy(parent, 4, Ordering::Plain) {}
