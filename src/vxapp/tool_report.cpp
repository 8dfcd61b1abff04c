/*
 * Prints the report dataset of a database tool as a title, labelled values and a text table. The
 * labelled values come from the report's metadata and are formatted by the kind that each line
 * names, while the table is the whole dataset passed through the "txt" exporter. The rendering
 * argument decides only when the table text is built; it is printed last in both cases.
 */
#include "tool_report.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cstdio>
#include <ctime>
#include <string_view>

#include "vorengine/dataset.h"
#include "vorengine/exporter.h"
#include "vorengine/variant.h"

namespace {

std::string reportText(const std::shared_ptr<TVorDataset>& report) {
  const std::vector<char> text = vor::exportDataset("txt", report.get());
  return std::string(text.data(), text.size());
}

std::string valueText(const vor::vor_variant& value, eReportValue kind) {
  switch (kind) {
    case eReportValue::text: return fmt::format("{}", vor::variant_to_string(value));
    case eReportValue::integer: return fmt::format("{}", vor::variant_to_int64(value));
    case eReportValue::real: return fmt::format("{}", vor::variant_to_double(value));
    case eReportValue::time: return formatReportTime(vor::variant_to_int64(value));
  }
  return {};
}

}  // namespace

std::string formatReportTime(std::int64_t seconds) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(static_cast<std::time_t>(seconds)));
}

void printToolReport(const std::string& title, const std::vector<TVxappReportLine>& lines,
                     const std::shared_ptr<TVorDataset>& report, eReportRendering rendering) {
  std::string table;
  // Rendering before the title means that an exporter failure leaves nothing printed.
  if (rendering == eReportRendering::first) table = reportText(report);
  fmt::print("{}", title);
  fmt::print("---------------------------------------------------------\n");
  auto values = report->metadata();
  for (const TVxappReportLine& line : lines) {
    // try_emplace adds the 0 only for an absent key and keeps a value that is there. The map is a
    // local copy, so the added entries do not reach the table rendered below.
    const auto [it, added] = values.try_emplace(line.key, vor::vor_variant(std::int64_t{0}));
    // The label is known only at run time, hence fmt::runtime; a malformed placeholder throws here
    // instead of failing the build.
    fmt::print(fmt::runtime(line.label), valueText(it->second, line.kind));
  }
  fmt::print("\n");
  if (rendering == eReportRendering::last) table = reportText(report);
  fmt::print("{}", table);
  std::fflush(stdout);
}
