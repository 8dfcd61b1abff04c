/*
 * Connects the engine's progress reports to a dialog and to the question whether to stop.
 */
#include "tool_progress.h"

#include <QCoreApplication>

#include <utility>

ToolProgress::ToolProgress(QProgressDialog* dialog, std::function<bool()> stop)
    : dialog_(dialog), stop_(std::move(stop)) {}

bool ToolProgress::operator()(void*, std::string message, int) {
  if (dialog_) dialog_->setLabelText(QString::fromStdString(message));
  QCoreApplication::processEvents();
  // Asked after the events are processed, so a Cancel click handled just now already counts.
  return stop_ ? stop_() : false;
}

std::function<bool(void*, std::string, int)> ToolProgress::callback() {
  // Captures `this`: the ToolProgress must outlive every use of the returned function.
  return [this](void* context, std::string message, int value) { return (*this)(context, std::move(message), value); };
}
