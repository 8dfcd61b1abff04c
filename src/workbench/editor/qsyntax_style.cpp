/*
 * Reads a colour scheme from XML into a map from style names to text formats. loadXml walks the
 * elements and passes the attributes of each style to formatOf; formatFor then answers by name.
 * builtinDefault shares one such scheme across the process and loads it on demand from the
 * resources.
 */
#include "qsyntax_style.h"

#include <QDebug>
#include <QFile>
#include <QFont>
#include <QXmlStreamReader>

#include "editor_logging.h"
#include "editor_resources.h"

namespace {

// An unknown name is logged and gives no underline, so the rest of the scheme still loads.
QTextCharFormat::UnderlineStyle underlineStyleOf(const QString& value) {
  static const QMap<QString, QTextCharFormat::UnderlineStyle> styles = {
      {"SingleUnderline", QTextCharFormat::SingleUnderline},
      {"DashUnderline", QTextCharFormat::DashUnderline},
      {"DotLine", QTextCharFormat::DotLine},
      {"DashDotLine", QTextCharFormat::DashDotLine},
      {"DashDotDotLine", QTextCharFormat::DashDotDotLine},
      {"WaveUnderline", QTextCharFormat::WaveUnderline},
      {"SpellCheckUnderline", QTextCharFormat::SpellCheckUnderline}};
  const auto found = styles.find(value);
  if (found != styles.end()) return found.value();
  qCDebug(lcWorkbenchEditor).noquote().nospace() << "Unknown underline value " << value;
  return QTextCharFormat::NoUnderline;
}

// Sets just the properties that are present, so a missing colour stays unset rather than becoming
// black. Bold and italic need the exact value "true".
QTextCharFormat formatOf(const QXmlStreamAttributes& attributes) {
  QTextCharFormat format;
  if (attributes.hasAttribute("background"))
    format.setBackground(QColor(attributes.value("background").toString()));
  if (attributes.hasAttribute("foreground"))
    format.setForeground(QColor(attributes.value("foreground").toString()));
  if (attributes.hasAttribute("bold") && attributes.value("bold") == QLatin1String("true"))
    format.setFontWeight(QFont::Bold);
  if (attributes.hasAttribute("italic") && attributes.value("italic") == QLatin1String("true"))
    format.setFontItalic(true);
  if (attributes.hasAttribute("underlineStyle"))
    format.setUnderlineStyle(underlineStyleOf(attributes.value("underlineStyle").toString()));
  return format;
}

}  // namespace

QSyntaxStyle::QSyntaxStyle(QObject* parent) : QObject(parent) {}

// Adds to the formats already held, a later style of the same name replacing the earlier one.
// Styles read before an XML error stay in the map although the answer is false.
bool QSyntaxStyle::loadXml(const QString& xml) {
  QXmlStreamReader reader(xml);
  while (!reader.atEnd() && !reader.hasError()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = reader.attributes();
    if (reader.name() == QLatin1String("style-scheme")) {
      if (attributes.hasAttribute("name")) name = attributes.value("name").toString();
    } else if (reader.name() == QLatin1String("style")) {
      formats[attributes.value("name").toString()] = formatOf(attributes);
    }
  }
  loaded = !reader.hasError();
  return loaded;
}

QString QSyntaxStyle::schemeName() const { return name; }

// An unknown name gives an empty format.
QTextCharFormat QSyntaxStyle::formatFor(const QString& styleName) const { return formats.value(styleName); }

bool QSyntaxStyle::isLoaded() const { return loaded; }

// The object is created once and kept for the whole run, so callers may hold the pointer but must
// not delete it. Until a load succeeds, each call tries again.
QSyntaxStyle* QSyntaxStyle::builtinDefault() {
  static QSyntaxStyle* style = new QSyntaxStyle;
  if (!style->loaded) {
    vorxeditor::initResources();
    QFile file(":/default_style.xml");
    if (file.open(QIODevice::ReadOnly) && !style->loadXml(QString::fromUtf8(file.readAll())))
      qCDebug(lcWorkbenchEditor) << "Can't load default style.";
  }
  return style;
}
