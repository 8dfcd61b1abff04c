#include "storage/variable_vbfx.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "vorengine/exception.h"
#include "vorengine/storage_vbfx.h"

namespace {

[[noreturn]] void notAvailable(const char* cls, const char* operation) {
  throw vor::exception(fmt::format("{}::{} not implemented", cls, operation));
}

// Truncation toward zero that stays defined for NaN and values beyond the int64 range.
std::int64_t truncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(value);
}

template <typename T>
constexpr eVarType typeOf();
template <>
constexpr eVarType typeOf<std::int64_t>() { return VAR_TYPE_INTEGER; }
template <>
constexpr eVarType typeOf<double>() { return VAR_TYPE_REAL; }
template <>
constexpr eVarType typeOf<bool>() { return VAR_TYPE_BOOLEAN; }

}  // namespace

template <typename T>
TVorVariableVbfx<T>::TVorVariableVbfx(TVorEntity* entity) : TVorVariableInternal(entity) {}

template <typename T>
TVorVariableVbfx<T>::~TVorVariableVbfx() = default;

template <typename T>
void TVorVariableVbfx<T>::open() {
  notAvailable("TVorVariableVbfx", "open");
}

// No read buffer exists yet, so there is nothing to release.
template <typename T>
void TVorVariableVbfx<T>::close() {}

template <typename T>
bool TVorVariableVbfx<T>::next() {
  notAvailable("TVorVariableVbfx", "next");
}

template <typename T>
std::int64_t TVorVariableVbfx<T>::asInteger() {
  if constexpr (std::is_same_v<T, double>) {
    return truncateToInt64(current_);
  } else {
    return static_cast<std::int64_t>(current_);
  }
}

template <typename T>
double TVorVariableVbfx<T>::asReal() {
  return static_cast<double>(current_);
}

template <typename T>
void TVorVariableVbfx<T>::setInteger(std::int64_t value) {
  if constexpr (std::is_same_v<T, bool>) {
    current_ = value != 0;
  } else {
    current_ = static_cast<T>(value);
  }
}

template <typename T>
void TVorVariableVbfx<T>::setReal(double value) {
  if constexpr (std::is_same_v<T, bool>) {
    current_ = value != 0.0 || std::isnan(value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    current_ = truncateToInt64(value);
  } else {
    current_ = value;
  }
}

template <typename T>
void TVorVariableVbfx<T>::seek(std::int64_t) {
  if (!seekEnabled_) return;
  notAvailable("TVorVariableVbfx", "seek");
}

template <typename T>
void TVorVariableVbfx<T>::write() {
  notAvailable("TVorVariableVbfx", "write");
}

template class TVorVariableVbfx<std::int64_t>;
template class TVorVariableVbfx<double>;
template class TVorVariableVbfx<bool>;

template <typename T>
TVorVariable* createVariableVbfx(TVorEntity* entity) {
  auto* variable = new TVorVariableVbfx<T>(entity);
  variable->setType(typeOf<T>());
  return variable;
}

template TVorVariable* createVariableVbfx<std::int64_t>(TVorEntity*);
template TVorVariable* createVariableVbfx<double>(TVorEntity*);
template TVorVariable* createVariableVbfx<bool>(TVorEntity*);

TVorVariableVbfxString::TVorVariableVbfxString(TVorEntity* entity) : TVorVariableInternal(entity) {}
TVorVariableVbfxString::~TVorVariableVbfxString() = default;

void TVorVariableVbfxString::open() { notAvailable("TVorVariableVbfxString", "open"); }
bool TVorVariableVbfxString::next() { notAvailable("TVorVariableVbfxString", "next"); }
void TVorVariableVbfxString::setString(const char* value) { current_ = value != nullptr ? value : ""; }

void TVorVariableVbfxString::seek(std::int64_t) {
  if (!seekEnabled_) return;
  notAvailable("TVorVariableVbfxString", "seek");
}

void TVorVariableVbfxString::write() { notAvailable("TVorVariableVbfxString", "write"); }

TVorVariable* createVariableVbfxString(TVorEntity* entity) {
  auto* variable = new TVorVariableVbfxString(entity);
  variable->setType(VAR_TYPE_STRING);
  return variable;
}
