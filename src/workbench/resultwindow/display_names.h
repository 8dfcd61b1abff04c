#pragma once

// The names under which a run's results are listed: repeated output names are numbered so that
// every result has a name of its own, and the tree groups numbered names under their stem.

#include <QStringList>

#include <string>
#include <vector>

// The first occurrence keeps its name until a second one is met; then the k-th occurrence is
// named "<name>_<k>", the first one included. Names compare as exact byte strings.
std::vector<std::string> displayNames(const std::vector<std::string>& names);

// The tree's text lines: each stem (the text before the first "_") once, at the place it is first
// met, and every name holding a "_" as an indented line right after the lines listed so far.
QStringList resultTreeLines(const std::vector<std::string>& displayNames);
