#include "datasource/skipped_records.h"

#include <fmt/format.h>

#include "foundation/messages.h"

namespace {

constexpr int kUnknownType = 38;   // SW_0810 creation.record.unknown-type
constexpr int kUnknownTypes = 39;  // SW_0811 creation.records.unknown-type

std::string warning(int code, const std::string& text) {
  return fmt::format("{} {}", vor::warningCodeName(static_cast<vor::eSpcWarnings>(code)), text);
}

}  // namespace

void TVorSkippedRecords::unknownType(std::int64_t line, const std::string& type) {
  if (listed_.size() < kListed) listed_.emplace_back(line, type);
  ++unknownTypes_;
}

std::vector<std::string> TVorSkippedRecords::warnings() const {
  std::vector<std::string> lines;
  for (const auto& [line, type] : listed_) {
    lines.push_back(warning(kUnknownType, vor::formatWarningMessage(kUnknownType, line, type)));
  }
  if (unknownTypes_ > 0) {
    lines.push_back(warning(kUnknownTypes, vor::formatWarningMessage(kUnknownTypes, unknownTypes_)));
  }
  return lines;
}
