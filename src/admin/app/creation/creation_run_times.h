#pragma once

// The times of a database creation run, read from the report's values "time.start" and
// "time.end" (seconds since 1970) and "time.duration" (seconds), as the creation report and the
// run log show them. Local time through the C library; the process locale is left alone.

#include <QString>

#include <cstdint>

class TVorDataset;

struct CreationRunTimes {
  // Missing values read as 0.
  static CreationRunTimes of(TVorDataset& report);

  // The local time formatted by strftime; empty when it cannot be converted.
  static QString localText(std::int64_t seconds, const char* format);
  // The time of day of the duration, "hh:mm:ss zzz"; empty from 24 hours on and below 0.
  static QString durationText(double seconds);

  QString startDate() const { return localText(start, "%Y-%m-%d"); }
  QString startTime() const { return localText(start, "%H:%M:%S"); }
  QString endTime() const { return localText(end, "%H:%M:%S"); }
  QString duration() const { return durationText(durationSeconds); }

  std::int64_t start = 0;
  std::int64_t end = 0;
  double durationSeconds = 0;
};
