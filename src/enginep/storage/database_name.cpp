#include "storage/database_name.h"

#include <fmt/format.h>

#include "foundation/messages.h"
#include "vorengine/utils.h"

namespace vor {
namespace {

constexpr int kNameNotPlain = 141;  // SE_1041

// Control characters shown as \xHH: a NUL would end the message, others would hide in it.
std::string shown(const std::string& name) {
  std::string text;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      text += fmt::format("\\x{:02x}", byte);
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace

const std::string& requirePlainDatabaseName(const std::string& name) {
  if (!isPlainFileName(name)) throw errorException(kNameNotPlain, shown(name));
  return name;
}

}  // namespace vor
