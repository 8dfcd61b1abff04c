/*
 * Builds the report rows and the dictionary that the report tests export, and takes the written
 * files apart again. The workbook readers work with regular expressions on raw XML and chain
 * together: cellXml() yields a cell, styleOf() its style index, cellFormatXml() the format behind
 * it. A reader that finds nothing returns an empty value or 0 and does not throw, so the caller's
 * comparison is what fails. compareGolden() likewise returns its verdict as text, where empty
 * means a match.
 */
#include "report_fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "command.h"
#include "zip_member.h"

namespace reportfixture {

namespace {

// Pads to the 13 columns of the headings: value(i) gives an empty text past the end of the list,
// so a row may name just its first cells.
ReportRow row(const QStringList& texts) {
  ReportRow cells;
  for (int i = 0; i < 13; ++i) cells << ReportCell{QString(), texts.value(i), QColor(Qt::black), QString(), false};
  return cells;
}

}  // namespace

ReportContent sampleContent(int skipRows, int infoPairs) {
  ReportContent content("Summary of entities and variables", "Variable Report");
  content.skipRows = skipRows;
  content.headers = QStringList{"#",     "Entity/Variable", "Label", "Type",           "Alias",   "Group", "Min Range",
                                "Max Range", "Size",      "Decs",  "Not applicable", "Invalid", "Tag"};
  for (int i = 0; i < infoPairs; ++i)
    content.info << qMakePair(i == 0 ? QString("Dictionary") : QString("Note"),
                              i == 0 ? QString("/data/census, 2020/dictionary.dicx") : QString("second"));
  // Skipped rows come first in the list, so skipRows has to equal their number for the data to
  // start right after them.
  for (int i = 0; i < skipRows; ++i) content.rows << row({"SKIPPED", "SKIPPED"});
  content.rows << row({"1", "Região"});
  content.rows << row({"1.1", "AGE", "Año de nacimiento, aprox", "INTEGER", "EDAD", "Demo \"core\"", "0", "9999999",
                       "4", "", "9998", "9999", "7"});
  content.rows << row({"", "", "Value Labels"});
  content.rows << row({"", "", "07", "Seven"});
  content.rows << row({"", "", "1.5", "INTEGER"});
  // The texts are chosen for their form: "1.10" must keep its zero, "<" needs escaping and "1e+07"
  // is a number with an exponent.
  content.rows << row({"1.10", "INCOME", "Income < 1000", "REAL", "", "", "0.5", "1e+07", "8", "2", "-1", "-2", "0"});
  content.rows << row({"1.2", "NAME", "  Nombre  ", "STRING", "", "", "", "", "20", "", "", "", "3"});
  content.rows << row({"", "", "Value Labels"});
  content.rows << row({"", "", "A", "Ação"});
  content.rows << row({"2", "PERSON"});
  return content;
}

std::string compareGolden(const std::string& name, const std::string& actual) {
  // Without the variable the path is relative, so the test has to run from the folder that holds
  // tests/data.
  const char* root = std::getenv("VOR_TEST_DATA_DIR");
  const std::filesystem::path path = std::filesystem::path(root ? root : "tests/data") / "gui" / name;
  // When updating, the file is overwritten and the empty result counts as a match, so nothing is
  // compared in such a run.
  if (vortest::updatingGoldens()) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << actual;
    return {};
  }
  if (!std::filesystem::exists(path)) return "missing golden " + path.string();
  const std::string expected = vortest::readFile(path);
  if (expected == actual) return {};
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  // Shows up to 400 bytes around the first difference: at byte 1000 the excerpt starts at 800.
  // When one text is the beginning of the other, `at` is the shorter length, so substr() stays in
  // range.
  const std::size_t from = at < 200 ? 0 : at - 200;
  return path.string() + " differs at byte " + std::to_string(at) + "\nexpected: ..." + expected.substr(from, 400) +
         "\nactual: ..." + actual.substr(from, 400);
}

std::string zipMember(const QString& archive, const std::string& member) {
  return vortest::gui::zipMember(archive.toStdString(), member);
}

std::string cellXml(const std::string& sheet, const std::string& ref) {
  // The quote after the reference keeps A1 from matching A10. The self-closed form is tried first;
  // otherwise an empty cell would run on to the end of the next one.
  const std::regex cell("<c r=\"" + ref + "\"[^>]*?(/>|>.*?</c>)");
  std::smatch match;
  return std::regex_search(sheet, match, cell) ? match.str(0) : std::string();
}

std::string sharedString(const std::string& strings, int index) {
  // Matches items with a single plain text; the index is right as long as the book has no
  // rich-text items. The text comes back still XML-escaped.
  const std::regex item("<si><t[^>]*>(.*?)</t></si>");
  int at = 0;
  for (auto it = std::sregex_iterator(strings.begin(), strings.end(), item); it != std::sregex_iterator(); ++it, ++at)
    if (at == index) return (*it)[1];
  return {};
}

std::string cellFormatXml(const std::string& styles, int index) {
  // Styles are numbered within this section only; other sections hold xf elements too and would
  // shift the index.
  const std::size_t from = styles.find("<cellXfs");
  const std::size_t to = styles.find("</cellXfs>");
  if (from == std::string::npos || to == std::string::npos) return {};
  const std::string section = styles.substr(from, to - from);
  const std::regex xf("<xf [^>]*?(/>|>.*?</xf>)");
  int at = 0;
  for (auto it = std::sregex_iterator(section.begin(), section.end(), xf); it != std::sregex_iterator(); ++it, ++at)
    if (at == index) return it->str(0);
  return {};
}

int styleOf(const std::string& cell) {
  std::smatch match;
  // The space in front keeps the match to an attribute named just s.
  static const std::regex style(" s=\"([0-9]+)\"");
  return std::regex_search(cell, match, style) ? std::stoi(match[1]) : 0;
}

QStringList mergedRanges(const std::string& sheet) {
  QStringList ranges;
  const std::regex merge("<mergeCell ref=\"([A-Z0-9:]+)\"/>");
  for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), merge); it != std::sregex_iterator(); ++it)
    ranges << QString::fromStdString((*it)[1]);
  return ranges;
}

ReportDictionary sampleDictionary() {
  ReportDictionary dictionary;
  dictionary.location = "/data/sample/dictionary.dicx";
  ReportVariableFacts age;
  age.name = "AGE";
  age.label = "Age in years";
  age.type = "INTEGER";
  age.size = 3;
  age.minimum = 1;
  age.maximum = 10000000;
  age.notApplicable = 998;
  age.missing = 999;
  age.valueLabels = {{"1", "One year"}, {"2", "Two years"}};
  // No range, special values or value labels are set here, so those fields keep their defaults.
  ReportVariableFacts name;
  name.name = "NAME";
  name.label = "Name";
  name.type = "STRING";
  name.size = 20;
  ReportVariableFacts bound;
  bound.name = "A";
  bound.label = "Share";
  bound.type = "REAL";
  bound.decimals = 2;
  bound.minimum = 0.5;
  bound.maximum = 9999999;
  ReportVariableFacts size;
  size.name = "SIZE";
  size.label = "Size of the plot";
  size.type = "INTEGER";
  size.valueLabels = {{"9", "Large"}};
  dictionary.entities = {{"ROOT", {}}, {"A", {age, name}}, {"B", {bound, size}}};
  return dictionary;
}

}  // namespace reportfixture
