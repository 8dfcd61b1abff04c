/*
 * Implements one field of the dataset: its description, the current value and the builder that
 * collects its column. The value is an optional variant, where empty means null. Setters store
 * whatever they are given, and getters convert from the alternative that belongs to the field's
 * type. The dataset moves values between this slot and the builder or table, so the field itself
 * never appends anything.
 */
#include <fmt/format.h>

#include <columnar/builder.h>

#include <stdexcept>

#include "vorengine/arrow_dataset.h"
#include "vorengine/exception.h"
#include "vorengine/variant.h"

namespace {

// The builder's class must match the casts in the dataset's appendRow, which are unchecked and
// rely on the field's type alone.
std::shared_ptr<vor::col::ArrayBuilder> makeBuilder(eVarType type) {
  switch (type) {
    case VAR_TYPE_INTEGER: return std::make_shared<vor::col::Int64Builder>();
    case VAR_TYPE_REAL: return std::make_shared<vor::col::DoubleBuilder>();
    case VAR_TYPE_STRING: return std::make_shared<vor::col::StringBuilder>();
    case VAR_TYPE_BOOLEAN: return std::make_shared<vor::col::BooleanBuilder>();
    case VAR_TYPE_NONE: break;
  }
  // No producer makes other fields; without a builder they could never hold a column.
  throw vor::exception("Invalid field type.");
}

[[noreturn]] void invalidFieldType() { throw std::runtime_error("Invalid field type."); }

}  // namespace

TVorArrowDatasetField::TVorArrowDatasetField(const std::string& name, const std::string& label,
                                             const std::string& description, eVarType type, int fieldType)
    : name_(name),
      label_(label),
      description_(description),
      type_(type),
      fieldType_(fieldType),
      builder_(makeBuilder(type)) {}

TVorArrowDatasetField::~TVorArrowDatasetField() = default;

std::string TVorArrowDatasetField::name() { return name_; }
std::string TVorArrowDatasetField::label() { return label_; }
std::string TVorArrowDatasetField::description() { return description_; }
int TVorArrowDatasetField::fieldType() { return fieldType_; }
eVarType TVorArrowDatasetField::type() { return type_; }
bool TVorArrowDatasetField::isNull() { return !value_.has_value(); }

// A null field throws std::bad_optional_access from value(), and a value set through the wrong
// setter throws std::bad_variant_access from std::get. Callers test isNull first.
std::int64_t TVorArrowDatasetField::asInteger() {
  switch (type_) {
    case VAR_TYPE_INTEGER:
    case VAR_TYPE_BOOLEAN: return std::get<std::int64_t>(value_.value());
    case VAR_TYPE_REAL: return vor::variant_to_int64(std::get<double>(value_.value()));
    case VAR_TYPE_STRING: return vor::variant_to_int64(std::get<std::string>(value_.value()));
    case VAR_TYPE_NONE: break;
  }
  invalidFieldType();
}

double TVorArrowDatasetField::asReal() {
  switch (type_) {
    case VAR_TYPE_INTEGER:
    // Booleans are read as the number stored for them, so true loaded by next gives 1.0.
    case VAR_TYPE_BOOLEAN: return static_cast<double>(std::get<std::int64_t>(value_.value()));
    case VAR_TYPE_REAL: return std::get<double>(value_.value());
    case VAR_TYPE_STRING: return vor::variant_to_double(std::get<std::string>(value_.value()));
    case VAR_TYPE_NONE: break;
  }
  invalidFieldType();
}

std::string TVorArrowDatasetField::asString() {
  // Unlike the numeric getters, this does not throw on null. The text cannot be told from a string
  // field that really holds "null"; only isNull can.
  if (!value_) return "null";
  switch (type_) {
    case VAR_TYPE_INTEGER: return fmt::format("{}", std::get<std::int64_t>(*value_));
    case VAR_TYPE_REAL: return vor::variant_to_string(std::get<double>(*value_));
    case VAR_TYPE_STRING: return std::get<std::string>(*value_);
    case VAR_TYPE_BOOLEAN: return std::get<std::int64_t>(*value_) != 0 ? "true" : "false";
    case VAR_TYPE_NONE: break;
  }
  invalidFieldType();
}

void TVorArrowDatasetField::setNull() { value_.reset(); }
// The setters do not look at type_. A value of the wrong kind is accepted here and refused later,
// by appendRow or by the getter.
void TVorArrowDatasetField::setInteger(std::int64_t value) { value_ = value; }
void TVorArrowDatasetField::setReal(double value) { value_ = value; }
void TVorArrowDatasetField::setString(const std::string& value) { value_ = value; }

std::shared_ptr<TVorDatasetFieldMetadata> TVorArrowDatasetField::metadata() { return metadata_; }

void TVorArrowDatasetField::setMetadata(std::shared_ptr<TVorDatasetFieldMetadata> metadata) {
  metadata_ = std::move(metadata);
}
