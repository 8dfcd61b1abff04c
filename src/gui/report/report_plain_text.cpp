// The plain-text and CSV forms of the dictionary report.
#include "report_variables_exporter.h"

namespace {

// Tabs after each column title; the data cells use the column factors instead.
int titleTabs(int index) {
  static const int kTabs[] = {1, 4, 9, 1, 2, 2, 2, 2, 1, 1, 3, 1, 1};
  // A title beyond the thirteenth gets one tab.
  return index < 13 ? kTabs[index] : 1;
}

constexpr int kColumns = 13;

}  // namespace

// Puts the heading, the first `info` pair and the column titles above the rows of `txtColumnRows`,
// one tab unit per column factor.
QString ReportVariablesExporter::plainText(const ReportContent& content) {
  QString out = "\n\n" + content.heading + "\n\n\t" + content.infoLabel(0) + "\t\t\t\t\t" + content.infoValue(0) + "\n";
  for (int i = 0; i < content.headers.size(); ++i) out += content.headers[i] + tabs(titleTabs(i));
  out += "\n";
  return out + txtColumnRows("\n", 1, content) + "\n\n";
}

// The preamble is comma-joined without a closing comma, while the data rows from `csvTableRows`
// end in one.
QString ReportVariablesExporter::csvText(const ReportContent& content) {
  const QString empty = csvField(QString());
  // Thirteen quoted empty fields, since `csvField` turns an empty text into two quotes.
  const QString emptyLine = repeatedLine(kColumns, ',', empty);
  QString out = emptyLine;
  out += QStringList{empty, csvField(content.heading), empty, empty, empty}.join(',') + "\n";
  out += emptyLine;
  out += QStringList{empty, csvField(content.infoLabel(0)), csvField(content.infoValue(0))}.join(',') + "\n";
  QStringList titles;
  for (const QString& header : content.headers) titles << csvField(header);
  out += titles.join(',') + "\n";
  out += emptyLine;
  return out + csvTableRows("\n", ",", content) + "\n\n";
}
