#pragma once

// The drag payload of variables: under one mime type, a data stream of texts,
// each the indented JSON text of one object describing one dragged item.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "business/business_export.h"

class QMimeData;

class BUSINESS_VORADMIN_API VariablePayload {
 public:
  static QString mimeType();
  // New mime data for the caller, one text per object in order.
  static QMimeData* write(const QList<QJsonObject>& objects);
  // The texts of the payload; empty when the data carry no payload.
  static QStringList read(const QMimeData* data);
};
