/*
 * Runs poppler's pdftotext as a shell command and turns its output into either folded text or a
 * list of words with boxes. Both routes quote the path, merge stderr into the captured output and
 * look at the exit status first, so a failure carries the tool's own message. The text route folds
 * line by line; the box route reads XML and normalises each word the same way, so a search string
 * must be in NFKC form to match.
 */
#include "pdf_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <string>

#include "command.h"

namespace vortest::gui {

namespace {

// A single quote can't be escaped inside single quotes, so each one closes the string, adds an
// escaped quote and reopens it: it's becomes 'it'\''s'.
std::string quoted(const QString& path) {
  std::string out = "'";
  for (const char c : path.toStdString()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

QString foldedText(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
  // Normalising comes first because NFKC turns a no-break space into a plain one, which the blanks
  // pattern can then collapse.
  QStringList lines = text.normalized(QString::NormalizationForm_KC).split('\n');
  for (QString& line : lines) line = line.replace(blanks, QStringLiteral(" ")).trimmed();
  return lines.join('\n');
}

QString pdfText(const QString& path) {
  const vortest::CommandRun run = vortest::runCommand("pdftotext -layout " + quoted(path) + " - 2>&1");
  if (run.status != 0) return QStringLiteral("pdftotext failed: ") + QString::fromStdString(run.out);
  // trimmed() would also take the form feeds that end the pages: only blanks go.
  QString text = QString::fromStdString(run.out);
  QStringList lines = text.split('\n');
  for (QString& line : lines) {
    const QStringList pages = line.split('\f');
    QStringList folded;
    for (const QString& part : pages) folded << foldedText(part);
    line = folded.join('\f');
  }
  return lines.join('\n');
}

// A negative `from` starts at 0; passing the last hit plus one finds the next occurrence.
int PdfWords::find(const QString& text, int from) const {
  for (int i = qMax(0, from); i < words.size(); ++i)
    if (words[i].text == text) return i;
  return -1;
}

PdfWords pdfWords(const QString& path) {
  PdfWords out;
  const vortest::CommandRun run = vortest::runCommand("pdftotext -bbox " + quoted(path) + " - 2>&1");
  if (run.status != 0) {
    out.error = QStringLiteral("pdftotext failed: ") + QString::fromStdString(run.out);
    return out;
  }
  QXmlStreamReader xml(QByteArray::fromStdString(run.out));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("page")) {
      ++out.pages;
    } else if (xml.name() == QLatin1String("word")) {
      const QXmlStreamAttributes a = xml.attributes();
      PdfWord word;
      // The page's start tag has already raised the count, so words of the first page get 0.
      word.page = out.pages - 1;
      word.xMin = a.value("xMin").toDouble();
      word.yMin = a.value("yMin").toDouble();
      word.xMax = a.value("xMax").toDouble();
      word.yMax = a.value("yMax").toDouble();
      word.text = xml.readElementText().normalized(QString::NormalizationForm_KC);
      out.words.push_back(word);
    }
  }
  if (xml.hasError()) out.error = QStringLiteral("pdftotext -bbox wrote no readable page: ") + xml.errorString();
  return out;
}

bool sameColumn(const PdfWord& a, const PdfWord& b, double tolerance) { return std::abs(a.xMin - b.xMin) <= tolerance; }

bool sameLine(const PdfWord& a, const PdfWord& b) {
  const double centreA = (a.yMin + a.yMax) / 2;
  const double centreB = (b.yMin + b.yMax) / 2;
  // Boxes 100 to 112 and 104 to 110 have centres 106 and 107; the limit is 6 / 2 = 3, so they
  // share a line.
  return a.page == b.page && std::abs(centreA - centreB) <= std::min(a.yMax - a.yMin, b.yMax - b.yMin) / 2;
}

}  // namespace vortest::gui
