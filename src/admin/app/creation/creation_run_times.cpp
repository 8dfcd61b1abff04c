/*
 * Reads the run times out of a report's metadata and formats them with the C library or QTime.
 * Values that cannot be shown become empty texts, so callers can test for that instead of handling
 * errors.
 */
#include "creation_run_times.h"

#include <QTime>

#include <ctime>

#include "vorengine/dataset.h"
#include "vorengine/variant.h"

CreationRunTimes CreationRunTimes::of(TVorDataset& report) {
  const auto values = report.metadata();
  CreationRunTimes times;
  if (const auto it = values.find("time.start"); it != values.end()) times.start = vor::variant_to_int64(it->second);
  if (const auto it = values.find("time.end"); it != values.end()) times.end = vor::variant_to_int64(it->second);
  if (const auto it = values.find("time.duration"); it != values.end())
    times.durationSeconds = vor::variant_to_double(it->second);
  return times;
}

QString CreationRunTimes::localText(std::int64_t seconds, const char* format) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  // The re-entrant form fills our own struct instead of a buffer shared by the process.
  if (localtime_r(&time, &local) == nullptr) return QString();
  char text[100] = {};
  // strftime returns 0 when the result does not fit the 100 bytes, which gives an empty text.
  const std::size_t length = std::strftime(text, sizeof text, format, &local);
  return QString::fromLocal8Bit(text, static_cast<int>(length));
}

// The negated comparison also rejects NaN. A duration of 3661.5 seconds gives 3661500 ms and so
// "01:01:01 500".
QString CreationRunTimes::durationText(double seconds) {
  // A day or more is no time of day.
  if (!(seconds >= 0) || seconds * 1000 >= 86400000) return QString();
  return QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds * 1000)).toString("hh:mm:ss zzz");
}
