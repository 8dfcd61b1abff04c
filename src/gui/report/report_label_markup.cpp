/*
 * Builds the rich text of a label cell by putting the escaped text in place of `%1` in a wrapper,
 * plain or with search hits marked.
 */
#include "report_label_markup.h"

QString ReportLabelMarkup::titleWrapper(int pointSize) {
  const int size = pointSize == 12 ? 16 : pointSize + 2;
  // The second part is added after `arg`, so its `%1` stays as the place for the text; a 10-point
  // font gives 12px.
  return QStringLiteral("<span style=\"font-weight:bold;font-size:%1px\">").arg(size) + "%1</span>";
}

QString ReportLabelMarkup::paragraphWrapper(bool bold) {
  return bold ? QStringLiteral("<p style=\"font-weight:bold;font-size:12px;margin-left:3px\">%1</p>")
              : QStringLiteral("<p style=\"font-size:12px;margin-left:3px\">%1</p>");
}

QString ReportLabelMarkup::html() const {
  // Placed by hand so that a "%" in the text is never read as a place marker.
  QString out = wrapper;
  return out.replace(QStringLiteral("%1"), text.toHtmlEscaped());
}

QString ReportLabelMarkup::highlighted(const QString& search, Qt::CaseSensitivity sensitivity, int* count) const {
  int found = 0;
  QString body;
  int from = 0;
  // Without this test an empty search would match without moving `from` on, and the loop would not
  // end.
  if (!search.isEmpty()) {
    for (int at = text.indexOf(search, 0, sensitivity); at >= 0;
         at = text.indexOf(search, from, sensitivity)) {
      body += text.mid(from, at - from).toHtmlEscaped() + QStringLiteral("<span style=\"background-color:blue\">") +
              text.mid(at, search.size()).toHtmlEscaped() + QStringLiteral("</span>");
      // Going on behind the match keeps hits apart: `aa` is found once in `aaa`.
      from = at + static_cast<int>(search.size());
      ++found;
    }
  }
  body += text.mid(from).toHtmlEscaped();
  if (count) *count = found;
  QString out = wrapper;
  return out.replace(QStringLiteral("%1"), body);
}
