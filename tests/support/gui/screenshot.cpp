/*
 * Grabs a widget into a PNG under the build directory, then scans its pixels against the first
 * one; a picture of one colour stays on disk but answers false.
 */
#include "screenshot.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace vortest::gui {

bool saveScreenshot(QWidget* widget, const QString& name, QString* savedPath) {
  const QString folder = VOR_BUILD_DIR "/screenshots";
  QDir().mkpath(folder);
  const QString path = folder + "/" + name + ".png";
  const QImage image = widget->grab().toImage();
  // Set before saving, so the caller has the path on failure too.
  if (savedPath != nullptr) *savedPath = path;
  if (image.isNull() || !image.save(path, "PNG")) return false;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != first) return true;
  return false;
}

}  // namespace vortest::gui
