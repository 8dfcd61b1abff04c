#pragma once

// The programs' diagnostics as a test meets them: their debug lines switched on for a while, and
// what a program run would write to its standard error stream.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace vortest::gui {

// While it lives, every debug line of the programs' own categories is written, as
// QT_LOGGING_RULES="vortab.*.debug=true" would have it; afterwards the categories are back to
// their defaults.
class ProgramDebugLines {
 public:
  ProgramDebugLines();
  ProgramDebugLines(const ProgramDebugLines&) = delete;
  ProgramDebugLines& operator=(const ProgramDebugLines&) = delete;
  ~ProgramDebugLines();
};

// While it lives, what reaches the standard error stream goes to the file `path`: the bytes
// written to the descriptor, and every Qt message that is logged, formatted as Qt's default
// handler writes it (the test library would otherwise take the messages into its own log).
class StandardErrorCapture {
 public:
  explicit StandardErrorCapture(const QString& path);
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
  ~StandardErrorCapture();

  // Ends the capture and answers what it caught.
  QByteArray text();
  // The same without the lines of the offscreen platform the tests run on, which has no window
  // system to hand size hints to and says so whenever a shown window's minimum size changes.
  QByteArray programText();

 private:
  void restore();

  QString path_;
  int saved_ = -1;
  QtMessageHandler previous_ = nullptr;
};

}  // namespace vortest::gui
