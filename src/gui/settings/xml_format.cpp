/*
 * Maps slash-separated settings keys to chains of nested XML elements and back. The key a/b with
 * the value x is written as an element a around an element b with the text x; the reader joins
 * element names with slashes until it meets text.
 */
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "settings/settings_formats.h"

namespace {

const QString kRoot = QStringLiteral("vorxAllModules_VCF");

}  // namespace

bool writeXmlSettings(QIODevice& device, const QSettings::SettingsMap& map) {
  QXmlStreamWriter writer(&device);
  writer.setCodec("UTF-8");
  writer.setAutoFormatting(true);
  writer.setAutoFormattingIndent(4);
  writer.writeStartDocument("1.0");
  writer.writeStartElement(kRoot);
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    const QStringList parts = it.key().split('/');
    // Each key gets a full chain of its own, even when a/b and a/c share a start. The reader
    // forgets its path at an end element, so a c placed beside b in one a would be read as plain
    // c.
    for (const QString& part : parts) writer.writeStartElement(part);
    writer.writeCharacters(it.value().toString());
    for (int i = 0; i < parts.size(); ++i) writer.writeEndElement();
  }
  writer.writeEndElement();
  writer.writeEndDocument();
  return !writer.hasError();
}

bool readXmlSettings(QIODevice& device, QSettings::SettingsMap& map) {
  QXmlStreamReader reader(&device);
  QString path;
  // A parse error also ends this loop; entries read before it stay in the map, and the result is
  // then false.
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement:
        if (reader.name() != kRoot) {
          if (!path.isEmpty()) path += '/';
          path += reader.name();
        }
        break;
      case QXmlStreamReader::Characters:
        // Blank text is the indentation between elements, not a value.
        if (!reader.isWhitespace() && !path.isEmpty()) {
          map.insert(path, reader.text().toString());
          path.clear();
        }
        break;
      case QXmlStreamReader::EndElement:
        // A chain that ends without text stores nothing; the next chain starts afresh.
        path.clear();
        break;
      default:
        break;
    }
  }
  return !reader.hasError();
}
