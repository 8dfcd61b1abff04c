/*
 * Writes a display table as an XML document in a fixed order: titles, metadata, then header and
 * body rows. The lines go out one by one through a TextExport, whose finish() reports an open or
 * write failure at the end, so no line is checked on its own.
 */
#include <string>

#include "result_writers.h"
#include "text_export.h"

namespace {

// Only the text is escaped; `name` goes out as given and has to be a valid element name.
std::string element(const char* name, const QString& text) {
  return std::string("<") + name + ">" + escapeMarkup(text.toStdString()) + "</" + name + ">";
}

}  // namespace

ExportOutcome exportResultXml(ResultTable table, const QString& path) {
  TextExport file(path);
  // finish() tests for an unopened stream first, so this returns the reason the file could not be
  // opened.
  if (!file.opened()) return file.finish();
  const std::string four(4, ' ');
  file.line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  file.line("<data>");
  file.line("  <titles>");
  file.line(four + element("title", table.title));
  file.line(four + element("database", table.database));
  file.line(four + element("geographic_area", table.geographicArea));
  file.line("  </titles>");
  file.line("  <metadata>");
  // An element whose flag is off is left out altogether rather than written empty, so a reader can
  // tell "no filter" from a blank one.
  if (table.hasTally) file.line(four + element("tally", table.tally));
  if (table.hasWeight) file.line(four + element("weight", table.weight));
  if (table.hasFilter) file.line(four + element("local_filter", table.filter));
  if (table.hasUniversalFilter) file.line(four + element("universal_filter", table.universalFilter));
  if (table.hasSort) {
    file.line(four + element("sort_type", table.sortOrder));
    file.line(four + element("sort", table.sortVariable));
  }
  if (table.isAreaList) {
    file.line(four + element("entity", table.entity));
    file.line(four + element("key", table.key));
  } else {
    // The stored result type is written untranslated, which keeps the file independent of the
    // interface language; crosstabs have a fixed word of their own.
    file.line(four + element("result_type", table.isCrosstab ? QString("Crosstable") : table.resultType));
    file.line(four + element("of", table.ofVariable));
    file.line("    <by>");
    for (const QString& by : table.byVariables) file.line(std::string(8, ' ') + element("by_item", by));
    file.line("    </by>");
  }
  file.line("  </metadata>");
  file.line("  <table>");
  for (std::size_t r = 0; r < table.headerTexts.size(); ++r) {
    file.line("    <row class=\"header\">");
    for (std::size_t c = 0; c < table.headerTexts[r].size(); ++c) {
      // Spans are stored as (columns, rows). No positions are written: as in an HTML table, a
      // reader derives them from the spans, so the order of the cells matters.
      const auto [columns, rows] = table.headerSpans[r][c];
      file.line("      <column colspan=\"" + std::to_string(columns) + "\" rowspan=\"" + std::to_string(rows) + "\">" +
                escapeMarkup(table.headerTexts[r][c].toStdString()) + "</column>");
    }
    file.line("    </row>");
  }
  // `totalRows` and `stringCells` are indexed in step with `cells` without a bounds check. The raw
  // cell texts are written, not the rounded and grouped display texts.
  for (std::size_t r = 0; r < table.cells.size(); ++r) {
    file.line(table.totalRows[r] ? "    <row class=\"totalRow\">" : "    <row>");
    for (std::size_t k = 0; k < table.cells[r].size(); ++k) {
      const std::string open = table.stringCells[r][k] ? "<column class=\"stringCell\">" : "<column>";
      file.line("      " + open + escapeMarkup(table.cells[r][k]) + "</column>");
    }
    file.line("    </row>");
  }
  file.line("  </table>");
  file.line("</data>");
  return file.finish();
}
