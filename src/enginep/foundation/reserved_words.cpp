/*
 * Answers whether a name is a reserved word of the command language, and hands out the list of
 * those words. The name is lowered and then compared whole with each entry, so "Sum" is reserved
 * while "summary" is not. Entries must therefore be written in lower case: one with a capital
 * would never match.
 */
#include "vorengine/reserved_words.h"

#include <algorithm>

#include "foundation/text.h"

namespace vor {
namespace {

// Every written form of a command-language keyword, plus six words that lex as identifiers but
// stay reserved. Filled at load time and never changed afterwards.
const std::vector<std::string> kReservedWords = {
    "abs", "alias", "and", "append", "areabreak", "arealist", "as", "assign", "autoweight",
    "average", "bar", "bmp", "bool", "both", "by", "case", "cmpcode", "concat", "count", "cros",
    "crosstabs", "csv", "dbf", "decimals", "default", "define", "denom", "desc", "doc", "else",
    "emf", "execute", "false", "filter", "filterlabel", "fraction", "freq", "frequency", "gini",
    "graph", "graphstyle", "group", "highest", "html", "in", "indicator", "integer", "length",
    "line", "like", "list", "ln", "log", "lower", "lowest", "mapstyle", "max", "maximum", "median",
    "min", "minimum", "missing", "not", "notapp", "noweight", "num", "number", "of", "or",
    "outfile", "outgraph", "overwrite", "params", "pdf", "pie", "pos", "pyramid", "quantile",
    "random", "range", "ratio", "raw", "real", "recode", "vorcode", "vorlabel", "rundef", "sample",
    "save", "sdc", "sdcvar", "selection", "sidra", "size", "sort", "spss", "sqrt", "stata", "stats",
    "str", "string", "substr", "switch", "systematic", "sum", "table", "tablestyle", "tablist",
    "tabop", "tally", "text", "title", "total", "trim", "true", "type", "upper", "val", "value",
    "valuelabels", "varlabel", "view", "weight", "wmf", "xls", "xml",
};

}  // namespace

// Returns a copy, so a caller cannot change the list that isReserved searches.
const std::vector<std::string> reservedWords() { return kReservedWords; }

bool isReserved(const std::string& name) {
  const std::string lowered = toLowerAscii(name);
  // A linear search, because the list is not in strict alphabetical order ("vorcode" stands before
  // "rundef"): a binary search could miss entries.
  return std::find(kReservedWords.begin(), kReservedWords.end(), lowered) != kReservedWords.end();
}

}  // namespace vor
