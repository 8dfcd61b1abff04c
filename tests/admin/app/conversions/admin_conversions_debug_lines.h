#pragma once

// The debug lines the program writes while an object of this kind lives.

#include <QStringList>
#include <QtGlobal>

#include "diagnostics.h"

namespace adminconversions {

class DebugLines {
 public:
  DebugLines() : previous(qInstallMessageHandler(collect)) { sink().clear(); }
  DebugLines(const DebugLines&) = delete;
  DebugLines& operator=(const DebugLines&) = delete;
  ~DebugLines() { qInstallMessageHandler(previous); }

  // The lines since the last call.
  QStringList take() {
    QStringList lines = sink();
    sink().clear();
    return lines;
  }

 private:
  static QStringList& sink() {
    static QStringList lines;
    return lines;
  }
  static void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg) sink() << message;
  }

  vortest::gui::ProgramDebugLines categories;
  QtMessageHandler previous;
};

}  // namespace adminconversions
