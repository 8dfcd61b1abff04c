#include "display_texts.h"

#include <QCoreApplication>

#include "special_names.h"

namespace vor::results {

std::string displayText(const std::string& text) {
  if (text == kTotal) return QCoreApplication::translate("ResultTable", "Total").toStdString();
  if (text == kNotApplicable) return QCoreApplication::translate("ResultTable", "NA").toStdString();
  if (text == kMissing) return QCoreApplication::translate("ResultTable", "MV").toStdString();
  return text;
}

std::string categoryTitle(const std::string& key) {
  if (isSpecialName(key)) return displayText(key);
  // A code may hold blanks itself: "New York New York" is the code "New York" without a label.
  if (key.size() % 2 == 1) {
    const std::size_t half = key.size() / 2;
    if (key[half] == ' ' && key.compare(0, half, key, half + 1, half) == 0) return key.substr(0, half);
  }
  const std::size_t blank = key.find(' ');
  if (blank == std::string::npos || blank + 1 == key.size()) return key.substr(0, blank);
  return key.substr(blank + 1);
}

}  // namespace vor::results
