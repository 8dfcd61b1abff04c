#pragma once

// The clause lines the optional pages add to every command of a save, in their fixed order:
// decimals, title, filter, outfile, outgraph, graphstyle, mapstyle, tablestyle. A page that is
// off adds nothing; an empty value writes no line.

#include <QString>

#include <optional>

struct TableClauses {
  QString decimals;
  QString title;
  QString filter;
  // The outputs as the save page writes them (type, quoted file, format, overwrite); empty: none.
  QString tableOutput;
  QString graphOutput;
  QString graphStyle;
  QString mapStyle;
  QString tableStyle;

  // Nothing, after an error box, when the title or a style name cannot be quoted.
  std::optional<QString> text() const;
};
