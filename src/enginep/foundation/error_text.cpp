#include "foundation/messages.h"

namespace vor {

std::string errorText(int code, const std::string& detail) { return formatErrorMessage(code, detail); }

}  // namespace vor
