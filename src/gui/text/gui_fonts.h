#pragma once

// The fonts the programs draw and measure with. Font names stored in settings and files stay as
// given; only drawing maps the families the programs were designed for onto the installed DejaVu.

#include <QFont>
#include <QString>

class GuiFonts {
 public:
  // "Arial" and "Tahoma" draw as "DejaVu Sans", "Courier New" as "DejaVu Sans Mono"; other
  // families stay as they are.
  static QString family(const QString& name) {
    const QString lower = name.trimmed().toLower();
    if (lower == "arial" || lower == "tahoma") return sansFamily();
    if (lower == "courier new") return fixedFamily();
    return name;
  }
  static QFont font(const QString& name, int pointSize) { return QFont(family(name), pointSize); }
  static QFont sans(int pointSize) { return QFont(sansFamily(), pointSize); }
  static QFont fixed(int pointSize) { return QFont(fixedFamily(), pointSize); }
  static QString sansFamily() { return QStringLiteral("DejaVu Sans"); }
  static QString fixedFamily() { return QStringLiteral("DejaVu Sans Mono"); }
};
