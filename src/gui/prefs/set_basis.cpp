/*
 * Writes window positions, recent files and fonts as JSON. Constructors set the name or key under
 * which a group is stored, with its starting values, and `toJson` reads the members at the time of
 * the call. Some derived classes wrap the base's object in one more level, "position" or "font".
 */
#include "prefs/set_basis.h"

#include <QDir>
#include <QMetaEnum>

namespace {

// State 2 gives "MAXIMIZED"; a number without an enum key gives an empty text.
QString keyText(const QMetaEnum& meta, int value) {
  const char* key = meta.valueToKey(value);
  return key ? QString::fromLatin1(key) : QString();
}

}  // namespace

Position::Position() { name = QStringLiteral("position"); }

void Position::setSize(const QPair<int, int>& size) { setSize(size.first, size.second); }

void Position::setSize(int h, int w) {
  height = h;
  width = w;
}

QJsonObject Position::toJson() const {
  return {{"top", top},
          {"left", left},
          {"height", height},
          {"width", width},
          {"state", keyText(QMetaEnum::fromType<State::state>(), state)},
          {"docked", keyText(QMetaEnum::fromType<Docked::docked>(), docked)}};
}

SetWidgetProperties::SetWidgetProperties(const QString& key) : key_(key) {}

// The qualified call matters: a plain `toJson()` would call this method again without end.
QJsonObject SetWidgetProperties::toJson() const { return {{"position", Position::toJson()}}; }

LastFiles::LastFiles() { name = QStringLiteral("lastFiles"); }

QJsonArray LastFiles::toJsonArray() const {
  QJsonArray array;
  for (const QString& path : files_) {
    QString location = QDir::fromNativeSeparators(path);
    // `fromNativeSeparators` changes backslashes only on Windows; this line does it elsewhere, so
    // "C:\data\a" becomes "C:/data/a" on each platform.
    location.replace('\\', '/');
    array.append(QJsonObject{{"location", location}});
  }
  return array;
}

Attribute::Attribute() { name = QStringLiteral("attrib"); }

QJsonObject Attribute::toJson() const {
  return {{"fsBold", fsBold},       {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline},
          {"fsStrikeOut", fsStrikeOut}, {"color", color},   {"background", background}};
}

Font::Font() { name = QStringLiteral("font"); }

// The "name" key holds the font's name, not the inherited `name` member, which is the group's own
// key.
QJsonObject Font::toJson() const { return {{"name", fontName_}, {"size", size_}, {attrib_.name, attrib_.toJson()}}; }

VorPrint::VorPrint() {
  key_ = QStringLiteral("vorPrint");
  setFontName(QStringLiteral("Tahoma"));
  setSize(12);
}

QJsonObject VorPrint::toJson() const { return {{"font", Font::toJson()}}; }

VorScreen::VorScreen() { key_ = QStringLiteral("vorScreen"); }

QJsonObject VorScreen::toJson() const { return {{"font", Font::toJson()}}; }

// `VorPrint`'s constructor has already set its key, Tahoma and 12, so this class and the three
// below replace all three values.
VorEdit::VorEdit() {
  key_ = QStringLiteral("vorEdit");
  setFontName(QStringLiteral("Arial"));
  setSize(9);
}

VorFixed::VorFixed() {
  key_ = QStringLiteral("vorFixed");
  setFontName(QStringLiteral("Courier New"));
  setSize(8);
}

VorPrintFoot::VorPrintFoot() {
  key_ = QStringLiteral("vorPrintFoot");
  setFontName(QStringLiteral("Arial"));
  setSize(8);
}

VorPrintHeader::VorPrintHeader() {
  key_ = QStringLiteral("vorPrintHeader");
  setFontName(QStringLiteral("Arial"));
  setSize(12);
}
