/*
 * Filters on three columns; sorts integers by value, date-times by time.
 */
#include "business/variables_dataset_proxy_model.h"

VariablesDatasetProxyModel::VariablesDatasetProxyModel(QObject* parent)
    : VariableTableProxy(parent, 3, Ordering::IntegerAware) {}
