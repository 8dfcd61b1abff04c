/*
 * Shared base of fields, records and bindings; fields and records point back to their source
 * without owning it.
 */
#include "vorengine/datasource_metadata.h"

TVorDatasourceField::TVorDatasourceField(TVorDatasource* owner) : owner_(owner) {}
TVorDatasourceField::~TVorDatasourceField() = default;
TVorDatasource* TVorDatasourceField::owner() { return owner_; }
// The view points into text_, which keeps asString's temporary result alive; the next call on this
// field overwrites it.
std::string_view TVorDatasourceField::asText() {
  text_ = asString();
  return text_;
}

TVorNumberField::~TVorNumberField() = default;

TVorDatasourceRecord::TVorDatasourceRecord(TVorDatasource* owner) : owner_(owner) {}
TVorDatasourceRecord::~TVorDatasourceRecord() = default;

TVorCreateEntityMetadata::TVorCreateEntityMetadata() = default;
TVorCreateEntityMetadata::~TVorCreateEntityMetadata() = default;

TVorCreateVariableMetadata::TVorCreateVariableMetadata() = default;
TVorCreateVariableMetadata::~TVorCreateVariableMetadata() = default;
