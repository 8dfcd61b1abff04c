/*
 * Turns the filled fields into tab-indented lines, looping over the quoted clauses, with a null
 * keyword marking the place of the unquoted ones.
 */
#include "table_clauses.h"

#include "quoted_text.h"

std::optional<QString> TableClauses::text() const {
  QString lines;
  if (!decimals.isEmpty()) lines += "\tdecimals " + decimals + "\n";
  const std::pair<const char*, const QString*> quoted[] = {
      {"title", &title}, {nullptr, nullptr}, {"graphstyle", &graphStyle}, {"mapstyle", &mapStyle},
      {"tablestyle", &tableStyle}};
  for (const auto& [keyword, value] : quoted) {
    if (keyword == nullptr) {
      // Between the title and the styles: the filter and the outputs.
      if (!filter.isEmpty()) lines += "\tfilter " + filter + "\n";
      if (!tableOutput.isEmpty()) lines += "\toutfile " + tableOutput + "\n";
      if (!graphOutput.isEmpty()) lines += "\toutgraph " + graphOutput + "\n";
      continue;
    }
    if (value->isEmpty()) continue;
    std::optional<QString> literal = QuotedText::quoteOrRefuse(*value);
    // One refused literal discards the lines built so far as well. An empty string is still a
    // success: no clause was set.
    if (!literal) return std::nullopt;
    lines += "\t" + QString::fromLatin1(keyword) + " " + *literal + "\n";
  }
  return lines;
}
