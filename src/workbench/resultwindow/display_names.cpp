/*
 * Numbers repeated result names and turns the numbered names into the lines of the result tree.
 * The names "T", "U", "T" become "T_1", "U", "T_2".
 */
#include "display_names.h"

#include <map>
#include <set>

std::vector<std::string> displayNames(const std::vector<std::string>& names) {
  std::vector<std::string> result;
  std::map<std::string, int> counts;
  std::map<std::string, std::size_t> firstPosition;
  for (const std::string& name : names) {
    const int count = ++counts[name];
    if (count == 1) {
      firstPosition[name] = result.size();
      result.push_back(name);
      continue;
    }
    // Only the second occurrence shows that the first needs a number, so that one is renamed in
    // place.
    if (count == 2) result[firstPosition[name]] = name + "_1";
    result.push_back(name + "_" + std::to_string(count));
  }
  return result;
}

QStringList resultTreeLines(const std::vector<std::string>& displayNames) {
  QStringList lines;
  std::set<QString> stems;
  for (const std::string& name : displayNames) {
    const QStringList parts = QString::fromStdString(name).split('_');
    // "T_1" and "T_2" share the stem line "T", which is added for the first of them only.
    if (stems.insert(parts.first()).second) lines << parts.first();
    if (parts.size() > 1) lines << " " + QString::fromStdString(name);
  }
  return lines;
}
