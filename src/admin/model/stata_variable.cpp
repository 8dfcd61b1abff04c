/*
 * Decides when a STATA field is empty: a String with no text or only white space is, a field of
 * another type never is.
 */
#include "model/stata_variable.h"

TSTATAVariable::TSTATAVariable(TDataImport* owner) : TGenericField(owner) {}

TSTATAVariable::~TSTATAVariable() = default;

bool TSTATAVariable::isEmpty() { return type == String && value().trimmed().isEmpty(); }
