/*
 * Switches Qt's logging rules for debug lines and diverts the standard error stream of the process
 * into a file. The capture works on the descriptor itself, so it also catches writes that bypass
 * Qt, and a message handler sends Qt's messages down the same descriptor. Reading the text ends
 * the capture first.
 */
#include "diagnostics.h"

#include <QFile>
#include <QLoggingCategory>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace vortest::gui {

ProgramDebugLines::ProgramDebugLines() { QLoggingCategory::setFilterRules(QStringLiteral("vortab.*.debug=true")); }

ProgramDebugLines::~ProgramDebugLines() { QLoggingCategory::setFilterRules(QString()); }

namespace {

void writeToStandardError(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
  // One write per message, so that lines of other threads do not interleave.
  const ssize_t written = ::write(STDERR_FILENO, line.constData(), static_cast<size_t>(line.size()));
  Q_UNUSED(written);
}

}  // namespace

StandardErrorCapture::StandardErrorCapture(const QString& path) : path_(path) {
  // Text still buffered from before the capture must reach the old stream, not the file.
  std::fflush(stderr);
  saved_ = ::dup(STDERR_FILENO);
  const int target = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(target, STDERR_FILENO);
  ::close(target);
  previous_ = qInstallMessageHandler(writeToStandardError);
}

StandardErrorCapture::~StandardErrorCapture() { restore(); }

QByteArray StandardErrorCapture::text() {
  restore();
  QFile file(path_);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray StandardErrorCapture::programText() {
  QByteArray kept;
  for (const QByteArray& line : text().split('\n'))
    if (!line.isEmpty() && line != "This plugin does not support propagateSizeHints()") kept += line + '\n';
  return kept;
}

void StandardErrorCapture::restore() {
  // A negative saved_ means already restored, which lets text() and then the destructor both call
  // this.
  if (saved_ < 0) return;
  qInstallMessageHandler(previous_);
  // Flushed while the descriptor still points at the file, so that buffered output counts as
  // captured.
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
  saved_ = -1;
}

}  // namespace vortest::gui
