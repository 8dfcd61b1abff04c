// Taking a variable's value from a field of the current source record during database creation.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <string_view>

#include "storage/variable_vbfx.h"
#include "vorengine/datasource_interface.h"
#include "vorengine/exception.h"

namespace {

// Answers a view into the caller's text, which must outlive it. The blanks are listed here so that
// the result does not depend on the locale.
std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The whole trimmed text must be the number; anything else is refused.
template <typename N>
N parseNumber(std::string_view text) {
  text = trimmed(text);
  N value{};
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // `std::from_chars` takes a minus sign but no plus sign, so "+5" is read from its second
  // character.
  if (!text.empty() && text.front() == '+') ++begin;
  const auto [at, error] = std::from_chars(begin, end, value);
  // "12x" stops before the x and is refused, as are an empty text and a number that does not fit
  // the type. `setFromField` turns this exception into its message about an invalid value.
  if (text.empty() || error != std::errc() || at != end) throw std::invalid_argument("not a number");
  return value;
}

// The source's place, for the messages of a failed load only.
std::int64_t recordOf(TVorDatasourceField* field) {
  TVorDatasource* source = field->owner();
  // A field without an owner is reported as record 0.
  return source != nullptr ? source->recPos() : std::int64_t{0};
}

[[noreturn]] void raise(const std::string& text) {
  spdlog::error("{}", text);
  throw vor::exception(text);
}

}  // namespace

// Takes either a slice of the field's text, when the binding has a start, or the whole field
// through its typed getters. A start of 3 and a length of 4 on "AB0042CD" give "0042", which an
// integer variable stores as 42.
void TVorVariableInternalVbfx::setFromField(TVorDatasourceField* field) {
  const TVorCreateVariableMetadata* binding = loadState_ ? loadState_->metadata : nullptr;
  // The field's text is viewed where the source holds it, not copied.
  std::string_view text;
  try {
    if (binding != nullptr && binding->start) {
      text = field->asText();
      const std::int64_t size = static_cast<std::int64_t>(text.size());
      const std::int64_t start = *binding->start;
      const std::int64_t length = binding->length ? *binding->length : size;
      // The start counts from 1 and the slice must lie wholly within the field, which also keeps
      // the casts to unsigned below in range. An empty field fails for any start. A length of 0
      // passes, and its empty slice is then refused for numbers but kept as empty text.
      if (start - 1 < 0 || start - 1 >= size || length < 0 || start - 1 + length > size) {
        raise(fmt::format("[rec:{}] Field {}, invalid size found [start={}, length={}], field size={}",
                          recordOf(field), field->name(), start, length, size));
      }
      const std::string_view slice = text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
      switch (type()) {
        case VAR_TYPE_INTEGER:
        case VAR_TYPE_BOOLEAN: setInteger(parseNumber<std::int64_t>(slice)); break;
        case VAR_TYPE_REAL: setReal(parseNumber<double>(slice)); break;
        default: setText(slice); break;
      }
    } else {
      switch (type()) {
        case VAR_TYPE_INTEGER:
        case VAR_TYPE_BOOLEAN: setInteger(field->asInteger()); break;
        case VAR_TYPE_REAL: setReal(field->asReal()); break;
        default: setText(field->asText()); break;
      }
    }
  } catch (const vor::exception&) {
    // Errors that already carry their message, such as the size error above, pass unchanged
    // instead of being reported as an invalid value.
    throw;
  } catch (const std::exception&) {
    invalidValue(field, text);
  }
}

// `setFromNumber` does not look at the binding's start, so it suits only variables for which this
// is true.
bool TVorVariableInternalVbfx::loadsWholeField() const {
  const TVorCreateVariableMetadata* binding = loadState_ ? loadState_->metadata : nullptr;
  return binding == nullptr || !binding->start;
}

// The variable changes its value only when the read gave one; otherwise the old value stays and
// just the state tells what was read.
void TVorVariableInternalVbfx::setFromNumber(TVorDatasourceField* field, TVorNumberField* number) {
  try {
    TVorNumberField::Read read = TVorNumberField::value;
    if (type() == VAR_TYPE_REAL) {
      double value = 0;
      read = number->readReal(value);
      if (read == TVorNumberField::value) setReal(value);
    } else {
      std::int64_t value = 0;
      read = number->readInteger(value);
      if (read == TVorNumberField::value) setInteger(value);
    }
    setState(stateAfter(read));
  } catch (const vor::exception&) {
    throw;
  } catch (const std::exception&) {
    invalidValue(field, {});
  }
}

void TVorVariableInternalVbfx::invalidValue(TVorDatasourceField* field, std::string_view text) {
  std::string value(text);
  // The whole-field way and `setFromNumber` pass no text, so the field is asked for it here. If
  // that fails too, the message shows an empty value and the first error is still reported.
  if (value.empty()) {
    try {
      value = field->asString();
    } catch (const std::exception&) {
      // The field's text is only for the message.
    }
  }
  raise(fmt::format("[rec:{}] Invalid value '{}' for variable '{}' with type '{}'", recordOf(field), value, name(),
                    typeName()));
}
