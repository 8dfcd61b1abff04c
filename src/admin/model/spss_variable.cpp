/*
 * Decides when an SPSS field is empty: a String with no text or only white space is, a field of
 * another type never is.
 */
#include "model/spss_variable.h"

TSPSSVariable::TSPSSVariable(TDataImport* owner) : TGenericField(owner) {}

TSPSSVariable::~TSPSSVariable() = default;

bool TSPSSVariable::isEmpty() { return type == String && value().trimmed().isEmpty(); }
