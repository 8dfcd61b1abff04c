/*
 * Produces the sample STATA and SPSS files that tests read back. Two functions write small fixed
 * tables that mix storage types, labels and missing values; the third converts a census CSV row by
 * row into typed cells. All of them only describe columns, rows and label sets and leave the file
 * format to writeDta() and writeSav(). Columns and cells are matched by position throughout.
 */
#include "stat_fixtures.h"

#include "dta_writer.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace vortest {

void writeLabelledDta(const std::string& path) {
  using Type = DtaColumn::Type;
  // The weight column names a set that is not described below, so the writer adds an empty one for
  // it. The second income is system missing. The empty string before 20 fills the label-set
  // position so that the width can follow.
  writeDta(path,
           {{"sex", Type::int16, "Sex", "sexlbl"},
            {"age", Type::int8, "Age in years"},
            {"city", Type::int32, "Ciudad de origen", "place"},
            {"weight", Type::float32, "Weight", "nosuch"},
            {"income", Type::float64, "Income"},
            {"name", Type::text, "Name", "", 20},
            {"note", Type::longText, "Note"}},
           {{1.0, 34.0, 10.0, 1.5, 1200.5, std::string("Ana"), std::string("first")},
            {2.0, 51.0, 20.0, 2.0, DtaMissing{}, std::string("Luis"), std::string("second")}},
           {{"sexlbl", {{1, "Male"}, {2, "Female"}, {-1, "Refused"}}},
            {"place", {{10, "Asunci\xc3\xb3n"}, {20, "Encarnaci\xc3\xb3n"}}}});
}

void writeLabelledSav(const std::string& path) {
  using Type = DtaColumn::Type;
  // "digo" is a separate literal because d is a hex digit and would otherwise be read as part of
  // the escape before it. The code 2.7 is a fractional label value, which the SPSS path stores as
  // a double. The width 0 has no effect on numeric columns.
  writeSav(path,
           {{"score", Type::float64, "Score", "scores", 0, "F8.2"},
            {"code", Type::float64, "C\xc3\xb3" "digo", "codes", 0, "F10.0"},
            {"name", Type::text, "Name", "", 20, "A20"},
            {"plain", Type::float64, "Plain", "", 0, "F8.0"}},
           {{1.5, 1.0, std::string("Ana"), 3.0}, {2.0, 2.0, std::string("Luis"), 4.0}},
           {{"scores", {{1.5, "One and a half"}, {2, "Two"}, {-1, "Refused"}}},
            {"codes", {{1, "S\xc3\xad"}, {2.7, "Dos"}, {-1, "No sabe"}}}});
}

namespace {

// One line of the census CSV: fields split at commas, a quoted field kept whole without its quotes.
std::vector<std::string> csvFields(const std::string& line) {
  // Starts with one empty field so that back() is valid from the first character. The line a,,b
  // gives three fields, the middle one empty.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A doubled quote inside quotes stands for one quote character. This must be tested before the
    // plain quote, which would end the quoted part; the extra step skips the second quote.
    if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      // A comma at the end of the line still opens a last, empty field, so the field count stays
      // right.
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

void writeCensusDta(const std::string& csv, const std::string& path) {
  using Type = DtaColumn::Type;
  // The order must be that of the CSV columns, since the header line is skipped without being
  // compared.
  const std::vector<DtaColumn> columns{{"PROV", Type::text, "Province code", "", 2},
                                       {"MUNI", Type::text, "Municipality code", "", 3},
                                       {"HH", Type::text, "Household number", "", 5},
                                       {"ROOMS", Type::int8, "Number of rooms"},
                                       {"FACTOR", Type::float64, "Expansion factor"},
                                       {"PERSNO", Type::text, "Person number", "", 2},
                                       {"SEX", Type::int8, "Sex", "SEX"},
                                       {"AGE", Type::int16, "Age in completed years"},
                                       {"EDUCATION", Type::int8, "Highest level of education", "EDUCATION"},
                                       {"INCOME", Type::float64, "Monthly income", "INCOME"},
                                       {"LITERATE", Type::int8, "Can read and write", "LITERATE"},
                                       {"NAME", Type::text, "Given name and surname", "", 96}};
  // The code a blank cell takes, by column; NaN for none (system missing).
  const double none = std::numeric_limits<double>::quiet_NaN();
  // Runs parallel to columns, so a new column needs an entry here at the same place. A blank
  // FACTOR or INCOME becomes -1 and a blank EDUCATION becomes 8; the label sets below call the
  // last two "Not applicable".
  const double blankCode[] = {none, none, none, none, -1, none, none, none, 8, -1, none, none};
  std::ifstream in(csv);
  if (!in) throw std::runtime_error("cannot read " + csv);
  std::string line;
  std::getline(in, line);  // the header
  std::vector<std::vector<DtaCell>> rows;
  // Records are taken line by line, so a quoted field cannot contain a line break.
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> fields = csvFields(line);
    if (fields.size() != columns.size()) throw std::runtime_error("a line of " + csv + " has another shape");
    std::vector<DtaCell> row;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::string& text = fields[i];
      // Codes stay text, which keeps leading zeros such as "01". A blank text cell is an empty
      // string, not a missing value.
      if (columns[i].type == Type::text) {
        row.emplace_back(text);
      } else if (text.empty()) {
        // NaN is unequal even to itself, so a plain comparison with none would never match.
        if (std::isnan(blankCode[i]))
          row.emplace_back(DtaMissing{});
        else
          row.emplace_back(blankCode[i]);
      } else {
        // std::stod throws on text that does not begin with a number. The writer later narrows the
        // double to the column's type.
        row.emplace_back(std::stod(text));
      }
    }
    rows.push_back(std::move(row));
  }
  writeDta(path, columns, rows,
           {{"SEX", {{1, "Male"}, {2, "Female"}}},
            {"EDUCATION",
             {{1, "None"}, {2, "Primary"}, {3, "Secondary"}, {4, "Tertiary"}, {8, "Not applicable"}, {9, "Unknown"}}},
            {"INCOME", {{-1, "Not applicable"}, {-2, "Refused"}}},
            {"LITERATE", {{0, "No"}, {1, "Yes"}}}});
}

}  // namespace vortest
