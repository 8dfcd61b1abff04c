#include "columnar/exception.h"

namespace vor::col {

Exception::Exception(const std::string& message) : std::runtime_error(message) {}
Exception::Exception(const char* message) : std::runtime_error(message) {}
// Out of line so that the class's type information is emitted once, in this library.
Exception::~Exception() = default;

}  // namespace vor::col
