/*
 * Writes result records and display tables as plain text and compares such text with stored golden
 * files. Both dumps print their fields in a fixed order with fixed labels, so any change to the
 * format alters every golden made from them. The small helpers join texts, mark absent values and
 * shorten flags. compareGolden() works on bytes and knows nothing of the dump format.
 */
#include "result_dump.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "command.h"
#include "output_result.h"
#include "result_table.h"

namespace vortest::results {

namespace {

std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? " | " : "") + texts[i];
  return out;
}

// Converts to UTF-8 first, so both overloads share one separator and layout.
std::string joined(const std::vector<QString>& texts) {
  std::vector<std::string> plain;
  for (const QString& text : texts) plain.push_back(text.toStdString());
  return joined(plain);
}

// An absent value prints as "-" and a present but empty one as nothing, which keeps the two apart
// in a golden.
template <typename T>
std::string optionalText(const std::optional<T>& value) {
  return value ? *value : std::string("-");
}

// One digit for each value: true, false, false gives "100".
std::string flags(const std::vector<bool>& values) {
  std::string out;
  for (bool value : values) out += value ? '1' : '0';
  return out;
}

}  // namespace

std::string dumpRecord(const OutputResult& result) {
  std::ostringstream out;
  out << "name: " << result.getName() << "\ntitle: " << result.getTitle() << "\ndatabase: " << result.getDatabase()
      << "\nuniverse: " << result.getUniverse() << "\ntype: " << result.getType() << "\nentity: " << result.getEntity()
      << " / " << result.getEntityName() << " / " << result.getKey() << "\ntally: " << optionalText(result.getTally())
      << "\nweight: " << optionalText(result.getWeight()) << "\nfilter: " << optionalText(result.getFilter())
      << "\nuniverse filter: " << optionalText(result.getUniverseFilter()) << "\nsort: ";
  // A sort on X with count 5 prints as "X 5 descending", and a record without a sort as "-".
  if (const auto sort = result.getSortBy())
    out << sort->variable << " " << sort->count << (sort->ascending ? " ascending" : " descending");
  else
    out << "-";
  out << "\nsizes:";
  for (std::int32_t size : result.getDimensionSizes()) out << " " << size;
  out << "\nkeys: " << joined(result.getRowKeys()) << "\nlabels: " << joined(result.getVariableLabels())
      << "\ncolumns: " << joined(result.getDimensionNames()) << "\narea variables: " << joined(result.getAreaVariables())
      << "\n";
  for (const auto& row : result.getCells()) out << "  " << joined(row) << "\n";
  return out.str();
}

std::string dumpTable(const ResultTable& table) {
  std::ostringstream out;
  out << "type: " << table.resultType.toStdString() << (table.isCrosstab ? " crosstab" : "")
      << (table.isAreaList ? " arealist" : "") << "\ndimensions: " << table.dimensionCount
      << "\nof: " << table.ofVariable.toStdString() << "\nby: " << table.byVariables.join(" | ").toStdString()
      << "\ncolumns: " << table.columnNames.join(" | ").toStdString() << "\nheader:\n";
  for (std::size_t r = 0; r < table.headerTexts.size(); ++r) {
    out << " ";
    // Each header cell prints its text, the first part of its position, and its two spans: "[Total
    // @1 1x5]". The position and span tables must have the same shape as the texts, as they are
    // indexed without a check.
    for (std::size_t c = 0; c < table.headerTexts[r].size(); ++c)
      out << " [" << table.headerTexts[r][c].toStdString() << " @" << table.headerPositions[r][c].first << " "
          << table.headerSpans[r][c].first << "x" << table.headerSpans[r][c].second << "]";
    out << "\n";
  }
  out << "body:\n";
  // Total rows are marked with T, followed by the string flags and the cells, as in " T 100 Total
  // | 40 | 25". totalRows and stringCells need an entry for each row of cellTexts.
  for (std::size_t r = 0; r < table.cellTexts.size(); ++r)
    out << (table.totalRows[r] ? " T " : "   ") << flags(table.stringCells[r]) << " " << joined(table.cellTexts[r]) << "\n";
  out << "body without empty rows: " << table.cellTextsNoZeros.size() << " rows\nwidest:";
  for (std::int32_t row : table.widestCellRows) out << " " << row;
  out << "\n";
  return out.str();
}

std::string compareGolden(const std::string& name, const std::string& actual) {
  const char* root = std::getenv("VOR_TEST_DATA_DIR");
  // Without the environment variable the path is relative, so the working directory must then
  // contain tests/data.
  const std::filesystem::path path = std::filesystem::path(root ? root : "tests/data") / "workbench" / name;
  if (updatingGoldens()) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line ends as they are, so the file has the same bytes on every platform.
    std::ofstream(path, std::ios::binary) << actual;
    return {};
  }
  // A missing golden counts as a difference and is not created silently.
  if (!std::filesystem::exists(path)) return "missing golden " + path.string();
  const std::string expected = readFile(path);
  if (expected == actual) return {};
  // Finds the first differing byte. If one text is the start of the other, this stops at the
  // shorter length: "abc" against "abcd" gives 3.
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  // Shows up to 200 bytes before the difference and 400 in total: 1000 starts at 800, 150 at 0.
  // The start never exceeds either length, so substr() cannot throw.
  const std::size_t from = at < 200 ? 0 : at - 200;
  return path.string() + " differs at byte " + std::to_string(at) + "\nexpected: ..." + expected.substr(from, 400) +
         "\nactual: ..." + actual.substr(from, 400);
}

}  // namespace vortest::results
