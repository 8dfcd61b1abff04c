/*
 * Filters on two columns; sorts integers by value, date-times by time.
 */
#include "business/var_range_proxy_model.h"

VarRangeProxyModel::VarRangeProxyModel(QObject* parent) : VariableTableProxy(parent, 2, Ordering::IntegerAware) {}
