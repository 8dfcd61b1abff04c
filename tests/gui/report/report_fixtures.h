#pragma once

// Report contents built in code, a golden-file check and readers of workbook parts.

#include <QString>
#include <QStringList>

#include <string>

#include "report/report_content.h"
#include "report/report_dictionary.h"

namespace reportfixture {

// The data rows: an entity "Região", variables 1.1 (INTEGER, value labels "07" and "1.5" labelled
// "INTEGER"), 1.10 (REAL, "Income < 1000", bounds 0.5 and 1e+07) and 1.2 (STRING with a padded
// label and a value label), then a second entity. With `skipRows` 5 five header rows marked
// "SKIPPED" come first; `infoPairs` pairs of information.
ReportContent sampleContent(int skipRows, int infoPairs);

// Empty when `actual` equals the golden file tests/data/gui/<name>; VOR_UPDATE_GOLDEN=1 rewrites it.
std::string compareGolden(const std::string& name, const std::string& actual);

// One member of a zip archive; empty when missing.
std::string zipMember(const QString& archive, const std::string& member);
// The XML element of cell `ref` of a sheet, or empty.
std::string cellXml(const std::string& sheet, const std::string& ref);
// The text of shared string `index`.
std::string sharedString(const std::string& strings, int index);
// The <xf> element of style `index` of the cell formats.
std::string cellFormatXml(const std::string& styles, int index);
// The style index of a cell element (0 without one).
int styleOf(const std::string& cell);
// Every merged range of a sheet.
QStringList mergedRanges(const std::string& sheet);

// ROOT > A, B: A holds AGE (INTEGER, ranges 1..10 and 5..10000000, two value labels) and NAME
// (STRING); B holds a variable named "A" (REAL, a bound of 0.5) and SIZE with one value label.
ReportDictionary sampleDictionary();

}  // namespace reportfixture
