/*
 * Splits an icon id into context and name, gathers the design sizes found on disk for it, picks
 * one and renders it centred on a transparent square. The folders are scanned again on each call,
 * and the choice rests on sizes alone, before the file is opened. A file that then fails to load
 * ends the call with an error; no other design is tried.
 */
#include "theme_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <map>

namespace {

// Design size → file of the icon, over the context's plain size folders ("22", not "22@2x").
std::map<int, QString> designsOf(const QString& themeDir, const QString& context, const QString& name) {
  std::map<int, QString> designs;
  const QDir contextDir(themeDir + "/" + context);
  for (const QString& folder : contextDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numeric = false;
    const int design = folder.toInt(&numeric);
    // A folder named "0" must not get through, because bestDesign divides by the design size.
    if (!numeric || design <= 0) continue;
    // The first suffix found wins, so an SVG hides a PNG of the same size.
    for (const char* suffix : {".svg", ".png"}) {
      const QString file = contextDir.filePath(folder + "/" + name + suffix);
      if (QFileInfo::exists(file)) {
        designs[design] = file;
        break;
      }
    }
  }
  return designs;
}

// The design to draw and the size to draw it at.
std::pair<QString, int> bestDesign(const std::map<int, QString>& designs, int size) {
  const auto exact = designs.find(size);
  if (exact != designs.end()) return {exact->second, size};
  const auto larger = designs.upper_bound(size);
  if (larger != designs.end()) return {larger->second, size};
  // Whole multiples keep the theme's one-pixel lines on the pixel grid.
  std::pair<QString, int> best;
  // Only designs smaller than size are left here, so size / design is at least 1. At size 40,
  // designs 16 and 32 both come to 32; the map runs upwards and >= lets the later one win, so 32
  // is drawn unscaled.
  for (const auto& [design, file] : designs) {
    const int drawn = design * qMin(2, size / design);
    if (drawn >= best.second) best = {file, drawn};
  }
  return best;
}

}  // namespace

QImage renderThemeIcon(const QString& themeDir, const QString& icon, int size, QString* error) {
  const int slash = icon.indexOf('/');
  // An id with no slash, or with nothing before it, gets an empty map and so the same error as a
  // missing icon.
  const std::map<int, QString> designs =
      slash > 0 ? designsOf(themeDir, icon.left(slash), icon.mid(slash + 1)) : std::map<int, QString>{};
  if (designs.empty()) {
    *error = "the icon theme in " + themeDir + " has no icon " + icon;
    return {};
  }
  const auto [file, drawn] = bestDesign(designs, size);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const QRectF target((size - drawn) / 2.0, (size - drawn) / 2.0, drawn, drawn);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (file.endsWith(".svg")) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) {
      *error = "cannot read " + file;
      return {};
    }
    renderer.render(&painter, target);
  } else {
    const QImage picture(file);
    if (picture.isNull()) {
      *error = "cannot read " + file;
      return {};
    }
    painter.drawImage(target, picture);
  }
  return image;
}
