/*
 * Filters on both columns; sorts numeric codes by value, before texts.
 */
#include "business/var_value_label_diccionary_proxy_model.h"

VarValueLabelDiccionaryProxyModel::VarValueLabelDiccionaryProxyModel(QObject* parent)
    : VariableTableProxy(parent, 2, Ordering::NumericFirst) {}
