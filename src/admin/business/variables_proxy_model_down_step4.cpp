/*
 * Filters on three columns; sorts date-times by time, the rest as text.
 */
#include "business/variables_proxy_model_down_step4.h"

VariablesProxyModelDownStep4::VariablesProxyModelDownStep4(QObject* parent)
    : VariableTableProxy(parent, 3, Ordering::Plain) {}
