#pragma once

// The progress of one database creation in a window-modal dialog with a Cancel button. The engine
// calls back on the GUI thread; the dialog, once shown, lets pending events through on every
// update, so a Cancel click made meanwhile is answered by the same call.

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include "vorengine/database_creation.h"

class QWidget;

class CreationProgress : public QObject {
  Q_OBJECT

 public:
  // The dialog lives on `parent` (a wizard, or none) for this run only.
  explicit CreationProgress(QWidget* parent);
  ~CreationProgress() override;

  // "Time Expected:E s - Time Elapsed:L s", whole seconds truncated toward zero.
  static QString label(int expectedMs, int elapsedMs);

  // Shows the dialog; every later update lets the Cancel click through.
  void start();
  // Sets percent and label; true once the run was cancelled.
  bool update(int expectedMs, int elapsedMs, int percent);
  // Leaves the dialog at 100 when the run ended normally.
  void finish();
  bool cancelled() const { return cancelled_; }
  QProgressDialog* dialog() const { return dialog_; }
  // The engine's callback, forwarding to update().
  vor::TVorCreationProgress callback();

 public slots:
  void cancelProcess() { cancelled_ = true; }

 private:
  // Guarded: the parent window may take the dialog with it.
  QPointer<QProgressDialog> dialog_;
  bool cancelled_ = false;
};
