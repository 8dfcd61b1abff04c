#include "vorengine/exception.h"
#include "vorengine/variable_internal.h"

TVorVariableLocal::TVorVariableLocal(TVorEntity* entity) : TVorVariableInternal(entity) {
  setLocal(true);
}

TVorVariableLocal::~TVorVariableLocal() = default;

// Reading the saved column comes with the columnar storage; until then the operations say so.
void TVorVariableLocal::open() { throw vor::exception("TVorVariableLocal::open not implemented"); }
void TVorVariableLocal::close() {}
bool TVorVariableLocal::next() { throw vor::exception("TVorVariableLocal::next not implemented"); }
