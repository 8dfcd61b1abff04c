#pragma once
// The two inputs of iconmaker: a list of the pictures one library carries, and the mapping that
// says where every picture comes from.
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

struct IconRequest {
  QString file;  // the resource's file name, the same under the resource prefix
  int width = 0;
  int height = 0;
  QList<QColor> bands;  // when set: a strip of equal vertical bands instead of a mapped picture
};

// "NAME SIZE" (SIZE "48" or "438x39") or "NAME WxH bands R,G,B ...", one a line, "#" starts a
// comment. Anything else on a line is refused, so no list carries captions. False with *error set
// when a line is neither.
bool readIconList(const QString& path, QList<IconRequest>* requests, QString* error);

// "NAME SOURCE", one a line, "#" starts a comment: SOURCE is a theme icon "context/name" or a drawn
// symbol "draw:name". False with *error set on a malformed or repeated line.
bool readIconMapping(const QString& path, QHash<QString, QString>* sources, QString* error);
