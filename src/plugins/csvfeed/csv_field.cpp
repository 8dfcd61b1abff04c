// A column of the file as a field of the current row: its text and the text read as a number; and
// the binding of a variable to a column.
#include <fmt/format.h>

#include <bit>

#include "csv_datasource_internal.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

TCsvDatasourceField::TCsvDatasourceField(TCsvDatasource* owner, std::string name)
    : TVorDatasourceField(owner), source_(owner), fieldName(std::move(name)) {}

TCsvDatasourceField::~TCsvDatasourceField() = default;

std::string TCsvDatasourceField::name() { return fieldName; }

bool TCsvDatasourceField::isNull() { return fieldText.empty(); }

// A text that holds no number must not pass for one (a -1 could not be told from the data).
void TCsvDatasourceField::conversionFailed(const char* reason) {
  throw vor::exception(vor::errorText(
      kRuntimeError,
      fmt::format("field={}, rowno={}, error={} '{}'", fieldName, source_->currentLine(), reason, fieldText)));
}

std::int64_t TCsvDatasourceField::asInteger() {
  std::int64_t value = 0;
  switch (csvfeed::leadingInteger(fieldText, value)) {
    case csvfeed::NumberError::none: return value;
    case csvfeed::NumberError::outOfRange: conversionFailed("integer out of range:");
    case csvfeed::NumberError::invalid: break;
  }
  conversionFailed("not an integer:");
}

double TCsvDatasourceField::asReal() {
  double value = 0;
  switch (csvfeed::leadingReal(fieldText, value)) {
    case csvfeed::NumberError::none: return value;
    case csvfeed::NumberError::outOfRange: conversionFailed("number out of range:");
    case csvfeed::NumberError::invalid: break;
  }
  conversionFailed("not a number:");
}

std::string TCsvDatasourceField::asString() { return std::string(fieldText); }

// isNotApp, isMissing and asInteger (or asReal) in one pass over the text: blanks are not
// applicable before anything else, a missing field is missing whatever its text.
TVorNumberField::Read TCsvDatasourceField::readInteger(std::int64_t& value) {
  csvfeed::FieldNumber read;
  if (preRead_ >> 4 == kReadInteger) [[likely]] {
    read = static_cast<csvfeed::FieldNumber>(preRead_ & 0xf);
    value = std::bit_cast<std::int64_t>(preValue_);
  } else {
    read = csvfeed::readInteger(fieldText, value);
    source_->readsNumbers(column_, kReadInteger);
  }
  if (read == csvfeed::FieldNumber::blank) return notApplicable;
  if (fieldState == 2) [[unlikely]] return missing;
  if (read == csvfeed::FieldNumber::value) [[likely]] return TVorNumberField::value;
  conversionFailed(read == csvfeed::FieldNumber::outOfRange ? "integer out of range:" : "not an integer:");
}

TVorNumberField::Read TCsvDatasourceField::readReal(double& value) {
  csvfeed::FieldNumber read;
  if (preRead_ >> 4 == kReadReal) [[likely]] {
    read = static_cast<csvfeed::FieldNumber>(preRead_ & 0xf);
    value = std::bit_cast<double>(preValue_);
  } else {
    read = csvfeed::readReal(fieldText, value);
    source_->readsNumbers(column_, kReadReal);
  }
  if (read == csvfeed::FieldNumber::blank) return notApplicable;
  if (fieldState == 2) [[unlikely]] return missing;
  if (read == csvfeed::FieldNumber::value) [[likely]] return TVorNumberField::value;
  conversionFailed(read == csvfeed::FieldNumber::outOfRange ? "number out of range:" : "not a number:");
}

bool TCsvDatasourceField::isNotApp() { return csvfeed::isBlank(fieldText); }

bool TCsvDatasourceField::isMissing() { return fieldState == 2; }

TCsvVariableMetadata::~TCsvVariableMetadata() = default;
