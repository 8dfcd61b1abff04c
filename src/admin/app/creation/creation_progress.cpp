/*
 * Runs the progress dialog of a creation and reports a cancel back through the return value of
 * update. The order is start, any number of updates, then finish. Each of them tolerates a dialog
 * already destroyed with its parent.
 */
#include "creation_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

CreationProgress::CreationProgress(QWidget* parent)
    : dialog_(new QProgressDialog(tr("Creating the database..."), tr("Cancel"), 0, 100, parent)) {
  dialog_->setObjectName("creationProgress");
  dialog_->setWindowModality(Qt::WindowModal);
  // Nothing shows until the run starts.
  dialog_->cancel();
  // Connected after the cancel() above, so that call does not count as the user's.
  connect(dialog_.data(), &QProgressDialog::canceled, this, &CreationProgress::cancelProcess);
}

CreationProgress::~CreationProgress() { delete dialog_.data(); }

QString CreationProgress::label(int expectedMs, int elapsedMs) {
  return tr("Time Expected:%1 s - Time Elapsed:%2 s").arg(expectedMs / 1000).arg(elapsedMs / 1000);
}

void CreationProgress::start() {
  if (dialog_.isNull()) return;
  dialog_->reset();
  // Forgets a cancel made before this run.
  cancelled_ = false;
  dialog_->show();
}

bool CreationProgress::update(int expectedMs, int elapsedMs, int percent) {
  if (dialog_.isNull()) return cancelled_;
  dialog_->setValue(percent);
  dialog_->setLabelText(label(expectedMs, elapsedMs));
  // The dialog is window-modal and shown, so only it and windows outside the wizard take input.
  if (dialog_->isVisible()) QCoreApplication::processEvents();
  return cancelled_;
}

void CreationProgress::finish() {
  if (dialog_.isNull()) return;
  if (!cancelled_ && dialog_->value() < 100) dialog_->setValue(100);
  dialog_->hide();
}

vor::TVorCreationProgress CreationProgress::callback() {
  // The lambda holds `this`, so the object must outlive every use of the callback.
  return [this](void*, int expectedMs, int elapsedMs, int percent, std::shared_ptr<TVorDictionary>) {
    return update(expectedMs, elapsedMs, percent);
  };
}
