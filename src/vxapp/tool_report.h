#pragma once

#include <memory>
#include <string>
#include <vector>

class TVorDataset;

// How a report value is read and shown.
enum class eReportValue { text, integer, real, time };

// One value line of a tool report: a format with one placeholder (line end included), the key of
// the report's named value, and how it is shown.
struct TVxappReportLine {
  std::string label;
  std::string key;
  eReportValue kind;
};

// When the report table is rendered: before anything is printed, or after the value lines (a
// failing rendering then comes after the printed values).
enum class eReportRendering { first, last };

// Prints a database tool's report: the title, the rule line, one line per value (an absent key
// shows 0, a time the epoch), an empty line and the whole report as a text table. Times are
// seconds since the epoch shown in local time; reals print in their shortest form.
void printToolReport(const std::string& title, const std::vector<TVxappReportLine>& lines,
                     const std::shared_ptr<TVorDataset>& report,
                     eReportRendering rendering = eReportRendering::first);

// A report time: seconds since the epoch in local time, "YYYY-MM-DD hh:mm:ss".
std::string formatReportTime(std::int64_t seconds);
