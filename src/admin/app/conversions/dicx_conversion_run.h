#pragma once

// One conversion of a legacy database into a container database, as the two conversion windows
// run it: a busy, cancellable progress dialog over the window, the engine's conversion, the text
// report in the "Log" tab and the "Log" and "Report" tabs opened. Each window class keeps one
// object of this kind for all its windows, so one conversion of the class runs at a time.

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <functional>
#include <optional>

#include "dicx_conversion_report.h"

class GuiConversionsBasisForm;
class QWidget;

struct DicxConversionRequest {
  QString input;
  QString output;
  // The dialog's label until the engine's first message.
  QString progressLabel;
  // The window's slot for the dialog's Cancel button.
  std::function<void()> cancel;
};

struct DicxConversionOutcome {
  DicxConversionReport report;
  // Around the engine call.
  QDateTime started;
  QDateTime ended;
};

class DicxConversionRun {
  Q_DECLARE_TR_FUNCTIONS(DicxConversionRun)

 public:
  // Runs the conversion of `request` with the options of `form`, the form of `window`. Nothing when
  // both paths are empty (the user is told), when the conversion fails (the error is shown and
  // the tabs stay as they were) or while another conversion of this object runs.
  std::optional<DicxConversionOutcome> run(QWidget* window, GuiConversionsBasisForm& form,
                                           const DicxConversionRequest& request);

  void requestCancel() { cancelRequested = true; }
  bool isRunning() const { return running; }
  // The dialog of the current or last run.
  QProgressDialog* progressDialog() const { return dialog; }

 private:
  std::optional<DicxConversionOutcome> convert(GuiConversionsBasisForm& form, const DicxConversionRequest& request);

  QPointer<QProgressDialog> dialog;
  bool cancelRequested = false;
  bool running = false;
};
