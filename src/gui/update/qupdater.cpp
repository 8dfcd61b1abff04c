/*
 * Finds a maintenance tool, lets it look for updates and offers to start its updater.
 * checkForUpdates starts the tool as a child process and returns; its output arrives later in
 * readStandardOutput, which opens the prompt when the text announces updates. The tool's path is
 * kept in between, so the updater started is the tool that was asked.
 */
#include "update/qupdater.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "gui_logging.h"
#include "prompt/ui_prompter.h"

namespace {

// Accepts a regular executable file that neither its group nor others may write: mode 0755 passes,
// 0775 does not. A missing file is refused without a log line.
bool isSafeTool(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return false;
  if (!info.isFile() || !info.isExecutable() ||
      (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))) {
    qCInfo(lcGuiUpdate).noquote() << "The maintenance tool" << path
                                  << "is not started: not a regular executable, or writable by others";
    return false;
  }
  return true;
}

}  // namespace

QString QUpdater::maintenanceTool() {
  const QByteArray override = qgetenv("VORX_MAINTENANCETOOL");
  if (!override.isEmpty()) {
    const QString path = QString::fromLocal8Bit(override);
    // A set variable decides alone: when its path is refused, the program's folders are not
    // searched.
    return isSafeTool(path) ? path : QString();
  }
  const QString folder = QCoreApplication::applicationDirPath();
  // The first candidate that exists decides; if it is refused, the second is not tried.
  for (const QString& candidate : {folder + "/maintenancetool", folder + "/../maintenancetool"})
    if (QFileInfo::exists(candidate)) return isSafeTool(candidate) ? QFileInfo(candidate).absoluteFilePath() : QString();
  return QString();
}

void QUpdater::checkForUpdates() {
  tool_ = maintenanceTool();
  if (tool_.isEmpty()) return;
  process_ = new QProcess(this);
  process_->setProgram(tool_);
  process_->setArguments({"check-updates"});
  connect(process_, &QProcess::readyReadStandardOutput, this, &QUpdater::readStandardOutput);
  process_->start(QIODevice::ReadWrite);
  // Blocks for at most 30 seconds, and only until the tool has started, not until it has answered.
  process_->waitForStarted(30000);
}

void QUpdater::readStandardOutput() {
  // UnknownError is what QProcess reports while no error has occurred, so any other value means a
  // failure.
  if (process_->error() != QProcess::UnknownError) {
    qCDebug(lcGuiUpdate) << "Error checking for updates";
    return;
  }
  const QString output = QString::fromUtf8(process_->readAllStandardOutput());
  qCDebug(lcGuiUpdate).noquote() << output;
  if (output.contains("<updates>")) promptForUpdate();
}

void QUpdater::promptForUpdate() {
  PromptMessage request;
  request.icon = QMessageBox::Information;
  request.textFormat = Qt::RichText;
  request.text = "<h3>" + tr("New version has been released!") + "</h3>";
  request.informativeText = tr("Would you like to download the update now? Current application will be close");
  request.buttons = QMessageBox::Yes | QMessageBox::No;
  request.defaultButton = QMessageBox::Yes;
  if (uiPrompter().message(request) != QMessageBox::Yes) return;
  const QString tool = tool_.isEmpty() ? maintenanceTool() : tool_;
  // Started detached, so that the updater lives on when this program quits.
  if (!tool.isEmpty()) QProcess::startDetached(tool, {"--start-updater"});
  // Queued, so that this function, called from the process's output signal, returns before the
  // program quits.
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
