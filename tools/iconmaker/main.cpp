// iconmaker LIST MAPPING THEMEDIR OUTDIR QRC PREFIX
// Writes into OUTDIR every picture that LIST names (tools/iconmaker/icon_list.h): from the icon
// theme in THEMEDIR, or drawn as a symbol, as MAPPING says for its name; a strip of colour bands
// where LIST gives them. Then writes the resource list QRC, which names every picture under
// PREFIX (for example "res/icons"); QRC "-" writes none.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

#include "icon_list.h"
#include "symbols.h"
#include "theme_icon.h"

namespace {

QImage drawBands(int width, int height, const QList<QColor>& colours) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const int count = colours.size();
  for (int i = 0; i < count; ++i) {
    const int left = i * width / count;
    const int right = (i + 1) * width / count;
    painter.fillRect(left, 0, right - left, height, colours[i]);
  }
  return image;
}

QImage pictureOf(const IconRequest& request, const QHash<QString, QString>& sources, const QString& themeDir,
                 QString* error) {
  if (!request.bands.isEmpty()) return drawBands(request.width, request.height, request.bands);
  // Pictures in sub-folders (the installed icon sizes) are mapped by their file name.
  const auto source = sources.constFind(QFileInfo(request.file).fileName());
  if (source == sources.constEnd()) {
    *error = request.file + " has no source in the mapping";
    return {};
  }
  if (source->startsWith("draw:")) return drawSymbol(source->mid(5), request.width, error);
  return renderThemeIcon(themeDir, *source, request.width, error);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile out(path);
  return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

int fail(const QString& message) {
  std::fprintf(stderr, "iconmaker: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: iconmaker LIST MAPPING THEMEDIR OUTDIR QRC PREFIX\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString& themeDir = args[3];
  const QString& outDir = args[4];
  const QString& qrcPath = args[5];
  const QString& prefix = args[6];

  QString error;
  QList<IconRequest> requests;
  QHash<QString, QString> sources;
  if (!readIconList(args[1], &requests, &error) || !readIconMapping(args[2], &sources, &error)) return fail(error);

  QString qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/icons\">\n";
  for (const IconRequest& request : requests) {
    const QImage picture = pictureOf(request, sources, themeDir, &error);
    if (picture.isNull()) return fail(args[1] + ": " + error);
    const QString path = outDir + "/" + request.file;
    if (!QDir().mkpath(QFileInfo(path).path()) || !picture.save(path, "PNG")) return fail("cannot write " + path);
    qrc += "  <file alias=\"" + prefix + "/" + request.file + "\">" + request.file + "</file>\n";
  }
  qrc += "</qresource>\n</RCC>\n";
  if (qrcPath != "-" && !writeFile(qrcPath, qrc.toUtf8())) return fail("cannot write " + qrcPath);
  return 0;
}
