/*
 * Maps stored names to what the user reads, by exact comparison, and hands unknown names back
 * unchanged. The tables hold only the English source texts; translation happens at each call, so
 * the static maps stay valid when the interface language changes. The functions for table texts
 * work on std::string, those for a result's properties on QString.
 */
#include "display_texts.h"

#include <QCoreApplication>

#include <map>

#include "special_names.h"

namespace vor::results {

namespace {

// The context must be the same "ResultTable" that the QT_TRANSLATE_NOOP marks use, or the lookup
// finds no translation and returns the English text.
QString translated(const char* text) { return QCoreApplication::translate("ResultTable", text); }

std::string translatedText(const char* text) { return translated(text).toStdString(); }

}  // namespace

std::string displayText(const std::string& text) {
  if (text == kTotal) return translatedText(QT_TRANSLATE_NOOP("ResultTable", "Total"));
  if (text == kNotApplicable) return translatedText(QT_TRANSLATE_NOOP("ResultTable", "NA"));
  if (text == kMissing) return translatedText(QT_TRANSLATE_NOOP("ResultTable", "MV"));
  return text;
}

std::string categoryTitle(const std::string& key) {
  if (isSpecialName(key)) return displayText(key);
  // A code may hold blanks itself: "New York New York" is the code "New York" without a label.
  if (key.size() % 2 == 1) {
    // Two equal halves around one blank make an odd length: "New York New York" has 17 characters,
    // so the blank is at 8 and both halves are 8 long.
    const std::size_t half = key.size() / 2;
    if (key[half] == ' ' && key.compare(0, half, key, half + 1, half) == 0) return key.substr(0, half);
  }
  // Otherwise the code ends at the first blank: "1 North" gives "North". With no label, "7 " gives
  // "7", and a key without a blank is returned whole.
  const std::size_t blank = key.find(' ');
  if (blank == std::string::npos || blank + 1 == key.size()) return key.substr(0, blank);
  return key.substr(blank + 1);
}

std::string columnTitle(const std::string& title) {
  // The stored names as the readers write them, and the English each one reads as.
  static const std::map<std::string, const char*> titles = {
      {"count", QT_TRANSLATE_NOOP("ResultTable", "Count")},
      {"Cumul%", QT_TRANSLATE_NOOP("ResultTable", "Cumulative %")},
      {"Average", QT_TRANSLATE_NOOP("ResultTable", "Average")},
      {"Maximum", QT_TRANSLATE_NOOP("ResultTable", "Maximum")},
      {"Minimum", QT_TRANSLATE_NOOP("ResultTable", "Minimum")},
      {"Mediam", QT_TRANSLATE_NOOP("ResultTable", "Median")},
      {"Median", QT_TRANSLATE_NOOP("ResultTable", "Median")},
      {"Sum", QT_TRANSLATE_NOOP("ResultTable", "Sum")},
      {"Tabop", QT_TRANSLATE_NOOP("ResultTable", "Table operation")},
      {"Total", QT_TRANSLATE_NOOP("ResultTable", "Total")},
      {"NA", QT_TRANSLATE_NOOP("ResultTable", "NA")},
      {"MV", QT_TRANSLATE_NOOP("ResultTable", "MV")}};
  if (isSpecialName(title)) return displayText(title);
  // Case counts: "count" is translated, while "Count" is not a key and comes back as it is.
  const auto found = titles.find(title);
  return found == titles.end() ? title : translatedText(found->second);
}

std::string rowTitle(const std::string& text) {
  if (text == "Value") return translatedText(QT_TRANSLATE_NOOP("ResultTable", "Value"));
  return text;
}

QString resultTypeTitle(const QString& typeName) {
  // The keys follow the stored spelling, "Frecuency" and "Mediam" included; correcting one here
  // would leave stored results with their raw name.
  static const std::map<QString, const char*> titles = {
      {"Frecuency", QT_TRANSLATE_NOOP("ResultTable", "Frequency")},
      {"Average", QT_TRANSLATE_NOOP("ResultTable", "Average")},
      {"Maximum", QT_TRANSLATE_NOOP("ResultTable", "Maximum")},
      {"Minimum", QT_TRANSLATE_NOOP("ResultTable", "Minimum")},
      {"Mediam", QT_TRANSLATE_NOOP("ResultTable", "Median")},
      {"Arealist", QT_TRANSLATE_NOOP("ResultTable", "Area list")},
      {"Tabop", QT_TRANSLATE_NOOP("ResultTable", "Table operation")},
      {"Tablist", QT_TRANSLATE_NOOP("ResultTable", "Table list")},
      {"No type", QT_TRANSLATE_NOOP("ResultTable", "No type")}};
  const auto found = titles.find(typeName);
  return found == titles.end() ? typeName : translated(found->second);
}

QString sortOrderTitle(const QString& order) {
  if (order == "Ascending") return translated(QT_TRANSLATE_NOOP("ResultTable", "Ascending"));
  if (order == "Descending") return translated(QT_TRANSLATE_NOOP("ResultTable", "Descending"));
  return order;
}

QString universeTitle(const QString& universe) {
  if (universe == "All Database") return translated(QT_TRANSLATE_NOOP("ResultTable", "Whole database"));
  return universe;
}

}  // namespace vor::results
