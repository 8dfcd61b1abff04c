/*
 * Filters on all five dictionary columns; the zero-padded tag sorts as text.
 */
#include "business/variables_dictionary_proxy_model.h"

VariablesDictionaryProxyModel::VariablesDictionaryProxyModel(QObject* parent)
    : VariableTableProxy(parent, 5, Ordering::IntegerAware) {}
