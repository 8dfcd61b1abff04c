/*
 * Hands out one shared instance of each column type. An accessor builds its object on the first
 * call, in a function-local static, so the set-up is thread-safe and later calls return a
 * reference to the same pointer. TypeForId maps a type id onto these same accessors, so a type
 * found by id is the very object that the accessor returns.
 */
#include "columnar/type.h"

#include <string>

#include "columnar/exception.h"

namespace vor::col {

const std::shared_ptr<DataType>& boolean() {
  static const std::shared_ptr<DataType> t = std::make_shared<BooleanType>();
  return t;
}
const std::shared_ptr<DataType>& int32() {
  static const std::shared_ptr<DataType> t = std::make_shared<Int32Type>();
  return t;
}
const std::shared_ptr<DataType>& int64() {
  static const std::shared_ptr<DataType> t = std::make_shared<Int64Type>();
  return t;
}
const std::shared_ptr<DataType>& float64() {
  static const std::shared_ptr<DataType> t = std::make_shared<DoubleType>();
  return t;
}
const std::shared_ptr<DataType>& utf8() {
  static const std::shared_ptr<DataType> t = std::make_shared<StringType>();
  return t;
}
const std::shared_ptr<DataType>& binary() {
  static const std::shared_ptr<DataType> t = std::make_shared<BinaryType>();
  return t;
}

const std::shared_ptr<DataType>& TypeForId(Type::type id) {
  switch (id) {
    case Type::BOOL: return boolean();
    case Type::INT32: return int32();
    case Type::INT64: return int64();
    case Type::DOUBLE: return float64();
    case Type::STRING: return utf8();
    case Type::BINARY: return binary();
  }
  // Reached by an id that matches no case, such as one cast from a stray integer.
  throw Exception("unknown type id " + std::to_string(static_cast<int>(id)));
}

}  // namespace vor::col
