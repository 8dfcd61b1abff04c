#pragma once
// Pictures of a freedesktop icon theme, laid out as CONTEXT/SIZE/NAME.svg (or .png).
#include <QImage>
#include <QString>

// The theme's icon "context/name" drawn at size x size on a transparent ground, from the size
// folder that draws it sharpest: the same size, else the nearest larger design scaled down, else
// the smaller design that fills the most at twice its size or less, centred. A null image with
// *error set when the theme lacks the icon or its file cannot be read.
QImage renderThemeIcon(const QString& themeDir, const QString& icon, int size, QString* error);
