#pragma once

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

// One message of a catalogue as the catalogue checks read it.
struct CatalogueMessage {
  QString where;  // catalogue [context] "source"
  QString source;
  QString type;  // the translation's type: empty when finished, "unfinished", "vanished", "obsolete"
  // The translation's text; a plural text holds one form per number. Empty forms are kept.
  QStringList forms;
};

// Every message of the catalogue at path, in file order; a fault to read it goes to *error.
inline QList<CatalogueMessage> readCatalogueMessages(const QString& path, QString* error) {
  QList<CatalogueMessage> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = path + ": cannot be read";
    return messages;
  }
  QXmlStreamReader xml(&file);
  QString context;
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      CatalogueMessage message;
      message.type = xml.attributes().value("type").toString();
      while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
        if (xml.isCharacters()) {
          if (message.forms.isEmpty()) message.forms << QString();
          message.forms.last() += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
          message.forms << xml.readElementText();
        }
        if (xml.atEnd()) break;
      }
      message.where = QString("%1 [%2] \"%3\"").arg(QFileInfo(path).completeBaseName(), context, source);
      message.source = source;
      messages.append(message);
    }
  }
  if (xml.hasError()) *error = path + ": " + xml.errorString();
  return messages;
}

// Small catalogues written for the catalogue checks' own cases: one context "Sample" holding the
// given messages, in a file of the given name and language.
inline QString writeSampleCatalogue(const QTemporaryDir& dir, const QString& fileName, const QString& language,
                                    const QString& messages) {
  const QString path = dir.filePath(fileName);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" + language +
              "\">\n<context>\n    <name>Sample</name>\n" + messages + "</context>\n</TS>\n")
                 .toUtf8());
  return path;
}

// One message of a sample catalogue; the translation is given as its whole element.
inline QString sampleMessage(const QString& source, const QString& translation) {
  return "    <message>\n        <source>" + source + "</source>\n        " + translation + "\n    </message>\n";
}
