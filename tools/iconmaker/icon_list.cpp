/*
 * Reads two line-based text files through one shared loop. The loop skips blank and comment lines
 * and splits the rest into fields; each reader's callback checks them and adds to the caller's
 * container. The first refused line ends the reading with path, line number and problem in *error,
 * and entries taken before it stay in the container.
 */
#include "icon_list.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace {

// Calls take(fields, lineNo) for every line that is neither empty nor a comment.
template <typename Take>
bool forEachLine(const QString& path, QString* error, Take take) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    *error = "cannot read " + path;
    return false;
  }
  QTextStream in(&file);
  in.setCodec("UTF-8");
  int lineNo = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    // Counted before the skip, so that reported numbers match the file as an editor shows it.
    ++lineNo;
    if (line.isEmpty() || line.startsWith('#')) continue;
    QString problem;
    if (!take(line.split(' ', Qt::SkipEmptyParts), &problem)) {
      *error = QString("%1:%2: %3").arg(path).arg(lineNo).arg(problem);
      return false;
    }
  }
  return true;
}

// "48" gives 48 x 48, "438x39" gives 438 x 39; false when the text is neither.
bool parseSize(const QString& text, int* width, int* height) {
  const QStringList parts = text.split('x');
  if (parts.size() > 2) return false;
  bool okWidth = false;
  // Starts true because a single number such as "48" never reaches the second conversion.
  bool okHeight = true;
  *width = parts[0].toInt(&okWidth);
  *height = parts.size() == 2 ? parts[1].toInt(&okHeight) : *width;
  return okWidth && okHeight && *width > 0 && *height > 0;
}

// "R,G,B" texts as colours; false when one is not.
bool parseColours(const QStringList& texts, QList<QColor>* colours) {
  for (const QString& text : texts) {
    const QStringList rgb = text.split(',');
    QColor colour;
    // A default QColor is invalid, so a wrong number of parts fails the same check as a component
    // above 255.
    if (rgb.size() == 3) colour = QColor(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt());
    if (!colour.isValid()) return false;
    colours->append(colour);
  }
  return true;
}

}  // namespace

bool readIconList(const QString& path, QList<IconRequest>* requests, QString* error) {
  return forEachLine(path, error, [requests](const QStringList& fields, QString* problem) {
    IconRequest request;
    // More than three fields means at least one colour follows the word "bands".
    const bool bands = fields.size() > 3 && fields[2] == "bands";
    // The field count is tested first, so a line with a single field never reaches fields[1].
    // Without bands the picture must be square.
    if ((fields.size() != 2 && !bands) || !parseSize(fields[1], &request.width, &request.height) ||
        (bands ? !parseColours(fields.mid(3), &request.bands) : request.width != request.height)) {
      *problem = "expected NAME SIZE or NAME WxH bands R,G,B ...";
      return false;
    }
    request.file = fields[0];
    requests->append(request);
    return true;
  });
}

bool readIconMapping(const QString& path, QHash<QString, QString>* sources, QString* error) {
  return forEachLine(path, error, [sources](const QStringList& fields, QString* problem) {
    if (fields.size() != 2) {
      *problem = "expected NAME SOURCE";
      return false;
    }
    // Checked first because insert() would replace the earlier source without notice.
    if (sources->contains(fields[0])) {
      *problem = fields[0] + " is mapped twice";
      return false;
    }
    sources->insert(fields[0], fields[1]);
    return true;
  });
}
