#pragma once

// The engine's progress callback of the tool windows: each message goes into the progress dialog's
// label, pending GUI events are processed once, and the answer (true stops the engine) comes from
// `stop`, which may ask the user.

#include <QPointer>
#include <QProgressDialog>

#include <functional>
#include <string>

class ToolProgress {
 public:
  ToolProgress(QProgressDialog* dialog, std::function<bool()> stop = {});

  bool operator()(void* context, std::string message, int value);
  std::function<bool(void*, std::string, int)> callback();

 private:
  QPointer<QProgressDialog> dialog_;
  std::function<bool()> stop_;
};
