/*
 * Holds what datasets share whatever their storage: the reserved column names, conversions built
 * on a field's virtual getters and setters, and the functions that create a dataset. The field
 * methods here choose by type() and then call the getter or setter of the concrete class, so its
 * rules for null and mismatched values apply. The datasets created are the Arrow-backed ones.
 */
#include "vorengine/dataset.h"

#include <fmt/format.h>

#include <stdexcept>

#include "vorengine/arrow_dataset.h"
#include "vorengine/engine.h"
#include "vorengine/exception.h"

const std::string TVorDataset::DATASET_MV_COL = "__mv__";
const std::string TVorDataset::DATASET_NA_COL = "__na__";
const std::string TVorDataset::DATASET_TOT_COL = "__tot__";

TVorDatasetFieldMetadata::~TVorDatasetFieldMetadata() = default;

TVorDatasetField::~TVorDatasetField() = default;

std::string TVorDatasetField::fieldTypeName() {
  switch (fieldType()) {
    case 0: return "vorcode";
    case 1: return "vorlabel";
    case 2: return "regular";
    case 3: return "category";
    case 4: return "missing";
    case 5: return "notapp";
    case 6: return "total";
    default: return "none";
  }
}

std::string TVorDatasetField::typeName() { return vor::typeName(type()); }

// Null is not carried over: with the fields of TVorArrowDataset a null number throws, while a null
// string becomes the text "null".
vor::vor_variant TVorDatasetField::asVariant() {
  switch (type()) {
    case VAR_TYPE_NONE: throw vor::exception(fmt::format("Invalid variable type {}", static_cast<int>(type())));
    case VAR_TYPE_INTEGER:
    case VAR_TYPE_BOOLEAN: return asInteger();
    case VAR_TYPE_REAL: return asReal();
    case VAR_TYPE_STRING: return asString();
  }
  return std::int64_t{0};
}

void TVorDatasetField::copyValueFrom(TVorDatasetField* source) {
  // Types must be equal, even between integer and boolean, although both are copied as int64.
  if (source->type() != type()) {
    throw vor::exception(fmt::format("Invalid field copy from {} to {}", source->fieldType(), fieldType()));
  }
  // Tested before any getter is called, since a null string would otherwise be copied as the text
  // "null" and a null number would throw.
  if (source->isNull()) {
    setNull();
    return;
  }
  switch (type()) {
    case VAR_TYPE_INTEGER:
    case VAR_TYPE_BOOLEAN: setInteger(source->asInteger()); break;
    case VAR_TYPE_REAL: setReal(source->asReal()); break;
    case VAR_TYPE_STRING: setString(source->asString()); break;
    case VAR_TYPE_NONE: break;
  }
}

TVorDataset::~TVorDataset() = default;

// Fallback for datasets that do not override it; TVorArrowDataset does.
std::vector<vor::vor_variant> TVorDataset::distinctValues(int) { throw std::runtime_error("not implemented!"); }

namespace vor {

// The caller owns the object and ends it with release, which deletes it.
TVorDataset* createDataset() { return new TVorArrowDataset(); }

// The shared pointer owns this one, so release must not be called on it.
std::shared_ptr<TVorDataset> createDatasetPtr() { return std::make_shared<TVorArrowDataset>(); }

}  // namespace vor
