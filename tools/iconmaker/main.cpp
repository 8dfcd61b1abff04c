// iconmaker LIST OUTDIR QRC PREFIX
// Reads LIST (one icon a line: file name, size in pixels, caption; "#" starts a comment), draws
// each icon as a rounded square with its caption into OUTDIR and writes the resource list QRC,
// which names every icon under PREFIX (for example "res/icons"). A line "NAME WxH bands C1 C2 ..."
// draws a WxH strip of equal vertical bands instead, one per colour "R,G,B", the first at the left.
#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

QColor colourOf(const QString& name) {
  // A stable colour per icon, so that neighbouring buttons differ.
  const uint hash = qHash(name);
  return QColor::fromHsv(static_cast<int>(hash % 360), 140, 190);
}

bool drawIcon(const QString& file, int size, const QString& caption) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colourOf(file));
  const qreal margin = size / 16.0;
  painter.drawRoundedRect(QRectF(margin, margin, size - 2 * margin, size - 2 * margin), size / 6.0, size / 6.0);
  QFont font("DejaVu Sans");
  font.setPixelSize(qMax(6, size / (caption.size() > 2 ? 4 : 2)));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, caption);
  painter.end();
  return image.save(file, "PNG");
}

bool drawBands(const QString& file, int width, int height, const QList<QColor>& colours) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const int count = colours.size();
  for (int i = 0; i < count; ++i) {
    const int left = i * width / count;
    const int right = (i + 1) * width / count;
    painter.fillRect(left, 0, right - left, height, colours[i]);
  }
  painter.end();
  return image.save(file, "PNG");
}

// "R,G,B" texts as colours; false when one is not.
bool parseColours(const QStringList& texts, QList<QColor>* colours) {
  for (const QString& text : texts) {
    const QStringList rgb = text.split(',');
    QColor colour;
    if (rgb.size() == 3) colour = QColor(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt());
    if (!colour.isValid()) return false;
    colours->append(colour);
  }
  return true;
}

// "48" gives 48 x 48, "438x39" gives 438 x 39; false when the text is neither.
bool parseSize(const QString& text, int* width, int* height) {
  const QStringList parts = text.split('x');
  bool okWidth = false;
  bool okHeight = false;
  *width = parts[0].toInt(&okWidth);
  *height = parts.size() == 2 ? parts[1].toInt(&okHeight) : *width;
  if (parts.size() == 1) okHeight = okWidth;
  return parts.size() <= 2 && okWidth && okHeight && *width > 0 && *height > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: iconmaker LIST OUTDIR QRC PREFIX\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  const QString prefix = QString::fromLocal8Bit(argv[4]);
  QFile list(QString::fromLocal8Bit(argv[1]));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "iconmaker: cannot read %s\n", argv[1]);
    return 1;
  }
  QString qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/icons\">\n";
  QTextStream in(&list);
  in.setCodec("UTF-8");
  int lineNo = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    ++lineNo;
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
    int width = 0;
    int height = 0;
    const bool bands = fields.size() > 3 && fields[2] == "bands";
    QList<QColor> colours;
    if (fields.size() < 2 || !parseSize(fields[1], &width, &height) ||
        (bands ? !parseColours(fields.mid(3), &colours) : width != height)) {
      std::fprintf(stderr, "iconmaker: %s:%d: expected NAME SIZE CAPTION or NAME WxH bands R,G,B ...\n", argv[1], lineNo);
      return 1;
    }
    const QString path = outDir + "/" + fields[0];
    if (bands ? !drawBands(path, width, height, colours) : !drawIcon(path, width, fields.mid(2).join(' '))) {
      std::fprintf(stderr, "iconmaker: cannot write %s\n", qPrintable(path));
      return 1;
    }
    qrc += "  <file alias=\"" + prefix + "/" + fields[0] + "\">" + fields[0] + "</file>\n";
  }
  qrc += "</qresource>\n</RCC>\n";
  QFile out(QString::fromLocal8Bit(argv[3]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(qrc.toUtf8()) != qrc.toUtf8().size()) {
    std::fprintf(stderr, "iconmaker: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
