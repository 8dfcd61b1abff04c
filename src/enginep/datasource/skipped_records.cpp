/*
 * Counts two kinds of records that a source passes over and turns them into warning lines. Both
 * counters grow without limit while at most five details of each kind are stored, so memory and
 * output stay bounded. warnings() only reads this state, so it can be called at any time and more
 * than once.
 */
#include "datasource/skipped_records.h"

#include <fmt/format.h>

#include "foundation/messages.h"

namespace {

constexpr int kUnknownType = 38;   // SW_0810 creation.record.unknown-type
constexpr int kUnknownTypes = 39;  // SW_0811 creation.records.unknown-type
constexpr int kRepeated = 40;      // SW_0812 creation.record.repeated
constexpr int kRepeatedMany = 41;  // SW_0813 creation.records.repeated

std::string warning(int code, const std::string& text) {
  return fmt::format("{} {}", vor::warningCodeName(static_cast<vor::eSpcWarnings>(code)), text);
}

}  // namespace

void TVorSkippedRecords::unknownType(std::int64_t line, const std::string& type) {
  if (listed_.size() < kListed) listed_.emplace_back(line, type);
  ++unknownTypes_;
}

void TVorSkippedRecords::repeated(std::int64_t line, const std::string& type, const std::string& entity) {
  if (listedRepeated_.size() < kListed) listedRepeated_.emplace_back(line, type, entity);
  ++repeated_;
}

std::vector<std::string> TVorSkippedRecords::warnings() const {
  std::vector<std::string> lines;
  for (const auto& [line, type] : listed_) {
    lines.push_back(warning(kUnknownType, vor::formatWarningMessage(kUnknownType, line, type)));
  }
  // Unknown types get their total even if each one is listed above: a single such record gives two
  // lines.
  if (unknownTypes_ > 0) {
    lines.push_back(warning(kUnknownTypes, vor::formatWarningMessage(kUnknownTypes, unknownTypes_)));
  }
  for (const auto& [line, type, entity] : listedRepeated_) {
    lines.push_back(warning(kRepeated, vor::formatWarningMessage(kRepeated, line, type, entity)));
  }
  // Here the total appears only when some repeats were not listed: five repeats give five lines,
  // six give five lines and a total of 6.
  if (repeated_ > static_cast<std::int64_t>(listedRepeated_.size())) {
    lines.push_back(warning(kRepeatedMany, vor::formatWarningMessage(kRepeatedMany, repeated_)));
  }
  return lines;
}
