#pragma once

#include <QObject>
#include <QStringList>

class QUtils : public QObject {
  Q_OBJECT

 public:
  // The command language's reserved words, as the engine lists them, in its order.
  static QStringList reservedWordList();
};
