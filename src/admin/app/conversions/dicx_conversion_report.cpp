/*
 * Turns the engine's report dataset into display text and separate values. The metadata gives the
 * heading lines, and the dataset's records then give one row each. Every row goes both into the
 * tab-separated text and, as a list of strings, into the result's rows, so the two hold the same
 * entities in the same order.
 */
#include "dicx_conversion_report.h"

#include <QDebug>
#include <QTime>

#include <ctime>
#include <string>

#include "admin_logging.h"
#include "vorengine/dataset.h"
#include "vorengine/variant.h"

namespace {

vor::vor_variant property(const std::unordered_map<std::string, vor::vor_variant>& properties,
                          const std::string& key) {
  const auto found = properties.find(key);
  return found != properties.end() ? found->second : vor::vor_variant(std::int64_t{0});
}

// The local time of day; the process locale is left as it is, so the text never depends on it.
QString localTimeOfDay(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  // A time that cannot be converted gives an empty text, and the caller then leaves out its Start
  // or End line.
  if (localtime_r(&time, &local) == nullptr) return QString();
  char text[100] = {};
  if (std::strftime(text, sizeof text, "%H:%M:%S", &local) == 0) return QString();
  return QString::fromLatin1(text);
}

// The length is passed along, so a zero byte inside the text does not cut it short.
QString fromEngine(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

DicxConversionReport buildDicxConversionReport(TVorDataset& report) {
  const auto properties = report.metadata();
  const std::int64_t start = vor::variant_to_int64(property(properties, "time.start"));
  const std::int64_t end = vor::variant_to_int64(property(properties, "time.end"));
  const double duration = vor::variant_to_double(property(properties, "time.duration"));

  DicxConversionReport result;
  result.source = fromEngine(vor::variant_to_string(property(properties, "db.source")));
  result.target = fromEngine(vor::variant_to_string(property(properties, "db.target")));
  QString& text = result.text;
  text += "\n\nConversion report\n\n";
  text += QString("Input  database: {%1}\n").arg(result.source);
  text += QString("Output  database: {%1}\n").arg(result.target);
  result.engineStart = localTimeOfDay(start);
  if (!result.engineStart.isEmpty()) text += QString("Start: {%1}\n").arg(result.engineStart);
  result.engineEnd = localTimeOfDay(end);
  if (!result.engineEnd.isEmpty()) text += QString("End: {%1}\n").arg(result.engineEnd);
  // The duration is in seconds and its fraction is kept as milliseconds: 3.5 becomes 3500 ms and
  // reads "00:00:03 500".
  result.engineDuration = QTime(0, 0).addMSecs(static_cast<int>(duration * 1000)).toString("hh:mm:ss zzz");
  text += QString("Duration: {%1}\n").arg(result.engineDuration);
  const QString header = QStringLiteral("Num.\tEnt name\tVariables\tCases\n");
  text += "\n\n" + header;
  qCDebug(lcAdminConversions).noquote() << header << start << end << duration;

  // Reading starts before the first record wherever the dataset stood, so next() also delivers the
  // first row.
  report.rewind();
  while (report.next()) {
    // The field order 0 to 3 must match the header's columns: number, name, variables, cases.
    const QStringList row{QString::number(report.field(0)->asInteger()), fromEngine(report.field(1)->asString()),
                          QString::number(report.field(2)->asInteger()),
                          QString::number(report.field(3)->asInteger())};
    qCDebug(lcAdminConversions).noquote() << row.join(' ');
    text += row.join('\t') + "\n";
    result.rows << row;
  }
  return result;
}
