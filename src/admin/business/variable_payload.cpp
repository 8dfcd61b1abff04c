/*
 * Packs JSON objects into one mime entry and unpacks them as texts. Both directions must use the
 * same stream version, because QDataStream does not record it in the bytes.
 */
#include "business/variable_payload.h"

#include <QByteArray>
#include <QDataStream>
#include <QJsonDocument>
#include <QMimeData>

QString VariablePayload::mimeType() { return QStringLiteral("application/vnd.text.list"); }

QMimeData* VariablePayload::write(const QList<QJsonObject>& objects) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  // Pinned, so that the bytes do not depend on the Qt release that writes them.
  stream.setVersion(QDataStream::Qt_5_15);
  for (const QJsonObject& object : objects) stream << QString::fromUtf8(QJsonDocument(object).toJson());
  auto* data = new QMimeData;
  data->setData(mimeType(), bytes);
  return data;
}

QStringList VariablePayload::read(const QMimeData* data) {
  QStringList texts;
  if (data == nullptr || !data->hasFormat(mimeType())) return texts;
  const QByteArray bytes = data->data(mimeType());
  QDataStream stream(bytes);
  stream.setVersion(QDataStream::Qt_5_15);
  while (!stream.atEnd()) {
    QString text;
    stream >> text;
    // A truncated text ends the loop before it is appended; the texts read before it are kept.
    if (stream.status() != QDataStream::Ok) break;
    texts.append(text);
  }
  return texts;
}
