#pragma once

#include <type_traits>

#include "columnar/exception.h"
#include "columnar/type.h"

namespace vor::col::detail {

// Calls f with std::type_identity<XxxType> for the type id, so that kernels are written once as
// templates and dispatched once per array, never per value.
template <typename F>
decltype(auto) VisitTypeId(Type::type id, F&& f) {
  switch (id) {
    case Type::BOOL: return f(std::type_identity<BooleanType>{});
    case Type::INT32: return f(std::type_identity<Int32Type>{});
    case Type::INT64: return f(std::type_identity<Int64Type>{});
    case Type::DOUBLE: return f(std::type_identity<DoubleType>{});
    case Type::STRING: return f(std::type_identity<StringType>{});
    case Type::BINARY: return f(std::type_identity<BinaryType>{});
  }
  throw Exception("unknown type id");
}

}  // namespace vor::col::detail
