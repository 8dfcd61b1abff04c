/*
 * Writes a result table as comma-separated lines through TextExport, a header first and then the
 * rows. Every field is followed by a comma, the last one included, in header and rows alike. The
 * outcome comes from finish(), also when the file could not be opened.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "output_result.h"
#include "result_writers.h"
#include "text_export.h"

namespace {

// Quoted, with quotes doubled, when the field holds a separator, a quote or a line break.
std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// "Region.North.East" gives "Region" here and "North.East" below; a name without a point stays
// whole in both.
std::string beforeFirstPoint(const std::string& text) { return text.substr(0, text.find('.')); }

std::string afterFirstPoint(const std::string& text) {
  const std::size_t point = text.find('.');
  return point == std::string::npos ? text : text.substr(point + 1);
}

}  // namespace

ExportOutcome exportResultCsv(ResultTable table, const QString& path, bool areaListNames) {
  TextExport file(path);
  if (!file.opened()) return file.finish();
  std::string header;
  if (table.resultType == "Arealist" && areaListNames && table.source != nullptr) {
    for (const std::string& name : table.source->getAreaVariables()) header += csvField(beforeFirstPoint(name)) + ",";
  } else {
    for (const QString& name : table.columnNames) header += csvField(afterFirstPoint(name.toStdString())) + ",";
  }
  file.line(header);
  // Rows may differ in length; shorter ones are filled with empty fields up to the widest.
  std::size_t width = 0;
  for (const auto& row : table.cells) width = std::max(width, row.size());
  for (const auto& row : table.cells) {
    std::string line;
    for (std::size_t k = 0; k < width; ++k) line += (k < row.size() ? csvField(row[k]) : std::string()) + ",";
    file.line(line);
  }
  return file.finish();
}
